/*
 * Converts between screen pixels, world points and local coordinates, and tells where an object
 * lies on screen and in drawing order. Without a camera, world coordinates are taken as screen
 * pixels, as for an overlay. TryScreenToLocal meets a sight line with the transform's plane, while
 * the centres and rectangles on screen go the other way through WorldToScreen.
 */
#include "Engine/UI/ScreenPoints.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Collider2D.h"
#include "Engine/Input/Collider3D.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quill::Engine {

namespace {

Handle<Camera> CameraShowingLayer(int layer) {
    std::vector<Handle<Camera>> cameras = Camera::InDrawingOrder();
    // The main camera is tried before the drawing order; being listed twice does no harm, as the
    // first match returns.
    cameras.insert(cameras.begin(), Camera::Main());
    for (const Handle<Camera>& camera : cameras) {
        if (camera && camera->ShownLayers().Contains(layer)) {
            return camera;
        }
    }
    return nullptr;
}

Vec3 WorldPlaceOf(const SceneObject& object) {
    if (const auto collider = object.GetComponentInChildren<Collider2D>()) {
        // The shape's centre is flat, so the collider's transform gives the depth.
        return {collider->Shape().Center(), collider->GetTransform()->Position().z};
    }
    if (const auto collider = object.GetComponentInChildren<Collider3D>()) {
        return collider->WorldCenter();
    }
    return object.GetTransform()->Position();
}

} // namespace

Vec2 WorldToScreen(Vec3 world, const Handle<Camera>& camera) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

bool TryScreenToLocal(const Transform& transform, Vec2 screenPoint, const Handle<Camera>& camera, Vec2& local) {
    const auto sightAt = [&](float depth) {
        const Vec3 screen(screenPoint, depth);
        return camera ? camera->ScreenToWorldPoint(screen) : screen;
    };
    const Vec3 origin = sightAt(0.0f);
    const Matrix& localToWorld = transform.LocalToWorld();

    // Solves pivot + x * right + y * up = origin + depth * sight. A scale of zero in z does no harm this way.
    const glm::mat3 directions(Vec3{localToWorld[0]}, Vec3{localToWorld[1]}, origin - sightAt(1.0f));
    // The third column is the sight line negated, so the solution is x, y and depth, of which
    // depth is dropped. Without a camera, a pivot at (100, 50, 0), axes scaled by 2 and a screen
    // point of (140, 70) leave (40, 20, 0) to solve, giving (20, 10).
    const Vec2 solution = glm::inverse(directions) * (origin - Vec3(localToWorld[3]));
    // A plane seen edge-on, or a zero scale in x or y, has no single solution, and dividing by a
    // zero determinant leaves values that are not finite.
    const bool isSolved = std::isfinite(solution.x) && std::isfinite(solution.y);
    local = isSolved ? solution : Vec2();
    return isSolved;
}

bool ContainsScreenPoint(const RectTransform& rectangle, Vec2 screenPoint, const Handle<Camera>& camera) {
    Vec2 point;
    return TryScreenToLocal(rectangle, screenPoint, camera, point) && rectangle.LocalRect().Contains(point);
}

Vec2 ScreenCenterOf(const RectTransform& rectangle) {
    const Handle<Canvas> canvas = rectangle.GetComponentInParent<Canvas>();
    const Vec3 center = rectangle.TransformPoint(Vec3(rectangle.LocalRect().Center(), 0.0f));
    return WorldToScreen(center, canvas ? canvas->EventCamera() : Camera::Main());
}

std::optional<Rect> ScreenRectOf(const SceneObject& object) {
    const Handle<RectTransform> rectangle = object.GetRectTransform();
    const Handle<Canvas> canvas = rectangle ? rectangle->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) {
        return std::nullopt;
    }
    const Handle<Camera> camera = canvas->EventCamera();
    // Starts inverted so that the first corner sets both; a rotated rectangle yields the upright
    // box around it.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : rectangle->WorldCorners()) {
        const Vec2 point = WorldToScreen(corner, camera);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

std::vector<std::int64_t> DrawnPlaceOf(const SceneObject& object) {
    std::vector<std::int64_t> place;
    DrawnPlaceOf(object, place);
    return place;
}

void DrawnPlaceOf(const SceneObject& object, std::vector<std::int64_t>& place) {
    place.clear();
    const Handle<Canvas> screen = Canvas::ScreenOf(Handle<SceneObject>(const_cast<SceneObject*>(&object)));
    if (!screen) {
        return;
    }
    // Places compare element by element, so the canvas's own order decides before the path of
    // sibling indices. A parent's path is the start of its child's and sorts first: a path ending
    // in 2 comes before 2, 0, and that before 2, 1.
    place.insert(place.end(), {screen->IsOverlay() ? 1 : 0, screen->SortingLayer().index, screen->SortingOrder(),
                               static_cast<std::int64_t>(screen->Serial())});
    const auto treeStart = static_cast<std::ptrdiff_t>(place.size());
    for (const SceneObject* step = &object; step && step != screen->GetObject().Get(); step = step->Parent().Get()) {
        place.push_back(step->SiblingIndex());
    }
    // Walked from the object up, told from the canvas down.
    std::reverse(place.begin() + treeStart, place.end());
}

std::optional<Vec2> ScreenPlaceOf(const SceneObject& object) {
    if (object.GetRectTransform() && object.GetComponentInParent<Canvas>()) {
        return ScreenCenterOf(*object.GetRectTransform());
    }
    // Outside a canvas, the object's layer picks the camera; if none shows that layer, it has no
    // place on screen.
    const Handle<Camera> camera = CameraShowingLayer(object.Layer());
    if (!camera) {
        return std::nullopt;
    }
    return WorldToScreen(WorldPlaceOf(object), camera);
}

} // namespace Quill::Engine
