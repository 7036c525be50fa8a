#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

namespace Quill::Engine {

/// Lines children up. Each gets its minimum, then as much of what it prefers as there is room for, then its share of
/// the rest.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayoutGroup>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }

    /// Whether it sizes the children by what they ask for; otherwise they keep their own size.
    bool ControlsChildren(Axis axis) const { return axis == Axis::Horizontal ? _controlWidth : _controlHeight; }
    void SetControlsChildren(Axis axis, bool controls);

    /// Whether every child takes a share of the spare room, flexible or not.
    bool ExpandsChildren(Axis axis) const { return axis == Axis::Horizontal ? _expandWidth : _expandHeight; }
    void SetExpandsChildren(Axis axis, bool expands);

    LayoutDemand Demand(Axis axis) const override;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
    void Apply(Axis axis) override;
    void PlaceAlong(Axis axis);
    void PlaceAcross(Axis axis);
    LayoutDemand DemandOfMember(const RectTransform& member, Axis axis) const;
    /// Without the padding.
    LayoutDemand Combine(const std::vector<LayoutDemand>& demands, Axis axis) const;
    std::vector<LayoutDemand> DemandsOf(const std::vector<Handle<RectTransform>>& members, Axis axis) const;

    Axis _direction;
    float _spacing = 0.0f;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

/// A column, from the top down.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

} // namespace Quill::Engine
