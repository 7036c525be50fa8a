#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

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

/// The pixels that the rectangle of an object on a canvas covers, seen through its canvas; none for an object on none.
std::optional<Rect> ScreenRectOf(const SceneObject& object);

/// Where an object on a canvas lies in the order that the screen is drawn in: of two, the greater is drawn over the
/// other, and an object over its parent. Its canvas's step first (an overlay over what cameras see, then by sorting
/// layer, order and age), then its place in that canvas's tree. Empty for an object on no canvas.
std::vector<std::int64_t> DrawnPlaceOf(const SceneObject& object);
/// The same, written over `place` in the room it has: a place asked for at every frame takes no memory then.
void DrawnPlaceOf(const SceneObject& object, std::vector<std::int64_t>& place);

/// Where a player would point to mean an object: the middle of its rectangle on a canvas, or else of the first collider
/// on or below it, or else its position. Nothing when no camera shows it.
std::optional<Vec2> ScreenPlaceOf(const SceneObject& object);

} // namespace Quill::Engine
