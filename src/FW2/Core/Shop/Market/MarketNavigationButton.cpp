/*
 * Ties a button to one page in both directions: a click asks the jumper for the page, and the
 * layout's focus events set the switch. The click does not toggle the switch itself.
 */
#include "FW2/Core/Shop/Market/MarketNavigationButton.h"

#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketNavigationButton, TriggerSwitch);

void MarketNavigationButton::Describe(TypeBuilder<MarketNavigationButton>& type) {
    type.Field<&MarketNavigationButton::_marketSectionIndex>("marketSectionIndex")
        .Field<&MarketNavigationButton::_layoutController>("layoutController")
        .Field<&MarketNavigationButton::_jumper>("jumper")
        .Method<&MarketNavigationButton::OnClick>("OnClick");
}

void MarketNavigationButton::OnEnable() {
    TriggerSwitch::OnEnable();
    if (!_layoutController) {
        return;
    }
    _disposables += _layoutController->OnPageFocusedAsObservable().Subscribe(
        this, [this](const UICompositePageLayoutEvent& event) { TryToggle(IsMe(event.page)); });
}

void MarketNavigationButton::OnDisable() {
    // Each OnEnable subscribes anew, so without this a button enabled twice would react twice to
    // every page change.
    _disposables.Clear();
    TriggerSwitch::OnDisable();
}

void MarketNavigationButton::OnClick(const Ref<UIButtonClickEvent>& click) {
    if (_jumper) {
        _jumper->JumpToPage(_marketSectionIndex);
    }
    // The click is resolved even without a jumper.
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

} // namespace Quill::FW2
