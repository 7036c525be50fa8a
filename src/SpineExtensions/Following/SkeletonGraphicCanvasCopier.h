#pragma once

#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::SpineExtensions {

/// Shows a figure on a canvas a second time, with a material of its own and without a second figure.
class SkeletonGraphicCanvasCopier final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SkeletonGraphicCanvasCopier>& type);

private:
    void OnFirstFrame() override;
    void OnMeshAndMaterialsUpdate();

    Handle<CanvasSkeleton> _sourceSkeletonGraphic;
    Handle<MeshGraphic> _targetCanvasRenderer;
    Ref<Material> _targetMaterial;
};

} // namespace Quill::SpineExtensions
