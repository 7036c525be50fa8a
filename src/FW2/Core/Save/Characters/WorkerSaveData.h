#pragma once

#include "FW2/Core/Save/Characters/LevelledCharacterSaveData.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// Something that a worker holds and spends. The save has a case only for its subclass.
class WorkerResourceData : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The proficiency points that buy a worker's levels.
class WorkerPPData final : public WorkerResourceData {
public:
    using WorkerResourceData::WorkerResourceData;
};

/// A skin acquired for a worker.
class WorkerSkinData final : public SkinData {
public:
    using SkinData::SkinData;
};

/// An ability acquired for a worker.
class WorkerAbilityData final : public AcquirableResourceData {
public:
    using AcquirableResourceData::AcquirableResourceData;
};

/// What a worker wears, and its equipped abilities.
class WorkerLoadoutData final : public CharacterLoadoutData {
public:
    static void Describe(TypeBuilder<WorkerLoadoutData>& type);

    std::vector<std::string> EquippedAbilities() const { return EquippedKeys(); }
    int EquippedAbilitiesCount() const { return EquippedCount(); }
    void EquipAbility(std::string_view abilityKey) { TryEquip(abilityKey); }
    void EquipAbility(const Ref<IWorkerAbilityData>& ability) { TryEquip(ability->Key()); }
    void RemoveAbility(std::string_view abilityKey) { TryUnequip(abilityKey); }
    void RemoveAbility(const Ref<IWorkerAbilityData>& ability) { TryUnequip(ability->Key()); }
    bool HasEquippedAbility(std::string_view abilityKey) const { return HasEquipped(abilityKey); }
    bool HasEquippedAbility(const Ref<IWorkerAbilityData>& ability) const { return HasEquipped(ability->Key()); }
};

/// A worker that the player has met or acquired; `WorkerDataUtility` tells which. Its only resource is its proficiency
/// points, whose record even `CanLevelUp` may make.
class WorkerSaveData final : public LevelledCharacterSaveData<WorkerSkinData, WorkerLoadoutData, WorkerAbilityData> {
public:
    static void Describe(TypeBuilder<WorkerSaveData>& type);

    WorkerSaveData();
    WorkerSaveData(const Ref<IGameProgressionConfig>& progression, const Ref<IWorkerDefinition>& definition,
                   const IAcquisitionChannel* channel);

    bool IsMaxLevel(const Ref<IGameProgressionConfig>& progression) const override;
    bool CanLevelUp(const Ref<IGameProgressionConfig>& progression, int& requiredAmount) override;

    // `CharacterSaveData` has the rules of these.
    const KeyedList<WorkerAbilityData>& Abilities() const { return _abilities; }
    bool HasAbility(const Ref<IWorkerAbilityDefinition>& ability) const;
    bool TryGetAbility(const Ref<IWorkerAbilityDefinition>& ability, Ref<IWorkerAbilityData>& abilityData) const;
    bool TryAcquireAbility(const Ref<IWorkerAbilityDefinition>& ability, const IAcquisitionChannel* channel,
                           Ref<IWorkerAbilityData>& abilityData);
    bool TryEquipAbility(const Ref<IWorkerDefinition>& definition, const Ref<IWorkerAbilityDefinition>& ability,
                         Ref<IWorkerAbilityData>& abilityData);
    bool TryRemoveAbility(const Ref<IWorkerDefinition>& definition, const Ref<IWorkerAbilityDefinition>& ability);
    bool TryGetEquippedAbilities(std::vector<Ref<IWorkerAbilityData>>& abilities) const;
    bool TryGetEquippedAbilities(const Ref<IWorkerDefinition>& definition,
                                 std::vector<Ref<IWorkerAbilityDefinition>>& abilities) const;

protected:
    bool PayForLevel(const Ref<IGameProgressionConfig>& progression, int amount) override;
    void RaiseLevel() override { SetLevel(_level + 1); }

private:
    std::span<const ResourceKind> ResourceKinds() const override;
};

/// The resources that a worker holds. A case's key is in the players' files: never change or reuse one.
const RecordUnion& WorkerResourceUnion();

} // namespace Quill::FW2
