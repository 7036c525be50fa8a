#pragma once

#include "FW2/Core/Save/Bases/BaseVersionedMessagePackMap.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// The workers that the player takes into a chapter's levels. Slots count from 0.
class ChapterLoadoutData final : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<ChapterLoadoutData>& type);

    /// A key for each slot up to the last one ever filled; blank for an empty slot.
    std::vector<std::string> EquippedWorkers() const;
    bool HasEquippedWorkers() const;
    bool TryGetEquippedWorker(int slotIndex, std::string& workerKey) const;
    std::string GetEquippedWorker(int slotIndex) const;

    /// Does not look whether another slot holds the same worker. Announced as "EquipWorker".
    void EquipWorker(std::string workerKey, int slotIndex);
    /// Announced as "UnequipWorker".
    void UnequipWorker(int slotIndex);

private:
    bool HasSlot(int slotIndex) const;

    SavedTextList _equippedWorkers;
};

} // namespace Quill::FW2
