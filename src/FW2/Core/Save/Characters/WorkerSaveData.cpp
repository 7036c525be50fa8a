/*
 * Keeps one worker's saved progress: it lays out the stored fields, fills a new record from the
 * worker's definition and the progression limits, and answers whether the next level can be
 * bought. The lists and the equipping rules live in the base classes, so the ability methods here
 * only supply the worker's types and limits and pass the call on.
 */
#include "FW2/Core/Save/Characters/WorkerSaveData.h"

#include "Engine/Core/Numeric.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Format/RecordUnion.h"

namespace Quill::FW2 {

QUILL_REGISTER(WorkerResourceData, ConsumableResourceData);
QUILL_REGISTER(WorkerPPData, WorkerResourceData);
QUILL_REGISTER(WorkerSkinData, SkinData);
QUILL_REGISTER(WorkerAbilityData, AcquirableResourceData);
QUILL_REGISTER(WorkerLoadoutData, CharacterLoadoutData);
QUILL_REGISTER(WorkerSaveData, AcquirableResourceData);

// The inherited list of equipped keys is stored as "abilities" inside the loadout; the worker's
// own row of that name holds the acquired records instead.
void WorkerLoadoutData::Describe(TypeBuilder<WorkerLoadoutData>& type) {
    KeyTable(type).Row<&WorkerLoadoutData::_equippedKeys>("abilities");
}

void WorkerSaveData::Describe(TypeBuilder<WorkerSaveData>& type) {
    KeyTable(type)
        .Row<&WorkerSaveData::_level>("level")
        .Row<&WorkerSaveData::_resources>("resources")
        .Row<&WorkerSaveData::_skins>("skins")
        .Row<&WorkerSaveData::_abilities>("abilities")
        .Row<&WorkerSaveData::_loadout>("loadout");
}

// Both constructors come through here, so the base has the worker's resource cases before any
// content is added.
WorkerSaveData::WorkerSaveData() : LevelledCharacterSaveData(WorkerResourceUnion()) {}

WorkerSaveData::WorkerSaveData(const Ref<IGameProgressionConfig>& progression, const Ref<IWorkerDefinition>& definition,
                               const IAcquisitionChannel* channel)
    : WorkerSaveData() {
    SetKey(definition->Key());
    // The definition's level is held to the progression's range: with limits of 1 and 10, a start
    // of 0 becomes 1 and 14 becomes 10.
    SetLevel(
        ClampLowerFirst(definition->StartingLevel(), progression->MinWorkerLevel(), progression->MaxWorkerLevel()));
    SetAcquisitionChannel(channel);
    // Without a config the worker still has its key, level and channel, but gets no starting
    // content and no free abilities.
    if (const Ref<WorkerConfig> config = definition->Config()) {
        AddStartingContent(config);
        AcquireFreeAbilities(config->Abilities());
    }
}

bool WorkerSaveData::IsMaxLevel(const Ref<IGameProgressionConfig>& progression) const {
    return _level >= progression->MaxWorkerLevel();
}

// Looks up the price of the level after the current one, so a worker at 3 asks for the price of 4.
// On false, `requiredAmount` is 0 if there is no level to buy, but keeps the price if the points
// merely fall short.
bool WorkerSaveData::CanLevelUp(const Ref<IGameProgressionConfig>& progression, int& requiredAmount) {
    if (IsMaxLevel(progression) || _level < progression->MinWorkerLevel() ||
        !progression->TryGetRequiredWorkerPP(_level + 1, requiredAmount)) {
        requiredAmount = 0;
        return false;
    }
    return CountResource(progression->WorkerPP()) >= requiredAmount;
}

bool WorkerSaveData::PayForLevel(const Ref<IGameProgressionConfig>& progression, int amount) {
    return ConsumeResource(progression->WorkerPP(), amount);
}

bool WorkerSaveData::HasAbility(const Ref<IWorkerAbilityDefinition>& ability) const {
    return Owns(ability);
}

bool WorkerSaveData::TryGetAbility(const Ref<IWorkerAbilityDefinition>& ability,
                                   Ref<IWorkerAbilityData>& abilityData) const {
    return TryGetOwned(ability, abilityData);
}

bool WorkerSaveData::TryAcquireAbility(const Ref<IWorkerAbilityDefinition>& ability, const IAcquisitionChannel* channel,
                                       Ref<IWorkerAbilityData>& abilityData) {
    return TryAcquire(ability, channel, abilityData);
}

bool WorkerSaveData::TryEquipAbility(const Ref<IWorkerDefinition>& definition,
                                     const Ref<IWorkerAbilityDefinition>& ability,
                                     Ref<IWorkerAbilityData>& abilityData) {
    // The limit is read from the config at each call and is not part of the save.
    return TryEquip(ability, definition->Config()->MaxEquippedAbilities(), abilityData);
}

bool WorkerSaveData::TryRemoveAbility(const Ref<IWorkerDefinition>& /*definition*/,
                                      const Ref<IWorkerAbilityDefinition>& ability) {
    return TryUnequip(ability);
}

bool WorkerSaveData::TryGetEquippedAbilities(std::vector<Ref<IWorkerAbilityData>>& abilities) const {
    return TryGetEquipped(abilities);
}

bool WorkerSaveData::TryGetEquippedAbilities(const Ref<IWorkerDefinition>& definition,
                                             std::vector<Ref<IWorkerAbilityDefinition>>& abilities) const {
    return TryGetEquippedAmong(definition->Config()->Abilities(), abilities);
}

std::span<const ResourceKind> WorkerSaveData::ResourceKinds() const {
    // Static, because the returned span only points at the array, which must outlive the call.
    static constexpr ResourceKind kinds[] = {ResourceKind::Of<IWorkerPPDefinition, WorkerPPData>()};
    return kinds;
}

const RecordUnion& WorkerResourceUnion() {
    static const RecordUnion cases("IWorkerResourceData", {
                                                              RecordUnion::Of<WorkerPPData>(0),
                                                          });
    return cases;
}

} // namespace Quill::FW2
