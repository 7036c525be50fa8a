#pragma once

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::SpineExtensions {

/// Shows a figure in the world a second time, as a reflection or a shadow, without a second figure.
class SkeletonAnimationMeshCopier final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SkeletonAnimationMeshCopier>& type);

    void SetSource(const Handle<MeshRenderer>& meshFilter, const Handle<WorldSkeleton>& skeletonAnimation);
    void SetTarget(const Handle<MeshRenderer>& meshFilter);

private:
    void OnAwake() override;
    void Attach();
    void UpdateMesh();

    Handle<MeshRenderer> _sourceMeshFilter;
    Handle<WorldSkeleton> _sourceSkeletonAnimation;
    Handle<MeshRenderer> _targetMeshFilter;
    Subscription _onMeshAndMaterialsUpdate;
};

} // namespace Quill::SpineExtensions
