/*
 * Draws a canvas figure into the texture part by part, choosing the material for a part by its
 * texture. The base class drives it: it asks for the corners and for whether the canvas is an
 * overlay, lets the parts be drawn and then has the quad placed. Layout, colour and materials are
 * read from the figure anew on each run, so a change to them reaches the picture with the next
 * mesh update.
 */
#include "SpineExtensions/RenderTexture/SkeletonGraphicAdapter.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Canvas/Canvas.h"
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
    // A figure set by content is kept; the search on the renderer's object is for when there is
    // none.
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
    // The picture covers this rect and not the bounds of the mesh, so a figure that draws beyond
    // its own rect needs a larger custom one.
    const Handle<RectTransform> area = _customRenderRect ? _customRenderRect : _skeletonGraphic->GetRectTransform();
    const auto [bottomLeft, topLeft, topRight, bottomRight] = area->WorldCorners();
    return {bottomLeft, bottomRight, topLeft, topRight};
}

bool SkeletonGraphicAdapter::IsOverlay() const {
    return _skeletonGraphic->Canvas()->IsOverlay();
}

void SkeletonGraphicAdapter::PlaceTarget(SkeletonRenderTextureTarget& target) const {
    // A quad without a rect skips the layout and gets just the position, rotation and scale below.
    if (const Handle<RectTransform> quad = target.GetRectTransform()) {
        const Handle<RectTransform> figure = _skeletonGraphic->GetRectTransform();
        quad->SetAnchors(figure->AnchorMin(), figure->AnchorMax());
        quad->SetAnchoredPosition(figure->AnchoredPosition());
        quad->SetPivot(figure->Pivot());
        quad->SetSizeDelta(figure->SizeDelta());
    }
    // The base comes last, so the figure's world position has the final word over the anchored
    // one.
    SkeletonAdapter::PlaceTarget(target);
}

void SkeletonGraphicAdapter::RenderCommandBuffer(DrawContext& context) {
    const std::span<const MeshPart> parts = _skeletonGraphic->GetMesh()->Parts();
    // A mesh with no parts goes past this branch, and the loop over zero parts then draws nothing.
    if (parts.size() == 1) {
        RenderSingleMeshToRenderTexture(parts.front(), _skeletonGraphic->Material(), parts.front().texture, context);
        return;
    }
    // The figure's material is repeated for each part, so three parts give three materials and
    // three textures, and one index fits all the lists.
    std::vector<Ref<Material>> materials(parts.size(), _skeletonGraphic->Material());
    std::vector<Ref<Texture>> textures;
    for (const MeshPart& part : parts) {
        textures.push_back(part.texture);
    }
    RenderMultipleMeshesToRenderTexture(static_cast<int>(parts.size()), parts, materials, textures, context);
}

void SkeletonGraphicAdapter::RenderSingleMeshToRenderTexture(const MeshPart& mesh,
                                                             const Ref<Material>& /*graphicMaterial*/,
                                                             const Ref<Texture>& texture, DrawContext& context) const {
    DrawMesh(mesh, texture, context);
}

void SkeletonGraphicAdapter::RenderMultipleMeshesToRenderTexture(int meshCount, std::span<const MeshPart> meshes,
                                                                 std::span<const Ref<Material>> /*graphicMaterials*/,
                                                                 std::span<const Ref<Texture>> textures,
                                                                 DrawContext& context) const {
    for (int index = 0; index < meshCount; ++index) {
        // Part and texture belong together by index, so both lists need at least meshCount
        // entries.
        DrawMesh(At(meshes, index), At(textures, index), context);
    }
}

void SkeletonGraphicAdapter::DrawMesh(const MeshPart& mesh, const Ref<Texture>& texture, DrawContext& context) const {
    // The materials are chosen by texture; the figure's own is the fallback for a texture without a pair.
    const Ref<Material> material = MeshRendererMaterialForTexture(texture);
    const Matrix& localToWorld = _skeletonGraphic->GetTransform()->LocalToWorld();
    // The material is looked up once for the part, which is then drawn PassCount times; with a
    // count of 0 it is left out of the picture.
    for (int pass = 0; pass < PassCount(); ++pass) {
        // The figure's own colour goes into the picture here, while the base gives the renderer's
        // colour to the finished quad, so the two stay separate.
        context.Draw(*_skeletonGraphic->GetMesh(), mesh, localToWorld,
                     {.tint = _skeletonGraphic->Color(), .material = material.Get()});
    }
}

Ref<Material> SkeletonGraphicAdapter::MeshRendererMaterialForTexture(const Ref<Texture>& texture) const {
    // The first pair with the texture wins, so a second pair for the same texture has no effect,
    // and a pair without a texture is passed over. With pairs for textures A and B, a part that
    // uses C gets the figure's own material.
    for (const TextureMaterialPair& pair : _meshRendererMaterialForTexture) {
        if (pair.texture && pair.texture->Texture() == texture) {
            return pair.material;
        }
    }
    return _skeletonGraphic->Material();
}

} // namespace Quill::SpineExtensions
