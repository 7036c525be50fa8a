/*
 * Connects a skeleton adapter, which draws the figure, with the targets that hold and show the
 * resulting picture. Waking settles the adapter and the targets, gives each target a slot for a
 * draw context and subscribes to the adapter's rendering events. From then on those events
 * initialize a target and switch it on, while enabling and disabling this component turns the
 * adapter and the targets on and off together.
 */
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureRenderer.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "SpineExtensions/RenderTexture/SkeletonAnimationAdapter.h"
#include "SpineExtensions/RenderTexture/SkeletonGraphicAdapter.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonRenderTextureRenderer, BaseBehaviour);

void SkeletonRenderTextureRenderer::Describe(TypeBuilder<SkeletonRenderTextureRenderer>& type) {
    using Self = SkeletonRenderTextureRenderer;
    type.Field<&Self::_color>("color")
        .Field<&Self::_shaderPasses>("shaderPasses")
        .Field<&Self::_skeleton>("skeleton")
        .Field<&Self::_renderTargets>("renderTargets")
        .Method<&Self::SetColor>("SetColor");
}

void SkeletonRenderTextureRenderer::CreateRenderTarget() {
    _renderTargets.push_back(_skeleton->CreateRenderTargetFor(*this));
}

// The context lives in _commandBuffers and the caller only borrows it: the next successful call
// for the same target destroys it and builds a new one in its place.
bool SkeletonRenderTextureRenderer::TryGetCommandBufferForTarget(const Handle<SkeletonRenderTextureTarget>& target,
                                                                 DrawContext*& commandBuffer) {
    std::optional<DrawContext>* buffer = _commandBuffers.Find(target);
    if (!buffer || !target->RenderTexture()) {
        commandBuffer = nullptr;
        return false;
    }
    // The texture changes with the figure's size on screen, so the buffer is opened on the current one.
    buffer->emplace(target->RenderTexture());
    commandBuffer = &**buffer;
    return true;
}

void SkeletonRenderTextureRenderer::OnAwake() {
    // An adapter named in content wins. Otherwise a CanvasSkeleton on this object decides for the
    // canvas adapter, and without one the animation adapter is used.
    if (!_skeleton && GetComponent<CanvasSkeleton>()) {
        _skeleton = New<SkeletonGraphicAdapter>();
    } else if (!_skeleton) {
        _skeleton = New<SkeletonAnimationAdapter>();
    }
    // Comes before CreateRenderTarget, so the adapter has its components when it is asked for a
    // target.
    _skeleton->AssignComponentsFor(*this);
    if (_renderTargets.empty()) {
        CreateRenderTarget();
    }
    for (const Handle<SkeletonRenderTextureTarget>& target : _renderTargets) {
        _commandBuffers.TryAdd(target, std::nullopt);
    }
    _skeleton->OnRenderingAsObservable().Subscribe(this, &SkeletonRenderTextureRenderer::OnRendering);
    _skeleton->OnRenderedAsObservable().Subscribe(this, &SkeletonRenderTextureRenderer::OnRendered);
    DeactivateTargets();
}

void SkeletonRenderTextureRenderer::OnEnable() {
    _skeleton->OnEnableFor(*this);
    for (const Handle<SkeletonRenderTextureTarget>& target : _renderTargets) {
        // A target that was never initialized has no quad yet. It stays off here until OnRendered
        // switches it on.
        if (target->IsInitialized()) {
            target->SetActive(true);
        }
    }
}

void SkeletonRenderTextureRenderer::OnDisable() {
    _skeleton->OnDisableFor(*this);
    // Switching a target off also makes it give back its texture, in its own OnDisable.
    DeactivateTargets();
}

void SkeletonRenderTextureRenderer::DeactivateTargets() {
    for (const Handle<SkeletonRenderTextureTarget>& target : _renderTargets) {
        if (target) {
            target->SetActive(false);
        }
    }
}

void SkeletonRenderTextureRenderer::OnRendering(const Handle<SkeletonRenderTextureTarget>& target) {
    target->Initialize();
}

void SkeletonRenderTextureRenderer::OnRendered(const Handle<SkeletonRenderTextureTarget>& target) {
    target->SetActive(true);
}

} // namespace Quill::SpineExtensions
