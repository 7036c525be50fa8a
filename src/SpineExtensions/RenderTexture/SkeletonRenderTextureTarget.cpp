/*
 * Measures a figure's corners on screen, borrows a texture large enough for them and builds a quad
 * that shows the used part of it. Initialize must come first, since it makes the quad and settles
 * the adapter that displays it. PrepareTextureMapping then sets the sizes, the texture and the
 * UVs, and PrepareAndAssignMesh combines these with the stored world corners into the mesh.
 * Disabling the target returns the texture.
 */
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureTarget.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonRenderTextureTarget, BaseBehaviour);

namespace {

// Turns 300 into 512 and leaves 512 as it is. The size must be positive: -1 would become a huge
// unsigned number whose next power of two doesn't fit. PrepareTextureMapping turns such sizes away
// beforehand.
int NextPowerOfTwo(int size) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(size)));
}

} // namespace

void SkeletonRenderTextureTarget::Describe(TypeBuilder<SkeletonRenderTextureTarget>& type) {
    using Self = SkeletonRenderTextureTarget;
    type.Field<&Self::_findMainCameraOnAwake>("findMainCameraOnAwake")
        .Field<&Self::_targetCamera>("targetCamera")
        .Field<&Self::_maxRenderTextureSize>("maxRenderTextureSize")
        .Field<&Self::_renderer>("renderer")
        .Method<&Self::SetTargetCamera>("SetTargetCamera");
}

Handle<SkeletonRenderTextureTarget> SkeletonRenderTextureTarget::Instantiate(const Handle<SceneObject>& parent,
                                                                             const Ref<RendererAdapter>& adapter) {
    const Handle<SceneObject> object = SceneObject::Create("RenderTarget", parent);
    // Inactive before the component is added, so that it can't wake and let Initialize pick an
    // adapter of its own before the given one is set.
    object->SetActive(false);
    object->SetLayer(parent->Layer());
    object->SetTag(parent->Tag());
    const Handle<SkeletonRenderTextureTarget> target = object->AddComponent<SkeletonRenderTextureTarget>();
    target->_renderer = adapter;
    return target;
}

const Handle<Camera>& SkeletonRenderTextureTarget::TargetCamera() {
    if (!_targetCamera) {
        _targetCamera = Camera::Main();
    }
    return _targetCamera;
}

// Called both on waking and by the renderer before a figure is drawn, whichever comes first, so a
// second call does nothing.
void SkeletonRenderTextureTarget::Initialize() {
    if (_isInitialized) {
        return;
    }
    // With this flag the main camera replaces one that was set before initialization.
    if (_findMainCameraOnAwake) {
        _targetCamera = Camera::Main();
    }
    if (!_renderer && GetComponent<MeshGraphic>()) {
        _renderer = New<CanvasRendererAdapter>();
    } else if (!_renderer) {
        _renderer = New<MeshRendererAdapter>();
    }
    // The quad is made before the adapter is initialized, so the adapter can already rely on it.
    CreateQuad();
    _isInitialized = true;
    _renderer->InitializeWith(*this);
}

void SkeletonRenderTextureTarget::CreateQuad() {
    _quadMesh = New<Mesh>();
    _quadMesh->SetName("RenderTexture Quad");
}

void SkeletonRenderTextureTarget::OnEnable() {
    _renderer->OnEnableFor(*this);
}

void SkeletonRenderTextureTarget::OnDisable() {
    ReleaseRenderTexture();
    _renderer->OnDisableFor(*this);
}

SkeletonRenderTextureTarget::Bounds SkeletonRenderTextureTarget::TransformWorldToScreenBounds(Bounds corners) {
    for (Vec3& corner : corners) {
        corner = TargetCamera()->WorldToScreenPoint(corner);
    }
    return corners;
}

SkeletonRenderTextureTarget::Bounds SkeletonRenderTextureTarget::TransformScreenToWorldBounds(Bounds corners) {
    for (Vec3& corner : corners) {
        corner = TargetCamera()->ScreenToWorldPoint(corner);
    }
    return corners;
}

