/*
 * Gives a worker's ability its definition, its cooldown timer and ring, and the links through
 * which content hears of it and sets it off. The identifier resolves an ability by way of its
 * worker in the game config, and the behaviour takes its definition from there. The state events
 * hold one ability at a time and pass its changes on to content, while the broadcaster publishes a
 * trigger to the whole session. Much of this runs by name from content, so the names given in the
 * Describe methods must stay in step with what content calls.
 */
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"

#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Level/Pests/StatusEffects.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

// The second argument repeats the base class declared in the header, so a change of base has to be
// made in both places.
QUILL_REGISTER(WorkerAbilityIdentifier, DataConfigWrapper<WorkerAbilityConfig>);
QUILL_REGISTER(WorkerAbilityView, AbilityView);
QUILL_REGISTER(
    WorkerAbilityBehaviour,
    AbilityBehaviour<WorkerAbilityDefinition, WorkerAbilityConfig, WorkerAbilityIdentifier, WorkerAbilityView>);
QUILL_REGISTER(WorkerAbilityInstantiator, AbilityInstantiator<WorkerAbilityBehaviour>);
QUILL_REGISTER(WorkerAbilityTimer, ProgressTimerBehaviour);
QUILL_REGISTER(WorkerAbilityTimerView, BaseBehaviour);
QUILL_REGISTER(WorkerAbilityBroadcaster, BaseBehaviour);
QUILL_REGISTER(WorkerAbilityStateEvents, BaseBehaviour);
QUILL_REGISTER(WorkerAbilityActivator, BaseBehaviour);

void WorkerAbilityIdentifier::Describe(TypeBuilder<WorkerAbilityIdentifier>& type) {
    type.Field<&WorkerAbilityIdentifier::_worker>("worker");
}

// Looks up the worker by its key first, then asks that worker's config for the ability by this
// identifier's own key. The result is null when there is no game config or the worker is unknown,
// so callers have to allow for that.
Ref<IWorkerAbilityDefinition> WorkerAbilityIdentifier::FetchDefinition() const {
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    Ref<IWorkerDefinition> worker;
    if (!gameConfig || !gameConfig->Content()->Workers()->TryGetWorker(_worker.ConfigKey(), worker)) {
        return nullptr;
    }
    Ref<IWorkerAbilityDefinition> ability;
    worker->Config()->TryGetAbility(ConfigKey(), ability);
    return ability;
}

void WorkerAbilityView::Describe(TypeBuilder<WorkerAbilityView>& /*type*/) {}

void WorkerAbilityBehaviour::Describe(TypeBuilder<WorkerAbilityBehaviour>& /*type*/) {}

void WorkerAbilityInstantiator::Describe(TypeBuilder<WorkerAbilityInstantiator>& /*type*/) {}

void WorkerAbilityTimer::Describe(TypeBuilder<WorkerAbilityTimer>& type) {
    type.Method<&WorkerAbilityTimer::Play>("Play")
        .Method<&WorkerAbilityTimer::Pause>("Pause")
        .Method<&WorkerAbilityTimer::Stop>("Stop");
}

// The reset comes before the start, so a second Play during a cooldown begins it again from
// nothing instead of carrying on.
void WorkerAbilityTimer::Play() {
    ResetTick();
    StartAutoTickWithTickProvider();
}

void WorkerAbilityTimer::Pause(bool pause) {
    // Repeating the current state does nothing, so content may send the same value many times
    // without a second pause or resume reaching the ticker.
    if (pause == IsPaused()) {
        return;
    }
    if (pause) {
        PauseAutoTick();
    } else {
        ResumeAutoTick();
    }
}

void WorkerAbilityTimerView::Describe(TypeBuilder<WorkerAbilityTimerView>& type) {
    type.Field<&WorkerAbilityTimerView::_discProgress>("discProgress")
        .Method<&WorkerAbilityTimerView::SetProgress>("SetProgress");
}

void WorkerAbilityTimerView::SetProgress(float progress) {
    if (!_discProgress) {
        return;
    }
    // The ring shrinks as progress grows: at 0.25 the end angle is 0.75 * 6.283185, about 4.71,
    // and at 1 it is 0.
    const float endAngle = (1.0f - progress) * RADIAN_OFFSET;
    _discProgress->SetEndAngle(endAngle);
    // The exact comparison works because 1.0f - 1.0f is exactly zero. At 0.999 a sliver is still
    // shown, and a new cooldown that reports progress below 1 brings the ring back.
    _discProgress->GetObject()->SetActive(endAngle != 0.0f);
}

void WorkerAbilityBroadcaster::Describe(TypeBuilder<WorkerAbilityBroadcaster>& type) {
    type.Field<&WorkerAbilityBroadcaster::_behaviour>("behaviour")
        .Field<&WorkerAbilityBroadcaster::_hasSettings>("hasSettings")
        .Field<&WorkerAbilityBroadcaster::_settings>("settings")
        .Method<&WorkerAbilityBroadcaster::BroadcastAbilityTrigger>("BroadcastAbilityTrigger");
}

