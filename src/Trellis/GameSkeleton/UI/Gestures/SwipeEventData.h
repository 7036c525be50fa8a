#pragma once

#include "Engine/UI/PointerEventData.h"
#include "Trellis/Fwd.h"
#include "Trellis/Utilities/SwipeGeometry.h"

namespace Quill::Trellis::Gestures {

using SwipeGestureDirection = SwipeDirection;

/// The UI event system's notice of a swipe, sent to the objects that implement `ISwipeHandler`.
class SwipeEventData : public PointerEventData {
public:
    explicit SwipeEventData(Handle<EventSystem> system, SwipeGestureDirection direction = SwipeGestureDirection::None)
        : PointerEventData(std::move(system)), _swipeDirection(direction) {}

    SwipeGestureDirection SwipeDirection() const { return _swipeDirection; }

private:
    SwipeGestureDirection _swipeDirection;
};

/// Hears of swipes on its object.
class ISwipeHandler : public virtual Object {
public:
    virtual void OnSwipeGestureRecognized(SwipeEventData& eventData) = 0;
    virtual void OnSwipeGestureFailed(SwipeEventData& eventData) = 0;
    virtual void OnPotentialSwipeGestureBegan(SwipeEventData& eventData) = 0;
};

/// The delivery functions of the swipe notices, for `DeliverEvent<ISwipeHandler>`. Each throws `InvalidCastError` for
/// pointer data that is not a swipe's.
namespace GestureEventHandlers {

void SwipeRecognizedHandler(ISwipeHandler& handler, PointerEventData& eventData);
void SwipeBeganHandler(ISwipeHandler& handler, PointerEventData& eventData);
void SwipeFailedHandler(ISwipeHandler& handler, PointerEventData& eventData);

} // namespace GestureEventHandlers

} // namespace Quill::Trellis::Gestures
