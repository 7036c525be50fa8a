#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Quill::Engine {

class Camera;
class DrawContext;

/// What an object on a canvas inherits from those above it while it is drawn.
struct CanvasPaint {
    DrawContext& context;
    Color tint;
    /// Applied in world space, for the eye alone: layout and pointers know nothing of it.
    Matrix displacement{1.0f};
};

/// Base of the components that a canvas visits when it draws its tree or looks for what is under a pointer.
/// Only enabled ones are visited, and none may change the tree meanwhile.
class CanvasElement : public Component {
public:
    static void Describe(TypeBuilder<CanvasElement>& type);

    /// Before anything on its object is painted. Changes to `paint` hold for the object and all below it.
    virtual void BeginSubtree(CanvasPaint& /*paint*/) {}
    /// Before the children.
    virtual void Paint(const CanvasPaint& /*paint*/) {}
    /// After the children.
    virtual void EndSubtree(const CanvasPaint& /*paint*/) {}

    /// Whether a pointer at that place can reach its object and those below it. Only asked of one that
    /// `FiltersPointer`.
    virtual bool AdmitsPointer(Vec2 /*screenPoint*/, const Handle<Camera>& /*camera*/) const { return true; }
    /// Whether a pointer at that place hits its object. Only asked of one that `CanCatchPointer`.
    virtual bool CatchesPointer(Vec2 /*screenPoint*/, const Handle<Camera>& /*camera*/) const { return false; }

    // The raycasters keep a list of the elements that answer these, and ask the others nothing. One whose answer
    // changes calls `NoteStructureChange` on its object.
    virtual bool FiltersPointer() const { return false; }
    virtual bool CanCatchPointer() const { return false; }

protected:
    Matrix PaintedLocalToWorld(const CanvasPaint& paint) const;
};

} // namespace Quill::Engine
