#pragma once

#include "Engine/Events/Subscription.h"
#include "Engine/Graphics/Shapes/DiscShape.h"
#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/InLevel/Timers/ProgressTimerBehaviour.h"
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"
#include "FW2/Core/Items/Abilities/AbilityBehaviour.h"
#include "FW2/Core/Items/Abilities/AbilityInstantiator.h"
#include "FW2/Core/Items/Abilities/AbilityView.h"
#include "FW2/Core/Items/Abilities/Responders/AbilityResponder.h"
#include "FW2/Core/Level/Fwd.h"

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

/// Hands on an ability's cooldown at its worker's level as it arrives.
class GetCooldownFromWorkAbilityOnAbilityInstantiated final
    : public GetAttributeFromWorkerAbilityOnAbilityInstantiated<AbilityConfig::CooldownTimeAttribute> {
public:
    static void Describe(TypeBuilder<GetCooldownFromWorkAbilityOnAbilityInstantiated>& type);

    /// Reads it again, for that ability.
    void GetCooldown(const Handle<IAbility>& ability) { OnAbilityInstantiate(ability); }

private:
    void OnGetAttribute(const Handle<WorkerAbilityBehaviour>& ability, const Handle<WorkerBehaviour>& worker,
                        const Ref<AbilityConfig::CooldownTimeAttribute>& attribute) override;

    Event<float> _onGet;
};

/// Hands on several of an ability's numbers at the level the player has its worker at.
class GetAttributesFromWorkerAbility final : public BaseBehaviour {
public:
    /// Reads one number of an ability.
    class WorkerAbilityAttributeGetter : public virtual Object {
    public:
        static void Describe(TypeBuilder<WorkerAbilityAttributeGetter>& type);

        virtual void GetAttribute(const Handle<WorkerAbilityBehaviour>& ability) = 0;
        void GetAttribute(const Handle<IAbility>& ability);
    };

    static void Describe(TypeBuilder<GetAttributesFromWorkerAbility>& type);

    void GetAttributes(const Handle<WorkerAbilityBehaviour>& ability);
    void GetAttributes(const Handle<IAbility>& ability);

private:
    std::vector<Ref<WorkerAbilityAttributeGetter>> _attributeGetters;
};

/// Reads a `TAttribute` and hands it on.
template <class TAttribute>
class WorkerAbilityAttributeGetterOf : public GetAttributesFromWorkerAbility::WorkerAbilityAttributeGetter {
public:
    static void Describe(TypeBuilder<WorkerAbilityAttributeGetterOf>& type) {
        type.template Base<GetAttributesFromWorkerAbility::WorkerAbilityAttributeGetter>()
            .template Field<&WorkerAbilityAttributeGetterOf::_attributeIdentifier>("attributeIdentifier")
            .template Field<&WorkerAbilityAttributeGetterOf::_onGetAttribute>("onGetAttribute");
    }

    using WorkerAbilityAttributeGetter::GetAttribute;
    void GetAttribute(const Handle<WorkerAbilityBehaviour>& ability) override {
        if (!ability) {
            return;
        }
        const Ref<TAttribute> attribute =
            FindAbilityAttribute<TAttribute>(ability->UntypedConfig(), _attributeIdentifier);
        if (attribute) {
            OnGetAttribute(ability->AbilityUser().template As<WorkerBehaviour>(), attribute);
        }
    }

protected:
    virtual void OnGetAttribute(const Handle<WorkerBehaviour>& /*worker*/, const Ref<TAttribute>& attribute) {
        _onGetAttribute.Raise(attribute);
    }

private:
    DataConfigWrapper<AbilityAttributeIdentifier> _attributeIdentifier;
    Event<Ref<TAttribute>> _onGetAttribute;
};

/// The record of the player's worker, when the player has it. Empty for a worker without a config or key.
Ref<IWorkerSaveData> OwnedWorkerRecord(const Handle<WorkerBehaviour>& worker);
/// The level of a worker's record.
int RecordLevel(const Ref<IWorkerSaveData>& record);

/// Reads a `TAttribute` and also hands on its value at the level the player has the worker at.
template <class TAttribute, class TValue>
class WorkerAbilityValueGetterOf : public WorkerAbilityAttributeGetterOf<TAttribute> {
public:
    static void Describe(TypeBuilder<WorkerAbilityValueGetterOf>& type) {
        type.template Base<WorkerAbilityAttributeGetterOf<TAttribute>>()
            .template Field<&WorkerAbilityValueGetterOf::_onGetAttributeValue>("onGetAttributeValue");
    }

protected:
    void OnGetAttribute(const Handle<WorkerBehaviour>& worker, const Ref<TAttribute>& attribute) override;
    virtual void OnGetAttributeValue(TValue value) { _onGetAttributeValue.Raise(value); }

private:
    Event<TValue> _onGetAttributeValue;
};

template <class TAttribute, class TValue>
void WorkerAbilityValueGetterOf<TAttribute, TValue>::OnGetAttribute(const Handle<WorkerBehaviour>& worker,
                                                                    const Ref<TAttribute>& attribute) {
    WorkerAbilityAttributeGetterOf<TAttribute>::OnGetAttribute(worker, attribute);
    if (const Ref<IWorkerSaveData> record = OwnedWorkerRecord(worker)) {
        OnGetAttributeValue(attribute->ValueAtLevel(RecordLevel(record)));
    }
}

template <class TAttribute>
using IntWorkerAbilityAttributeGetter = WorkerAbilityValueGetterOf<TAttribute, int>;
template <class TAttribute>
using CountWorkerAbilityAttributeGetter = WorkerAbilityValueGetterOf<TAttribute, int>;
template <class TAttribute>
using IndexWorkerAbilityAttributeGetter = WorkerAbilityValueGetterOf<TAttribute, int>;
template <class TAttribute>
using FloatWorkerAbilityAttributeGetter = WorkerAbilityValueGetterOf<TAttribute, float>;
template <class TAttribute>
using TimeWorkerAbilityAttributeGetter = WorkerAbilityValueGetterOf<TAttribute, float>;

/// An ability's cooldown at the worker's level.
class CooldownTimeWorkerAbilityAttributeGetter final
    : public TimeWorkerAbilityAttributeGetter<AbilityConfig::CooldownTimeAttribute> {};
/// An ability's bonus at the worker's level.
class BonusValueWorkerAbilityAttributeGetter final
    : public FloatWorkerAbilityAttributeGetter<AbilityConfig::BonusValueAttribute> {};

/// Finds, among the level's workers, the first ability of one config.
class GetWorkerAbilityFromSession final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetWorkerAbilityFromSession>& type);

    void GetWorkerAbility(const Handle<ILevelSession>& session);

private:
    DataConfigWrapper<WorkerAbilityConfig> _config;
    Event<Handle<IAbility>> _onGet;
};

/// Activates the worker ability handed to it, so that a control outside the ability's own template, such as its
/// worker's spirit in the bar, can use an ability that only exists once its worker has brought it into the level.
class WorkerAbilityActivator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WorkerAbilityActivator>& type);

    void Activate(const Handle<IAbility>& ability);
};

} // namespace Quill::FW2
