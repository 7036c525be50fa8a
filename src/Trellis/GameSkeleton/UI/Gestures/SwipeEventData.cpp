/*
 * Delivers the three swipe notices to a handler: each function narrows the general pointer data
 * with one shared checked cast, then calls the matching handler method.
 */
#include "Trellis/GameSkeleton/UI/Gestures/SwipeEventData.h"

#include "Engine/Core/Errors.h"

namespace Quill::Trellis::Gestures::GestureEventHandlers {

namespace {

// The cast goes through a pointer, so a mismatch comes back as null and is raised as
// `InvalidCastError` rather than `std::bad_cast`.
SwipeEventData& AsSwipe(PointerEventData& eventData) {
    auto* swipe = dynamic_cast<SwipeEventData*>(&eventData);
    if (!swipe) {
        throw InvalidCastError("The pointer event data is not a SwipeEventData.");
    }
    return *swipe;
}

} // namespace

void SwipeRecognizedHandler(ISwipeHandler& handler, PointerEventData& eventData) {
    handler.OnSwipeGestureRecognized(AsSwipe(eventData));
}

void SwipeBeganHandler(ISwipeHandler& handler, PointerEventData& eventData) {
    handler.OnPotentialSwipeGestureBegan(AsSwipe(eventData));
}

void SwipeFailedHandler(ISwipeHandler& handler, PointerEventData& eventData) {
    handler.OnSwipeGestureFailed(AsSwipe(eventData));
}

} // namespace Quill::Trellis::Gestures::GestureEventHandlers
