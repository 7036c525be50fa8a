#pragma once

#include "Engine/Animation/Skeleton/SkeletonMeshSource.h"
#include "SpineExtensions/RenderTexture/SkeletonAdapter.h"

#include <optional>
#include <vector>

namespace Quill::SpineExtensions {

/// Draws a figure in the world, or one part of a split one, off screen.
class SkeletonAnimationAdapter : public SkeletonAdapter {
public:
    static void Describe(TypeBuilder<SkeletonAnimationAdapter>& type);

    // The figure is drawn once more with each of these materials, before or after it is drawn with its own.
    void SetPreProcessMaterial(const Ref<Material>& material) { _preProcessMaterials = {material}; }
    void SetPostProcessMaterial(const Ref<Material>& material) { _postProcessMaterials = {material}; }
    void AddPreProcessMaterial(const Ref<Material>& material) { _preProcessMaterials.push_back(material); }
    void AddPostProcessMaterial(const Ref<Material>& material) { _postProcessMaterials.push_back(material); }

    void AssignComponentsFor(const SkeletonRenderTextureRenderer& renderer) override;
    Handle<SkeletonRenderTextureTarget> CreateRenderTargetFor(const SkeletonRenderTextureRenderer& renderer) override;

private:
    Observable<> MeshUpdated() const override { return _skeletonRenderer->MeshUpdated(); }
    void SetFigureHidden(bool isHidden) override;
    Bounds WorldCorners() const override;
    void RenderCommandBuffer(DrawContext& context) override;
    void DrawWithEach(const std::vector<Ref<Material>>& materials, DrawContext& context) const;

    Handle<SkeletonMeshSource> _skeletonRenderer;
    Ref<Material> _defaultTargetQuadMaterial;
    std::vector<Ref<Material>> _preProcessMaterials;
    std::vector<Ref<Material>> _postProcessMaterials;
    /// The figure's own values, read afresh for each picture; there only while the figure is drawn off screen.
    std::optional<MaterialProperties> _propertyBlock;
};

/// The same, by the name that content gives it for a `SkeletonPart`.
class SkeletonPartsRendererAdapter final : public SkeletonAnimationAdapter {};

} // namespace Quill::SpineExtensions
