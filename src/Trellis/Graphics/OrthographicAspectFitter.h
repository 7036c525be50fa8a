#pragma once

#include "Engine/Graphics/Camera.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/Graphics/AspectRatio.h"

#include <vector>

namespace Quill::Trellis {

/// When a camera fitter fits by itself. `Validated` and `EditorUpdate` belong to authoring and do nothing in the game.
enum class AutoFitMode { None = 0, Created = 1, Enabled = 2, FirstFrame = 4, Validated = 8, EditorUpdate = 16 };
QUILL_ENUM(AutoFitMode, None, Created, Enabled, FirstFrame, Validated, EditorUpdate);
QUILL_FLAGS(AutoFitMode);

/// What the camera fitters share: their camera, when they fit by themselves, and the screen size of the last fit.
class CameraAspectFitter : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<CameraAspectFitter>& type);

    virtual void FitToAspectRatio() = 0;
    void RefreshScreenDimensions();
    bool IsScreenSizeDirty() const;

    AutoFitMode AutoFit() const { return _autoFit; }
    void SetAutoFit(AutoFitMode mode) { _autoFit = mode; }

    Handle<Engine::Camera> Camera;

protected:
    float _deviceWidth = 0.0f;
    float _deviceHeight = 0.0f;
    float _deviceWidthHeightRatio = 0.0f;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void FitIf(AutoFitMode moment);

    AutoFitMode _autoFit = AutoFitMode::None;
};

/// Sizes and places an orthographic camera so that the content area is always wholly in view, centred on an anchor,
/// and the rest of a screen of another shape shows more of the scene instead of bars.
class OrthographicAspectFitter final : public CameraAspectFitter {
public:
    static void Describe(TypeBuilder<OrthographicAspectFitter>& type);

    void FitToAspectRatio() override;
    float GetScaledInnerDepth() const { return _scaledInnerUnitHeight; }
    float GetScaledDepth() const { return _scaledDeviceUnitHeight; }

    /// `point` turned about `pivot` by Euler angles in degrees, as a transform turns.
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
    /// Halves go to the even neighbour.
    static float RoundWithPrecision(float number, int places);
    /// The greatest common divisor of two numbers with that many decimal places.
    static float GCDWithPrecision(float a, float b, int places);

    Color WireColor{0.0f, 1.0f, 0.0f, 1.0f};
    bool UniversalAspectFit = true;
    OrthographicAspectRatio UniversalAspectRatio;
    std::vector<OrthographicAspectMap> AspectRatioContainmentMap;
    Vec2 Anchor{0.5f, 0.5f};
    Vec3 CameraOffset{0.0f};
    Vec3 CameraAngle{0.0f};

private:
    void ChooseLayout(float screenRatio);

    OrthographicAspectRatio _outerAspectRatio;
    OrthographicAspectRatio _innerAspectRatio;
    Vec2 _currentAnchor{0.5f, 0.5f};
    Vec3 _currentOffset{0.0f};
    Vec3 _currentAngle{0.0f};
    float _innerWidth = 0.0f;
    float _innerHeight = 0.0f;
    float _innerUnitWidth = 0.0f;
    float _innerUnitHeight = 0.0f;
    float _deviceUnitWidth = 0.0f;
    float _deviceUnitHeight = 0.0f;
    float _pixelsPerUnit = 0.0f;
    float _scaledInnerUnitHeight = 0.0f;
    float _scaledDeviceUnitHeight = 0.0f;
};

} // namespace Quill::Trellis
