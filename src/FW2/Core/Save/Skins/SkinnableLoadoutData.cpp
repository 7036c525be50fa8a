/*
 * Keeps the saved list of switched-off skins in step with a runtime set, and edits the saved list
 * of equipped keys. Loading fills the set from the list. After that `SetSkinEnabled` changes both
 * together, and `IsSkinEnabled` asks the set.
 */
#include "FW2/Core/Save/Skins/SkinnableLoadoutData.h"

#include "FW2/Core/Save/Bases/SavedTexts.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(SkinnableLoadoutData, BaseVersionedMessagePackMap);
QUILL_REGISTER(CharacterLoadoutData, SkinnableLoadoutData);

void SkinnableLoadoutData::Describe(TypeBuilder<SkinnableLoadoutData>& type) {
    KeyTable(type)
        .Row<&SkinnableLoadoutData::_equippedSkin>("skin")
        .Row<&SkinnableLoadoutData::_randomizeSkin>("random_skin")
        .Row<&SkinnableLoadoutData::_disabledSkins>("disabled_skins");
}

bool SkinnableLoadoutData::IsSkinEnabled(std::string_view skinKey) const {
    // With no list at all every skin counts as enabled, whatever the set holds.
    return !_disabledSkins || !_runtimeDisabledSkins.Contains(skinKey);
}

void SkinnableLoadoutData::SetSkinEnabled(std::string_view skinKey, bool enabled) {
    // Needed before the set changes: with the list absent, `IsSkinEnabled` would still answer true
    // for a skin just switched off.
    SavedTexts::MakePresent(_disabledSkins);
    // The set decides whether the list is touched, so switching the same skin off twice stores its
    // key once.
    if (enabled && _runtimeDisabledSkins.Remove(skinKey)) {
        SavedTexts::TryRemove(_disabledSkins, skinKey);
    } else if (!enabled && _runtimeDisabledSkins.Add(skinKey)) {
        SavedTexts::TryAdd(_disabledSkins, skinKey);
    }
    SetDirty(true);
}

void SkinnableLoadoutData::OnFieldsReplaced() {
    RuntimeDataMapper::Map(_disabledSkins, _runtimeDisabledSkins);
    BaseVersionedMessagePackMap::OnFieldsReplaced();
}

std::vector<std::string> CharacterLoadoutData::EquippedKeys() const {
    return SavedTexts::ToVector(_equippedKeys);
}

int CharacterLoadoutData::EquippedCount() const {
    return SavedTexts::Count(_equippedKeys);
}

bool CharacterLoadoutData::HasEquipped(std::string_view key) const {
    return SavedTexts::Contains(_equippedKeys, key);
}

bool CharacterLoadoutData::TryEquip(std::string_view key) {
    return DirtyIfChanged(SavedTexts::TryAdd(_equippedKeys, key));
}

bool CharacterLoadoutData::TryUnequip(std::string_view key) {
    return DirtyIfChanged(SavedTexts::TryRemove(_equippedKeys, key));
}

} // namespace Quill::FW2
