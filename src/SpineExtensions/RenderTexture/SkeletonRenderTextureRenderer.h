#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Graphics/DrawContext.h"
#include "SpineExtensions/RenderTexture/SkeletonAdapter.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureTarget.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <vector>

namespace Quill::SpineExtensions {

/// While enabled, shows a figure as one flat picture, so that it can fade without its parts showing through each other.
///
/// Where content names no adapter or no target, it makes one for the figure on its own object.
class SkeletonRenderTextureRenderer final : public BaseBehaviour {
public:
    static constexpr int AllPasses = -1;

    static void Describe(TypeBuilder<SkeletonRenderTextureRenderer>& type);

    /// Tints the picture, from the figure's next pose on.
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

    const std::vector<int>& ShaderPasses() const { return _shaderPasses; }
    const Ref<SkeletonAdapter>& Skeleton() const { return _skeleton; }
    const std::vector<Handle<SkeletonRenderTextureTarget>>& RenderTargets() const { return _renderTargets; }

    void CreateRenderTarget();

    /// Opens the target's texture for drawing, afresh on each call. Fails while it has none, and for a target added
    /// since waking.
    bool TryGetCommandBufferForTarget(const Handle<SkeletonRenderTextureTarget>& target, DrawContext*& commandBuffer);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRendering(const Handle<SkeletonRenderTextureTarget>& target);
    void OnRendered(const Handle<SkeletonRenderTextureTarget>& target);
    void DeactivateTargets();

    Engine::Color _color;
    std::vector<int> _shaderPasses = {AllPasses};
    Ref<SkeletonAdapter> _skeleton;
    std::vector<Handle<SkeletonRenderTextureTarget>> _renderTargets;
    /// One for each target that was listed when it woke.
    OrderedMap<Handle<SkeletonRenderTextureTarget>, std::optional<DrawContext>> _commandBuffers;
};

} // namespace Quill::SpineExtensions
