#include "Engine/Input/InputDevices.h"

#include "Engine/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/FrameLoop.h"

#include <algorithm>

namespace Quill::Engine {

QUILL_ON_STARTUP(EngineStart, [] {
    Global<FrameLoop>().On(FramePhase::Input).Subscribe(&Global<InputDevices>(), &InputDevices::BeginFrame);
});

void InputDevices::BeginFrame() {
    ForgetLastFrame();
    while (!_queue.empty() && _queue.front()(*this)) {
        _queue.pop_front();
    }
}

bool InputDevices::MoveMouse(Vec2 position) {
    const auto hasChanged = [](const ButtonState& button) { return button.wentDown || button.wentUp; };
    if (position != mouse.position && std::ranges::any_of(mouse.buttons, hasChanged)) {
        return false;
    }
    mouse.movement += position - mouse.position;
    mouse.position = position;
    mouse.isPresent = true;
    return true;
}

bool InputDevices::SetButton(MouseButton button, bool isDown) {
    ButtonState& state = mouse.buttons[static_cast<std::size_t>(button)];
    if (state.isHeld == isDown) {
        return true;
    }
    // The last step of a drag gets a frame of its own, or what is carried would be let go short of its goal.
    const bool isStillDragging = !isDown && !state.wentDown && mouse.movement != Vec2(0.0f);
    if (state.wentUp || isStillDragging) {
        return false;
    }
    state.isHeld = isDown;
    state.wentDown |= isDown;
    state.wentUp = !isDown;
    return true;
}

bool InputDevices::PressFinger(int fingerId, Vec2 position) {
    if (const Touch* touch = FindTouch(fingerId)) {
        return !touch->HasLifted();
    }
    if (!isMultiTouchEnabled && !touches.empty()) {
        return !std::ranges::all_of(touches, &Touch::HasLifted);
    }
    touches.push_back(
        {.fingerId = fingerId, .position = position, .rawPosition = position, .tapCount = CountTap(position)});
    return true;
}

bool InputDevices::MoveFinger(int fingerId, Vec2 position) {
    Touch* touch = FindTouch(fingerId);
    if (!touch || touch->HasLifted() || touch->position == position) {
        return true;
    }
    if (touch->phase == TouchPhase::Began) {
        return false;
    }
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
    return true;
}

bool InputDevices::LiftFinger(int fingerId, TouchPhase phase) {
    Touch* touch = FindTouch(fingerId);
    if (!touch || touch->HasLifted()) {
        return true;
    }
    if (touch->phase != TouchPhase::Stationary) {
        return false;
    }
    touch->phase = phase;
    return true;
}

bool InputDevices::ReleaseEverything() {
    bool isDone = true;
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        isDone &= SetButton(button, false);
    }
    for (const Touch& touch : touches) {
        isDone &= LiftFinger(touch.fingerId, TouchPhase::Canceled);
    }
    return isDone;
}

void InputDevices::ForgetLastFrame() {
    mouse.movement = {};
    mouse.wheel = {};
    for (ButtonState& button : mouse.buttons) {
        button = {.isHeld = button.isHeld};
    }
    std::erase_if(touches, [](const Touch& touch) { return touch.HasLifted(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = Time::UnscaledDelta();
    }
    keystrokes.clear();
}

Touch* InputDevices::FindTouch(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

int InputDevices::CountTap(Vec2 position) {
    constexpr float LongestPause = 0.4f;
    constexpr float FarthestPixels = 40.0f;
    const bool continuesSeries = Time::Unscaled() - _lastTap.time <= LongestPause &&
                                 glm::distance(position, _lastTap.position) <= FarthestPixels;
    _lastTap = {position, Time::Unscaled(), continuesSeries ? _lastTap.count + 1 : 1};
    return _lastTap.count;
}

} // namespace Quill::Engine
