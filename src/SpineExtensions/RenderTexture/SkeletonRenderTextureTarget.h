#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/RenderTexture.h"
#include "SpineExtensions/RenderTexture/RendererAdapter.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <array>

namespace Quill::SpineExtensions {

/// Holds the texture that a figure is drawn into, and shows it on a quad exactly over the figure's place on screen.
class SkeletonRenderTextureTarget final : public BaseBehaviour {
public:
    /// The first and the last corner are diagonally opposite.
    using Bounds = std::array<Vec3, 4>;
    using PixelSize = glm::ivec2;

    static void Describe(TypeBuilder<SkeletonRenderTextureTarget>& type);

    /// A new, inactive child that shows its quad through that adapter.
    static Handle<SkeletonRenderTextureTarget> Instantiate(const Handle<SceneObject>& parent,
                                                           const Ref<RendererAdapter>& adapter);

    const Ref<RendererAdapter>& Renderer() const { return _renderer; }

    /// The main camera is taken when it has none.
    const Handle<Camera>& TargetCamera();
    void SetTargetCamera(const Handle<Camera>& camera) { _targetCamera = camera; }

    bool IsActive() const { return GetObject()->IsActiveSelf(); }
    void SetActive(bool active) { GetObject()->SetActive(active); }

    bool IsInitialized() const { return _isInitialized; }
    void Initialize();

    Bounds TransformWorldToScreenBounds(Bounds corners);
    Bounds TransformScreenToWorldBounds(Bounds corners);

    const Bounds& WorldCornersNoDistortion() const { return _worldCornersNoDistortion; }
    void SetWorldCornersNoDistortion(const Bounds& corners) { _worldCornersNoDistortion = corners; }

    /// Measures the whole pixels around those corners and gets a texture for them; none if they have no area.
    void PrepareTextureMapping(const Bounds& screenCorners);

    // As of the last mapping.
    Vec2 ScreenSpaceMin() const { return _screenSpaceMin; }
    const Bounds& UVCorners() const { return _uvCorners; }
    PixelSize ScreenSize() const { return _screenSize; }
    PixelSize UsedRenderTextureSize() const { return _usedRenderTextureSize; }
    PixelSize AllocatedRenderTextureSize() const;
    /// Below 1 when the figure is larger than a texture may be.
    Vec2 DownScaleFactor() const { return _downScaleFactor; }
    const Ref<Engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

    void AssignRenderTexture() { _renderer->SetTexture(_renderTexture); }
    void PrepareAndAssignMesh();
    void SetColor(Color color) { _renderer->SetColor(color); }

private:
    void OnAwake() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void CreateQuad();
    void PrepareRenderTexture();
    void ReleaseRenderTexture();

    bool _findMainCameraOnAwake = false;
    Handle<Camera> _targetCamera;
    int _maxRenderTextureSize = 1024;
    Ref<RendererAdapter> _renderer;

    Ref<Mesh> _quadMesh;
    Vec2 _screenSpaceMin;
    Vec2 _screenSpaceMax;
    Bounds _uvCorners;
    Bounds _worldCornersNoDistortion;
    PixelSize _screenSize;
    PixelSize _usedRenderTextureSize;
    Vec2 _downScaleFactor{1.0f, 1.0f};
    Ref<Engine::RenderTexture> _renderTexture;
    bool _isInitialized = false;
};

} // namespace Quill::SpineExtensions
