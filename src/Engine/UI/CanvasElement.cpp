/*
 * Registers the base class of the canvas elements and gives them the matrix they paint with.
 */
#include "Engine/UI/CanvasElement.h"

#include "Engine/Scene/Transform.h"

namespace Quill::Engine {

QUILL_REGISTER(CanvasElement, Component);

void CanvasElement::Describe(TypeBuilder<CanvasElement>& type) {
    type.Attribute(NeedsRectTransform{});
}

Matrix CanvasElement::PaintedLocalToWorld(const CanvasPaint& paint) const {
    // The displacement stands on the left, so it moves points already in world space.
    return paint.displacement * GetTransform()->LocalToWorld();
}

} // namespace Quill::Engine
