/*
 * Turns a left tap or a call of Click into a click event, and raises the resolve event once that
 * click has been answered. Click checks that the button is interactable, OnButtonClick hands the
 * event to its resolvers and listeners, and the event's final resolve calls back into
 * OnButtonClickResolved.
 */
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIButton, UIView);

void UIButton::Describe(TypeBuilder<UIButton>& type) {
    type.Field<&UIButton::_button>("button")
        .Field<&UIButton::_onClick>("onClick")
        .Field<&UIButton::_onResolve>("onResolve")
        .Method<&UIButton::Click>("Click");
}

bool UIButton::IsEnabled() const {
    return UIView::IsEnabled() && WrappedButton()->IsEnabled() && WrappedButton()->Interactable();
}

void UIButton::SetEnabled(bool isEnabled) {
    UIView::SetEnabled(isEnabled);
    WrappedButton()->SetEnabled(isEnabled);
    WrappedButton()->SetInteractable(isEnabled);
}

void UIButton::Click() {
    if (IsInteractable()) {
        OnButtonClick();
    }
}

void UIButton::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        Click();
    }
}

void UIButton::OnButtonClick() {
    // Resolvers may answer frames later, so the callback is bound to the life of this button.
    _onClick.Invoke(New<UIButtonClickEvent>(this, WhileAlive(this, &UIButton::OnButtonClickResolved)));
}

void UIButton::OnButtonClickResolved() {
    _onResolve.Raise(UIButtonResolveEvent(this));
}

} // namespace Quill::Trellis
