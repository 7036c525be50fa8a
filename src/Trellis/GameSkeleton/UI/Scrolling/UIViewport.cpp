#include "Trellis/GameSkeleton/UI/Scrolling/UIViewport.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/ScreenPoints.h"

namespace Quill::Trellis {

namespace {

/// Below this squared distance two sizes count as one.
constexpr float SameSizeSqr = 1e-10f;

/// A viewport that has no width or no height maps every point to 0 on that axis, rather than to infinity.
Vec2 DivideOrZero(Vec2 value, Vec2 size) {
    return {size.x == 0.0f ? 0.0f : value.x / size.x, size.y == 0.0f ? 0.0f : value.y / size.y};
}

} // namespace

QUILL_REGISTER(UIViewport, UIBehaviour);

void UIViewport::Describe(TypeBuilder<UIViewport>& type) {
    type.Field<&UIViewport::_onViewportLayoutChanged>("onViewportLayoutChanged")
        .Field<&UIViewport::_viewportSize>("viewportSize")
        .Field<&UIViewport::_viewportPivot>("viewportPivot");
}

Vec2 UIViewport::ViewportSize() const {
    const Handle<RectTransform> rectangle = GetRectTransform();
    return rectangle ? rectangle->Size() : _viewportSize;
}

void UIViewport::SetViewportSize(Vec2 size) {
    const Handle<RectTransform> rectangle = GetRectTransform();
    if (!rectangle) {
        _viewportSize = size;
        RaiseLayoutChanged();
        return;
    }
    const Vec2 change = size - rectangle->Size();
    if (glm::dot(change, change) < SameSizeSqr) {
        RaiseLayoutChanged();
    }
    // The rectangle reports each axis that changes.
    rectangle->SetSize(size);
}

Vec2 UIViewport::ViewportPivot() const {
    const Handle<RectTransform> rectangle = GetRectTransform();
    return rectangle ? rectangle->Pivot() : _viewportPivot;
}

void UIViewport::SetViewportPivot(Vec2 pivot) {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        rectangle->SetPivot(pivot);
    } else {
        _viewportPivot = pivot;
    }
    RaiseLayoutChanged();
}

Vec2 UIViewport::ScreenPointToLocalPointInViewport(Vec2 screenPoint, const Handle<Camera>& camera) const {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        Vec2 local;
        return TryScreenToLocal(*rectangle, screenPoint, camera, local) ? local : Vec2();
    }
    if (!camera) {
        return {};
    }
    return WorldPointToLocalPointInViewport(camera->ScreenToWorldPoint(Vec3(screenPoint, 0.0f)));
}

Vec2 UIViewport::LocalPointToScreenPointInViewport(Vec2 localPoint, const Handle<Camera>& camera) const {
    const Vec3 world = LocalPointToWorldPointInViewport(localPoint);
    if (GetRectTransform()) {
        return WorldToScreen(world, camera);
    }
    return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2();
}

Vec2 UIViewport::WorldPointToLocalPointInViewport(Vec3 worldPoint) const {
    return Vec2(GetTransform()->InverseTransformPoint(Vec3(Vec2(worldPoint), 0.0f)));
}

Vec3 UIViewport::LocalPointToWorldPointInViewport(Vec2 localPoint) const {
    return GetTransform()->TransformPoint(Vec3(localPoint, 0.0f));
}

Vec2 UIViewport::ScreenPointToNormalPointInViewport(Vec2 screenPoint, const Handle<Camera>& camera) const {
    return LocalPointToNormalPointInViewport(ScreenPointToLocalPointInViewport(screenPoint, camera));
}

Vec2 UIViewport::NormalPointToScreenPointInViewport(Vec2 normalPoint, const Handle<Camera>& camera) const {
    return LocalPointToScreenPointInViewport(NormalPointToLocalPointInViewport(normalPoint), camera);
}

Vec2 UIViewport::WorldPointToNormalPointInViewport(Vec3 worldPoint) const {
    return LocalPointToNormalPointInViewport(WorldPointToLocalPointInViewport(worldPoint));
}

Vec3 UIViewport::NormalPointToWorldPointInViewport(Vec2 normalPoint) const {
    return LocalPointToWorldPointInViewport(NormalPointToLocalPointInViewport(normalPoint));
}

Vec2 UIViewport::LocalPointToNormalPointInViewport(Vec2 localPoint) const {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        const Rect rect = rectangle->LocalRect();
        return DivideOrZero(localPoint - rect.Min(), rect.size);
    }
    const Vec2 size = ViewportSize();
    return DivideOrZero(localPoint + ViewportPivot() * size, size);
}

Vec2 UIViewport::NormalPointToLocalPointInViewport(Vec2 normalPoint) const {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        const Rect rect = rectangle->LocalRect();
        return rect.Min() + glm::clamp(normalPoint, Vec2(0.0f), Vec2(1.0f)) * rect.size;
    }
    const Vec2 size = ViewportSize();
    return size * normalPoint - size * ViewportPivot();
}

bool UIViewport::ContainsScreenPoint(Vec2 screenPoint, const Handle<Camera>& camera) const {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        return Engine::ContainsScreenPoint(*rectangle, screenPoint, camera);
    }
    const Vec3 world = camera ? camera->ScreenToWorldPoint(Vec3(screenPoint, 0.0f)) : Vec3(screenPoint, 0.0f);
    return ContainsLocalPoint(WorldPointToLocalPointInViewport(world));
}

bool UIViewport::ContainsWorldPoint(Vec3 worldPoint) const {
    const Vec2 local = WorldPointToLocalPointInViewport(worldPoint);
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        return rectangle->LocalRect().Contains(local);
    }
    return ContainsLocalPoint(local);
}

bool UIViewport::ContainsLocalPoint(Vec2 localPoint) const {
    const Vec2 size = ViewportSize();
    const Vec2 min = -ViewportPivot() * size;
    const Vec2 max = (1.0f - ViewportPivot()) * size;
    return localPoint.x >= min.x && localPoint.y >= min.y && localPoint.x <= max.x && localPoint.y <= max.y;
}

void UIViewport::OnRectResized() {
    RaiseLayoutChanged();
}

void UIViewport::RaiseLayoutChanged() {
    _onViewportLayoutChanged.Raise({this});
}

} // namespace Quill::Trellis
