/*
 * Keeps a rectangle's local position and size derived from its anchors, pivot, anchored position
 * and size delta, together with the parent's rectangle. The setters store their inputs and end in
 * `Recalculate`, which updates the transform and, when the size has changed, goes on to the
 * children and then the resize hook.
 */
#include "Engine/Scene/RectTransform.h"

#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

QUILL_REGISTER(RectTransform, Transform);

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Method<&RectTransform::SetAnchoredPosition>("SetAnchoredPosition")
        .Method<&RectTransform::SetSizeDelta>("SetSizeDelta")
        .Method<&RectTransform::SetAnchorMin>("SetAnchorMin")
        .Method<&RectTransform::SetAnchorMax>("SetAnchorMax")
        .Method<&RectTransform::SetPivot>("SetPivot");
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Recalculate();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    if (GetObject()) {
        GetObject()->NotePlacementChange();
    }
    // `Recalculate` reaches the children only when the size changes, which a pivot does not cause.
    // They are refreshed separately because the pivot is the origin of the rectangle they are
    // anchored to.
    Recalculate();
    RecalculateChildren();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Recalculate();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Recalculate();
}

void RectTransform::SetSize(Axis axis, float size) {
    const int index = static_cast<int>(axis);
    // Solves the size formula of `Recalculate` for the delta: in a parent 800 wide with anchors 0
    // and 1, a size of 300 stores -500.
    _sizeDelta[index] = size - ParentRect().size[index] * (_anchorMax[index] - _anchorMin[index]);
    Recalculate();
}

void RectTransform::SetSize(Vec2 size) {
    SetSize(Axis::Horizontal, size.x);
    SetSize(Axis::Vertical, size.y);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // Offsets of 10 and -10 with a pivot of 0.5 give a delta of -20 and an anchored position of 10
    // - 10 = 0.
    _anchoredPosition = min + _sizeDelta * _pivot;
    Recalculate();
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // Without this, the next `Recalculate` would move it back to the old anchored position.
    _anchoredPosition = Vec2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    return {TransformPoint({min.x, min.y, 0.0f}), TransformPoint({min.x, max.y, 0.0f}),
            TransformPoint({max.x, max.y, 0.0f}), TransformPoint({max.x, min.y, 0.0f})};
}

void RectTransform::CopyTo(Transform& copy) const {
    Transform::CopyTo(copy);
    // `copy` must itself be a `RectTransform`; the cast does not check.
    auto& rectangle = static_cast<RectTransform&>(copy);
    rectangle._anchorMin = _anchorMin;
    rectangle._anchorMax = _anchorMax;
    rectangle._pivot = _pivot;
    rectangle._anchoredPosition = _anchoredPosition;
    rectangle._sizeDelta = _sizeDelta;
    rectangle._size = _size;
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = GetObject()->ParentNode();
    const RectTransform* rectangle = parent ? parent->Rectangle() : nullptr;
    return rectangle ? rectangle->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.position + parent.size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Recalculate() {
    const Vec3 position(AnchorPoint() + _anchoredPosition, LocalPosition().z);
    if (position != LocalPosition()) {
        Transform::SetLocalPosition(position);
    }
    const Vec2 size = ParentRect().size * (_anchorMax - _anchorMin) + _sizeDelta;
    // A move alone stops here, since children are placed relative to this pivot.
    if (size == _size) {
        return;
    }
    // Stored before the calls below, because children read it through `LocalRect` and a hook may
    // come back into this method.
    _size = size;
    if (GetObject()) {
        GetObject()->NotePlacementChange();
    }
    RecalculateChildren();
    if (GetObject()) {
        GetObject()->Notify(&Component::OnRectResized);
    }
}

void RectTransform::RecalculateChildren() {
    if (!GetObject()) {
        return;
    }
    for (const Handle<SceneObject>& child : GetObject()->Children()) {
        if (child) {
            child->RefreshRectangles();
        }
    }
}

} // namespace Quill::Engine
