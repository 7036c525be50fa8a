/*
 * Measures and draws the mesh it was given; without one it has default bounds and draws nothing.
 */
#include "Engine/Graphics/MeshRenderer.h"

namespace Quill::Engine {

QUILL_REGISTER(MeshRenderer, Renderer);

Rect MeshRenderer::LocalBounds() const {
    return _mesh ? _mesh->Bounds() : Rect();
}

void MeshRenderer::DrawContent(DrawContext& context) {
    if (_mesh) {
        DrawMesh(context, *_mesh);
    }
}

} // namespace Quill::Engine
