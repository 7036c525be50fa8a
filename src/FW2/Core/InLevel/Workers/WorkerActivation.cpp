/*
 * Carries the triggering of a worker's ability to the effects and icons that show it. Triggers
 * arrive through the session-wide broadcaster or through methods registered for content, and are
 * matched to one configured ability by config key before anything is raised or spawned. The
 * spawner loads its effect on first use and then keeps the instance, so later triggers only raise
 * events on it. The slot bridge works on its own: each of its entry points walks from what it is
 * given to a visitor slot, where the status icon is spawned.
 */
#include "FW2/Core/InLevel/Workers/WorkerActivation.h"

#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Level/Orders/OrderBehaviourBridge.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Pests/StatusEffects.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/IPest.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Vellum/Core/Items/ItemBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(OnWorkerAbilityResponder, BaseBehaviour);
QUILL_REGISTER(WorkerActivationVFX, BaseBehaviour);
QUILL_REGISTER(WorkerActivationVFXSpawner, BaseBehaviour);
QUILL_REGISTER(WorkerActivationVisitorSlotBridge, BaseBehaviour);

namespace {

// Gives an empty string for a null behaviour and for one without a config, so callers can compare
// keys with no null checks of their own.
std::string AbilityKey(const Handle<WorkerAbilityBehaviour>& behaviour) {
    const Ref<WorkerAbilityConfig> config = behaviour ? behaviour->Config() : nullptr;
    return config ? config->Key() : "";
}

} // namespace

void OnWorkerAbilityResponder::Describe(TypeBuilder<OnWorkerAbilityResponder>& type) {
    type.Field<&OnWorkerAbilityResponder::_abilityConfig>("abilityConfig")
        .Field<&OnWorkerAbilityResponder::_onTrigger>("onTrigger");
}

void OnWorkerAbilityResponder::OnFirstFrame() {
    // The broadcaster delivers the triggers of every ability in the session, which is why the
    // handler filters them. The subscription lives in `_disposables` until `OnDestroy` clears it.
    _disposables += GameSessionEventBroadcaster::Subscribe<WorkerAbilityTriggerEventData>(
        this, &OnWorkerAbilityResponder::TriggerBroadcast);
}

void OnWorkerAbilityResponder::TriggerBroadcast(const IWorkerAbilityTriggerEventData& signal) {
    if (AbilityKey(signal.abilityBehaviour) == _abilityConfig.ConfigKey()) {
        _onTrigger.Raise(signal);
    }
}

void WorkerActivationVFX::Describe(TypeBuilder<WorkerActivationVFX>& type) {
    type.Field<&WorkerActivationVFX::_onActivate>("onActivate")
        .Field<&WorkerActivationVFX::_onDeactivate>("onDeactivate");
}

void WorkerActivationVFXSpawner::Describe(TypeBuilder<WorkerActivationVFXSpawner>& type) {
    using Self = WorkerActivationVFXSpawner;
    // Taking the address of an overloaded method is ambiguous, so each cast picks one signature. A
    // new overload of `TriggerVFX` needs its own cast here to be registered.
    type.Field<&Self::_abilityConfig>("abilityConfig")
        .Method<static_cast<void (Self::*)(const Handle<WorkerAbilityBehaviour>&)>(&Self::TriggerVFX)>("TriggerVFX")
        .Method<static_cast<void (Self::*)(const IWorkerAbilityTriggerEventData&)>(&Self::TriggerVFX)>("TriggerVFX")
        .Method<static_cast<void (Self::*)()>(&Self::TriggerVFX)>("TriggerVFX")
        .Method<&Self::DeactivateVFX>("DeactivateVFX");
}

bool WorkerActivationVFXSpawner::IsOwnAbility(const Handle<WorkerAbilityBehaviour>& behaviour) const {
    return AbilityKey(behaviour) == _abilityConfig.ConfigKey();
}

void WorkerActivationVFXSpawner::TriggerVFX(const Handle<WorkerAbilityBehaviour>& behaviour) {
    if (IsOwnAbility(behaviour)) {
        SpawnVFX();
    }
}

void WorkerActivationVFXSpawner::TriggerVFX(const IWorkerAbilityTriggerEventData& signal) {
    if (IsOwnAbility(signal.abilityBehaviour)) {
        SpawnVFX();
    }
}

// Raises the event but keeps the instance, so the next trigger can switch the same effect on again
// without a load. Does nothing while no effect has arrived.
void WorkerActivationVFXSpawner::DeactivateVFX() {
    if (_activationVFX) {
        _activationVFX->OnDeactivate().Raise();
    }
}

