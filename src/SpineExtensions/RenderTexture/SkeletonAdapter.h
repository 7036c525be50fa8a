#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Graphics/DrawContext.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureTarget.h"

namespace Quill::SpineExtensions {

class SkeletonRenderTextureRenderer;

/// How a `SkeletonRenderTextureRenderer` gets at one kind of figure, and draws it.
class SkeletonAdapter : public Object {
public:
    static void Describe(TypeBuilder<SkeletonAdapter>& type);

    /// Takes what content has left out from the renderer's object.
    virtual void AssignComponentsFor(const SkeletonRenderTextureRenderer& renderer) = 0;
    virtual Handle<SkeletonRenderTextureTarget>
    CreateRenderTargetFor(const SkeletonRenderTextureRenderer& renderer) = 0;

    /// In between these two the figure does not draw itself, and each new pose goes into the renderer's targets.
    void OnEnableFor(SkeletonRenderTextureRenderer& renderer);
    void OnDisableFor(const SkeletonRenderTextureRenderer& renderer);

    Observable<Handle<SkeletonRenderTextureTarget>> OnRenderingAsObservable() const { return _onRendering; }
    Observable<Handle<SkeletonRenderTextureTarget>> OnRenderedAsObservable() const { return _onRendered; }

protected:
    using Bounds = SkeletonRenderTextureTarget::Bounds;

    virtual Observable<> MeshUpdated() const = 0;
    virtual void SetFigureHidden(bool isHidden) = 0;

    /// The corners, in the world, of the area that the figure is drawn in.
    virtual Bounds WorldCorners() const = 0;

    /// Whether the figure's world units are the pixels of the screen, with no camera between.
    virtual bool IsOverlay() const { return false; }

    virtual void PlaceTarget(SkeletonRenderTextureTarget& target) const;
    virtual void RenderCommandBuffer(DrawContext& context) = 0;

    /// How often the renderer wants each material drawn.
    int PassCount() const;

private:
    void RenderOntoQuad();
    void PrepareQuad(SkeletonRenderTextureTarget& target) const;
    void PrepareCommandBuffer(SkeletonRenderTextureTarget& target, DrawContext& context) const;

    Event<Handle<SkeletonRenderTextureTarget>> _onRendering;
    Event<Handle<SkeletonRenderTextureTarget>> _onRendered;
    Handle<SkeletonRenderTextureRenderer> _renderer;
    Subscription _meshUpdates;
};

} // namespace Quill::SpineExtensions
