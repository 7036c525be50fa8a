#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/Widgets/Cells/UICompositePageJumper.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Vellum/Core/Touch/TriggerSwitch.h"

namespace Quill::FW2 {

/// A market button that jumps to its page, and is switched on while that page is the one in focus.
class MarketNavigationButton final : public TriggerSwitch, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<MarketNavigationButton>& type);

    void OnClick(const Ref<UIButtonClickEvent>& click);
    bool IsMe(const Ref<UICompositePage>& page) const { return page && page->flatIndex == _marketSectionIndex; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _marketSectionIndex = 0;
    Handle<UICompositePageLayoutController> _layoutController;
    Handle<UICompositePageJumper> _jumper;
    Subscriptions _disposables;
};

} // namespace Quill::FW2
