/*
 * Decides which cameras draw and in what order, and converts points between the world and the
 * screen. Enabled cameras stand in a roster, from which the main camera and the drawing order are
 * read. A world point is brought into the camera's space, divided by half the view's size at its
 * depth and placed in the camera's pixel rectangle; the way back undoes these steps in reverse.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/Transform.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quill::Engine {

QUILL_REGISTER(Camera, Component);

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field<&Camera::_isMain>("main")
        .Field<&Camera::_isOrthographic>("orthographic")
        .Field<&Camera::_orthographicSize>("size")
        .Field<&Camera::_fieldOfView>("fieldOfView")
        .Field<&Camera::_viewport>("viewport")
        .Field<&Camera::_depth>("depth")
        .Field<&Camera::_shownLayers>("layers")
        .Field<&Camera::_background>("background")
        .Field<&Camera::_type>("type")
        .Field<&Camera::_stack>("stack")
        .Method<&Camera::SetOrthographicSize>("SetOrthographicSize")
        .Method<&Camera::SetDepth>("SetDepth")
        .Method<&Camera::SetBackground>("SetBackground");
}

Handle<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = Roster<Camera>::Members();
    // The first match in the roster wins if several are marked as main; null if none is.
    const auto found = std::ranges::find_if(cameras, &Camera::_isMain);
    return found != cameras.end() ? *found : nullptr;
}

std::vector<Handle<Camera>> Camera::InDrawingOrder() {
    // A copy, since the filtering and sorting must not disturb the roster.
    std::vector<Camera*> bases = Roster<Camera>::Members();
    std::erase_if(bases, [](const Camera* camera) { return camera->_type != CameraType::Base; });
    // Lower depths draw first, and equal ones keep their roster order. Overlays follow their base
    // directly, whatever their own depth.
    std::ranges::stable_sort(bases, {}, &Camera::_depth);
    std::vector<Handle<Camera>> cameras;
    for (Camera* base : bases) {
        std::ranges::copy(base->WithStack(), std::back_inserter(cameras));
    }
    return cameras;
}

Rect Camera::PixelRect() const {
    const Rect frame = Screen::Frame();
    // The viewport is a fraction of the frame: position (0.5, 0) and size (0.5, 1) in an 800 by
    // 600 frame at (0, 100) give a 400 by 600 rectangle at (400, 100).
    return {frame.position + _viewport.position * frame.size, _viewport.size * frame.size};
}

int Camera::PixelWidth() const {
    return static_cast<int>(std::lround(PixelRect().Width()));
}

int Camera::PixelHeight() const {
    return static_cast<int>(std::lround(PixelRect().Height()));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.Height() > 0.0f ? pixels.Width() / pixels.Height() : 1.0f;
}

void Camera::AddToStack(const Handle<Camera>& overlay) {
    // Keeps a camera from being stacked twice, and moves one that is added again to the end, where
    // it draws last. Handles to cameras that are gone are dropped on the way.
    RemoveFromStack(overlay);
    _stack.push_back(overlay);
}

void Camera::RemoveFromStack(const Handle<Camera>& overlay) {
    std::erase_if(_stack, [&overlay](const Handle<Camera>& stacked) { return !stacked || stacked == overlay; });
}

std::vector<Handle<Camera>> Camera::WithStack() {
    std::vector<Handle<Camera>> cameras{this};
    for (const Handle<Camera>& overlay : _stack) {
        // Tested at each call, so a disabled overlay keeps its place in the stack. An overlay's
        // own stack is not followed.
        if (overlay && overlay->IsActiveAndEnabled() && overlay->_type == CameraType::Overlay) {
            cameras.push_back(overlay);
        }
    }
    return cameras;
}

Matrix Camera::WorldToCamera() const {
    return glm::inverse(CameraToWorld());
}

Matrix Camera::Projection() const {
    const Vec2 halfView = HalfViewAt(1.0f);
    Matrix projection = glm::scale(Matrix(1.0f), Vec3(1.0f / halfView, 1.0f));
    if (!_isOrthographic) {
        // Makes w equal to the point's depth, so that the later division by w shrinks distant
        // things. With a half view of 1, the point (2, 2, 4) gets w = 4 and lands at 0.5.
        projection[2].w = 1.0f;
        projection[3].w = 0.0f;
    }
    return projection;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = TransformPoint(WorldToCamera(), world);
    const Rect pixels = PixelRect();
    // With an orthographic size of 5 and 600 pixels of height, a local y of 2.5 lands 2.5 / 5 *
    // 600 * 0.5 = 150 pixels from the centre. The depth is kept in z, which `ScreenToWorldPoint`
    // needs.
    return {pixels.Center() + Vec2(local) / HalfViewAt(local.z) * pixels.size * 0.5f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect pixels = PixelRect();
    const Vec2 fromCentre = (Vec2(screen) - pixels.Center()) / (pixels.size * 0.5f);
    // `screen.z` is the distance from the camera. In perspective a distance of 0 gives the
    // camera's own position for every pixel.
    return TransformPoint(CameraToWorld(), {fromCentre * HalfViewAt(screen.z), screen.z});
}

bool Camera::CanSee(const Rect& area, const Matrix& localToWorld) const {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    // All four corners count, since a rotation can make any of them the outermost. The test uses
    // the box around them, so a tilted area may pass when only its box touches the view.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 pixel = WorldToScreenPoint(TransformPoint(localToWorld, {area.position + area.size * corner, 0.0f}));
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return PixelRect().Overlaps(Rect::FromCorners(min, max));
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

Matrix Camera::CameraToWorld() const {
    Matrix placement = GetTransform()->LocalToWorld();
    for (int axis = 0; axis < 3; ++axis) {
        const float length = glm::length(placement[axis]);
        // Takes the scale out, so that scaling the camera's object does not zoom the view. An axis
        // of length 0 is replaced by the unit axis, which avoids a division by zero.
        placement[axis] = length > 0.0f ? placement[axis] / length : Matrix(1.0f)[axis];
    }
    return placement;
}

Vec2 Camera::HalfViewAt(float distance) const {
    const float halfHeight =
        _isOrthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2.0f);
    // In perspective, a field of view of 90 degrees at distance 10 gives a half height of 10, and
    // an aspect of 1.5 a half width of 15. The orthographic size ignores the distance.
    return {halfHeight * Aspect(), halfHeight};
}

} // namespace Quill::Engine
