/*
 * Redraws a figure into the textures of its targets whenever its mesh changes, and puts a quad
 * with the picture in the figure's place. For each target it measures the quad, draws, then places
 * and colours the quad, with an event before and after. Derived classes supply the corners, the
 * hiding and the draw calls. The renderer held between enabling and disabling supplies the
 * targets, the passes and the colour, so the drawing methods need it to be set.
 */
#include "SpineExtensions/RenderTexture/SkeletonAdapter.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureRenderer.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonAdapter, Object);

void SkeletonAdapter::Describe(TypeBuilder<SkeletonAdapter>& type) {
    type.Field<&SkeletonAdapter::_onRendering>("onRendering").Field<&SkeletonAdapter::_onRendered>("onRendered");
}

void SkeletonAdapter::OnEnableFor(SkeletonRenderTextureRenderer& renderer) {
    // Set before the subscription, because RenderOntoQuad reads it without a check as it starts.
    _renderer = &renderer;
    _meshUpdates = MeshUpdated().Resubscribe(this, &SkeletonAdapter::RenderOntoQuad);
    SetFigureHidden(true);
}

void SkeletonAdapter::OnDisableFor(const SkeletonRenderTextureRenderer& renderer) {
    // If A is enabled and then B, a late call for A finds B here and must not show the figure
    // while B still draws it.
    if (_renderer != &renderer) {
        return;
    }
    _renderer = nullptr;
    _meshUpdates.Dispose();
    SetFigureHidden(false);
}

// A list of AllPasses, 0 and 1 gives 2, as 1 names a pass that no material has.
int SkeletonAdapter::PassCount() const {
    // Every material has a single pass, whose index is 0.
    return CountIf(_renderer->ShaderPasses(),
                   [](int pass) { return pass == SkeletonRenderTextureRenderer::AllPasses || pass == 0; });
}

void SkeletonAdapter::RenderOntoQuad() {
    // The loop runs over a copy, since a handler may change the renderer's list of targets.
    for (const Handle<SkeletonRenderTextureTarget>& target : std::vector(_renderer->RenderTargets())) {
        _onRendering.Raise(target);
        // A handler may have switched the renderer off.
        if (!_renderer) {
            return;
        }
        // The quad comes first, because PrepareCommandBuffer reads the screen corner and the scale
        // from the target.
        PrepareQuad(*target);
        target->AssignRenderTexture();
        // A target that gets no command buffer is not redrawn, but it is still placed, coloured
        // and reported.
        if (DrawContext* context = nullptr; _renderer->TryGetCommandBufferForTarget(target, context)) {
            PrepareCommandBuffer(*target, *context);
            RenderCommandBuffer(*context);
        }
        PlaceTarget(*target);
        target->PrepareAndAssignMesh();
        target->SetColor(_renderer->Color());
        _onRendered.Raise(target);
    }
}

void SkeletonAdapter::PrepareQuad(SkeletonRenderTextureTarget& target) const {
    Bounds corners = IsOverlay() ? WorldCorners() : target.TransformWorldToScreenBounds(WorldCorners());
    // At one depth the quad faces the camera, so that perspective does not bend the picture a second time.
    const float depth = Sum(corners, [](Vec3 corner) { return corner.z; }) / static_cast<float>(corners.size());
    // The mean replaces each depth: 4, 4, 6 and 6 all become 5.
    for (Vec3& corner : corners) {
        corner.z = depth;
    }
    target.SetWorldCornersNoDistortion(IsOverlay() ? corners : target.TransformScreenToWorldBounds(corners));
    target.PrepareTextureMapping(corners);
}

void SkeletonAdapter::PrepareCommandBuffer(SkeletonRenderTextureTarget& target, DrawContext& context) const {
    context.Clear(Color::Clear());
    // The whole view is laid over the texture, shifted so that the figure's corner falls on the texture's.
    const Rect view = IsOverlay() ? Screen::Area() : target.TargetCamera()->PixelRect();
    // With the view at (0, 0), the figure's corner at (100, 50) and a scale of 0.5, the viewport
    // starts at (-50, -25), and a view of 1920 by 1080 becomes 960 by 540.
    const Rect viewport{(view.position - target.ScreenSpaceMin()) * target.DownScaleFactor(),
                        view.size * target.DownScaleFactor()};
    context.SetView(viewport, IsOverlay() ? glm::ortho(view.Min().x, view.Max().x, view.Min().y, view.Max().y)
                                          : target.TargetCamera()->ViewProjection());
}

void SkeletonAdapter::PlaceTarget(SkeletonRenderTextureTarget& target) const {
    const Handle<Transform> figure = _renderer->GetTransform();
    const Handle<Transform> quad = target.GetTransform();
    quad->SetPosition(figure->Position());
    quad->SetRotation(figure->Rotation());
    quad->SetLocalScale(figure->LocalScale());
}

} // namespace Quill::SpineExtensions
