#pragma once

#include "Engine/Events/Subscription.h"
#include "Engine/Graphics/Shapes/DiscShape.h"
#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"
#include "FW2/Core/Level/Responders/AbilityResponder.h"
#include "FW2/Core/Mechanics/Abilities/AbilityBehaviour.h"
#include "FW2/Core/Mechanics/Abilities/AbilityInstantiator.h"
#include "FW2/Core/Mechanics/Abilities/AbilityView.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"

#include <vector>

namespace Quill::FW2 {

/// Names a worker's ability, which is found through its worker.
class WorkerAbilityIdentifier : public DataConfigWrapper<WorkerAbilityConfig> {
public:
    static void Describe(TypeBuilder<WorkerAbilityIdentifier>& type);

    virtual Ref<IWorkerAbilityDefinition> FetchDefinition() const;

private:
    DataConfigWrapper<WorkerConfig> _worker;
};

/// What is seen of a worker's ability.
class WorkerAbilityView final : public AbilityView {
public:
    static void Describe(TypeBuilder<WorkerAbilityView>& type);
};

/// One of a worker's abilities in a level. Content on its template decides when it goes off and what it does.
class WorkerAbilityBehaviour final : public AbilityBehaviour<WorkerAbilityDefinition, WorkerAbilityConfig,
                                                             WorkerAbilityIdentifier, WorkerAbilityView> {
public:
    static void Describe(TypeBuilder<WorkerAbilityBehaviour>& type);

private:
    Ref<WorkerAbilityDefinition> FetchDefinition() const override { return Identifier().FetchDefinition(); }
};

/// Spawns a worker's abilities, each beside the others.
class WorkerAbilityInstantiator final : public AbilityInstantiator<WorkerAbilityBehaviour> {
public:
    static void Describe(TypeBuilder<WorkerAbilityInstantiator>& type);
};

/// An ability's cooldown, which content starts, pauses and stops.
class WorkerAbilityTimer final : public ProgressTimerBehaviour {
public:
    static void Describe(TypeBuilder<WorkerAbilityTimer>& type);

    /// From nothing, also while it runs.
    void Play();
    void Pause(bool pause);
    void Stop() { StopAutoTick(); }
};

/// The ring that empties as an ability's cooldown runs, and is gone when it is over.
class WorkerAbilityTimerView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WorkerAbilityTimerView>& type);

    static constexpr float RADIAN_OFFSET = 6.283185f;

    void SetProgress(float progress);

private:
    Handle<DiscShape> _discProgress;
};

/// Tells the level that an ability has gone off, so that its effects show.
class WorkerAbilityBroadcaster final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WorkerAbilityBroadcaster>& type);

    void BroadcastAbilityTrigger();

private:
    Handle<WorkerAbilityBehaviour> _behaviour;
    bool _hasSettings = false;
    Ref<StatusEffectSettings> _settings;
};

/// Tells content whether an ability is at work, whenever that changes.
class WorkerAbilityStateEvents final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WorkerAbilityStateEvents>& type);

    Handle<WorkerAbilityBehaviour> WorkerAbility() const { return _workerAbilityBehaviour; }

    /// Only a worker's ability.
    void AttachTo(const Handle<IAbility>& ability);
    void AttachTo(const Handle<WorkerAbilityBehaviour>& ability);
    void AttachAndInvokeCurrentState(const Handle<IAbility>& ability);
    void AttachAndInvokeCurrentState(const Handle<WorkerAbilityBehaviour>& ability);
    /// Only to what content listens with.
    void InvokeCurrentState(const Handle<IAbility>& ability);
    void InvokeCurrentState() { InvokeCurrentState(_workerAbilityBehaviour); }

private:
    void OnEnable() override;

    Handle<WorkerAbilityBehaviour> _workerAbilityBehaviour;
    bool _invokeOnEnable = false;
    Event<Handle<IAbility>> _onWorkerActivated;
    Event<Handle<IAbility>> _onWorkerDeactivated;
    Subscriptions _disposables;
};

/// Activates the worker ability handed to it, so that a control outside the ability's own template, such as its
/// worker's spirit in the bar, can use an ability that only exists once its worker has brought it into the level.
class WorkerAbilityActivator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WorkerAbilityActivator>& type);

    void Activate(const Handle<IAbility>& ability);
};

} // namespace Quill::FW2
