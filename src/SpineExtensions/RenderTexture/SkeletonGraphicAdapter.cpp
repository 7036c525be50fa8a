#include "SpineExtensions/RenderTexture/SkeletonGraphicAdapter.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Canvas.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureRenderer.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonGraphicAdapter, SkeletonAdapter);

void SkeletonGraphicAdapter::TextureMaterialPair::Describe(TypeBuilder<TextureMaterialPair>& type) {
    type.Field<&TextureMaterialPair::texture>("texture").Field<&TextureMaterialPair::material>("material");
}

void SkeletonGraphicAdapter::Describe(TypeBuilder<SkeletonGraphicAdapter>& type) {
    type.Field<&SkeletonGraphicAdapter::_skeletonGraphic>("skeletonGraphic")
        .Field<&SkeletonGraphicAdapter::_customRenderRect>("customRenderRect")
        .Field<&SkeletonGraphicAdapter::_meshRendererMaterialForTexture>("meshRendererMaterialForTexture");
}

void SkeletonGraphicAdapter::AssignComponentsFor(const SkeletonRenderTextureRenderer& renderer) {
    if (!_skeletonGraphic) {
        _skeletonGraphic = renderer.RequireComponent<CanvasSkeleton>();
    }
}

Handle<SkeletonRenderTextureTarget>
SkeletonGraphicAdapter::CreateRenderTargetFor(const SkeletonRenderTextureRenderer& renderer) {
    return SkeletonRenderTextureTarget::Instantiate(renderer.GetObject(), New<CanvasRendererAdapter>());
}

void SkeletonGraphicAdapter::SetFigureHidden(bool isHidden) {
    if (_skeletonGraphic) {
        _skeletonGraphic->SetCulled(isHidden);
    }
}

SkeletonAdapter::Bounds SkeletonGraphicAdapter::WorldCorners() const {
    const Handle<RectTransform> area = _customRenderRect ? _customRenderRect : _skeletonGraphic->GetRectTransform();
    const auto [bottomLeft, topLeft, topRight, bottomRight] = area->WorldCorners();
    return {bottomLeft, bottomRight, topLeft, topRight};
}

bool SkeletonGraphicAdapter::IsOverlay() const {
    return _skeletonGraphic->Canvas()->IsOverlay();
}

void SkeletonGraphicAdapter::PlaceTarget(SkeletonRenderTextureTarget& target) const {
    if (const Handle<RectTransform> quad = target.GetRectTransform()) {
        const Handle<RectTransform> figure = _skeletonGraphic->GetRectTransform();
        quad->SetAnchors(figure->AnchorMin(), figure->AnchorMax());
        quad->SetAnchoredPosition(figure->AnchoredPosition());
        quad->SetPivot(figure->Pivot());
        quad->SetSizeDelta(figure->SizeDelta());
    }
    SkeletonAdapter::PlaceTarget(target);
}

void SkeletonGraphicAdapter::RenderCommandBuffer(DrawContext& context) const {
    const Mesh& mesh = *_skeletonGraphic->GetMesh();
    const Matrix& localToWorld = _skeletonGraphic->GetTransform()->LocalToWorld();
    for (const MeshPart& part : mesh.Parts()) {
        const Ref<Material> material = MeshRendererMaterialForTexture(part.texture);
        for (int pass = 0; pass < PassCount(); ++pass) {
            context.Draw(mesh, part, localToWorld, {.tint = _skeletonGraphic->Color(), .material = material.Get()});
        }
    }
}

Ref<Material> SkeletonGraphicAdapter::MeshRendererMaterialForTexture(const Ref<Texture>& texture) const {
    for (const TextureMaterialPair& pair : _meshRendererMaterialForTexture) {
        if (pair.texture && pair.texture->Texture() == texture) {
            return pair.material;
        }
    }
    return _skeletonGraphic->Material();
}

} // namespace Quill::SpineExtensions
