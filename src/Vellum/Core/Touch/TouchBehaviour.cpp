/*
 * Polls the engine's touches once a frame from a coroutine, sorts them by phase into lists and
 * reports them to virtual handlers. The coroutine is stored in `_coroutines` under a key, and the
 * presence of that key is what counts as observing. Each poll empties the lists, then fills them
 * from the real touches or, when there are none, from the left mouse button. The lists keep their
 * contents between polls, which is how a stop can still cancel the fingers seen last.
 */
#include "Vellum/Core/Touch/TouchBehaviour.h"

#include "Engine/Core/Time/Time.h"
#include "Engine/Input/Input.h"

namespace Quill::Vellum {

QUILL_REGISTER(TouchBehaviour, BaseBehaviour);

void TouchBehaviour::Describe(TypeBuilder<TouchBehaviour>& type) {
    type.Field<&TouchBehaviour::_enableMultiTouch>("enableMultiTouch")
        .Method<&TouchBehaviour::ObserveTouches>("ObserveTouches")
        .Method<&TouchBehaviour::StopObservingTouches>("StopObservingTouches");
}

void TouchBehaviour::ObserveTouches() {
    if (IsObservingTouches()) {
        return;
    }
    // The first poll runs inside `Start`, and a handler may already want to stop it.
    const Ref<CoroutineWrapper> polling = New<CoroutineWrapper>(this, PollTouches(), false);
    _coroutines.Add(DEFAULT_TOUCH_INPUT_KEY, polling);
    polling->Start();
}

void TouchBehaviour::StopObservingTouches() {
    _isStoppingObservation = true;
    // The guard runs on leaving the function, even when a handler throws, so the flag falls and
    // the polling stops either way. Until then `IsObservingTouches` still returns true inside the
    // handlers.
    const Finally stop([this] {
        _isStoppingObservation = false;
        StopObservingInput(DEFAULT_TOUCH_INPUT_KEY);
    });
    TouchesCanceled(_touchesStationary);
    TouchesCanceled(_touchesMoved);
}

void TouchBehaviour::StopObservingInput(std::string_view key) {
    if (const Ref<CoroutineWrapper> routine = _coroutines.GetOrDefault(key)) {
        routine->Stop();
        _coroutines.Remove(key);
    }
}

Ref<CoroutineWrapper> TouchBehaviour::ScheduleCoroutine(Routine routine) {
    return New<CoroutineWrapper>(this, std::move(routine), true);
}

void TouchBehaviour::OnAwake() {
    Input::SetMultiTouchEnabled(_enableMultiTouch);
}

Routine TouchBehaviour::PollTouches() {
    while (true) {
        // While the component is off, the loop goes on without reading input, and the lists keep
        // what the last poll left in them.
        if (IsActiveAndEnabled()) {
            // One failing handler must not leave the player without input for the rest of the level.
            LogFailureOf(this, [this] { UpdateTouches(); });
        }
        co_await NextFrame();
    }
}

void TouchBehaviour::UpdateTouches() {
    _touchesBegan.clear();
    _touchesMoved.clear();
    _touchesEnded.clear();
    _touchesCanceled.clear();
    _touchesStationary.clear();
    if (Input::Touches().empty()) {
        UpdateSimulatedTouches();
    } else {
        UpdateRealTouches();
    }
}

void TouchBehaviour::UpdateRealTouches() {
    // Each finger is reported singly, in input order, before any list is handed over. The list
    // handlers are then all called, even for empty lists.
    for (const Touch& touch : Input::Touches()) {
        Report(touch);
    }
    TouchesBegan(_touchesBegan);
    TouchesStationary(_touchesStationary);
    TouchesMoved(_touchesMoved);
    TouchesCanceled(_touchesCanceled);
    TouchesEnded(_touchesEnded);
}

void TouchBehaviour::UpdateSimulatedTouches() {
    const MouseState& mouse = Input::Mouse();
    const ButtonState& button = mouse.Button(MouseButton::Left);
    const auto simulate = [&](TouchPhase phase, Vec2 deltaPosition, float deltaTime) {
        Report({.fingerId = MouseFingerId,
                .position = mouse.position,
                .deltaPosition = deltaPosition,
                .deltaTime = deltaTime,
                .phase = phase});
    };
    if (button.wentDown) {
        // Stored on the press so that the first drag is measured from here: pressed at (10, 10)
        // and next seen at (14, 10), it reports a delta of (4, 0).
        _previousInputPosition = mouse.position;
        simulate(TouchPhase::Began, {}, 0.0f);
        TouchesBegan(_touchesBegan);
    } else if (button.isHeld && mouse.movement != Vec2(0.0f)) {
        simulate(TouchPhase::Moved, mouse.position - _previousInputPosition, Time::Delta());
        TouchesMoved(_touchesMoved);
        // Updated after the handlers, so during a drag they still read the earlier position from
        // `PreviousInputPosition`.
        _previousInputPosition = mouse.position;
    } else if (button.isHeld) {
        simulate(TouchPhase::Stationary, {}, Time::Delta());
        TouchesStationary(_touchesStationary);
    }
    // This is a separate test because a quick click can go down and up within one frame. It then
    // reports a began and an ended touch, the latter with a zero delta.
    if (button.wentUp) {
        simulate(TouchPhase::Ended, mouse.position - _previousInputPosition, Time::Delta());
        TouchesEnded(_touchesEnded);
        _previousInputPosition = mouse.position;
    }
}

void TouchBehaviour::Report(const Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::Began:
        _touchesBegan.push_back(touch);
        TouchBegan(touch);
        break;
    case TouchPhase::Moved:
        _touchesMoved.push_back(touch);
        TouchMoved(touch);
        break;
    case TouchPhase::Stationary:
        _touchesStationary.push_back(touch);
        TouchStationary(touch);
        break;
    case TouchPhase::Ended:
        _touchesEnded.push_back(touch);
        TouchEnded(touch);
        break;
    case TouchPhase::Canceled:
        _touchesCanceled.push_back(touch);
        TouchCanceled(touch);
        break;
    }
}

} // namespace Quill::Vellum
