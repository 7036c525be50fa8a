#pragma once

#include "FW2/Core/Level/PatronModifications/StackablePatronModification.h"
#include "FW2/Core/Level/Responders/PatronModificationValueApplicators.h"
#include "FW2/Core/Mechanics/Timers/StandardTimerModifications.h"

namespace Quill::FW2 {

class LevelModifierBehaviour;
class PatronEvaluator;
class StackableLevelAttributeModification;

/// Which value of a patron or level modification a perk writes.
enum class PerkModValueType { ModValue = 0, MultValue = 1 };

/// The level of the patron's current affinity, 0 without one.
int PerkAffinityLevel(const Handle<PatronBehaviour>& patron);

/// A perk's strength for its patron: the attribute at the patron's level and at its current level of affinity. Read
/// each time, not kept.
template <class TAttribute>
auto PerkValue(const Handle<PatronBehaviour>& patron, const Ref<TAttribute>& attribute) {
    return attribute->ValueAtLevel(patron->PatronLevel(), PerkAffinityLevel(patron));
}

/// Throws `OutOfRangeError` naming the parameter and the value.
[[noreturn]] void ThrowValueTypeOutOfRange(const char* parameter, int value);

/// Writes a perk's value into a stackable modification as its `ModValue` or its `MultValue`. Throws `OutOfRangeError`
/// for a `valueType` outside those two, and then writes nothing.
template <class TModification>
void WritePerkValue(TModification& modification, PerkModValueType valueType, float value) {
    switch (valueType) {
    case PerkModValueType::ModValue:
        modification.SetModValue(value);
        return;
    case PerkModValueType::MultValue:
        modification.SetMultValue(value);
        return;
    }
    ThrowValueTypeOutOfRange("_valueType", static_cast<int>(valueType));
}

/// Tunes how its perk's patience modification scales the patron's patience, from the perk's value.
class ModifyPatienceTimeScaleModificationOnPerkInstantiated final
    : public PatronPatienceModificationPerkValueApplicator<TimerTimeScaleModification> {
public:
    static void Describe(TypeBuilder<ModifyPatienceTimeScaleModificationOnPerkInstantiated>& /*type*/) {}

protected:
    /// Throws `OutOfRangeError` for a `ValueType` outside its three values.
    void ApplyValues(const Handle<PatronPerkBehaviour>& ability, const Handle<PatronBehaviour>& patron,
                     const Ref<PatronPatienceModification>& patienceModification,
                     const Ref<TimerTimeScaleModification>& timerModification,
                     const Ref<AbilityConfig::BonusValueAffinityAbilityAttribute>& attribute) override;
};

/// Writes a perk value into the modifier's first patron attribute modification, as its `ModValue` or `MultValue`.
template <class TAttribute>
class PatronAttributePerkValueWriter
    : public PatronModificationPerkValueApplicatorOf<StackablePatronAttributeModification, TAttribute> {
public:
    using ModValueType = PerkModValueType;

    static void Describe(TypeBuilder<PatronAttributePerkValueWriter>& type) {
        type.template Base<PatronModificationPerkValueApplicatorOf<StackablePatronAttributeModification, TAttribute>>()
            .template Field<&PatronAttributePerkValueWriter::_valueType>("valueType");
    }

    ModValueType ValueType() const { return _valueType; }
    void SetValueType(ModValueType valueType) { _valueType = valueType; }

protected:
    using PatronModificationPerkValueApplicatorOf<StackablePatronAttributeModification, TAttribute>::ApplyValues;

    /// Throws `OutOfRangeError` for a `ValueType` outside its two values, and then writes nothing.
    void ApplyValues(const Handle<PatronPerkBehaviour>& /*ability*/, const Handle<PatronBehaviour>& patron,
                     const Ref<StackablePatronAttributeModification>& modification,
                     const Ref<TAttribute>& attribute) override {
        WritePerkValue(*modification, _valueType, PerkValue(patron, attribute));
    }

private:
    ModValueType _valueType = ModValueType::ModValue;
};

/// Writes a perk's share, such as a tip of 25%, into its patron modification.
class ModifyPercentPatronAttributeModificationOnPerkInstantiated final
    : public PatronAttributePerkValueWriter<AbilityConfig::PercentAffinityAbilityAttribute> {
public:
    static void Describe(TypeBuilder<ModifyPercentPatronAttributeModificationOnPerkInstantiated>& /*type*/) {}
};

/// Writes a perk's bonus into its patron modification.
class ModifyStackablePatronAttributeModificationOnPerkInstantiated final
    : public PatronAttributePerkValueWriter<AbilityConfig::BonusValueAffinityAbilityAttribute> {
public:
    static void Describe(TypeBuilder<ModifyStackablePatronAttributeModificationOnPerkInstantiated>& /*type*/) {}
};

/// Writes a perk's bonus into the level-wide modification of the level modifier beside it.
class ModifyStackableLevelAttributeModificationOnPerkInstantiated final
    : public AbilityResponder<PatronPerkBehaviour, PatronBehaviour> {
public:
    using ModValueType = PerkModValueType;

    static void Describe(TypeBuilder<ModifyStackableLevelAttributeModificationOnPerkInstantiated>& type);

    ModValueType ValueType() const { return _valueType; }
    void SetValueType(ModValueType valueType) { _valueType = valueType; }

    void Reset();
    void ApplyValues(const Handle<PatronPerkBehaviour>& ability, const Handle<PatronBehaviour>& patron,
                     const Ref<StackableLevelAttributeModification>& modification);
    void ApplyValues(const Handle<PatronPerkBehaviour>& ability, const Handle<PatronBehaviour>& patron,
                     const Ref<StackableLevelAttributeModification>& modification,
                     const Ref<AbilityConfig::BonusValueAffinityAbilityAttribute>& attribute);

protected:
    using AbilityResponder::OnAbilityInstantiate;
    void OnAbilityInstantiate(const Handle<PatronPerkBehaviour>& ability,
                              const Handle<PatronBehaviour>& patron) override;

private:
    Handle<LevelModifierBehaviour> _levelModifier;
    ModValueType _valueType = ModValueType::ModValue;
    DataConfigWrapper<AbilityAttributeIdentifier> _attributeIdentifier;
};

/// Tells content how long its perk lasts for its patron, when the perk is instantiated or asked again.
class GetDurationFromPerkOnPerkInstantiated final
    : public GetAttributeFromPerkOnPerkInstantiated<AbilityConfig::DurationAffinityAbilityAttribute> {
public:
    static void Describe(TypeBuilder<GetDurationFromPerkOnPerkInstantiated>& type);

    void GetDuration(const Handle<IAbility>& ability) { OnAbilityInstantiate(ability); }

protected:
    void OnGetAttribute(const Handle<PatronPerkBehaviour>& ability, const Handle<PatronBehaviour>& patron,
                        const Ref<AbilityConfig::DurationAffinityAbilityAttribute>& attribute) override;

private:
    Event<float> _onGet;
};

/// Puts its modifier's modifications on the perk's own patron while the perk is active.
class ModifyPatronOnPerkActivated final : public AbilityResponder<PatronPerkBehaviour, PatronBehaviour> {
public:
    static void Describe(TypeBuilder<ModifyPatronOnPerkActivated>& type);

protected:
    using AbilityResponder::OnAbilityActivate;
    using AbilityResponder::OnAbilityDeactivate;
    void OnAbilityActivate(const Handle<PatronPerkBehaviour>& ability, const Handle<PatronBehaviour>& patron) override;
    void OnAbilityDeactivate(const Handle<PatronPerkBehaviour>& ability,
                             const Handle<PatronBehaviour>& patron) override;

private:
    Handle<PatronModifierBehaviour> _patronModifier;
};

/// Puts its modifier's modifications on the other patrons in the shop when the perk activates, and on its own patron
/// too if asked; it takes them back from those there when it deactivates.
class ModifyPatronsOnPerkActivated final : public AbilityResponder<PatronPerkBehaviour, PatronBehaviour> {
public:
    static void Describe(TypeBuilder<ModifyPatronsOnPerkActivated>& type);

protected:
    using AbilityResponder::OnAbilityActivate;
    using AbilityResponder::OnAbilityDeactivate;
    void OnAbilityActivate(const Handle<PatronPerkBehaviour>& ability, const Handle<PatronBehaviour>& patron) override;
    void OnAbilityDeactivate(const Handle<PatronPerkBehaviour>& ability,
                             const Handle<PatronBehaviour>& patron) override;

private:
    std::vector<Handle<IPatron>> Affected(const Handle<PatronBehaviour>& patron) const;

    Handle<PatronModifierBehaviour> _patronModifier;
    Ref<PatronEvaluator> _patronEvaluator;
    bool _affectSelf = false;
};

QUILL_ENUM(PerkModValueType, ModValue, MultValue);

} // namespace Quill::FW2
