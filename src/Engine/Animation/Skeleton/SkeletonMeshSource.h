#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Component.h"

#include <span>

namespace Quill::Engine {

class Skeleton;

/// Base of what shows a figure, or a share of one, through the `MeshRenderer` on its object. Below a canvas, the
/// canvas draws that renderer among its graphics.
class SkeletonMeshSource : public Component {
public:
    /// Added to the object if it has none.
    Handle<MeshRenderer> GetRenderer() const;

    /// Always the same mesh, filled anew every frame.
    const Ref<Mesh>& GetMesh() const { return _mesh; }

    /// Emits after each filling.
    Observable<> MeshUpdated() const { return _meshUpdated; }

    /// Fills the mesh with those slots of the figure.
    void Show(const Skeleton& skeleton, std::span<const int> slots);

protected:
    void OnAwake() override;

private:
    Ref<Mesh> _mesh = New<Mesh>();
    Event<> _meshUpdated;
};

/// One share of a figure that a `RenderSeparator` has split.
class SkeletonPart final : public SkeletonMeshSource {};

} // namespace Quill::Engine
