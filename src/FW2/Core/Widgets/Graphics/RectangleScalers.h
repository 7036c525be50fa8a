#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Shapes/RectangleShape.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Sizes a rectangle to cover the whole view of an orthographic camera each time it is enabled; its kinds differ in
/// how they lay the fill over it.
class RectangleScaler : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<RectangleScaler>& type);

    /// Does nothing without a rectangle, or without a camera: the main one, unless content names another.
    void Scale();

private:
    void OnEnable() override { Scale(); }
    virtual void LayFill(RectangleShape& rectangle, float height, float width) = 0;

    Handle<Camera> _camera;
    Handle<RectangleShape> _rectangle;
};

/// Makes a rectangle as large as a camera's view, with its gradient running downward.
class LinearRectangleScaler final : public RectangleScaler {
private:
    void LayFill(RectangleShape& rectangle, float height, float width) override;
};

/// Makes a rectangle as large as a camera's view, with a radial fill as wide as it: a vignette.
class RadialRectangleScaler final : public RectangleScaler {
private:
    void LayFill(RectangleShape& rectangle, float height, float width) override;
};

} // namespace Quill::FW2
