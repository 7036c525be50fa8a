#pragma once

#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

/// The shortage panel of a skin purchase, which speaks of medals in the arcade build and of gems everywhere else.
class NotEnoughSkinResourceController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<NotEnoughSkinResourceController>& type);

    /// The configuration key that makes the panel speak of medals.
    static constexpr const char* ArcadeConfigurationKey = "arcade";

    void Show();
    void OnClickExit(const Ref<UIButtonClickEvent>& click);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

private:
    LocalizedString _medalHeader;
    LocalizedString _medalTip;
    LocalizedString _gemHeader;
    LocalizedString _gemTip;
    Handle<Text> _headerText;
    Handle<Text> _tipText;
};

} // namespace Quill::FW2
