/*
 * Reads numbers from a worker's ability and hands them to content through events. An incoming
 * ability is narrowed to a worker's ability and passed to each configured getter, whose template
 * in the header finds the attribute and raises it. The level comes from two sources: the cooldown
 * read on arrival uses the level of the worker in the session, while the value getters use the
 * player's saved record and raise no value without one.
 */
#include "FW2/Core/InLevel/Workers/WorkerAbilityGetters.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(GetCooldownFromWorkAbilityOnAbilityInstantiated,
               GetAttributeFromWorkerAbilityOnAbilityInstantiated<AbilityConfig::CooldownTimeAttribute>);
QUILL_REGISTER(GetAttributesFromWorkerAbility::WorkerAbilityAttributeGetter, Object);
QUILL_REGISTER(CooldownTimeWorkerAbilityAttributeGetter,
               TimeWorkerAbilityAttributeGetter<AbilityConfig::CooldownTimeAttribute>);
QUILL_REGISTER(BonusValueWorkerAbilityAttributeGetter,
               FloatWorkerAbilityAttributeGetter<AbilityConfig::BonusValueAttribute>);
QUILL_REGISTER(GetAttributesFromWorkerAbility, BaseBehaviour);
QUILL_REGISTER(GetWorkerAbilityFromSession, BaseBehaviour);

void GetCooldownFromWorkAbilityOnAbilityInstantiated::Describe(
    TypeBuilder<GetCooldownFromWorkAbilityOnAbilityInstantiated>& type) {
    type.Field<&GetCooldownFromWorkAbilityOnAbilityInstantiated::_onGet>("onGet")
        .Method<&GetCooldownFromWorkAbilityOnAbilityInstantiated::GetCooldown>("GetCooldown");
}

void GetCooldownFromWorkAbilityOnAbilityInstantiated::OnGetAttribute(
    const Handle<WorkerAbilityBehaviour>& /*ability*/, const Handle<WorkerBehaviour>& worker,
    const Ref<AbilityConfig::CooldownTimeAttribute>& attribute) {
    // An ability without a worker is read at level 1, so listeners still get a cooldown.
    _onGet.Raise(attribute->ValueAtLevel(worker ? worker->WorkerLevel() : 1));
}

void GetAttributesFromWorkerAbility::WorkerAbilityAttributeGetter::Describe(
    TypeBuilder<WorkerAbilityAttributeGetter>& /*type*/) {}

// The narrowed handle matches the virtual overload exactly, so this reaches the derived getter and
// does not call itself. Another kind of ability arrives there as an empty handle, which the
// header's template ignores.
void GetAttributesFromWorkerAbility::WorkerAbilityAttributeGetter::GetAttribute(const Handle<IAbility>& ability) {
    GetAttribute(ability.As<WorkerAbilityBehaviour>());
}

void GetAttributesFromWorkerAbility::Describe(TypeBuilder<GetAttributesFromWorkerAbility>& type) {
    using Self = GetAttributesFromWorkerAbility;
    type.Field<&Self::_attributeGetters>("attributeGetters")
        .Method<static_cast<void (Self::*)(const Handle<IAbility>&)>(&Self::GetAttributes)>("GetAttributes");
}

void GetAttributesFromWorkerAbility::GetAttributes(const Handle<WorkerAbilityBehaviour>& ability) {
    if (!ability) {
        return;
    }
    // Getters run in the order of the list, so content wired to a later one can count on the
    // earlier ones having raised already.
    for (const Ref<WorkerAbilityAttributeGetter>& getter : _attributeGetters) {
        getter->GetAttribute(ability);
    }
}

void GetAttributesFromWorkerAbility::GetAttributes(const Handle<IAbility>& ability) {
    GetAttributes(ability.As<WorkerAbilityBehaviour>());
}

Ref<IWorkerSaveData> OwnedWorkerRecord(const Handle<WorkerBehaviour>& worker) {
    const Ref<WorkerConfig> config = worker ? worker->Config() : nullptr;
    // Without a key there is nothing to look up, so the inventory is not asked.
    if (!config || config->Key().empty()) {
        return nullptr;
    }
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    Ref<IWorkerSaveData> record;
    if (playerData) {
        // The returned flag is not needed: the record starts empty, and callers test the record
        // itself.
        playerData->Inventory()->TryGetWorker(config->Key(), record);
    }
    return record;
}

// Needs a record that is not null; the value getter checks this before calling. Being defined
// here, it lets the header's template read a level without the definition of the save data.
int RecordLevel(const Ref<IWorkerSaveData>& record) {
    return record->Level();
}

void GetWorkerAbilityFromSession::Describe(TypeBuilder<GetWorkerAbilityFromSession>& type) {
    type.Field<&GetWorkerAbilityFromSession::_config>("config")
        .Field<&GetWorkerAbilityFromSession::_onGet>("onGet")
        .Method<&GetWorkerAbilityFromSession::GetWorkerAbility>("GetWorkerAbility");
}

// Searches workers in session order, then each one's abilities in turn. If the second and third
// workers both carry the ability, the second one's is handed on. Without a match nothing is
// raised.
void GetWorkerAbilityFromSession::GetWorkerAbility(const Handle<ILevelSession>& session) {
    if (!session) {
        return;
    }
    const std::string key = _config.ConfigKey();
    for (const Handle<IWorker>& worker : session->ActiveWorkers()) {
        if (!worker) {
            continue;
        }
        for (const Handle<WorkerAbilityBehaviour>& ability : worker->Abilities()) {
            const Ref<WorkerAbilityConfig> config = ability ? ability->Config() : nullptr;
            if (config && config->Key() == key) {
                _onGet.Raise(ability);
                // Leaves both loops, so one call raises the event at most once.
                return;
            }
        }
    }
}

} // namespace Quill::FW2
