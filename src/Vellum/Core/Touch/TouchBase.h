#pragma once

#include "Engine/Input/Touch.h"
#include "Vellum/Framework/Interaction.h"

namespace Quill::Engine {
class Camera;
} // namespace Quill::Engine

namespace Quill::Vellum {

class TouchBehaviour;

/// A processor's record of one finger. Each processor has a subclass whose role interfaces tell the responders what
/// that finger may do.
class TouchBase : public ITouch {
public:
    /// Where the finger was, on the screen and in the world, at some unscaled time.
    class TouchState final : public ITouchState {
    public:
        Vec2 Position() const override { return _position; }
        Vec2 WorldPosition() const { return _worldPosition; }
        float Time() const override { return _time; }

        void Ingest(const Touch& touch, const Engine::Camera& camera);

    private:
        Vec2 _position;
        Vec2 _worldPosition;
        float _time = 0.0f;
    };

    TouchBase(TouchBehaviour& sender, const Touch& touch, Handle<Engine::Camera> camera);

    Handle<TouchBehaviour> Sender() const { return _sender; }
    int TouchId() const override { return _touchId; }
    Handle<Engine::Camera> Camera() const { return _camera; }
    Ref<ITouchState> StartState() const override { return _startState; }
    Ref<ITouchState> State() const override { return _touchState; }
    Vec2 WorldPosition() const { return _touchState->WorldPosition(); }

    void Update(const Touch& touch);
    bool Equals(const Touch& touch) const { return _touchId == touch.fingerId; }

private:
    Handle<TouchBehaviour> _sender;
    int _touchId;
    Handle<Engine::Camera> _camera;
    Ref<TouchState> _startState = New<TouchState>();
    Ref<TouchState> _touchState = New<TouchState>();
};

} // namespace Quill::Vellum