// Takes one of three ways: a load in progress drops the call, an effect already present is
// activated again, and otherwise the load starts.
Task<> WorkerActivationVFXSpawner::SpawnVFX() {
    if (_isSpawning) {
        co_return;
    }
    if (_activationVFX) {
        _activationVFX->OnActivate().Raise();
        co_return;
    }
    // Throws for a config of another kind, which is a mistake in content.
    const Ref<WorkerAbilityConfig> config = _abilityConfig.Config();
    const Ref<ISkinConfig> skin = config ? config->GetDefaultSkin() : nullptr;
    AssetReference asset;
    // Leaves before the flag is set, so an ability without a skin or a gameplay effect is simply
    // looked up again on its next trigger.
    if (!skin || !skin->TryGetAssetForType(Constants::AbilityAssetType::GameplayVFX, asset)) {
        co_return;
    }
    // Must be set before the await: calls that come while this one is suspended see it and return,
    // which keeps two loads from running side by side.
    _isSpawning = true;
    const AssetOperationOf<SceneObject> operation =
        asset.InstantiateAsync({.parent = GetObject(), .keep = Keep::LocalPlacement});
    // Attached to the operation itself rather than after the await, so it does not depend on this
    // spawner still being there when the load ends.
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    Handle<SceneObject> instance;
    try {
        instance = co_await operation;
    } catch (...) {
        // Without this reset a failed load would leave the flag up, and later triggers would all
        // be dropped at the first check.
        _isSpawning = false;
        throw;
    }
    // The spawner may have been destroyed during the load, so no member may be touched before this
    // check.
    if (!IsAlive()) {
        co_return;
    }
    _isSpawning = false;
    _activationVFX = instance ? instance->GetComponent<WorkerActivationVFX>() : nullptr;
    // Answers all triggers of the loading time at once: with one that starts the load and two more
    // before it ends, `OnActivate` is raised a single time.
    if (_activationVFX) {
        _activationVFX->OnActivate().Raise();
    }
}

void WorkerActivationVisitorSlotBridge::Describe(TypeBuilder<WorkerActivationVisitorSlotBridge>& type) {
    using Self = WorkerActivationVisitorSlotBridge;
    type.Field<&Self::_ability>("ability")
        .Field<&Self::_settings>("settings")
        .Method<&Self::ApplyStatusFromVisitorSlot>("ApplyStatusFromVisitorSlot")
        .Method<&Self::ApplyStatusFromPatron>("ApplyStatusFromPatron")
        .Method<&Self::ApplyStatusFromPest>("ApplyStatusFromPest")
        .Method<&Self::ApplyStatusFromItem>("ApplyStatusFromItem");
}

// The other three entry points end here. A slot of another type, or one without a
// `StatusEffectController`, gets no icon.
void WorkerActivationVisitorSlotBridge::ApplyStatusFromVisitorSlot(const Handle<IVisitorSlot>& slot) {
    const Handle<VisitorSlotBehaviour> behaviour = slot.As<VisitorSlotBehaviour>();
    const Handle<StatusEffectController> controller =
        behaviour ? behaviour->GetComponent<StatusEffectController>() : nullptr;
    if (controller) {
        controller->SpawnAbilityStatusIcon(_ability, _settings);
    }
}

void WorkerActivationVisitorSlotBridge::ApplyStatusFromPatron(const Handle<IPatron>& patron) {
    if (patron) {
        ApplyStatusFromVisitorSlot(patron->Slot());
    }
}

void WorkerActivationVisitorSlotBridge::ApplyStatusFromPest(const Handle<IPest>& pest) {
    if (pest) {
        ApplyStatusFromVisitorSlot(pest->Slot());
    }
}

// Follows the chain from served item to the order item it fulfilled, then to the order, its patron
// and the patron's slot. A missing link ends the walk without an icon, as for an item that has not
// been served.
void WorkerActivationVisitorSlotBridge::ApplyStatusFromItem(const Handle<IItem>& item) {
    Ref<ServedItemStateBase> served;
    if (!item || !item->TryGetState(served) || !served->FulfilledItem()) {
        return;
    }
    Ref<OrderedItemStateBase> ordered;
    if (!served->FulfilledItem()->TryGetState(ordered)) {
        return;
    }
    // The order is held by a more general type, so it and its patron are cast to the behaviours
    // needed here; a cast that fails counts as a missing link.
    const Handle<OrderBehaviourBridge> order = ordered->Order().As<OrderBehaviourBridge>();
    const Handle<PatronBehaviour> patron = order ? order->Patron().As<PatronBehaviour>() : nullptr;
    if (patron) {
        ApplyStatusFromPatron(patron);
    }
}

} // namespace Quill::FW2
