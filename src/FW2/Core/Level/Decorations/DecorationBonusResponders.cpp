/*
 * Carries a decoration's bonus into the modifiers on the same object. Two responders write the
 * bonus's number into a stackable modification as soon as the attribute is assigned; the third
 * hands the patron modifier to patrons already in the session. The value has to be written before
 * the patrons are given it, which holds for spawned bonuses because their attribute is assigned
 * ahead of their session.
 */
#include "FW2/Core/Level/Decorations/DecorationBonusResponders.h"

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Patrons/PatronEvaluator.h"
#include "FW2/Core/Level/Modifiers/LevelModifierBehaviour.h"
#include "FW2/Core/Level/PatronModifications/StackablePatronModification.h"
#include "FW2/Core/Level/Patrons/PatronModifierBehaviour.h"
#include "FW2/Core/Level/Session/LevelModifications.h"
#include "FW2/Core/Level/Session/LevelSession.h"

#include <vector>

namespace Quill::FW2 {

QUILL_REGISTER(ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned, DecorationBonusResponder);
QUILL_REGISTER(ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned, DecorationBonusResponder);
// Registered under `BaseBehaviour` because it does not derive from `DecorationBonusResponder`,
// unlike the two above.
QUILL_REGISTER(ModifyPatronsOnDecorationBonusActivated, BaseBehaviour);

namespace {

/// Writes `value` into the value of `modification` that `valueType` names; the base multiplier is never touched.
template <class TModification>
void WriteStackableValue(TModification& modification, StackableModValueType valueType, float value) {
    // One value is written per call and the other keeps what it had: a bonus of 0.25 with
    // `MultValue` calls `SetMultValue(0.25)` and leaves the mod value alone. There is no default
    // case, so a compiler can warn when an enumerator is added without one.
    switch (valueType) {
    case StackableModValueType::ModValue:
        modification.SetModValue(value);
        return;
    case StackableModValueType::MultValue:
        modification.SetMultValue(value);
        return;
    }
    // Reached only when the stored number matches neither enumerator; a 2, for example, gives
    // "_valueType is out of range: 2."
    throw OutOfRangeError(Format("_valueType is out of range: {0}.", static_cast<int>(valueType)));
}

} // namespace

void ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned::Describe(
    TypeBuilder<ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned>& type) {
    type.Field<&ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned::_levelModifier>("levelModifier")
        .Field<&ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned::_valueType>("valueType")
        .Method<&ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned::Reset>("Reset");
}

void ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned::Reset() {
    // A modifier that is already set wins; the search covers only this object's own components.
    if (!_levelModifier) {
        _levelModifier = GetComponent<LevelModifierBehaviour>();
    }
}

void ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned::OnDecorationBonusAttributeAssigned(
    const Handle<DecorationBonusBehaviour>& decorationBonus) {
    Ref<StackableLevelAttributeModification> modification;
    // With no modifier, or one that yields no stackable level attribute modification, the bonus is
    // dropped without an error.
    if (_levelModifier && _levelModifier->TryGetModification(modification)) {
        // The value replaces the earlier one and is not added to it, so assigning 5 and then 3
        // leaves 3. An attribute of a kind that `BonusValue()` does not measure writes 0.
        WriteStackableValue(*modification, _valueType, decorationBonus->BonusValue());
    }
}

void ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned::Describe(
    TypeBuilder<ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned>& type) {
    type.Field<&ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned::_patronModifier>("patronModifier")
        .Field<&ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned::_valueType>("valueType")
        .Method<&ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned::Reset>("Reset");
}

void ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned::Reset() {
    if (!_patronModifier) {
        _patronModifier = GetComponent<PatronModifierBehaviour>();
    }
}

// Works as the level responder does, but the value lands in the patron modifier's modification. It
// changes no patron itself; patrons get the value when that modifier is applied to them.
void ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned::OnDecorationBonusAttributeAssigned(
    const Handle<DecorationBonusBehaviour>& decorationBonus) {
    Ref<StackablePatronAttributeModification> modification;
    if (_patronModifier && _patronModifier->TryGetModification(modification)) {
        WriteStackableValue(*modification, _valueType, decorationBonus->BonusValue());
    }
}

// `OnDecorationBonusActivated` is listed here because it is this class's own method and overrides
// no responder hook.
void ModifyPatronsOnDecorationBonusActivated::Describe(TypeBuilder<ModifyPatronsOnDecorationBonusActivated>& type) {
    type.Field<&ModifyPatronsOnDecorationBonusActivated::_patronModifier>("patronModifier")
        .Field<&ModifyPatronsOnDecorationBonusActivated::_patronEvaluator>("patronEvaluator")
        .Method<&ModifyPatronsOnDecorationBonusActivated::Reset>("Reset")
        .Method<&ModifyPatronsOnDecorationBonusActivated::OnDecorationBonusActivated>("OnDecorationBonusActivated");
}

void ModifyPatronsOnDecorationBonusActivated::Reset() {
    if (!_patronModifier) {
        _patronModifier = GetComponent<PatronModifierBehaviour>();
    }
}

void ModifyPatronsOnDecorationBonusActivated::OnDecorationBonusActivated(
    const Handle<DecorationBonusBehaviour>& decorationBonus) {
    // A bonus that has no session yet ends the call with nothing applied, and nothing here tries
    // again, so the call has to come after the session is attached.
    const Handle<ILevelSession> session = decorationBonus ? decorationBonus->Session() : nullptr;
    if (!session || !_patronModifier) {
        return;
    }
    // A copy: applying a modification may send a patron away, which changes the session's list.
    std::vector<Handle<IPatron>> patrons;
    for (const Handle<IPatron>& patron : session->ActivePatrons()) {
        // Every patron is judged before the first modification is applied, so a change to one
        // cannot alter the choice of another. With three patrons of whom the evaluator accepts
        // two, the modifier is applied twice.
        if (!_patronEvaluator || _patronEvaluator->Evaluate(patron)) {
            patrons.push_back(patron);
        }
    }
    for (const Handle<IPatron>& patron : patrons) {
        _patronModifier->ApplyModifications(patron);
    }
}

} // namespace Quill::FW2
