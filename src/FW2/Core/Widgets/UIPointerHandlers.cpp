/*
 * Turns the engine's pointer callbacks into events that content can bind. The pointer data is
 * dropped; listeners receive the handler itself.
 */
#include "FW2/Core/Widgets/UIPointerHandlers.h"

namespace Quill::FW2 {

QUILL_REGISTER(UIPointerDownHandler, UIBehaviour);
QUILL_REGISTER(UIPointerUpHandler, UIBehaviour);
QUILL_REGISTER(UIBeginDragHandler, BaseBehaviour);

void UIPointerDownHandler::Describe(TypeBuilder<UIPointerDownHandler>& type) {
    type.Field<&UIPointerDownHandler::_onPointerDown>("onPointerDown");
}

void UIPointerDownHandler::OnPointerDown(PointerEventData& /*eventData*/) {
    // Passing the handler lets one listener serve several elements and tell them apart, as
    // `UIPointerEventResponder` does when it compares the handle with its own.
    _onPointerDown.Raise(this);
}

void UIPointerUpHandler::Describe(TypeBuilder<UIPointerUpHandler>& type) {
    type.Field<&UIPointerUpHandler::_onPointerUp>("onPointerUp");
}

void UIPointerUpHandler::OnPointerUp(PointerEventData& /*eventData*/) {
    _onPointerUp.Raise(this);
}

void UIBeginDragHandler::Describe(TypeBuilder<UIBeginDragHandler>& type) {
    type.Field<&UIBeginDragHandler::_onBeginDrag>("onBeginDrag");
}

void UIBeginDragHandler::OnBeginDrag(PointerEventData& /*eventData*/) {
    _onBeginDrag.Raise(this);
}

} // namespace Quill::FW2