void SkeletonRenderTextureTarget::PrepareTextureMapping(const Bounds& screenCorners) {
    Vec2 min = screenCorners.front();
    Vec2 max = min;
    for (const Vec3& corner : screenCorners) {
        min = glm::min(min, Vec2(corner));
        max = glm::max(max, Vec2(corner));
    }
    // Rounded outwards to cover partly touched pixels: corners from x = 10.4 to 310.2 give 10 to
    // 311, a width of 301.
    _screenSpaceMin = glm::floor(min);
    _screenSpaceMax = glm::ceil(max);
    const Vec2 size = _screenSpaceMax - _screenSpaceMin;
    _screenSize = {TruncateToInt(size.x), TruncateToInt(size.y)};
    _usedRenderTextureSize = glm::min(_screenSize, _maxRenderTextureSize);
    // The unrounded corners are compared because rounding hides a flat figure: one with no width
    // at x = 10.4 would still measure one pixel. Leaving here also avoids dividing by a size of
    // zero below.
    if (min.x == max.x || min.y == max.y || _usedRenderTextureSize.x <= 0 || _usedRenderTextureSize.y <= 0) {
        ReleaseRenderTexture();
        return;
    }

    for (size_t index = 0; index < screenCorners.size(); ++index) {
        _uvCorners[index] = Vec3((Vec2(screenCorners[index]) - _screenSpaceMin) / size, 0.0f);
    }
    // Each axis is capped by itself: with a limit of 1024, a figure of 2048 by 512 pixels uses
    // 1024 by 512 and gets the factors 0.5 and 1.
    _downScaleFactor = Vec2(_usedRenderTextureSize) / Vec2(_screenSize);
    PrepareRenderTexture();
}

SkeletonRenderTextureTarget::PixelSize SkeletonRenderTextureTarget::AllocatedRenderTextureSize() const {
    return _renderTexture ? PixelSize(_renderTexture->Width(), _renderTexture->Height()) : PixelSize(0, 0);
}

void SkeletonRenderTextureTarget::PrepareRenderTexture() {
    const PixelSize wanted(NextPowerOfTwo(_usedRenderTextureSize.x), NextPowerOfTwo(_usedRenderTextureSize.y));
    // A figure that grows from 300 to 400 pixels stays within 512, so the texture is kept; only
    // crossing a power of two swaps it.
    if (wanted != AllocatedRenderTextureSize()) {
        ReleaseRenderTexture();
        _renderTexture = Engine::RenderTexture::Borrow(wanted.x, wanted.y);
    }
}

void SkeletonRenderTextureTarget::ReleaseRenderTexture() {
    if (!_renderTexture) {
        return;
    }
    Engine::RenderTexture::Return(std::exchange(_renderTexture, nullptr));
    _renderer->SetTexture(nullptr);
    // Without its texture the quad would show as a white box.
    _quadMesh->Clear();
}

void SkeletonRenderTextureTarget::PrepareAndAssignMesh() {
    _quadMesh->Clear();
    if (_renderTexture) {
        // The texture is usually larger than the part drawn into. With 300 by 100 pixels used of
        // 512 by 128, the UVs end at about 0.59 and 0.78 instead of 1.
        const Vec2 usedShare = Vec2(_usedRenderTextureSize) / _renderTexture->Size();
        for (size_t index = 0; index < _uvCorners.size(); ++index) {
            const Vec3 position = GetTransform()->InverseTransformPoint(_worldCornersNoDistortion[index]);
            _quadMesh->AddVertex({position, Vec2(_uvCorners[index]) * usedShare, {}});
        }
        // The two triangles share the edge from 1 to 2, so corners 0 and 3 must lie opposite each
        // other.
        _quadMesh->AddTriangle(0, 1, 2);
        _quadMesh->AddTriangle(2, 1, 3);
    }
    _renderer->OnMeshPrepared(_quadMesh);
}

} // namespace Quill::SpineExtensions
