#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/Input.h"

#include <deque>
#include <vector>

namespace Quill::Engine {

/// The state behind `Input`, and the queue behind `InputFeed` that moves it on a frame at a time.
class InputDevices final : public Object {
public:
    /// Applies one event, or returns false to be tried again in the next frame.
    using QueuedEvent = Function<bool(InputDevices&)>;

    void Enqueue(QueuedEvent event) { _queue.push_back(std::move(event)); }
    void BeginFrame();

    bool MoveMouse(Vec2 position);
    bool SetButton(MouseButton button, bool isDown);
    bool PressFinger(int fingerId, Vec2 position);
    bool MoveFinger(int fingerId, Vec2 position);
    bool LiftFinger(int fingerId, TouchPhase phase);
    bool ReleaseEverything();

    MouseState mouse;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    bool isMultiTouchEnabled = true;

private:
    struct Tap {
        Vec2 position;
        float time = 0.0f;
        int count = 0;
    };

    void ForgetLastFrame();
    Touch* FindTouch(int fingerId);
    int CountTap(Vec2 position);

    std::deque<QueuedEvent> _queue;
    Tap _lastTap;
};

} // namespace Quill::Engine
