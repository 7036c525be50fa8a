/*
 * Follows each finger from landing to lifting and decides whether it taps. A press that hits is
 * begun on its touchable, then either ended at once or kept by finger id until the finger lifts,
 * slides off, rests too long or is cancelled. A press that misses leaves its position behind,
 * which the lift may still turn into a tap. UpdateTap is the common gate: it gives nothing while
 * disabled or when the finger has no tap.
 */
#include "Vellum/Core/Touch/Tap/TapProcessor.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Math.h"

namespace Quill::Vellum {

QUILL_REGISTER(TapProcessor, RaycastingProcessor);

void TapProcessor::Describe(TypeBuilder<TapProcessor>& type) {
    type.Field<&TapProcessor::_tapTiming>("tapTiming")
        .Field<&TapProcessor::_tapTime>("tapTime")
        .Field<&TapProcessor::_cancelable>("cancelable");
}

void TapProcessor::Dispose() {
    _activeTouches.CancelAll();
    _missedPresses.clear();
    RaycastingProcessor::Dispose();
}

bool TapProcessor::ProcessTouchBegan(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) {
    if (!IsEnabled()) {
        return false;
    }
    // The end of this finger's previous tap was lost.
    if (Handle<ITouchable> previous; _activeTouches.Find(touch.fingerId, previous)) {
        previous->TouchEnded();
    }
    _activeTouches.Remove(touch.fingerId);
    _missedPresses.erase(touch.fingerId);

    if (!TryHit(touch, touchable)) {
        _missedPresses[touch.fingerId] = touch.position;
        return false;
    }
    if (!touchable->TouchBegan(MakeRecord<TapTouch>(sender, touch))) {
        return false;
    }
    switch (_tapTiming) {
    // Nothing is stored, so this finger's later events find no tap in progress.
    case TapTiming::OnBegan:
        touchable->TouchEnded();
        return true;
    case TapTiming::OnEnd:
        _activeTouches.Set(touch.fingerId, touchable);
        return true;
    }
    throw OutOfRangeError("There is no tap timing " + EnumName(_tapTiming) + ".");
}

bool TapProcessor::ProcessTouchMoved(TouchBehaviour&, const Touch& touch, Handle<ITouchable>& touchable) {
    if (!_cancelable || !UpdateTap(touch, touchable)) {
        return false;
    }
    if (!IsUnderFinger(touchable, touch)) {
        // Sliding back does not revive the tap: the finger has no entry now, and no missed press
        // for its lift to use.
        CancelTap(touch.fingerId, *touchable);
        return false;
    }
    touchable->TouchMoved();
    return true;
}

bool TapProcessor::ProcessTouchStationary(TouchBehaviour&, const Touch& touch, Handle<ITouchable>& touchable) {
    const Ref<TapTouch> tap = _tapTime > 0.0f ? UpdateTap(touch, touchable) : nullptr;
    if (!tap) {
        return false;
    }
    // Time counts from landing, not from the last movement. With a limit of 0.5, a tap begun at
    // 10.0 survives at 10.5 and is cancelled at 10.6.
    if (tap->State()->Time() - tap->StartState()->Time() > _tapTime) {
        CancelTap(touch.fingerId, *touchable);
        return false;
    }
    touchable->TouchStationary();
    return true;
}

bool TapProcessor::ProcessTouchEnded(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) {
    if (!UpdateTap(touch, touchable)) {
        return TapAfterMissedPress(sender, touch, touchable);
    }
    touchable->TouchEnded();
    _activeTouches.Remove(touch.fingerId);
    return true;
}

bool TapProcessor::ProcessTouchCanceled(TouchBehaviour&, const Touch& touch, Handle<ITouchable>& touchable) {
    _missedPresses.erase(touch.fingerId);
    if (!UpdateTap(touch, touchable)) {
        return false;
    }
    CancelTap(touch.fingerId, *touchable);
    return true;
}

Ref<TapProcessor::TapTouch> TapProcessor::UpdateTap(const Touch& touch, Handle<ITouchable>& touchable) {
    const Ref<TapTouch> tap = IsEnabled() ? _activeTouches.Find(touch.fingerId, touchable) : nullptr;
    if (tap) {
        tap->Update(touch);
    }
    return tap;
}

bool TapProcessor::TapAfterMissedPress(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) {
    const auto missed = _missedPresses.find(touch.fingerId);
    if (missed == _missedPresses.end()) {
        return false;
    }
    const Vec2 landed = missed->second;
    // Erased before the checks, so a lift uses up the missed press whether or not it taps.
    _missedPresses.erase(missed);
    // A finger that landed at (100, 100) and lifts at (112, 109) moved 15 pixels and may tap; at
    // (112, 116) it moved 20 and may not. TouchBegan comes last, as it already acts on the
    // touchable.
    if (_tapTiming != TapTiming::OnEnd || !IsEnabled() || glm::distance(landed, touch.position) > MissedPressSlack ||
        !TryHit(touch, touchable) || !touchable->TouchBegan(MakeRecord<TapTouch>(sender, touch))) {
        return false;
    }
    touchable->TouchEnded();
    return true;
}

void TapProcessor::CancelTap(int fingerId, ITouchable& touchable) {
    touchable.TouchCanceled();
    _activeTouches.Remove(fingerId);
}

} // namespace Quill::Vellum
