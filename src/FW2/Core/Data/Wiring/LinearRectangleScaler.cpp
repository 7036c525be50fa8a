/*
 * Fits a rectangle and its gradient to the camera's view, each time it is enabled or content calls
 * `Scale`.
 */
#include "FW2/Core/Data/Wiring/LinearRectangleScaler.h"

namespace Quill::FW2 {

QUILL_REGISTER(LinearRectangleScaler, BaseBehaviour);

void LinearRectangleScaler::Describe(TypeBuilder<LinearRectangleScaler>& type) {
    type.Field<&LinearRectangleScaler::_camera>("camera")
        .Field<&LinearRectangleScaler::_rectangle>("rectangle")
        .Method<&LinearRectangleScaler::Scale>("Scale");
}

void LinearRectangleScaler::Scale() {
    const Handle<Camera> camera = _camera ? _camera : Camera::Main();
    if (!camera) {
        return;
    }
    // The orthographic size is half the view's height. A size of 5 on 1920 by 1080 pixels gives a
    // height of 10, 108 pixels per unit and a width of about 17.8.
    const float height = 2.0f * camera->OrthographicSize();
    const float pixelsPerUnit = static_cast<float>(camera->PixelHeight()) / height;
    _rectangle->SetHeight(height);
    _rectangle->SetWidth(static_cast<float>(camera->PixelWidth()) / pixelsPerUnit);
    _rectangle->SetFillStart(Vec3(0.0f));
    _rectangle->SetFillEnd({0.0f, -height, 0.0f});
}

} // namespace Quill::FW2
