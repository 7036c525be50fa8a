/*
 * Carries a value from an ability to a modification held by a patron modifier, in three layers of
 * templates. When the ability is instantiated, the first layer finds the modification and calls
 * `ApplyValues`; the second adds an attribute of the ability's config and calls a longer overload;
 * the third goes through the timer modifications of a patience modification and calls the longest
 * one. A layer that does not find what it looks for ends there without an error. A concrete class
 * implements the overload its layer leaves pure.
 */
#pragma once

#include "FW2/Core/Level/PatronModifications/PatronPatienceModifications.h"
#include "FW2/Core/Level/Patrons/PatronModifierBehaviour.h"
#include "FW2/Core/Level/Responders/AbilityResponder.h"

#include <string>

namespace Quill::FW2 {

class StackableTimerAttributeModification;

/// Writes a value of the ability into the first `TModification` of the patron modifier beside it, when the ability is
/// instantiated, so that the modification carries it when it is applied. Each ability is a fresh copy, so the value
/// concerns that ability only.
template <class TAbility, class TAbilityUser, class TModification>
class PatronModificationValueApplicator : public AbilityResponder<TAbility, TAbilityUser> {
public:
    static void Describe(TypeBuilder<PatronModificationValueApplicator>& type) {
        type.template Base<AbilityResponder<TAbility, TAbilityUser>>()
            .template Field<&PatronModificationValueApplicator::_patronModifier>("patronModifier")
            .template Method<&PatronModificationValueApplicator::Reset>("Reset");
    }

    using AbilityResponder<TAbility, TAbilityUser>::OnAbilityInstantiate;

    /// Finds the modifier beside it when none is set.
    virtual void Reset() {
        if (!_patronModifier) {
            _patronModifier = this->template GetComponent<PatronModifierBehaviour>();
        }
    }

protected:
    // Reached through the untyped hook, which passes on only an ability of the right kind with an
    // owner of the right kind, so both handles are set here.
    void OnAbilityInstantiate(const Handle<TAbility>& ability, const Handle<TAbilityUser>& user) override {
        AbilityResponder<TAbility, TAbilityUser>::OnAbilityInstantiate(ability, user);
        if (!_patronModifier) {
            return;
        }
        Ref<TModification> modification;
        // The type of the argument decides what is looked for. Without a `TModification` in the
        // modifier nothing is written.
        if (_patronModifier->TryGetModification(modification)) {
            ApplyValues(ability, user, modification);
        }
    }

    // Called at most once per instantiation, with a modification that was found.
    virtual void ApplyValues(const Handle<TAbility>& ability, const Handle<TAbilityUser>& user,
                             const Ref<TModification>& modification) = 0;

