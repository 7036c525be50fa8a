#pragma once

#include "Engine/Graphics/DrawContext.h"

namespace Quill::Engine {

class Component;

/// An unseen shape inside or outside which renderers show, if their mask interaction says so. `SpriteMask` is one: it
/// lies above the renderers, since a sprite's renderer is one of them, so they draw it through this.
///
/// Each joins `Roster<IMaskShape>` while it is active and enabled.
class IMaskShape {
public:
    /// Draws the shapes of all masks that act on a component, in the order they became active.
    static void DrawThoseOver(const Component& masked, DrawContext& context);

protected:
    ~IMaskShape() = default;

private:
    virtual bool ActsOn(const Component& masked) const = 0;
    virtual void DrawShape(DrawContext& context) const = 0;
};

} // namespace Quill::Engine
