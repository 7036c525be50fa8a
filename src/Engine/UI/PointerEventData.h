#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <vector>

namespace Quill::Engine {

class Camera;
class EventSystem;
class GraphicRaycaster;
class SceneObject;

enum class PointerButton { Left, Right, Middle };

/// An object under a pointer.
struct RaycastResult {
    Handle<SceneObject> object;
    Handle<GraphicRaycaster> raycaster;
    Vec2 screenPosition;
};

/// One finger, or one button of the mouse. The event system keeps it up to date for as long as that pointer lasts.
class PointerEventData : public Object {
public:
    /// The left button's id; the right one's is -2 and the middle one's -3. A finger has its own, from 0 up.
    static constexpr int MousePointerId = -1;

    explicit PointerEventData(Handle<EventSystem> system = nullptr) : eventSystem(std::move(system)) {}

    Handle<EventSystem> eventSystem;
    int pointerId = MousePointerId;
    /// A finger counts as the left button.
    PointerButton button = PointerButton::Left;

    /// In screen pixels.
    Vec2 position;
    /// Since the previous frame.
    Vec2 delta;
    /// In notches of the wheel; up and right are positive.
    Vec2 scrollDelta;
    /// The front-most object under it.
    RaycastResult currentRaycast;

    Vec2 pressPosition;
    /// On the real clock.
    double pressTime = 0.0;
    /// That of the canvas which was pressed; none for an overlay.
    Handle<Camera> pressCamera;
    /// Who was told of the press, and will be of the release.
    Handle<SceneObject> pressedObject;
    /// Who gets the click if the pointer is released over it, standing where it stood at the press.
    Handle<SceneObject> clickCandidate;
    /// Where the click candidate stood as it was pressed.
    Matrix clickCandidatePlacement{1.0f};
    /// The holds that had been taken by the press: one taken after it makes the press no click, as one in force at it
    /// does.
    std::uint64_t pressHoldGeneration = 0;
    Handle<SceneObject> draggedObject;
    bool isPressed = false;
    bool isDragging = false;
    /// A handler of the potential drag may clear it, to have the drag begin with the first movement.
    bool useDragThreshold = true;

    /// The object under it and that object's ancestors, innermost first.
    std::vector<Handle<SceneObject>> hovered;
};

} // namespace Quill::Engine
