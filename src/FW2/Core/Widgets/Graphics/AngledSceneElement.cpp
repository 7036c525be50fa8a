/*
 * Lays elements flat or stands them upright by a quarter turn about x, with a matching stretch in
 * local y. The two kinds differ only in the sign of the angle. Both go through Turn, which is
 * relative, so IsToggled must guard it: a second turn in the same direction would add to the
 * first.
 */
#include "FW2/Core/Widgets/Graphics/AngledSceneElement.h"

namespace Quill::FW2 {

QUILL_REGISTER(AngledSceneElement, BaseBehaviour);
QUILL_REGISTER(AngledHorizontalParent, AngledSceneElement);
QUILL_REGISTER(AngledVerticalGraphic, AngledSceneElement);

void AngledSceneElement::Describe(TypeBuilder<AngledSceneElement>& type) {
    type.Field<&AngledSceneElement::IsToggled>("isToggled")
        .Method<&AngledSceneElement::ToggleOn>("ToggleOn")
        .Method<&AngledSceneElement::ToggleOff>("ToggleOff");
}

void AngledSceneElement::Turn(float degrees, bool isStretching) {
    const Handle<Transform> transform = GetTransform();
    Vec3 rotation = transform->Rotation();
    rotation.x += degrees;
    transform->SetRotation(rotation);
    Vec3 scale = transform->LocalScale();
    // Multiplying and later dividing by the same factor restores the height: 1 becomes 1.414214,
    // then 1 again.
    scale.y = isStretching ? scale.y * ANGLE_SCALE_FACTOR : scale.y / ANGLE_SCALE_FACTOR;
    transform->SetLocalScale(scale);
}

void AngledHorizontalParent::ToggleOn() {
    if (!IsToggled) {
        Turn(ANGLE_TO_HORIZONTAL, true);
        IsToggled = true;
    }
}

void AngledHorizontalParent::ToggleOff() {
    if (IsToggled) {
        Turn(-ANGLE_TO_HORIZONTAL, false);
        IsToggled = false;
    }
}

void AngledVerticalGraphic::ToggleOn() {
    if (!IsToggled) {
        Turn(ANGLE_TO_VERTICAL, true);
        IsToggled = true;
    }
}

void AngledVerticalGraphic::ToggleOff() {
    if (IsToggled) {
        Turn(-ANGLE_TO_VERTICAL, false);
        IsToggled = false;
    }
}

} // namespace Quill::FW2
