/*
 * Turns a left click, or a direct call of Click, into the click event, with one check of enabled
 * and interactable for both.
 */
#include "Engine/UI/Controls/Button.h"

namespace Quill::Engine {

QUILL_REGISTER(Button, Selectable);

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field<&Button::_onClick>("onClick").Method<&Button::Click>("Click");
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        _onClick.Raise();
    }
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        Click();
    }
}

} // namespace Quill::Engine
