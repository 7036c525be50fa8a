#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"

namespace Quill::Engine {

/// The room that something asks of a layout, along one axis. A negative number leaves the matter to others.
struct LayoutDemand {
    float minimum = -1.0f;
    float preferred = -1.0f;
    /// Its weight when spare room is shared out.
    float flexible = -1.0f;

    static void Describe(TypeBuilder<LayoutDemand>& type);
};

inline float Along(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// Whose word counts when several components of one object ask for room.
enum class LayoutPriority { Background, Content, Explicit };

/// A component that asks for room for its object. Widths are settled first, so a height may depend on the width.
class ILayoutElement : public virtual Object {
public:
    virtual LayoutDemand Demand(Axis axis) const = 0;
    virtual LayoutPriority Priority() const { return LayoutPriority::Content; }
};

/// Layouts are rebuilt by themselves, before drawing, in each frame that changed something they depend on.
namespace Layout {

/// What the object's enabled components ask for together. Never negative, and never preferring less than the minimum.
LayoutDemand DemandOf(const SceneObject& object, Axis axis);

/// Lays out the element's object and everything active below it, inside the call.
void Rebuild(const Handle<SceneElement>& root);

/// Does now what would be done before this frame is drawn.
void RebuildPending();

/// Tells the layouts around the element that it asks for another amount of room.
void Invalidate(const SceneElement& element);

} // namespace Layout

} // namespace Quill::Engine
