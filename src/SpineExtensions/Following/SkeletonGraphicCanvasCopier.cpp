/*
 * Gives a canvas graphic the mesh of another canvas figure, drawn with a material from content.
 * The link is made once, on the first frame, and from then on the figure's update event drives the
 * copying. Without a source at that moment nothing is linked.
 */
#include "SpineExtensions/Following/SkeletonGraphicCanvasCopier.h"

#include "Engine/Graphics/Materials/Material.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonGraphicCanvasCopier, BaseBehaviour);

void SkeletonGraphicCanvasCopier::Describe(TypeBuilder<SkeletonGraphicCanvasCopier>& type) {
    type.Field<&SkeletonGraphicCanvasCopier::_sourceSkeletonGraphic>("sourceSkeletonGraphic")
        .Field<&SkeletonGraphicCanvasCopier::_targetCanvasRenderer>("targetCanvasRenderer")
        .Field<&SkeletonGraphicCanvasCopier::_targetMaterial>("targetMaterial");
}

void SkeletonGraphicCanvasCopier::OnFirstFrame() {
    if (_sourceSkeletonGraphic) {
        _sourceSkeletonGraphic->MeshUpdated().Subscribe(this, &SkeletonGraphicCanvasCopier::OnMeshAndMaterialsUpdate);
        // The target is used without a check, so content that sets a source has to set a target
        // too.
        _targetCanvasRenderer->SetMaterial(_targetMaterial);
    }
}

void SkeletonGraphicCanvasCopier::OnMeshAndMaterialsUpdate() {
    _targetCanvasRenderer->SetMesh(_sourceSkeletonGraphic->GetMesh());
}

} // namespace Quill::SpineExtensions