void WorkerAbilityBroadcaster::BroadcastAbilityTrigger() {
    WorkerAbilityTriggerEventData signal;
    signal.abilityBehaviour = _behaviour;
    // The flag decides, not the reference: settings that are filled in while the flag is off are
    // not sent, and listeners get null.
    signal.effectSettings = _hasSettings ? _settings : nullptr;
    GameSessionEventBroadcaster::Publish(signal);
}

void WorkerAbilityStateEvents::Describe(TypeBuilder<WorkerAbilityStateEvents>& type) {
    using Self = WorkerAbilityStateEvents;
    // AttachTo and its companions are overloaded, so each cast picks the one overload that content
    // may call, which is the one taking any ability.
    type.Field<&Self::_workerAbilityBehaviour>("workerAbilityBehaviour")
        .Field<&Self::_invokeOnEnable>("invokeOnEnable")
        .Field<&Self::_onWorkerActivated>("onWorkerActivated")
        .Field<&Self::_onWorkerDeactivated>("onWorkerDeactivated")
        .Method<static_cast<void (Self::*)(const Handle<IAbility>&)>(&Self::AttachTo)>("AttachTo")
        .Method<static_cast<void (Self::*)(const Handle<IAbility>&)>(&Self::AttachAndInvokeCurrentState)>(
            "AttachAndInvokeCurrentState")
        .Method<static_cast<void (Self::*)(const Handle<IAbility>&)>(&Self::InvokeCurrentState)>("InvokeCurrentState")
        .Method<static_cast<void (Self::*)()>(&Self::InvokeCurrentState)>("InvokeCurrentState");
}

// Subscribes again on each enable; this does not double the reports, since AttachTo drops the
// earlier subscriptions first. Without an ability set, it waits for content to attach one.
void WorkerAbilityStateEvents::OnEnable() {
    if (!_workerAbilityBehaviour) {
        return;
    }
    AttachTo(_workerAbilityBehaviour);
    if (_invokeOnEnable) {
        InvokeCurrentState(_workerAbilityBehaviour);
    }
}

// An ability of another kind is ignored, and whatever was attached before stays attached.
void WorkerAbilityStateEvents::AttachTo(const Handle<IAbility>& ability) {
    const Handle<WorkerAbilityBehaviour> workerAbility = ability.As<WorkerAbilityBehaviour>();
    if (workerAbility) {
        AttachTo(workerAbility);
    }
}

void WorkerAbilityStateEvents::AttachTo(const Handle<WorkerAbilityBehaviour>& ability) {
    if (!ability) {
        return;
    }
    _workerAbilityBehaviour = ability;
    // Clearing before subscribing keeps this listening to one ability only. Without it, the
    // previous ability would go on reporting, and attaching the same one twice would report each
    // change twice.
    _disposables.Clear();
    // One handler serves both signals, because InvokeCurrentState reads IsActive itself instead of
    // being told which signal fired. It therefore relies on the ability having changed its state
    // before it signals.
    const auto report = [this](const Handle<IAbility>& changed) { InvokeCurrentState(changed); };
    _disposables += ability->OnActivatedAsObservable().Subscribe(this, report);
    _disposables += ability->OnDeactivatedAsObservable().Subscribe(this, report);
}

// For an ability that is not a worker's, both steps do nothing, so the earlier attachment is kept
// and nothing is raised.
void WorkerAbilityStateEvents::AttachAndInvokeCurrentState(const Handle<IAbility>& ability) {
    AttachTo(ability);
    InvokeCurrentState(ability);
}

void WorkerAbilityStateEvents::AttachAndInvokeCurrentState(const Handle<WorkerAbilityBehaviour>& ability) {
    AttachTo(ability);
    InvokeCurrentState(ability);
}

void WorkerAbilityStateEvents::InvokeCurrentState(const Handle<IAbility>& ability) {
    // The kind is checked before IsActive is read, and reporting does not need the ability to be
    // the attached one.
    if (!ability.Is<WorkerAbilityBehaviour>()) {
        return;
    }
    const Event<Handle<IAbility>>& event = ability->IsActive() ? _onWorkerActivated : _onWorkerDeactivated;
    if (event.IsWired()) {
        event.Raise(ability);
    }
}

void WorkerAbilityActivator::Describe(TypeBuilder<WorkerAbilityActivator>& type) {
    type.Method<&WorkerAbilityActivator::Activate>("Activate");
}

void WorkerAbilityActivator::Activate(const Handle<IAbility>& ability) {
    // Only a worker's ability; an active one is still at work or resting for its cooldown.
    if (ability.As<WorkerAbilityBehaviour>()) {
        ability->Activate();
    }
}

} // namespace Quill::FW2
