/*
 * Rotates a line's rect about z to the angle of its parent's diagonal and moves it to the parent's
 * position. This happens on each enabling, and again when Apply is called, so a later change of
 * the parent's size needs another call.
 */
#include "FW2/Core/Shop/Market/DiagonalLine.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"

#include <cmath>
#include <numbers>

namespace Quill::FW2 {

QUILL_REGISTER(DiagonalLine, BaseBehaviour);

void DiagonalLine::Describe(TypeBuilder<DiagonalLine>& type) {
    type.Field<&DiagonalLine::_parent>("parent")
        .Field<&DiagonalLine::_direction>("direction")
        .Field<&DiagonalLine::_resizeParent>("resizeParent")
        .Field<&DiagonalLine::_sizeOffset>("sizeOffset")
        .Method<&DiagonalLine::Apply>("Apply");
}

void DiagonalLine::OnEnable() {
    _rectTransform = GetObject()->GetComponent<RectTransform>();
    Apply();
}

void DiagonalLine::Apply() {
    if (!_parent || !_rectTransform) {
        return;
    }
    // The size is taken in world scale, so an uneven scale changes the angle: 100 by 100 scaled by
    // (2, 1) gives about 26.6 degrees, not 45.
    const Vec3 scale = _parent->WorldScale();
    float width = _parent->Size().x * scale.x;
    float height = _parent->Size().y * scale.y;
    if (_resizeParent) {
        width += _sizeOffset.x;
        height += _sizeOffset.y;
    }
    // A flat or unsized area has no diagonal, so the line keeps its last rotation and position.
    if (Approximately(width, 0.0f) || Approximately(height, 0.0f)) {
        return;
    }
    float angle = std::atan2(height, width) * 180.0f / std::numbers::pi_v<float>;
    if (_direction == DiagonalDirection::TopLeftToBottomRight) {
        angle = -angle;
    }
    _rectTransform->SetLocalRotation(Vec3(0.0f, 0.0f, angle));
    _rectTransform->SetPosition(_parent->Position());
}

} // namespace Quill::FW2
