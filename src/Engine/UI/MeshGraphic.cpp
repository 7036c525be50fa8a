/*
 * Draws the shared mesh with the inherited tint multiplied by the graphic's own colour, and
 * nothing while no mesh is set.
 */
#include "Engine/UI/MeshGraphic.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::Engine {

QUILL_REGISTER(MeshGraphic, Graphic);

void MeshGraphic::Draw(const CanvasPaint& paint) {
    if (!_sharedMesh) {
        return;
    }
    CanvasPaint tinted = paint;
    tinted.tint = paint.tint * Color();
    DrawMesh(*_sharedMesh, tinted, PaintedLocalToWorld(paint));
}

} // namespace Quill::Engine
