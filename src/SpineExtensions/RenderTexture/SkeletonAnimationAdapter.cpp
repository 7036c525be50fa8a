/*
 * Draws a figure in the world into the texture, along with extra materials from content. The
 * figure's renderer is hidden while the adapter is enabled, and the adapter calls that same
 * renderer to draw its content, so the picture keeps the figure's own look. The extra draws reuse
 * the property values read from that renderer at the start of each picture.
 */
#include "SpineExtensions/RenderTexture/SkeletonAnimationAdapter.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureRenderer.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonAnimationAdapter, SkeletonAdapter);
QUILL_REGISTER(SkeletonPartsRendererAdapter, SkeletonAnimationAdapter);

void SkeletonAnimationAdapter::Describe(TypeBuilder<SkeletonAnimationAdapter>& type) {
    using Self = SkeletonAnimationAdapter;
    type.Field<&Self::_skeletonRenderer>("skeletonRenderer")
        .Field<&Self::_defaultTargetQuadMaterial>("defaultTargetQuadMaterial")
        .Field<&Self::_preProcessMaterials>("preProcessMaterials")
        .Field<&Self::_postProcessMaterials>("postProcessMaterials");
}

void SkeletonAnimationAdapter::AssignComponentsFor(const SkeletonRenderTextureRenderer& renderer) {
    // A figure set by content wins; otherwise the renderer's object has to have one.
    if (!_skeletonRenderer) {
        _skeletonRenderer = renderer.RequireComponent<SkeletonMeshSource>();
    }
}

Handle<SkeletonRenderTextureTarget>
SkeletonAnimationAdapter::CreateRenderTargetFor(const SkeletonRenderTextureRenderer& renderer) {
    const Ref<MeshRendererAdapter> adapter = New<MeshRendererAdapter>();
    adapter->SetQuadMaterial(_defaultTargetQuadMaterial);
    const auto target = SkeletonRenderTextureTarget::Instantiate(renderer.GetObject(), adapter);

    const Handle<MeshRenderer> figure = _skeletonRenderer->GetRenderer();
    const Handle<MeshRenderer> quad = target->GetObject()->AddComponent<MeshRenderer>();
    // The quad stands in for the figure, so it has to sort where the figure would among its
    // neighbours.
    quad->SetSortingLayer(figure->SortingLayer());
    quad->SetSortingOrder(figure->SortingOrder());
    return target;
}

void SkeletonAnimationAdapter::SetFigureHidden(bool isHidden) {
    if (isHidden) {
        _propertyBlock.emplace();
    } else {
        _propertyBlock.reset();
    }
    if (_skeletonRenderer) {
        _skeletonRenderer->GetRenderer()->SetHidden(isHidden);
    }
}

SkeletonAdapter::Bounds SkeletonAnimationAdapter::WorldCorners() const {
    // The bounds are in the mesh's own space, so a turned figure gives a turned area. Bounds from
    // (-1, 0) to (1, 2) under a plain shift of 5 in x give (4, 0), (4, 2), (6, 0) and (6, 2).
    const Rect bounds = _skeletonRenderer->GetMesh()->Bounds();
    const Handle<Transform> transform = _skeletonRenderer->GetTransform();
    const auto corner = [&](float x, float y) { return transform->TransformPoint({x, y, 0.0f}); };
    const Vec2 min = bounds.Min();
    const Vec2 max = bounds.Max();
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, min.y), corner(max.x, max.y)};
}

void SkeletonAnimationAdapter::RenderCommandBuffer(DrawContext& context) {
    // Read before the first draw, as DrawWithEach dereferences the block and the values may have
    // changed since the last picture.
    _propertyBlock = _skeletonRenderer->GetRenderer()->Properties();
    DrawWithEach(_preProcessMaterials, context);
    // With one material before, one after and two passes, the mesh is drawn twice with the first,
    // then the figure twice as itself, then the mesh twice with the last.
    for (int pass = 0; pass < PassCount(); ++pass) {
        _skeletonRenderer->GetRenderer()->DrawContent(context);
    }
    DrawWithEach(_postProcessMaterials, context);
}

void SkeletonAnimationAdapter::DrawWithEach(const std::vector<Ref<Material>>& materials, DrawContext& context) const {
    for (const Ref<Material>& material : materials) {
        const DrawStyle style{.material = material.Get(), .overrides = &*_propertyBlock};
        // An empty entry in the list ends the loop before its first pass and so is skipped.
        for (int pass = 0; material && pass < PassCount(); ++pass) {
            context.Draw(*_skeletonRenderer->GetMesh(), _skeletonRenderer->GetTransform()->LocalToWorld(), style);
        }
    }
}

} // namespace Quill::SpineExtensions
