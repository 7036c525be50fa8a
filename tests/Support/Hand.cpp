/*
 * Turns a person's taps, drags and key presses into events in `InputFeed`, then steps the frame in
 * which the game meets them. A `Target` settles on one pixel point when it is built, and the moves
 * work from that point. `Press` and `PressKey` first step frames through `LookUntil` until the
 * control has stood still, while `TapAtOnce` goes straight to `PressDown`. `Release` leaves the
 * time and the screen of the lift in a global `LastLift`, which the next `Press` reads, whichever
 * hand makes it.
 */
#include "Support/Hand.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/Pointer/ControlWatch.h"
#include "Engine/UI/Pointer/PressedByKey.h"
#include "Engine/UI/PressHold.h"
#include "Engine/UI/ScreenPoints.h"

namespace Quill::Testing {

namespace {

/// When and where a hand last lifted, on the game's clock.
struct LastLift {
    // Far enough back that the first press finds no recent lift: with the clock at 0, 1000 s seem
    // to have passed, and `Press` does not pause.
    double time = -1000.0;
    Handle<Canvas> screen;
};

/// The game takes the second tap of a double tap only on the screen of the first, and a person's taps on different
/// screens come further apart.
constexpr double PauseBetweenScreens = 0.45;

// Null when nothing is hit, so two empty places count as the same screen, while an empty place and
// a canvas count as different ones.
Handle<Canvas> ScreenAt(Vec2 point) {
    const std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(point);
    return hits.empty() ? nullptr : Canvas::ScreenOf(hits.front().object);
}

// Throws instead of passing on a null handle, so a mistaken path fails with its name where the
// target is built.
Handle<SceneObject> RequireActiveObject(const std::string& pathEnd) {
    const Handle<SceneObject> object = Global<SceneManager>().FindObject(pathEnd);
    if (!object) {
        throw ArgumentError("No active object's path ends with " + pathEnd);
    }
    return object;
}

} // namespace

Hand::Target::Target(const std::string& pathEnd) : Target(RequireActiveObject(pathEnd)) {}

// Takes an object or a component alike, since either is cast to `SceneElement` and then asked for
// its object. The place is worked out once, here: if the object moves later, the target still
// points to where it was.
Hand::Target::Target(const HandleBase& objectOrComponent) {
    const Handle<SceneElement> element = CheckedCast<SceneElement>(objectOrComponent.GetUntyped());
    const std::optional<Vec2> place = ScreenPlaceOf(*element->GetObject());
    if (!place) {
        throw ArgumentError("No camera shows " + element->ToString());
    }
    _screenPoint = *place;
}

// The point lies on the plane z = 0, and only x and y of the result are kept.
Hand::Target Hand::Target::InWorld(float x, float y) {
    return Vec2(Camera::Main()->WorldToScreenPoint({x, y, 0.0f}));
}

Hand& Hand::Press(const Target& target) {
    const LastLift& last = Global<LastLift>();
    // The hit test runs again each frame, since the screen under the point may change meanwhile.
    // With a lift at 10.00 s and a press on another screen at 10.10 s, frames pass until 10.45 s,
    // about 21 of them. On the same screen there is no pause, so a double tap stays possible.
    while (Time::PreciseUnscaled() - last.time < PauseBetweenScreens && ScreenAt(target.ScreenPoint()) != last.screen) {
        Step();
    }
    // A person taps a screen that has just come once they have seen it, and a control that has just come, moved or
    // changed once they have read it.
    const Vec2 point = target.ScreenPoint();
    LookUntil(
        [point] {
            const std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(point);
            // Nothing under the point means nothing to wait for, so a press on an empty place goes
            // ahead.
            if (hits.empty()) {
                return true;
            }
            const Handle<Canvas> screen = Canvas::ScreenOf(hits.front().object);
            // The control is judged at one frame past the present clock, because the press is only
            // fed in now and the game meets it in the frame that `Step` runs next.
            return !(screen && PressHold::IsScreenComing(screen->GetObject())) &&
                   HasControlStood(hits.front().object, Time::PreciseUnscaled() + FrameStepper::FrameSeconds);
        },
        [point] {
            const std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(point);
            return hits.empty() ? std::string("nothing") : hits.front().object->Path();
        });
    PressDown(target.ScreenPoint());
    return Step();
}

// Keeps the point in `_position`, from which `SlideTo` starts and at which `Release` looks for the
// screen. The mouse has to be moved before its button goes down, whereas a finger brings its
// position with it.
void Hand::PressDown(Vec2 point) {
    _position = point;
    if (IsMouse()) {
        InputFeed::MoveMouse(_position);
        InputFeed::PressMouse();
    } else {
        InputFeed::PressFinger(_fingerId, _position);
    }
}

// Skips both the pause between screens and the look at the control, but its `Release` records the
// lift as usual, so a later `Press` still heeds it.
Hand& Hand::TapAtOnce(const Target& target) {
    PressDown(target.ScreenPoint());
    return Step().Release();
}

Hand& Hand::PressKey(Key key) {
    LookUntil(
        [key] {
            const Handle<PressedByKey> control = PressedByKey::Find(key);
            // A key that no control listens to is pressed without a wait.
            if (!control) {
                return true;
            }
            const Handle<Canvas> screen = Canvas::ScreenOf(control->GetObject());
            return !(screen && PressHold::IsScreenComing(screen->GetObject())) &&
                   HasControlStood(control->GetObject(), Time::PreciseUnscaled() + FrameStepper::FrameSeconds);
        },
        [key] {
            const Handle<PressedByKey> control = PressedByKey::Find(key);
            return control ? control->GetObject()->Path() : std::string("nothing");
        });
    InputFeed::PressKey(key);
    return Step();
}

Hand& Hand::MoveTo(const Target& target) {
    _position = target.ScreenPoint();
    if (IsMouse()) {
        InputFeed::MoveMouse(_position);
    } else {
        InputFeed::MoveFinger(_fingerId, _position);
    }
    return Step();
}

Hand& Hand::Release() {
    if (IsMouse()) {
        InputFeed::ReleaseMouse();
    } else {
        InputFeed::ReleaseFinger(_fingerId);
    }
    // Looked up before the step, because the frame that handles the lift may close or change the
    // screen under the point. The time is taken after that frame.
    const Handle<Canvas> screen = ScreenAt(_position);
    Step();
    Global<LastLift>() = {.time = Time::PreciseUnscaled(), .screen = screen};
    return *this;
}

Hand& Hand::Cancel() {
    // A mouse has nothing like a cancelled touch, so its button is released, and that counts as a
    // lift. A cancelled finger leaves `LastLift` as it was.
    if (IsMouse()) {
        return Release();
    }
    InputFeed::CancelFinger(_fingerId);
    return Step();
}

Hand& Hand::SlideTo(const Target& target, int frames) {
    // Kept apart because `MoveTo` overwrites `_position`. From x = 0 to x = 60 in 6 frames the
    // points are 10, 20 and so on to 60: the last fraction is 1, which lands on the target itself.
    // With `frames` at 0 the hand stays where it is.
    const Vec2 start = _position;
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(glm::mix(start, target.ScreenPoint(), static_cast<float>(frame) / static_cast<float>(frames)));
    }
    return *this;
}

// Asks before it steps, so something already seen costs no frame. The limit runs on the game's
// clock, which the steps move on, and `what` is called only for the failure's message.
void Hand::LookUntil(const std::function<bool()>& isSeen, const std::function<std::string()>& what) {
    // Far longer than any screen takes to come to rest: a control that moves or changes its words on and on never
    // stands, and no person would press it.
    constexpr double LongestLookSeconds = 5.0;
    const double since = Time::PreciseUnscaled();
    while (!isSeen()) {
        if (Time::PreciseUnscaled() - since > LongestLookSeconds) {
            throw InvalidOperationError(what() +
                                        " did not stand still for as long as a person takes to see it within " +
                                        std::to_string(static_cast<int>(LongestLookSeconds)) + " s");
        }
        Step();
    }
}

Hand& Hand::Step() {
    _frames.StepFrames(1, FrameStepper::FrameSeconds, StepInput::Given);
    return *this;
}

} // namespace Quill::Testing
