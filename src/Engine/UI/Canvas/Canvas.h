#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas/RaycastTargets.h"

#include <cstdint>
#include <optional>

namespace Quill::Engine {

enum class CanvasMode {
    /// Covers the screen's frame, over all cameras. A world unit is a pixel.
    Overlay,
    /// Covers the view of its camera, sorted among what else that shows. Without a camera it is an overlay.
    Camera,
    /// Stays where its transform puts it.
    World,
};
QUILL_ENUM(CanvasMode, Overlay, Camera, World);

/// Draws the graphics on and below its object, in hierarchy order, and the renderers there that join it, after the
/// graphics of their object. Disabled, it hides them from eyes and pointers.
///
/// A canvas inside another takes its mode and camera from the outermost one, and is drawn in its turn unless it
/// overrides sorting. Then it has its own place in the drawing order, and the masks above it do not apply.
class Canvas final : public Drawable {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    CanvasMode Mode() const { return Root()._mode; }
    void SetMode(CanvasMode mode);

    const Handle<Camera>& WorldCamera() const { return Root()._camera; }
    void SetWorldCamera(const Handle<Camera>& camera);

    /// The camera that maps screen points to its world; none if it is an overlay.
    Handle<Camera> EventCamera() const;

    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides);

    /// The outermost canvas around it, or itself.
    const Canvas& Root() const;
    bool IsRoot() const { return !Enclosing(); }

    /// The pixels that its root is stretched over, and how many of them make one of its units.
    Rect PixelRect() const;
    float ScaleFactor() const;

    /// Whether it is a step of its own in the drawing order, and no disabled canvas hides it.
    bool DrawsItself() const;

    /// Whether a child is drawn by the same step as its parent.
    static bool IsDrawnWithParent(const SceneObject& child);
    /// The screen or window that the object belongs to: the nearest canvas on or above it that is a step of its own in
    /// the drawing order, whether or not a disabled canvas hides it. None for an object on no canvas.
    static Handle<Canvas> ScreenOf(Handle<SceneObject> object);

    /// What on and below it can be hit, as its tree stands now; for a canvas that draws itself.
    const Engine::RaycastTargets& RaycastTargets();

    /// Stretches a root canvas over its screen or camera. It does so by itself every frame.
    void FitToView();

    bool IsOverlay() const override;
    bool TakesInJoiners() const override { return true; }
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawContext& context) override;

private:
    struct OwnPlacement {
        Transform::Pose pose;
        Vec2 pivot;
        Vec2 offsetMin;
        Vec2 offsetMax;
    };

    /// What its fit to the view followed from, and how it lay after it: while all of it holds, it still fits.
    struct FitInputs {
        std::uint64_t rulesStamp = 0;
        /// Its scaler joins, leaves or is switched on or off under this.
        std::uint64_t structureStamp = 0;
        CanvasMode mode = CanvasMode::Overlay;
        float planeDistance = 0.0f;
        Vec2 screenSize;
        const Camera* camera = nullptr;
        std::uint64_t cameraMoveCount = 0;
        Rect viewport;
        bool isOrthographic = false;
        float orthographicSize = 0.0f;
        float fieldOfView = 0.0f;
        std::uint64_t moveCount = 0;
        Rect rectangle;

        bool operator==(const FitInputs&) const = default;
    };

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    Handle<Canvas> Enclosing() const;
    // As if it were the root, which those who call these know it to be.
    Handle<Camera> EventCameraAsRoot() const;
    float ScaleAsRootFor(const Rect& pixels) const;
    /// Where a root canvas stands in the view of that camera, or of the screen without one, over those pixels.
    Transform::Pose PoseInView(const Handle<Camera>& camera, const Rect& pixels, float scale) const;
    void Fit();
    FitInputs CurrentFitInputs() const;
    void RememberOwnPlacement();
    void RestoreOwnPlacement();

    CanvasMode _mode = CanvasMode::Overlay;
    Handle<Camera> _camera;
    float _planeDistance = 5.0f;
    bool _overrideSorting = false;
    /// How it lay before it was first stretched, for when it is moved into another canvas.
    std::optional<OwnPlacement> _ownPlacement;
    std::optional<FitInputs> _fitted;
    Engine::RaycastTargets _raycastTargets;
};

} // namespace Quill::Engine
