/*
 * Keeps the equipped workers as a list of keys in which the position is the slot. The list can be
 * absent until EquipWorker makes it, so reads go through HasSlot and give a blank key for a slot
 * that does not exist.
 */
#include "FW2/Core/Save/Progress/ChapterLoadoutData.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/Save/Bases/SavedTexts.h"
#include "FW2/Core/Save/Format/KeyTable.h"

#include <utility>

namespace Quill::FW2 {

QUILL_REGISTER(ChapterLoadoutData, BaseVersionedMessagePackMap);

void ChapterLoadoutData::Describe(TypeBuilder<ChapterLoadoutData>& type) {
    KeyTable(type).Row<&ChapterLoadoutData::_equippedWorkers>("workers");
}

std::vector<std::string> ChapterLoadoutData::EquippedWorkers() const {
    return SavedTexts::ToVector(_equippedWorkers);
}

bool ChapterLoadoutData::HasEquippedWorkers() const {
    // A test of all keys is true for an empty list too, so no slots and only blank slots both give
    // false.
    return !All(EquippedWorkers(), IsBlank);
}

bool ChapterLoadoutData::TryGetEquippedWorker(int slotIndex, std::string& workerKey) const {
    workerKey = GetEquippedWorker(slotIndex);
    return !IsBlank(workerKey);
}

std::string ChapterLoadoutData::GetEquippedWorker(int slotIndex) const {
    return HasSlot(slotIndex) ? At(*_equippedWorkers, slotIndex).value_or("") : "";
}

void ChapterLoadoutData::EquipWorker(std::string workerKey, int slotIndex) {
    // Padding could never create a negative slot, so the loop below would not end.
    if (slotIndex < 0) {
        return;
    }
    SavedTexts::MakePresent(_equippedWorkers);
    // With only slot 0 present, equipping slot 2 appends blanks for 1 and 2, then overwrites 2.
    // The list must exist first, since HasSlot is false without one.
    while (!HasSlot(slotIndex)) {
        _equippedWorkers->emplace_back("");
    }
    At(*_equippedWorkers, slotIndex) = std::move(workerKey);
    OnPropertyChanged("EquipWorker");
    SetDirty(true);
}

void ChapterLoadoutData::UnequipWorker(int slotIndex) {
    if (!HasSlot(slotIndex)) {
        return;
    }
    // Blanked rather than erased, so that the workers in later slots keep their positions.
    At(*_equippedWorkers, slotIndex) = "";
    OnPropertyChanged("UnequipWorker");
    SetDirty(true);
}

bool ChapterLoadoutData::HasSlot(int slotIndex) const {
    return _equippedWorkers && HasIndex(*_equippedWorkers, slotIndex);
}

} // namespace Quill::FW2
