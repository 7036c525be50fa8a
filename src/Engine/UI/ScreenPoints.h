#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

#include <optional>

namespace Quill::Engine {

class Camera;
class RectTransform;
class SceneObject;
class Transform;

// No camera stands for an overlay canvas, whose world is the screen's pixels.

Vec2 WorldToScreen(Vec3 world, const Handle<Camera>& camera);

/// Where the screen point meets the transform's plane. False if that is seen edge on, or scaled to nothing.
bool TryScreenToLocal(const Transform& transform, Vec2 screenPoint, const Handle<Camera>& camera, Vec2& local);

bool ContainsScreenPoint(const RectTransform& rectangle, Vec2 screenPoint, const Handle<Camera>& camera);

/// Where on screen the middle of a rectangle is, seen through its canvas.
Vec2 ScreenCenterOf(const RectTransform& rectangle);

/// Where a player would point to mean an object: the middle of its rectangle on a canvas, or else of the first collider
/// on or below it, or else its position. Nothing when no camera shows it.
std::optional<Vec2> ScreenPlaceOf(const SceneObject& object);

} // namespace Quill::Engine
