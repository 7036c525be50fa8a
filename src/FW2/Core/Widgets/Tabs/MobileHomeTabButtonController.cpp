/*
 * Keeps one tab's three looks in step with the focused page and turns taps into page jumps. Events
 * from the page controllers arrive through subscriptions made while the tab is enabled, and each
 * handler reduces its event to a page index for RefreshStateForFocusedPage. A tap changes no look
 * directly; it only asks the jumper to move.
 */
#include "FW2/Core/Widgets/Tabs/MobileHomeTabButtonController.h"

namespace Quill::FW2 {

QUILL_REGISTER(MobileHomeTabButtonController, BaseBehaviour);

void MobileHomeTabButtonController::Describe(TypeBuilder<MobileHomeTabButtonController>& type) {
    type.Field<&MobileHomeTabButtonController::TabIndex>("tabIndex")
        .Field<&MobileHomeTabButtonController::_selected>("selected")
        .Field<&MobileHomeTabButtonController::_deselectedLeft>("deselectedLeft")
        .Field<&MobileHomeTabButtonController::_deselectedRight>("deselectedRight")
        .Field<&MobileHomeTabButtonController::_pageLayoutController>("pageLayoutController")
        .Field<&MobileHomeTabButtonController::_pageJumper>("pageJumper")
        .Field<&MobileHomeTabButtonController::_pageDynamicsController>("pageDynamicsController")
        .Field<&MobileHomeTabButtonController::_updateStyle>("updateStyle")
        .Method<&MobileHomeTabButtonController::RefreshStateForFocusedPage>("RefreshStateForFocusedPage");
}

// Each subscription goes into `_subscriptions`, which OnDisable clears, so enabling the tab again
// does not make a handler run twice. No look is set here; that waits for an event or an outside
// call to RefreshStateForFocusedPage.
void MobileHomeTabButtonController::OnEnable() {
    if (_updateStyle == UpdateStyle::Discrete) {
        if (_pageDynamicsController) {
            _subscriptions += _pageDynamicsController->OnSnappingAsObservable().Subscribe(
                this, &MobileHomeTabButtonController::OnSnapping);
        }
        if (_pageJumper) {
            _subscriptions +=
                _pageJumper->OnJumpingAsObservable().Subscribe(this, &MobileHomeTabButtonController::OnJumping);
        }
    } else if (_pageLayoutController) {
        _subscriptions += _pageLayoutController->OnPageFocusedAsObservable().Subscribe(
            this, &MobileHomeTabButtonController::OnPageFocused);
    }
    // All three looks are wired because any of them may be the one on show when the tap comes.
    // Those left unassigned are skipped.
    for (const Handle<UIButton>& look : {_selected, _deselectedLeft, _deselectedRight}) {
        if (look) {
            _subscriptions += look->OnClickAsObservable().Subscribe(this, &MobileHomeTabButtonController::OnClick);
        }
    }
}

void MobileHomeTabButtonController::OnClick(const Ref<UIButtonClickEvent>&) {
    if (_pageJumper) {
        _pageJumper->JumpToPage(TabIndex);
    }
}

void MobileHomeTabButtonController::OnSnapping(const UIScrollableEvent&) {
    // The snap event itself is not read; the page comes from the layout controller. Discrete mode
    // therefore needs that controller for snaps, though jumps carry their own page.
    if (_pageLayoutController && _pageLayoutController->FocusedPage()) {
        RefreshStateForFocusedPage(_pageLayoutController->FocusedPage()->flatIndex);
    }
}

void MobileHomeTabButtonController::OnJumping(const UIPageJumpEvent& event) {
    if (event.page) {
        RefreshStateForFocusedPage(event.page->flatIndex);
    }
}

void MobileHomeTabButtonController::OnPageFocused(const UIPageLayoutEvent& event) {
    if (event.page) {
        RefreshStateForFocusedPage(event.page->flatIndex);
    }
}

// At most one look is shown, since the three comparisons exclude each other. For a tab with index
// 2, page 2 shows the selected look, page 3 the left one and page 0 the right one.
void MobileHomeTabButtonController::RefreshStateForFocusedPage(int pageIndex) {
    SetShown(_selected, pageIndex == TabIndex);
    // A tab that lies before the page in view takes its left-hand look, one after it the right-hand.
    SetShown(_deselectedLeft, pageIndex > TabIndex);
    SetShown(_deselectedRight, pageIndex < TabIndex);
}

// Switches the look's whole object, so a hidden look is inactive, not merely invisible.
void MobileHomeTabButtonController::SetShown(const Handle<UIButton>& look, bool isShown) {
    if (look) {
        look->GetObject()->SetActive(isShown);
    }
}

} // namespace Quill::FW2
