#include "Support/Hand.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/ScreenPoints.h"

namespace Quill::Testing {

namespace {

Handle<SceneObject> RequireActiveObject(const std::string& pathEnd) {
    const Handle<SceneObject> object = Global<SceneManager>().FindObject(pathEnd);
    if (!object) {
        throw ArgumentError("No active object's path ends with " + pathEnd);
    }
    return object;
}

} // namespace

Hand::Target::Target(const std::string& pathEnd) : Target(RequireActiveObject(pathEnd)) {}

Hand::Target::Target(const HandleBase& objectOrComponent) {
    const Handle<SceneElement> element = CheckedCast<SceneElement>(objectOrComponent.GetUntyped());
    const std::optional<Vec2> place = ScreenPlaceOf(*element->GetObject());
    if (!place) {
        throw ArgumentError("No camera shows " + element->ToString());
    }
    _screenPoint = *place;
}

Hand::Target Hand::Target::InWorld(float x, float y) {
    return Vec2(Camera::Main()->WorldToScreenPoint({x, y, 0.0f}));
}

Hand& Hand::Press(const Target& target) {
    _position = target.ScreenPoint();
    if (IsMouse()) {
        InputFeed::MoveMouse(_position);
        InputFeed::PressMouse();
    } else {
        InputFeed::PressFinger(_fingerId, _position);
    }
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
    return Step();
}

Hand& Hand::Cancel() {
    if (IsMouse()) {
        return Release();
    }
    InputFeed::CancelFinger(_fingerId);
    return Step();
}

Hand& Hand::SlideTo(const Target& target, int frames) {
    const Vec2 start = _position;
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(glm::mix(start, target.ScreenPoint(), static_cast<float>(frame) / static_cast<float>(frames)));
    }
    return *this;
}

Hand& Hand::Step() {
    _frames.StepFrames(1, FrameStepper::FrameSeconds, StepInput::Given);
    return *this;
}

} // namespace Quill::Testing
