/*
 * Writes a level into a badge's text and switches between the ordinary and the maxed badge object,
 * skipping whichever references are unassigned.
 */
#include "FW2/Core/Roster/LevelUps/LevelIcon.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelIcon, Component);

void LevelIcon::Describe(TypeBuilder<LevelIcon>& type) {
    type.Field<&LevelIcon::_levelIcon>("levelIcon")
        .Field<&LevelIcon::_levelIconMax>("levelIconMax")
        .Field<&LevelIcon::_levelValueTextObject>("levelValueTextObject")
        .Method<&LevelIcon::SetLevelIconVariantActive>("SetLevelIconVariantActive")
        .Method<&LevelIcon::SetLevel>("SetLevel");
}

// Sets both objects on each call, so the badge left over from an earlier level is switched off.
void LevelIcon::SetLevelIconVariantActive(IconLevel iconLevel) {
    if (_levelIcon) {
        _levelIcon->SetActive(iconLevel == IconLevel::NotMax);
    }
    if (_levelIconMax) {
        _levelIconMax->SetActive(iconLevel == IconLevel::Max);
    }
}

void LevelIcon::SetLevel(int level) {
    if (_levelValueTextObject) {
        _levelValueTextObject->SetText(Format("{0}", level));
    }
}

// The threshold is fixed: level 9 keeps the ordinary badge and level 10 gets the maxed one.
void LevelIcon::SetLevelIcon(int level, bool setIcon) {
    SetLevel(level);
    if (setIcon) {
        SetLevelIconVariantActive(level > 9 ? IconLevel::Max : IconLevel::NotMax);
    }
}

// With a maxLevel of 5, level 4 is ordinary and 5 is maxed. A maxLevel of 10 gives the same result
// as the overload without it.
void LevelIcon::SetLevelIcon(int level, bool setIcon, int maxLevel) {
    SetLevel(level);
    if (setIcon) {
        SetLevelIconVariantActive(level >= maxLevel ? IconLevel::Max : IconLevel::NotMax);
    }
}

} // namespace Quill::FW2
