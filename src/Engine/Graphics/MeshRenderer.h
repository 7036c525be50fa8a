#pragma once

#include "Engine/Graphics/Renderer.h"

#include <utility>

namespace Quill::Engine {

/// Shows a mesh that code has built. Several renderers may share one, and each shows it as it is when drawn.
class MeshRenderer : public Renderer {
public:
    const Ref<Engine::Mesh>& Mesh() const { return _mesh; }
    void SetMesh(Ref<Engine::Mesh> mesh) { _mesh = std::move(mesh); }

    Rect LocalBounds() const override;

    /// Draws the mesh even while the renderer is hidden, and without masks: for drawing it off screen.
    void DrawContent(DrawContext& context) override;

private:
    Ref<Engine::Mesh> _mesh;
};

} // namespace Quill::Engine