    // May stay null when neither content nor `Reset` sets it; `OnAbilityInstantiate` then returns
    // before it looks for a modification.
    Handle<PatronModifierBehaviour> _patronModifier;
};

/// The same with the value from an attribute of kind `TAttribute` of the ability's config.
template <class TAbility, class TAbilityUser, class TModification, class TAttribute>
class PatronModificationAttributeValueApplicator
    : public PatronModificationValueApplicator<TAbility, TAbilityUser, TModification> {
public:
    static void Describe(TypeBuilder<PatronModificationAttributeValueApplicator>& type) {
        type.template Base<PatronModificationValueApplicator<TAbility, TAbilityUser, TModification>>()
            .template Field<&PatronModificationAttributeValueApplicator::_attributeIdentifier>("attributeIdentifier");
    }

protected:
    // Fills in the three-argument step of the base and hands over to the four-argument overload,
    // so a class derived from here implements that one instead.
    void ApplyValues(const Handle<TAbility>& ability, const Handle<TAbilityUser>& user,
                     const Ref<TModification>& modification) override {
        // With neither the named attribute nor another of its kind in the config, the overload
        // below is not called and the modification keeps the values it has.
        if (const Ref<TAttribute> attribute =
                FindAbilityAttribute<TAttribute>(ability->UntypedConfig(), _attributeIdentifier)) {
            ApplyValues(ability, user, modification, attribute);
        }
    }

    virtual void ApplyValues(const Handle<TAbility>& ability, const Handle<TAbilityUser>& user,
                             const Ref<TModification>& modification, const Ref<TAttribute>& attribute) = 0;

    // May name no attribute; the first `TAttribute` of the config is then used. Set it when a
    // config holds several of that kind and the first is not the one wanted.
    DataConfigWrapper<AbilityAttributeIdentifier> _attributeIdentifier;
};

/// Which value of a timer modification a patience applicator writes.
enum class PatienceModValueType { ModValue = 0, BaseMultValue = 1, MultValue = 2 };

/// Writes `value` into the term of `modification` that `valueType` names; throws `OutOfRangeError` for any other.
void WritePatienceValue(StackableTimerAttributeModification& modification, PatienceModValueType valueType, float value);

/// Writes into every `TTimerModification` of the first patience modification of the patron modifier.
template <class TAbility, class TAbilityUser, class TAttribute, class TTimerModification>
class PatronPatienceModificationValueApplicator
    : public PatronModificationAttributeValueApplicator<TAbility, TAbilityUser, PatronPatienceModification,
                                                        TAttribute> {
public:
    using ModValueType = PatienceModValueType;
    using Base =
        PatronModificationAttributeValueApplicator<TAbility, TAbilityUser, PatronPatienceModification, TAttribute>;

    static void Describe(TypeBuilder<PatronPatienceModificationValueApplicator>& type) {
        type.template Base<Base>().template Field<&PatronPatienceModificationValueApplicator::_valueType>("valueType");
    }

    // The loop in `ApplyValues` does not look at this. It is for the override that gets the single
    // timer modification, which can pass it to `WritePatienceValue`.
    ModValueType ValueType() const { return _valueType; }
    void SetValueType(ModValueType valueType) { _valueType = valueType; }

protected:
    using Base::ApplyValues;

    void ApplyValues(const Handle<TAbility>& ability, const Handle<TAbilityUser>& user,
                     const Ref<PatronPatienceModification>& patienceModification,
                     const Ref<TAttribute>& attribute) override {
        // Goes over a copy of the list, so an override that adds or removes modifications does not
        // upset the loop. The copy holds references, so what is written still reaches the
        // modifications themselves.
        for (const Ref<ITimerModification>& each : std::vector(patienceModification->Modifications())) {
            // Other kinds are passed over: a list of two `TTimerModification` and one of an
            // unrelated kind gives two calls.
            if (const Ref<TTimerModification> timerModification = each.template As<TTimerModification>()) {
                ApplyValues(ability, user, patienceModification, timerModification, attribute);
            }
        }
    }

    // Called once for each matching timer modification, with the same attribute each time, so an
    // override should set its value rather than add to what an earlier call left.
    virtual void ApplyValues(const Handle<TAbility>& ability, const Handle<TAbilityUser>& user,
                             const Ref<PatronPatienceModification>& patienceModification,
                             const Ref<TTimerModification>& timerModification, const Ref<TAttribute>& attribute) = 0;

private:
    // Content that sets no `valueType` gets `ModValue`.
    ModValueType _valueType = ModValueType::ModValue;
};

// The perk and pest-effect forms.
template <class TModification>
using PatronModificationPerkValueApplicator =
    PatronModificationValueApplicator<PatronPerkBehaviour, PatronBehaviour, TModification>;
// Takes the attribute kind as well, so the class derived from it implements the four-argument
// `ApplyValues`, not the three-argument one.
template <class TModification, class TAttribute>
using PatronModificationPerkValueApplicatorOf =
    PatronModificationAttributeValueApplicator<PatronPerkBehaviour, PatronBehaviour, TModification, TAttribute>;
// Fixes the attribute to the affinity kind, while the effect form below takes
// `BonusValueAttribute`. The signatures of `ApplyValues` differ accordingly, so an override
// written for one form does not fit the other.
template <class TTimerModification>
using PatronPatienceModificationPerkValueApplicator =
    PatronPatienceModificationValueApplicator<PatronPerkBehaviour, PatronBehaviour,
                                              AbilityConfig::BonusValueAffinityAbilityAttribute, TTimerModification>;

template <class TModification>
using PatronModificationEffectValueApplicator =
    PatronModificationValueApplicator<PestEffectBehaviour, PestBehaviour, TModification>;
template <class TModification, class TAttribute>
using PatronModificationEffectValueApplicatorOf =
    PatronModificationAttributeValueApplicator<PestEffectBehaviour, PestBehaviour, TModification, TAttribute>;
template <class TTimerModification>
using PatronPatienceModificationEffectValueApplicator =
    PatronPatienceModificationValueApplicator<PestEffectBehaviour, PestBehaviour, AbilityConfig::BonusValueAttribute,
                                              TTimerModification>;

// Lists the enumerators by hand. A new one belongs here and in the switch of `WritePatienceValue`,
// which throws for a value it has no case for.
QUILL_ENUM(PatienceModValueType, ModValue, BaseMultValue, MultValue);

} // namespace Quill::FW2
