#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::FW2 {

/// Hands content the trigger of one ability, whichever worker's it is.
class OnWorkerAbilityResponder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnWorkerAbilityResponder>& type);

    void TriggerBroadcast(const IWorkerAbilityTriggerEventData& signal);

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposables.Clear(); }

    DataConfigWrapper<WorkerAbilityConfig> _abilityConfig;
    Event<IWorkerAbilityTriggerEventData> _onTrigger;
    Subscriptions _disposables;
};

/// The effect of an ability going off, which content switches on and off.
class WorkerActivationVFX final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WorkerActivationVFX>& type);

    const Event<>& OnActivate() const { return _onActivate; }
    const Event<>& OnDeactivate() const { return _onDeactivate; }

private:
    Event<> _onActivate;
    Event<> _onDeactivate;
};

/// Loads an ability's effect the first time it goes off, and shows it again each later time.
class WorkerActivationVFXSpawner final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WorkerActivationVFXSpawner>& type);

    /// Only for this spawner's ability.
    void TriggerVFX(const Handle<WorkerAbilityBehaviour>& behaviour);
    void TriggerVFX(const IWorkerAbilityTriggerEventData& signal);
    void TriggerVFX() { SpawnVFX(); }
    void DeactivateVFX();
    /// A call while the effect is loading is dropped: it is shown once when it arrives.
    Task<> SpawnVFX();

    bool IsSpawning() const { return _isSpawning; }

private:
    bool IsOwnAbility(const Handle<WorkerAbilityBehaviour>& behaviour) const;

    DataConfigWrapper<WorkerAbilityConfig> _abilityConfig;
    bool _isSpawning = false;
    Handle<WorkerActivationVFX> _activationVFX;
};

/// Shows an ability's sign at the counter of the visitor it acted on, found from the slot, the patron, the pest or
/// an item served to that patron.
class WorkerActivationVisitorSlotBridge final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WorkerActivationVisitorSlotBridge>& type);

    void ApplyStatusFromVisitorSlot(const Handle<IVisitorSlot>& slot);
    void ApplyStatusFromPatron(const Handle<IPatron>& patron);
    void ApplyStatusFromPest(const Handle<IPest>& pest);
    void ApplyStatusFromItem(const Handle<IItem>& item);

private:
    Handle<WorkerAbilityBehaviour> _ability;
    Ref<StatusEffectSettings> _settings;
};

} // namespace Quill::FW2
