#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// An element drawn flat but shown on a tilted plane, or upright on a tilted parent. It turns by a quarter turn about
/// the horizontal axis and stretches so that its height on screen stays right.
class AngledSceneElement : public BaseBehaviour {
public:
    static constexpr float ANGLE_TO_HORIZONTAL = 90.0f;
    static constexpr float ANGLE_TO_VERTICAL = -90.0f;
    /// Rounded to six places, as the authored scenes were measured with it.
    static constexpr float ANGLE_SCALE_FACTOR = 1.414214f;

    static void Describe(TypeBuilder<AngledSceneElement>& type);

    virtual void ToggleOn() {}
    virtual void ToggleOff() {}

    bool IsToggled = false;

protected:
    /// Turns about x in world space, and stretches the local height or takes the stretch out.
    void Turn(float degrees, bool isStretching);
};

/// A parent laid flat onto the tilted plane.
class AngledHorizontalParent final : public AngledSceneElement {
public:
    void ToggleOn() override;
    void ToggleOff() override;
};

/// A graphic stood up on a tilted parent.
class AngledVerticalGraphic final : public AngledSceneElement {
public:
    void ToggleOn() override;
    void ToggleOff() override;
};

} // namespace Quill::FW2
