#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Shapes/RectangleShape.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Makes a rectangle as large as a camera's view, with its gradient running downward.
class LinearRectangleScaler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LinearRectangleScaler>& type);

    void Scale();

private:
    void OnEnable() override { Scale(); }

    /// The main one, unless content names another.
    Handle<Camera> _camera;
    Handle<RectangleShape> _rectangle;
};

} // namespace Quill::FW2
