#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// A sentence that names the player: its entry's "PLAYER_NAME" placeholder becomes the profile's nickname.
class PlayerNameTextLocalizer final : public BaseBehaviour, public virtual IUIResolver {
public:
    static constexpr std::string_view PlayerNameArgument = "PLAYER_NAME";

    static void Describe(TypeBuilder<PlayerNameTextLocalizer>& type);

    void UpdateString();

private:
    void OnEnable() override;

    LocalizedString _promptTextLocalizedString;
    Handle<Text> _promptTextObject;
    bool _localizeStringOnEnable = false;
};

} // namespace Quill::FW2
