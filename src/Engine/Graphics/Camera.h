#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

#include <vector>

namespace Quill::Engine {

/// A base camera draws by itself; an overlay camera only as part of a base camera's stack.
enum class CameraType { Base, Overlay };
QUILL_ENUM(CameraType, Base, Overlay);

/// Shows the world as seen along its object's z axis. Nothing is cut off for being too near or too far.
///
/// A screen point is in pixels from the bottom left, and its z is the distance in front of the camera.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera that is marked as the main one; empty when there is none.
    static Handle<Camera> Main();
    /// The enabled base cameras by rising depth, each followed by the enabled cameras of its stack.
    static std::vector<Handle<Camera>> InDrawingOrder();

    void SetMain(bool isMain) { _isMain = isMain; }

    bool IsOrthographic() const { return _isOrthographic; }
    void SetOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }
    /// Half the height of an orthographic view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// The vertical angle of a perspective view.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// Its part of the screen's frame, from 0 to 1 on both axes: on a screen wider than the game's shape, a camera
    /// shows nothing beside the frame.
    const Rect& Viewport() const { return _viewport; }
    void SetViewport(const Rect& viewport) { _viewport = viewport; }
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    /// Width over height.
    float Aspect() const;

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask ShownLayers() const { return _shownLayers; }
    void SetShownLayers(LayerMask layers) { _shownLayers = layers; }
    /// What a base camera fills its viewport with first. If it is fully transparent, earlier cameras show through.
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    CameraType Type() const { return _type; }
    void SetType(CameraType type) { _type = type; }
    const std::vector<Handle<Camera>>& Stack() const { return _stack; }
    void AddToStack(const Handle<Camera>& overlay);
    void RemoveFromStack(const Handle<Camera>& overlay);
    /// Itself, then the enabled overlay cameras of its stack.
    std::vector<Handle<Camera>> WithStack();

    Matrix WorldToCamera() const;
    Matrix Projection() const;
    /// Maps what it sees to -1..1 in x and y.
    Matrix ViewProjection() const { return Projection() * WorldToCamera(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    /// Half the width and height of the view at a distance, in world units.
    Vec2 HalfViewAt(float distance) const;

    /// Whether any of a rectangle in some object's space may be in view.
    bool CanSee(const Rect& area, const Matrix& localToWorld) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Where it is and how it is turned; scale is left out.
    Matrix CameraToWorld() const;

    bool _isMain = false;
    bool _isOrthographic = true;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    Rect _viewport{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float _depth = 0.0f;
    LayerMask _shownLayers;
    Color _background = Color::Clear();
    CameraType _type = CameraType::Base;
    std::vector<Handle<Camera>> _stack;
};

} // namespace Quill::Engine
