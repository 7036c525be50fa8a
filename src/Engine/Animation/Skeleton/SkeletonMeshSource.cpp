#include "Engine/Animation/Skeleton/SkeletonMeshSource.h"

#include "Engine/Animation/Skeleton/Skeleton.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

QUILL_REGISTER(SkeletonMeshSource, Component);
QUILL_REGISTER(SkeletonPart, SkeletonMeshSource);

Handle<MeshRenderer> SkeletonMeshSource::GetRenderer() const {
    return GetObject()->GetOrAddComponent<MeshRenderer>();
}

void SkeletonMeshSource::OnAwake() {
    const Handle<MeshRenderer> renderer = GetRenderer();
    renderer->SetMesh(_mesh);
    // A figure on a screen stands among the screen's graphics, not over or under the whole canvas.
    renderer->SetJoinsCanvas(true);
}

void SkeletonMeshSource::Show(const Skeleton& skeleton, std::span<const int> slots) {
    _mesh->Clear();
    skeleton.AddTo(*_mesh, slots, skeleton.Data()->Scale());
    _meshUpdated.Raise();
}

} // namespace Quill::Engine
