#pragma once

#include "Engine/Scene/Transform.h"

#include <array>

namespace Quill::Engine {

enum class Axis { Horizontal, Vertical };
QUILL_ENUM(Axis, Horizontal, Vertical);

/// A transform with a rectangle that follows its parent's. The anchors are fractions of the parent's rectangle; the
/// pivot is a fraction of its own, and is where its position, rotation and scale apply. Every change takes effect,
/// down the whole subtree, inside the call.
class RectTransform final : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const { return {-_pivot * _size, _size}; }
    Vec2 Size() const { return _size; }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// From the point between the anchors that corresponds to the pivot, to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the span of its anchors; its size, when they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// Gives it that size on one axis, whatever its anchors are.
    void SetSize(Axis axis, float size);
    /// Horizontally, then vertically.
    void SetSize(Vec2 size);

    /// From the lower left anchor to its lower left corner.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    /// From the upper right anchor to its upper right corner.
    Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    void SetLocalPosition(Vec3 position) override;

    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

private:
    friend class SceneObject;

    void CopyTo(Transform& copy) const override;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Recalculate();
    void RecalculateChildren();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    Vec2 _size;
};

} // namespace Quill::Engine
