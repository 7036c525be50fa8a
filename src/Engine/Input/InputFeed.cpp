#include "Engine/Input/InputFeed.h"

#include "Engine/Core/Global.h"
#include "Engine/Input/InputDevices.h"

namespace Quill::Engine::InputFeed {

namespace {

void Enqueue(InputDevices::QueuedEvent event) {
    Global<InputDevices>().Enqueue(std::move(event));
}

void EnqueueKeystroke(const Keystroke& keystroke) {
    Enqueue([keystroke](InputDevices& devices) {
        devices.keystrokes.push_back(keystroke);
        return true;
    });
}

} // namespace

void SetMousePresent(bool isPresent) {
    Global<InputDevices>().mouse.isPresent = isPresent;
}

void MoveMouse(Vec2 position) {
    Enqueue([position](InputDevices& devices) { return devices.MoveMouse(position); });
}

void PressMouse(MouseButton button) {
    Enqueue([button](InputDevices& devices) { return devices.SetButton(button, true); });
}

void ReleaseMouse(MouseButton button) {
    Enqueue([button](InputDevices& devices) { return devices.SetButton(button, false); });
}

void TurnWheel(Vec2 notches) {
    Enqueue([notches](InputDevices& devices) {
        devices.mouse.wheel += notches;
        return true;
    });
}

void PressFinger(int fingerId, Vec2 position) {
    Enqueue([fingerId, position](InputDevices& devices) { return devices.PressFinger(fingerId, position); });
}

void MoveFinger(int fingerId, Vec2 position) {
    Enqueue([fingerId, position](InputDevices& devices) { return devices.MoveFinger(fingerId, position); });
}

void ReleaseFinger(int fingerId) {
    Enqueue([fingerId](InputDevices& devices) { return devices.LiftFinger(fingerId, TouchPhase::Ended); });
}

void CancelFinger(int fingerId) {
    Enqueue([fingerId](InputDevices& devices) { return devices.LiftFinger(fingerId, TouchPhase::Canceled); });
}

void PressKey(Key key) {
    EnqueueKeystroke({.key = key});
}

void TypeText(std::string text) {
    EnqueueKeystroke({.text = std::move(text)});
}

void ReleaseEverything() {
    Enqueue([](InputDevices& devices) { return devices.ReleaseEverything(); });
}

} // namespace Quill::Engine::InputFeed
