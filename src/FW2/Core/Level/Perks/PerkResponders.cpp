/*
 * Carries a perk's values and modifications to patrons and to the level as the perk goes through
 * its life. On instantiation, responders take an attribute of the perk, read its value for the
 * patron's level and affinity, and write it into a modification or raise it as an event. On
 * activation, others apply a modifier's modifications to one or more patrons, and on deactivation
 * they revert them. Values are read at the moment of the call, so a later rise in affinity has no
 * effect until the responder runs again.
 */
#include "FW2/Core/Level/Perks/PerkResponders.h"

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Patrons/PatronEvaluator.h"
#include "FW2/Core/Level/Modifiers/LevelModifierBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronPerkBehaviour.h"
#include "FW2/Core/Level/Session/LevelModifications.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IAffinity.h"

namespace Quill::FW2 {

QUILL_REGISTER(ModifyPatienceTimeScaleModificationOnPerkInstantiated,
               PatronPatienceModificationPerkValueApplicator<TimerTimeScaleModification>);
QUILL_REGISTER(ModifyPercentPatronAttributeModificationOnPerkInstantiated,
               PatronAttributePerkValueWriter<AbilityConfig::PercentAffinityAbilityAttribute>);
QUILL_REGISTER(ModifyStackablePatronAttributeModificationOnPerkInstantiated,
               PatronAttributePerkValueWriter<AbilityConfig::BonusValueAffinityAbilityAttribute>);
QUILL_REGISTER(ModifyStackableLevelAttributeModificationOnPerkInstantiated,
               AbilityResponder<PatronPerkBehaviour, PatronBehaviour>);
QUILL_REGISTER(GetDurationFromPerkOnPerkInstantiated,
               GetAttributeFromPerkOnPerkInstantiated<AbilityConfig::DurationAffinityAbilityAttribute>);
QUILL_REGISTER(ModifyPatronOnPerkActivated, AbilityResponder<PatronPerkBehaviour, PatronBehaviour>);
QUILL_REGISTER(ModifyPatronsOnPerkActivated, AbilityResponder<PatronPerkBehaviour, PatronBehaviour>);

// The patron must not be null, as it is used unchecked. An affinity that has no current level also
// counts as 0.
int PerkAffinityLevel(const Handle<PatronBehaviour>& patron) {
    const Handle<IAffinity> affinity = patron->Affinity();
    const Ref<IAffinityLevel> level = affinity ? affinity->CurrentLevel() : nullptr;
    return level ? level->Level() : 0;
}

// An enum can hold a number outside its named values, so the raw number is reported: a value type
// of 2 passed on by WritePerkValue gives "_valueType is out of range: 2."
void ThrowValueTypeOutOfRange(const char* parameter, int value) {
    throw OutOfRangeError(Format("{0} is out of range: {1}.", parameter, value));
}

void ModifyPatienceTimeScaleModificationOnPerkInstantiated::ApplyValues(
    const Handle<PatronPerkBehaviour>& /*ability*/, const Handle<PatronBehaviour>& patron,
    const Ref<PatronPatienceModification>& /*patienceModification*/,
    const Ref<TimerTimeScaleModification>& timerModification,
    const Ref<AbilityConfig::BonusValueAffinityAbilityAttribute>& attribute) {
    const float value = PerkValue(patron, attribute);
    // ValueType() chooses which part of the timer modification receives the value.
    WritePatienceValue(*timerModification, ValueType(), value);
}

void ModifyStackableLevelAttributeModificationOnPerkInstantiated::Describe(
    TypeBuilder<ModifyStackableLevelAttributeModificationOnPerkInstantiated>& type) {
    type.Field<&ModifyStackableLevelAttributeModificationOnPerkInstantiated::_levelModifier>("levelModifier")
        .Field<&ModifyStackableLevelAttributeModificationOnPerkInstantiated::_valueType>("valueType")
        .Field<&ModifyStackableLevelAttributeModificationOnPerkInstantiated::_attributeIdentifier>(
            "attributeIdentifier")
        .Method<&ModifyStackableLevelAttributeModificationOnPerkInstantiated::Reset>("Reset");
}

void ModifyStackableLevelAttributeModificationOnPerkInstantiated::Reset() {
    // A modifier that is already set is kept; only an empty field is filled from the component on
    // the same object.
    if (!_levelModifier) {
        _levelModifier = GetComponent<LevelModifierBehaviour>();
    }
}

void ModifyStackableLevelAttributeModificationOnPerkInstantiated::OnAbilityInstantiate(
    const Handle<PatronPerkBehaviour>& ability, const Handle<PatronBehaviour>& patron) {
    // No search is made here, so a responder whose modifier was neither set nor found by Reset
    // leaves the level alone.
    if (!_levelModifier) {
        return;
    }
    Ref<StackableLevelAttributeModification> modification;
    if (_levelModifier->TryGetModification(modification)) {
        ApplyValues(ability, patron, modification);
    }
}

void ModifyStackableLevelAttributeModificationOnPerkInstantiated::ApplyValues(
    const Handle<PatronPerkBehaviour>& ability, const Handle<PatronBehaviour>& patron,
    const Ref<StackableLevelAttributeModification>& modification) {
    using Attribute = AbilityConfig::BonusValueAffinityAbilityAttribute;
    // The identifier picks the attribute out of the perk's config. If none matches, the
    // modification keeps the values it had.
    if (const Ref<Attribute> attribute =
            FindAbilityAttribute<Attribute>(ability->UntypedConfig(), _attributeIdentifier)) {
        ApplyValues(ability, patron, modification, attribute);
    }
}

void ModifyStackableLevelAttributeModificationOnPerkInstantiated::ApplyValues(
    const Handle<PatronPerkBehaviour>& /*ability*/, const Handle<PatronBehaviour>& patron,
    const Ref<StackableLevelAttributeModification>& modification,
    const Ref<AbilityConfig::BonusValueAffinityAbilityAttribute>& attribute) {
    // With a value type of MultValue and a perk value of 1.25, this calls SetMultValue(1.25) and
    // does not touch ModValue.
    WritePerkValue(*modification, _valueType, PerkValue(patron, attribute));
}

void GetDurationFromPerkOnPerkInstantiated::Describe(TypeBuilder<GetDurationFromPerkOnPerkInstantiated>& type) {
    type.Field<&GetDurationFromPerkOnPerkInstantiated::_onGet>("onGet")
        .Method<&GetDurationFromPerkOnPerkInstantiated::GetDuration>("GetDuration");
}

void GetDurationFromPerkOnPerkInstantiated::OnGetAttribute(
    const Handle<PatronPerkBehaviour>& /*ability*/, const Handle<PatronBehaviour>& patron,
    const Ref<AbilityConfig::DurationAffinityAbilityAttribute>& attribute) {
    // The duration goes straight to the event's listeners and is not stored, so a listener added
    // later hears it only once GetDuration is called again.
    _onGet.Raise(PerkValue(patron, attribute));
}

void ModifyPatronOnPerkActivated::Describe(TypeBuilder<ModifyPatronOnPerkActivated>& type) {
    type.Field<&ModifyPatronOnPerkActivated::_patronModifier>("patronModifier");
}

void ModifyPatronOnPerkActivated::OnAbilityActivate(const Handle<PatronPerkBehaviour>& /*ability*/,
                                                    const Handle<PatronBehaviour>& patron) {
    if (_patronModifier) {
        _patronModifier->ApplyModifications(patron);
    }
}

// Nothing is remembered from activation, so the same patron has to be passed here for its
// modifications to be taken back.
void ModifyPatronOnPerkActivated::OnAbilityDeactivate(const Handle<PatronPerkBehaviour>& /*ability*/,
                                                      const Handle<PatronBehaviour>& patron) {
    if (_patronModifier) {
        _patronModifier->RevertModifications(patron);
    }
}

void ModifyPatronsOnPerkActivated::Describe(TypeBuilder<ModifyPatronsOnPerkActivated>& type) {
    type.Field<&ModifyPatronsOnPerkActivated::_patronModifier>("patronModifier")
        .Field<&ModifyPatronsOnPerkActivated::_patronEvaluator>("patronEvaluator")
        .Field<&ModifyPatronsOnPerkActivated::_affectSelf>("affectSelf");
}

// Lists the patrons to modify, as things stand at the call. If A owns the perk, A, B and C are
// active, the evaluator accepts only C and _affectSelf is set, the result is C, then A. Without a
// session, only the perk's own patron can be in it.
std::vector<Handle<IPatron>> ModifyPatronsOnPerkActivated::Affected(const Handle<PatronBehaviour>& patron) const {
    std::vector<Handle<IPatron>> affected;
    if (const Handle<ILevelSession> session = patron->LevelSession()) {
        for (const Handle<IPatron>& other : session->ActivePatrons()) {
            // The perk's own patron is passed over here, so that _affectSelf alone decides about
            // it and it cannot be listed twice. The evaluator is asked only about the others, and
            // without one they all pass.
            if (other && other != Handle<IPatron>(patron) && (!_patronEvaluator || _patronEvaluator->Evaluate(other))) {
                affected.push_back(other);
            }
        }
    }
    if (_affectSelf) {
        affected.push_back(patron);
    }
    return affected;
}

void ModifyPatronsOnPerkActivated::OnAbilityActivate(const Handle<PatronPerkBehaviour>& /*ability*/,
                                                     const Handle<PatronBehaviour>& patron) {
    if (!_patronModifier) {
        return;
    }
    // Affected returns a list of its own, so the loop is not disturbed if applying a modification
    // changes which patrons are active.
    for (const Handle<IPatron>& each : Affected(patron)) {
        _patronModifier->ApplyModifications(each);
    }
}

void ModifyPatronsOnPerkActivated::OnAbilityDeactivate(const Handle<PatronPerkBehaviour>& /*ability*/,
                                                       const Handle<PatronBehaviour>& patron) {
    if (!_patronModifier) {
        return;
    }
    // The list is built again rather than kept from activation, so the revert goes to the patrons
    // who are active and pass the evaluator at this moment.
    for (const Handle<IPatron>& each : Affected(patron)) {
        _patronModifier->RevertModifications(each);
    }
}

} // namespace Quill::FW2
