/*
 * Declares a keeper's saved record together with its skin, talent and loadout records.
 * `KeeperSaveData` checks ownership and the limit before it equips a talent, while
 * `KeeperLoadoutData` only keeps the keys. Code that equips through the loadout therefore passes
 * by those checks.
 */
#pragma once

#include "FW2/Core/Save/Characters/CharacterSaveData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// A skin acquired for a keeper.
class KeeperSkinData final : public SkinData {
public:
    using SkinData::SkinData;
};

/// A talent acquired for a keeper.
class KeeperTalentData final : public AcquirableResourceData {
public:
    using AcquirableResourceData::AcquirableResourceData;
};

/// What a keeper wears, and its equipped talents.
class KeeperLoadoutData final : public CharacterLoadoutData {
public:
    static void Describe(TypeBuilder<KeeperLoadoutData>& type);

    // Returned by value, so changing the result does not change the loadout.
    std::vector<std::string> EquippedTalents() const { return EquippedKeys(); }
    int EquippedTalentsCount() const { return EquippedCount(); }
    // Drops the answer of `TryEquip`, so a caller that needs to know must ask `HasEquippedTalent`
    // afterwards.
    void EquipTalent(std::string_view talentKey) { TryEquip(talentKey); }
    // The overloads that take a record use only its key, and the record must not be empty.
    void EquipTalent(const Ref<IKeeperTalentData>& talent) { TryEquip(talent->Key()); }
    void RemoveTalent(std::string_view talentKey) { TryUnequip(talentKey); }
    void RemoveTalent(const Ref<IKeeperTalentData>& talent) { TryUnequip(talent->Key()); }
    bool HasEquippedTalent(std::string_view talentKey) const { return HasEquipped(talentKey); }
    bool HasEquippedTalent(const Ref<IKeeperTalentData>& talent) const { return HasEquipped(talent->Key()); }
};

/// A keeper that the player has acquired. It has neither a level nor resources.
class KeeperSaveData final : public CharacterSaveData<KeeperSkinData, KeeperLoadoutData, KeeperTalentData> {
public:
    static void Describe(TypeBuilder<KeeperSaveData>& type);

    // Gives no free skins or talents, unlike the constructor below.
    KeeperSaveData() = default;
    KeeperSaveData(const Ref<IGameProgressionConfig>& progression, const Ref<IKeeperDefinition>& definition,
                   const IAcquisitionChannel* channel);

    // `CharacterSaveData` has the rules of these.
    const KeyedList<KeeperTalentData>& Talents() const { return _abilities; }
    bool HasTalent(const Ref<IKeeperTalentDefinition>& talent) const;
    // For an innate talent this makes a new record at each call, so changes to it are not kept.
    bool TryGetTalent(const Ref<IKeeperTalentDefinition>& talent, Ref<IKeeperTalentData>& talentData) const;
    // False, with an empty record, when the talent is already owned, innate ones included.
    bool TryAcquireTalent(const Ref<IKeeperTalentDefinition>& talent, const IAcquisitionChannel* channel,
                          Ref<IKeeperTalentData>& talentData);
    // Creates the loadout if there is none, even when the talent is then refused.
    bool TryEquipTalent(const Ref<IKeeperDefinition>& definition, const Ref<IKeeperTalentDefinition>& talent,
                        Ref<IKeeperTalentData>& talentData);
    // The definition is not used; false when there is no loadout yet.
    bool TryRemoveTalent(const Ref<IKeeperDefinition>& definition, const Ref<IKeeperTalentDefinition>& talent);
    bool TryGetEquippedTalents(std::vector<Ref<IKeeperTalentData>>& talents) const;
    bool TryGetEquippedTalents(const Ref<IKeeperDefinition>& definition,
                               std::vector<Ref<IKeeperTalentDefinition>>& talents) const;
};

} // namespace Quill::FW2
