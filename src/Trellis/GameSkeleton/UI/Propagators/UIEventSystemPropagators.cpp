/*
 * Forwards each pointer, drag, scroll or swipe notice to the base class, together with the handler
 * method that receivers should get. The classes for a single notice forward it unconditionally,
 * while the two with an `events` mask ask PassesOn first. Finding receivers, the enabled check and
 * the block on re-entry are left to the base.
 */
#include "Trellis/GameSkeleton/UI/Propagators/UIEventSystemPropagators.h"

namespace Quill::Trellis {

// All are registered with UIEventSystemPropagator as their base, the class whose Describe lists
// the event system and the propagation style.
QUILL_REGISTER(UIDragInitEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIDragBeginEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIDragMoveEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIDragEndEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIDragEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIPointerClickEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIPointerDownEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIPointerEnterEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIPointerExitEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIPointerMoveEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIPointerUpEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIPointerEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UIScrollEventSystemPropagator, UIEventSystemPropagator);
QUILL_REGISTER(UISwipeEventSystemPropagator, UIEventSystemPropagator);

void UIDragInitEventSystemPropagator::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The member pointer does two jobs: Propagate deduces from it the interface to look for, and
    // it is the method to call on the receiver.
    Propagate(eventData, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void UIDragBeginEventSystemPropagator::OnBeginDrag(PointerEventData& eventData) {
    // Passes on the start alone. A receiver that must follow the whole drag needs the move and end
    // notices too, from their own components or from the combined one.
    Propagate(eventData, &IBeginDragHandler::OnBeginDrag);
}

void UIDragMoveEventSystemPropagator::OnDrag(PointerEventData& eventData) {
    // Receivers are looked up afresh for each notice, at its own position. In the styles that cast
    // a ray, a drag that crosses from one object to another therefore changes receivers on the
    // way, and the end may reach a different object than the beginning did.
    Propagate(eventData, &IDragHandler::OnDrag);
}

void UIDragEndEventSystemPropagator::OnEndDrag(PointerEventData& eventData) {
    Propagate(eventData, &IEndDragHandler::OnEndDrag);
}

void UIDragEventSystemPropagator::Describe(TypeBuilder<UIDragEventSystemPropagator>& type) {
    type.Field<&UIDragEventSystemPropagator::_events>("events");
}

void UIDragEventSystemPropagator::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Tested before Propagate, so a notice that is masked out costs no search for receivers.
    if (PassesOn(DragEventTypes::OnInitializePotentialDrag)) {
        Propagate(eventData, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void UIDragEventSystemPropagator::OnBeginDrag(PointerEventData& eventData) {
    if (PassesOn(DragEventTypes::OnBeginDrag)) {
        Propagate(eventData, &IBeginDragHandler::OnBeginDrag);
    }
}

void UIDragEventSystemPropagator::OnDrag(PointerEventData& eventData) {
    if (PassesOn(DragEventTypes::OnDrag)) {
        Propagate(eventData, &IDragHandler::OnDrag);
    }
}

void UIDragEventSystemPropagator::OnEndDrag(PointerEventData& eventData) {
    // Masked apart from the beginning: with 2 set and 8 clear, receivers see a drag begin but are
    // not told of its end.
    if (PassesOn(DragEventTypes::OnEndDrag)) {
        Propagate(eventData, &IEndDragHandler::OnEndDrag);
    }
}

bool UIDragEventSystemPropagator::PassesOn(DragEventTypes type) const {
    // For example, with `_events` at 6, OnBeginDrag (2) and OnDrag (4) pass, while
    // OnInitializePotentialDrag (1) and OnEndDrag (8) do not.
    return HasFlag(_events, type);
}

void UIPointerClickEventSystemPropagator::OnPointerClick(PointerEventData& eventData) {
    Propagate(eventData, &IPointerClickHandler::OnPointerClick);
}

void UIPointerDownEventSystemPropagator::OnPointerDown(PointerEventData& eventData) {
    Propagate(eventData, &IPointerDownHandler::OnPointerDown);
}

void UIPointerEnterEventSystemPropagator::OnPointerEnter(PointerEventData& eventData) {
    Propagate(eventData, &IPointerEnterHandler::OnPointerEnter);
}

void UIPointerExitEventSystemPropagator::OnPointerExit(PointerEventData& eventData) {
    // The search uses the position in the exit event, which may lie outside this object. Styles
    // that cast a ray find what is under that point, while BubbleUpHierarchy goes by the parents
    // alone.
    Propagate(eventData, &IPointerExitHandler::OnPointerExit);
}

void UIPointerMoveEventSystemPropagator::OnPointerMove(PointerEventData& eventData) {
    // Each move starts a new search, which is a ray cast in every style but BubbleUpHierarchy.
    Propagate(eventData, &IPointerMoveHandler::OnPointerMove);
}

void UIPointerUpEventSystemPropagator::OnPointerUp(PointerEventData& eventData) {
    Propagate(eventData, &IPointerUpHandler::OnPointerUp);
}

void UIPointerEventSystemPropagator::Describe(TypeBuilder<UIPointerEventSystemPropagator>& type) {
    type.Field<&UIPointerEventSystemPropagator::_events>("events");
}

void UIPointerEventSystemPropagator::OnPointerClick(PointerEventData& eventData) {
    if (PassesOn(PointerEventTypes::OnPointerClick)) {
        Propagate(eventData, &IPointerClickHandler::OnPointerClick);
    }
}

void UIPointerEventSystemPropagator::OnPointerDown(PointerEventData& eventData) {
    if (PassesOn(PointerEventTypes::OnPointerDown)) {
        Propagate(eventData, &IPointerDownHandler::OnPointerDown);
    }
}

void UIPointerEventSystemPropagator::OnPointerEnter(PointerEventData& eventData) {
    if (PassesOn(PointerEventTypes::OnPointerEnter)) {
        Propagate(eventData, &IPointerEnterHandler::OnPointerEnter);
    }
}

void UIPointerEventSystemPropagator::OnPointerExit(PointerEventData& eventData) {
    if (PassesOn(PointerEventTypes::OnPointerExit)) {
        Propagate(eventData, &IPointerExitHandler::OnPointerExit);
    }
}

void UIPointerEventSystemPropagator::OnPointerMove(PointerEventData& eventData) {
    // Clearing this bit spares the search on each pointer move while the other notices still pass.
    if (PassesOn(PointerEventTypes::OnPointerMove)) {
        Propagate(eventData, &IPointerMoveHandler::OnPointerMove);
    }
}

void UIPointerEventSystemPropagator::OnPointerUp(PointerEventData& eventData) {
    if (PassesOn(PointerEventTypes::OnPointerUp)) {
        Propagate(eventData, &IPointerUpHandler::OnPointerUp);
    }
}

bool UIPointerEventSystemPropagator::PassesOn(PointerEventTypes type) const {
    // For example, 1 + 2 + 32 = 35 lets click, down and up through and holds back enter (4), exit
    // (8) and move (16).
    return HasFlag(_events, type);
}

void UIScrollEventSystemPropagator::OnScroll(PointerEventData& eventData) {
    Propagate(eventData, &IScrollHandler::OnScroll);
}

void UISwipeEventSystemPropagator::OnSwipeGestureRecognized(Gestures::SwipeEventData& eventData) {
    // The handler type is spelled out because the function comes from GestureEventHandlers, so it
    // cannot be deduced as in Propagate. The cast has PropagateAt treat the event as
    // PointerEventData; it is still the same object and not a copy.
    PropagateAt<Gestures::ISwipeHandler>(eventData.position, &Gestures::GestureEventHandlers::SwipeRecognizedHandler,
                                         static_cast<PointerEventData&>(eventData));
}

void UISwipeEventSystemPropagator::OnSwipeGestureFailed(Gestures::SwipeEventData& eventData) {
    PropagateAt<Gestures::ISwipeHandler>(eventData.position, &Gestures::GestureEventHandlers::SwipeFailedHandler,
                                         static_cast<PointerEventData&>(eventData));
}

void UISwipeEventSystemPropagator::OnPotentialSwipeGestureBegan(Gestures::SwipeEventData& eventData) {
    // The three swipe methods differ only in the function they name, and that alone decides which
    // notice the receivers get.
    PropagateAt<Gestures::ISwipeHandler>(eventData.position, &Gestures::GestureEventHandlers::SwipeBeganHandler,
                                         static_cast<PointerEventData&>(eventData));
}

} // namespace Quill::Trellis
