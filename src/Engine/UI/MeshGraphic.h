#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/UI/Graphic.h"

namespace Quill::Engine {

/// Shows on a canvas a mesh that code has built, tinted by its colour. Several may share one, and each shows it as it
/// is when drawn.
class MeshGraphic : public Graphic {
public:
    const Ref<Mesh>& GetMesh() const { return _sharedMesh; }
    void SetMesh(Ref<Mesh> mesh) { _sharedMesh = std::move(mesh); }

    void Draw(const CanvasPaint& paint) override;

private:
    Ref<Mesh> _sharedMesh;
};

} // namespace Quill::Engine
