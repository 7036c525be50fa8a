#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

namespace Quill::Engine {

class Camera;
class RectTransform;
class Transform;

// No camera stands for an overlay canvas, whose world is the screen's pixels.

Vec2 WorldToScreen(Vec3 world, const Handle<Camera>& camera);

/// Where the screen point meets the transform's plane. False if that is seen edge on, or scaled to nothing.
bool TryScreenToLocal(const Transform& transform, Vec2 screenPoint, const Handle<Camera>& camera, Vec2& local);

bool ContainsScreenPoint(const RectTransform& rectangle, Vec2 screenPoint, const Handle<Camera>& camera);

/// Where on screen the middle of a rectangle is, seen through its canvas.
Vec2 ScreenCenterOf(const RectTransform& rectangle);

} // namespace Quill::Engine
