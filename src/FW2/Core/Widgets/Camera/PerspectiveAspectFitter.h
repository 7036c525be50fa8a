#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Graphics/OrthographicAspectFitter.h"

namespace Quill::FW2 {

/// Lets a perspective camera follow an orthographic fitter: a taller screen widens its view in proportion.
class PerspectiveAspectFitter final : public CameraAspectFitter {
public:
    static void Describe(TypeBuilder<PerspectiveAspectFitter>& type);

    void FitToAspectRatio() override;

private:
    float _referenceUnitHeight = 0.0f;
    float _referenceFOV = 60.0f;
    Handle<OrthographicAspectFitter> _orthographicAspectFitter;
};

/// Narrows a camera's viewport so that what it shows stays between two width-to-height ratios, with black bars
/// outside. It applies the limits once, before its first frame.
class CameraViewRectAspectLimiter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<CameraViewRectAspectLimiter>& type);

    void UpdateRect();

    Handle<Engine::Camera> Camera;
    float MinimumAspectRatio = 1.0f;
    float MaximumAspectRatio = 1.78f;
    bool Vertical = true;
    bool Horizontal = true;

private:
    void OnAwake() override;
    void OnFirstFrame() override { UpdateRect(); }
};

} // namespace Quill::FW2
