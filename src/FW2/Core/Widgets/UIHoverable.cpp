/*
 * Turns the pointer's enter and exit calls into events that carry this element, passing each
 * through a virtual step that a derived class can override.
 */
#include "FW2/Core/Widgets/UIHoverable.h"

namespace Quill::FW2 {

QUILL_REGISTER(UIHoverable, UIBehaviour);

void UIHoverable::Describe(TypeBuilder<UIHoverable>& type) {
    type.Field<&UIHoverable::_onHover>("onHover").Field<&UIHoverable::_onUnhover>("onUnhover");
}

void UIHoverable::OnPointerEnter(PointerEventData& eventData) {
    OnHover(eventData);
}

void UIHoverable::OnPointerExit(PointerEventData& eventData) {
    OnUnhover(eventData);
}

void UIHoverable::OnHover(PointerEventData& /*eventData*/) {
    if (IsActiveAndEnabled()) {
        _onHover.Raise(New<UIHoverEvent>(this));
    }
}

void UIHoverable::OnUnhover(PointerEventData& /*eventData*/) {
    // Tested when the pointer leaves, so an element disabled while hovered raises no unhover.
    if (IsActiveAndEnabled()) {
        _onUnhover.Raise(New<UIHoverEvent>(this));
    }
}

} // namespace Quill::FW2
