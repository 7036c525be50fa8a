/*
 * Shows a level as a number and, on request, switches to the shield that suits it. The
 * two-argument SetLevel writes the number through the other overload, maps the level to a
 * ShieldLevel and lets SetShieldIconVariantActive do the switching.
 */
#include "FW2/Core/Roster/ShieldIconImage.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShieldIconImage, BaseBehaviour);

void ShieldIconImage::Describe(TypeBuilder<ShieldIconImage>& type) {
    using Self = ShieldIconImage;
    type.Field<&Self::_shieldIconLow>("shieldIconLow")
        .Field<&Self::_shieldIconHigh>("shieldIconHigh")
        .Field<&Self::_shieldIconMax>("shieldIconMax")
        .Field<&Self::_levelValueTextObject>("levelValueTextObject");
}

void ShieldIconImage::SetLevel(int level) {
    if (_levelValueTextObject) {
        _levelValueTextObject->SetText(Format("{0}", level));
    }
}

void ShieldIconImage::SetLevel(int level, bool setIcon) {
    SetLevel(level);
    // Without setIcon the shields stay as an earlier call or the scene left them.
    if (!setIcon) {
        return;
    }
    // There is no lower bound, so 0 and negative levels also get the low shield; 4 is low, 5 and 9
    // are high, 10 is max.
    if (level <= 4) {
        SetShieldIconVariantActive(ShieldLevel::Low);
    } else if (level <= 9) {
        SetShieldIconVariantActive(ShieldLevel::High);
    } else {
        SetShieldIconVariantActive(ShieldLevel::Max);
    }
}

void ShieldIconImage::SetShieldIconVariantActive(ShieldLevel shieldLevel) {
    const auto show = [](const Handle<SceneObject>& icon, bool isActive) {
        if (icon) {
            icon->SetActive(isActive);
        }
    };
    // Setting all three on each call turns the previous shield off without having to remember it;
    // an unassigned icon is skipped.
    show(_shieldIconLow, shieldLevel == ShieldLevel::Low);
    show(_shieldIconHigh, shieldLevel == ShieldLevel::High);
    show(_shieldIconMax, shieldLevel == ShieldLevel::Max);
}

} // namespace Quill::FW2
