#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Touch.h"
#include "Support/FrameStepper.h"

#include <functional>
#include <string>

namespace Quill::Testing {

using namespace Engine;

/// Plays as a person does, through the real devices, frames and hit tests: `Hand(*this).Drag("Potion", "Patron")`.
/// Each hand is one finger, or the mouse. Every move steps at least one frame.
class Hand {
public:
    /// A point in pixels from the lower left, or the place on screen of an object, which may be given by its path's
    /// end.
    class Target {
    public:
        Target(Vec2 screenPoint) : _screenPoint(screenPoint) {}
        Target(const std::string& pathEnd);
        Target(const char* pathEnd) : Target(std::string(pathEnd)) {}
        Target(const HandleBase& objectOrComponent);

        /// Where the main camera shows that point.
        static Target InWorld(float x, float y);

        Vec2 ScreenPoint() const { return _screenPoint; }

    private:
        Vec2 _screenPoint;
    };

    /// Each move steps `frames` by one frame of `FrameStepper::FrameSeconds`, after input.
    explicit Hand(FrameStepper& frames, int fingerId = 0) : _frames(frames), _fingerId(fingerId) {}
    static Hand Mouse(FrameStepper& frames) { return Hand(frames, MouseFingerId); }

    // One frame each. A press on another screen than the last lift's comes a moment after it, as a person's does, and
    // so does a press as a screen comes, once the person has seen it.
    Hand& Press(const Target& target);
    Hand& MoveTo(const Target& target);
    Hand& Release();
    /// As when the system takes a finger away.
    Hand& Cancel();

    Hand& Tap(const Target& target) { return Press(target).Release(); }
    /// As a finger hurried on from the tap before, which lands on whatever has come under it before the person has seen
    /// it.
    Hand& TapAtOnce(const Target& target);
    /// A key of the keyboard, or the phone's back key, pressed once the person has seen the control that it presses.
    Hand& PressKey(Key key);
    /// In a straight line, over that many frames.
    Hand& SlideTo(const Target& target, int frames = 6);
    Hand& Drag(const Target& from, const Target& to) { return Press(from).SlideTo(to).Release(); }

private:
    bool IsMouse() const { return _fingerId == MouseFingerId; }
    Hand& Step();
    /// The finger or the mouse's button goes down there, with no look first.
    void PressDown(Vec2 point);
    /// Steps until the person has seen what they aim at: `what` says what that is, as the failure names it when it
    /// never stands.
    void LookUntil(const std::function<bool()>& isSeen, const std::function<std::string()>& what);

    FrameStepper& _frames;
    int _fingerId;
    Vec2 _position;
};

} // namespace Quill::Testing
