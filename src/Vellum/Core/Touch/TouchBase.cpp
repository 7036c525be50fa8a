/*
 * Records where and when a touch began and where it is now, in screen and world space.
 */
#include "Vellum/Core/Touch/TouchBase.h"

#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Vellum/Core/Touch/TouchBehaviour.h"

namespace Quill::Vellum {

void TouchBase::TouchState::Ingest(const Touch& touch, const Engine::Camera& camera) {
    _position = touch.position;
    _worldPosition = camera.ScreenToWorldPoint(Vec3(touch.position, 0.0f));
    _time = Engine::Time::Unscaled();
}

TouchBase::TouchBase(TouchBehaviour& sender, const Touch& touch, Handle<Engine::Camera> camera)
    : _sender(&sender), _touchId(touch.fingerId), _camera(std::move(camera)) {
    // Only the constructor writes the start state; Update leaves it alone, so the two states give
    // the touch's duration.
    _startState->Ingest(touch, *_camera);
    Update(touch);
}

void TouchBase::Update(const Touch& touch) {
    _touchState->Ingest(touch, *_camera);
}

} // namespace Quill::Vellum
