#pragma once

#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/Scene/RectTransform.h"
#include "SpineExtensions/RenderTexture/SkeletonAdapter.h"

#include <span>
#include <vector>

namespace Quill::SpineExtensions {

/// Draws a figure on a canvas off screen. What reaches beyond its rectangle is cut off.
class SkeletonGraphicAdapter final : public SkeletonAdapter {
public:
    /// The material for those attachments that show a picture.
    struct TextureMaterialPair {
        static void Describe(TypeBuilder<TextureMaterialPair>& type);

        Ref<Sprite> texture;
        Ref<Material> material;
    };

    static void Describe(TypeBuilder<SkeletonGraphicAdapter>& type);

    void AssignComponentsFor(const SkeletonRenderTextureRenderer& renderer) override;
    Handle<SkeletonRenderTextureTarget> CreateRenderTargetFor(const SkeletonRenderTextureRenderer& renderer) override;

private:
    Observable<> MeshUpdated() const override { return _skeletonGraphic->MeshUpdated(); }
    void SetFigureHidden(bool isHidden) override;
    Bounds WorldCorners() const override;
    bool IsOverlay() const override;
    void PlaceTarget(SkeletonRenderTextureTarget& target) const override;
    /// A figure whose attachments share one texture is one mesh; otherwise there is one for each texture.
    void RenderCommandBuffer(DrawContext& context) override;
    void RenderSingleMeshToRenderTexture(const MeshPart& mesh, const Ref<Material>& graphicMaterial,
                                         const Ref<Texture>& texture, DrawContext& context) const;
    void RenderMultipleMeshesToRenderTexture(int meshCount, std::span<const MeshPart> meshes,
                                             std::span<const Ref<Material>> graphicMaterials,
                                             std::span<const Ref<Texture>> textures, DrawContext& context) const;
    void DrawMesh(const MeshPart& mesh, const Ref<Texture>& texture, DrawContext& context) const;

    /// The figure's own material, for a texture that has no pair.
    Ref<Material> MeshRendererMaterialForTexture(const Ref<Texture>& texture) const;

    Handle<CanvasSkeleton> _skeletonGraphic;
    /// In place of the figure's own rectangle.
    Handle<RectTransform> _customRenderRect;
    std::vector<TextureMaterialPair> _meshRendererMaterialForTexture;
};

} // namespace Quill::SpineExtensions
