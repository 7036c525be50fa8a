/*
 * Turns a finger's phases into a drag. A begin that hits something offers it a new record, and
 * later phases find the touchable again by finger id and are passed on to it. A finger is either
 * active or waiting for another touch's object, never both. In toggle mode a subscription to every
 * frame supplies the moves between the two clicks, and `Forget` clears whatever is kept for a
 * finger.
 */
#include "Vellum/Core/Touch/Drag/DragAndDropProcessor.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Streams.h"

namespace Quill::Vellum {

QUILL_REGISTER(DragAndDropProcessor, RaycastingProcessor);

void DragAndDropProcessor::Describe(TypeBuilder<DragAndDropProcessor>& type) {
    type.Field<&DragAndDropProcessor::_toggleTouch>("toggleTouch")
        .Field<&DragAndDropProcessor::_dragThreshold>("dragThreshold");
}

bool DragAndDropProcessor::ToggleTouch() const {
    return _toggleTouch && Input::Mouse().isPresent;
}

void DragAndDropProcessor::Dispose() {
    _activeTouches.CancelAll();
    _waitingDrags.clear();
    StopEmulatingTouchMoved();
    RaycastingProcessor::Dispose();
}

bool DragAndDropProcessor::ProcessTouchBegan(TouchBehaviour& sender, const Touch& touch,
                                             Handle<ITouchable>& touchable) {
    if (!IsEnabled()) {
        return false;
    }
    // A begin on a finger that already drags is the dropping click in toggle mode, and otherwise
    // counts as a move.
    if (_activeTouches.Find(touch.fingerId, touchable)) {
        if (IsToggleFinger(touch.fingerId)) {
            return EmulateTouchEnded(touch, touchable);
        }
        touchable->TouchMoved();
        return true;
    }
    // Whatever it carried before may have been taken away meanwhile.
    Forget(touch.fingerId);

    if (!TryHit(touch, touchable)) {
        return false;
    }
    const Ref<DragAndDropTouch> record = MakeRecord<DragAndDropTouch>(sender, touch);
    // A tap that began on it this frame keeps it unless the finger moves.
    if (touchable->IsTouched() && !touchable->ActiveTouch().As<DragAndDropTouch>()) {
        // The landing point is kept, so that slow movement adds up instead of being measured from
        // one frame to the next.
        _waitingDrags[touch.fingerId] = {touchable, record, touch.position};
        return false;
    }
    if (!touchable->TouchBegan(record)) {
        return false;
    }
    // Entered only once the touchable has accepted, so a refused drag leaves nothing behind.
    _activeTouches.Set(touch.fingerId, touchable);
    if (ToggleTouch()) {
        StartEmulatingTouchMoved(*record);
    }
    return true;
}

bool DragAndDropProcessor::ProcessTouchMoved(TouchBehaviour&, const Touch& touch, Handle<ITouchable>& touchable) {
    // A waiting finger has no active entry, so `Continue` returns false for it until the takeover.
    return TakeOverOnceMoved(touch, touchable) || Continue(touch, &ITouchable::TouchMoved, touchable);
}

bool DragAndDropProcessor::ProcessTouchStationary(TouchBehaviour&, const Touch& touch, Handle<ITouchable>& touchable) {
    return Continue(touch, &ITouchable::TouchStationary, touchable);
}

bool DragAndDropProcessor::ProcessTouchEnded(TouchBehaviour&, const Touch& touch, Handle<ITouchable>& touchable) {
    _waitingDrags.erase(touch.fingerId);
    // The click that picked it up is over, and the drag goes on.
    if (IsEnabled() && IsToggleFinger(touch.fingerId)) {
        return true;
    }
    return Finish(touch, &ITouchable::TouchEnded, touchable);
}

bool DragAndDropProcessor::ProcessTouchCanceled(TouchBehaviour&, const Touch& touch, Handle<ITouchable>& touchable) {
    _waitingDrags.erase(touch.fingerId);
    return Finish(touch, &ITouchable::TouchCanceled, touchable);
}

bool DragAndDropProcessor::ProcessTouchlessCancel(TouchBehaviour&, Handle<ITouchable>& touchable) {
    // Copied, so that `Forget` still gets the finger if the cancel call clears `_toggleTouchId`.
    const std::optional<int> fingerId = _toggleTouchId;
    if (!IsEnabled() || !fingerId || !_activeTouches.Find(*fingerId, touchable)) {
        return false;
    }
    touchable->TouchCanceled();
    Forget(*fingerId);
    return true;
}

bool DragAndDropProcessor::Continue(const Touch& touch, Phase phase, Handle<ITouchable>& touchable) {
    const Ref<DragAndDropTouch> drag = IsEnabled() ? _activeTouches.Find(touch.fingerId, touchable) : nullptr;
    if (!drag) {
        return false;
    }
    // The record is updated first, so the touchable handles the phase with the current touch.
    drag->Update(touch);
    (*touchable.*phase)();
    return true;
}

bool DragAndDropProcessor::Finish(const Touch& touch, Phase phase, Handle<ITouchable>& touchable) {
    if (!Continue(touch, phase, touchable)) {
        return false;
    }
    // Only now, because `Continue` needs the entry to find the touchable.
    Forget(touch.fingerId);
    return true;
}

bool DragAndDropProcessor::TakeOverOnceMoved(const Touch& touch, Handle<ITouchable>& touchable) {
    const auto waiting = _waitingDrags.find(touch.fingerId);
    // With a threshold of 10, a finger that landed at (100, 100) still waits at (106, 107), about
    // 9.2 away, and takes over at (106, 108), exactly 10 away.
    if (waiting == _waitingDrags.end() || !IsEnabled() ||
        Distance(touch.position, waiting->second.landedAt) < _dragThreshold) {
        return false;
    }
    // Copied because the erase invalidates `waiting`. The takeover is tried once, whether or not
    // it succeeds.
    const WaitingDrag drag = waiting->second;
    _waitingDrags.erase(waiting);
    // Gone meanwhile, or let go of by the touch that held it.
    if (!drag.touchable || !drag.touchable->IsTouched()) {
        return false;
    }
    drag.touchable->TouchCanceled();
    if (!drag.touchable->TouchBegan(drag.record)) {
        return false;
    }
    _activeTouches.Set(touch.fingerId, drag.touchable);
    if (ToggleTouch()) {
        StartEmulatingTouchMoved(*drag.record);
    }
    // The record dates from the landing, so this move brings it up to date, and it also fills in
    // `touchable` for the caller.
    return Continue(touch, &ITouchable::TouchMoved, touchable);
}

void DragAndDropProcessor::Forget(int fingerId) {
    _activeTouches.Remove(fingerId);
    _waitingDrags.erase(fingerId);
    // An unset id equals no finger, so forgetting another finger leaves the toggled drag running.
    if (_toggleTouchId == fingerId) {
        StopEmulatingTouchMoved();
    }
}

void DragAndDropProcessor::StartEmulatingTouchMoved(const ITouch& touch) {
    _toggleTouchId = touch.TouchId();
    if (!_onUpdate.IsActive()) {
        _onUpdate = EveryFrame().Subscribe(this, &DragAndDropProcessor::EmulateTouchMoved);
    }
}

void DragAndDropProcessor::StopEmulatingTouchMoved() {
    _toggleTouchId.reset();
    _onUpdate.Dispose();
}

void DragAndDropProcessor::EmulateTouchMoved() {
    // The id is set before the subscription starts and both are cleared together, so it has a
    // value here.
    const Touch touch{
        .fingerId = _toggleTouchId.value(), .position = Input::Mouse().position, .phase = TouchPhase::Moved};
    Handle<ITouchable> touchable;
    Continue(touch, &ITouchable::TouchMoved, touchable);
}

bool DragAndDropProcessor::EmulateTouchEnded(Touch touch, Handle<ITouchable>& touchable) {
    touch.phase = TouchPhase::Ended;
    // With the toggle finger cleared, the lift of this second click is no longer taken for the end
    // of the pick-up click.
    StopEmulatingTouchMoved();
    return Finish(touch, &ITouchable::TouchEnded, touchable);
}

} // namespace Quill::Vellum
