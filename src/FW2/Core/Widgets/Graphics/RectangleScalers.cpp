/*
 * Fits a rectangle to an orthographic camera's view. Scale computes and sets the size, then passes
 * it to LayFill, where each kind places its own fill.
 */
#include "FW2/Core/Widgets/Graphics/RectangleScalers.h"

namespace Quill::FW2 {

QUILL_REGISTER(RectangleScaler, BaseBehaviour);
QUILL_REGISTER(LinearRectangleScaler, RectangleScaler);
QUILL_REGISTER(RadialRectangleScaler, RectangleScaler);

void RectangleScaler::Describe(TypeBuilder<RectangleScaler>& type) {
    type.Field<&RectangleScaler::_camera>("camera")
        .Field<&RectangleScaler::_rectangle>("rectangle")
        .Method<&RectangleScaler::Scale>("Scale");
}

void RectangleScaler::Scale() {
    const Handle<Camera> camera = _camera ? _camera : Camera::Main();
    if (!camera || !_rectangle) {
        return;
    }
    // The orthographic size is half the view's height. At size 5 and 1920 by 1080 pixels the
    // height is 10, a unit takes 108 pixels and the width is about 17.78.
    const float height = 2.0f * camera->OrthographicSize();
    const float pixelsPerUnit = static_cast<float>(camera->PixelHeight()) / height;
    const float width = static_cast<float>(camera->PixelWidth()) / pixelsPerUnit;
    _rectangle->SetHeight(height);
    _rectangle->SetWidth(width);
    LayFill(*_rectangle, height, width);
}

void LinearRectangleScaler::LayFill(RectangleShape& rectangle, float height, float /*width*/) {
    rectangle.SetFillStart(Vec3(0.0f));
    // Negative y is downward, so the fill's end lies one full view height below its start.
    rectangle.SetFillEnd({0.0f, -height, 0.0f});
}

void RadialRectangleScaler::LayFill(RectangleShape& rectangle, float /*height*/, float width) {
    rectangle.SetFillRadius(width);
}

} // namespace Quill::FW2
