#pragma once

#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"

#include <vector>

namespace Quill::FW2 {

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

} // namespace Quill::FW2
