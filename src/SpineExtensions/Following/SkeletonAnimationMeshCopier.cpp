/*
 * Keeps a second renderer showing the mesh that a figure's renderer currently has. Once it has a
 * source, the copier listens to the figure and passes the mesh on whenever the figure reports an
 * update. Source and target may arrive in either order, since nothing is copied until both
 * renderers are there.
 */
#include "SpineExtensions/Following/SkeletonAnimationMeshCopier.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonAnimationMeshCopier, BaseBehaviour);

void SkeletonAnimationMeshCopier::Describe(TypeBuilder<SkeletonAnimationMeshCopier>& type) {
    using Self = SkeletonAnimationMeshCopier;
    type.Field<&Self::_sourceMeshFilter>("sourceMeshFilter")
        .Field<&Self::_sourceSkeletonAnimation>("sourceSkeletonAnimation")
        .Field<&Self::_targetMeshFilter>("targetMeshFilter")
        .Method<&Self::SetSource>("SetSource")
        .Method<&Self::SetTarget>("SetTarget");
}

void SkeletonAnimationMeshCopier::SetSource(const Handle<MeshRenderer>& meshFilter,
                                            const Handle<WorldSkeleton>& skeletonAnimation) {
    _sourceMeshFilter = meshFilter;
    _sourceSkeletonAnimation = skeletonAnimation;
    Attach();
    // Copies at once, as the target would otherwise stay as it was until the figure's next update.
    UpdateMesh();
}

void SkeletonAnimationMeshCopier::SetTarget(const Handle<MeshRenderer>& meshFilter) {
    _targetMeshFilter = meshFilter;
    UpdateMesh();
}

void SkeletonAnimationMeshCopier::OnAwake() {
    if (_sourceSkeletonAnimation) {
        Attach();
        UpdateMesh();
    }
}

void SkeletonAnimationMeshCopier::Attach() {
    // Dropping the old subscription first keeps a repeated call from leaving two. An empty figure
    // ends the following, and the target keeps its last mesh.
    _onMeshAndMaterialsUpdate.Dispose();
    if (_sourceSkeletonAnimation) {
        _onMeshAndMaterialsUpdate =
            _sourceSkeletonAnimation->MeshUpdated().Subscribe(this, &SkeletonAnimationMeshCopier::UpdateMesh);
    }
}

void SkeletonAnimationMeshCopier::UpdateMesh() {
    if (_sourceMeshFilter && _targetMeshFilter) {
        _targetMeshFilter->SetMesh(_sourceMeshFilter->Mesh());
    }
}

} // namespace Quill::SpineExtensions
