#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Function.h"
#include "Engine/Core/Math.h"
#include "Engine/Graphics/Materials/MaterialLook.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/RenderDevice.h"
#include "Engine/Graphics/RenderTexture.h"

#include <vector>

namespace Quill::Engine {

class Camera;

/// Which side of a mask stays visible.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };
QUILL_ENUM(MaskInteraction, None, VisibleInside, VisibleOutside);

/// Draws meshes, at once and in the order given, to the screen or into a texture.
///
/// Drawables are handed one. To draw off screen, make one on a `RenderTexture`. Positions in pixels count from the
/// bottom left, as everywhere in the engine. Without a render device nothing happens.
class DrawContext final {
public:
    /// No target stands for the screen. Until `SetView` is called, a world unit is a pixel of the target.
    explicit DrawContext(Ref<RenderTexture> target = {});

    /// Shows what `viewProjection` maps to -1..1 in the given pixels, which may reach beyond the target.
    void SetView(const Rect& viewport, const Matrix& viewProjection);

    /// Shows what the camera sees in the given pixels.
    void SetView(const Rect& viewport, const Engine::Camera& camera);

    /// Makes a world unit a pixel of the target again.
    void ResetView();

    /// The camera of the view; none in the overlay pass.
    const Engine::Camera* Camera() const { return _camera; }

    /// How many pixels of the target one local unit covers: the size for which to rasterise text.
    float PixelsPerUnit(const Matrix& localToWorld) const;

    /// The same placement, moved by less than a pixel so that its origin lies on a pixel's corner.
    Matrix SnapToPixels(const Matrix& localToWorld) const;

    /// Replaces everything in the viewport.
    void Clear(Color color);

    void Draw(const Mesh& mesh, const Matrix& localToWorld, const DrawStyle& style = {});
    void Draw(const Mesh& mesh, const MeshPart& part, const Matrix& localToWorld, const DrawStyle& style = {});

    /// Until the matching `PopClip`, draws only in the upright box around a local rectangle. Clips nest.
    void PushClip(const Rect& area, const Matrix& localToWorld);
    void PopClip();

    /// Holds back what is drawn until the matching `EndMasked`. Masks nest.
    void BeginMasked();

    /// Shows what was held back, inside or outside the alpha of whatever `drawMask` draws.
    void EndMasked(MaskInteraction interaction, const Action<>& drawMask);

    /// Drops every clip and mask that is still open, as after a drawable that threw.
    void Unwind();

private:
    /// A target that is being drawn into, and the part of it that has been.
    struct Layer {
        Ref<RenderTexture> texture;
        PixelBox touched;
    };

    /// Triangles in the pixels of the target.
    struct Triangles {
        Ref<DeviceTexture> texture;
        std::vector<DeviceVertex> vertices;
        std::vector<int> indices;
        PixelBox covered;
    };

    void DrawCut(const Mesh& mesh, const MeshPart& part, const Matrix& toPixels, const MaterialLook& look);
    void DrawWhole(const Mesh& mesh, const MeshPart& part, const Matrix& toPixels, const MaterialLook& look);
    bool Project(const Mesh& mesh, const MeshPart& part, const Matrix& toPixels);
    void Shade(const Mesh& mesh, const MeshPart& part, Color tint, float grayPhase);
    void DrawCutOuts();

    void Submit(const Triangles& triangles, BlendMode blend);
    void Composite(const Layer& layer, const PixelBox& area, BlendMode blend);
    Layer PopLayer();
    DeviceTexture* CurrentTarget() const;

    IRenderDevice* _device;
    int _width;
    int _height;
    const Engine::Camera* _camera = nullptr;
    Matrix _worldToPixels{1.0f};
    /// The first clip is the viewport.
    std::vector<PixelBox> _clips;
    /// The first layer is the target itself.
    std::vector<Layer> _layers;
    std::vector<Triangles> _cutOuts;
    Triangles _scratch;
};

} // namespace Quill::Engine
