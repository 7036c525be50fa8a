/*
 * Tracks patrons and how many uses of their abilities remain. Uses sit in a dictionary keyed by
 * ability, which starts empty and gains an entry the first time an ability is asked for. The
 * refresh date is stored beside them as text, and setting it does not touch the uses.
 */
#include "FW2/Legacy/PatronSaveData.h"

#include "FW2/Legacy/Constants.h"
#include "FW2/Legacy/DateTimeHelper.h"

#include <algorithm>

namespace Quill::FW2::Legacy {

PatronSaveData::PatronSaveData() : _ups(NewList<std::optional<std::string>>()) {}

void PatronSaveData::Describe(RecordBuilder<PatronSaveData>& type) {
    type.Name("FW2PatronSaveData")
        .Field<&PatronSaveData::_key>("_key")
        .Field<&PatronSaveData::_lvl>("_lvl")
        .Field<&PatronSaveData::_tkns>("_tkns")
        .Field<&PatronSaveData::_igch>("_igch")
        .Field<&PatronSaveData::_is>("_is")
        .Field<&PatronSaveData::_ups>("_ups")
        .Field<&PatronSaveData::_es>("_es");
}

void PatronAbilityValueSaveData::Describe(RecordBuilder<PatronAbilityValueSaveData>& type) {
    type.Name("PatronAbilityValue").Field<&PatronAbilityValueSaveData::_usr>("_usr");
}

// The subtraction is done in 64 bits so it cannot overflow. With 2 uses left, Use(3) gives -1,
// which is raised to 0. From 0, Use(1) stays at 0 while Use() goes to -1.
void PatronAbilityValueSaveData::Use(std::int32_t numOfUse) {
    _usr = SaturatingUses(std::max<std::int64_t>(static_cast<std::int64_t>(_usr) - numOfUse, 0));
}

// Holds the count at the 32-bit limits: one below INT32_MIN stays INT32_MIN instead of wrapping
// round.
std::int32_t PatronAbilityValueSaveData::SaturatingUses(std::int64_t uses) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(uses, INT32_MIN, INT32_MAX));
}

PatronAbilityInfoSaveData::PatronAbilityInfoSaveData() {
    StartRefreshDate();
    _pad = NewDictionary<PatronAbility, Engine::Ref<PatronAbilityValueSaveData>>();
}

void PatronAbilityInfoSaveData::Describe(RecordBuilder<PatronAbilityInfoSaveData>& type) {
    type.Name("FW2PatronAbilityInfo")
        .Field<&PatronAbilityInfoSaveData::_pad>("_pad")
        .Field<&PatronAbilityInfoSaveData::_lrd>("_lrd");
}

void PatronAbilityInfoSaveData::OnPostDeserialize() {
    if (!DateText::IsReadable(_lrd)) {
        StartRefreshDate();
    }
    CreateWhenAbsent(_pad);
}

void PatronAbilityInfoSaveData::StartRefreshDate() {
    const Engine::DateTime now = Engine::DateTime::Now();
    DateText::WriteDirectly(_lrd, now);
    SetLastRefreshDate(now);
}

Engine::DateTime PatronAbilityInfoSaveData::LastRefreshDate() const {
    return DateText::Read(_lrd);
}

void PatronAbilityInfoSaveData::SetLastRefreshDate(Engine::DateTime local) {
    DateText::Write(_lrd, local);
}

// Needs _pad to exist. An entry that is found is returned unchanged, so an ability run down to 0
// stays at 0 and does not regain its default.
Engine::Ref<PatronAbilityValueSaveData> PatronAbilityInfoSaveData::AbilityValueForAbility(PatronAbility ability) {
    auto& abilities = _pad->Items();
    if (const auto* found = abilities.Find(ability)) {
        return *found;
    }
    return abilities.Add(ability, PatronDefaultValueForAbility(ability));
}

// Makes a separate value on each call and does not enter it in a dictionary;
// AbilityValueForAbility does that.
Engine::Ref<PatronAbilityValueSaveData> PatronAbilityInfoSaveData::PatronDefaultValueForAbility(PatronAbility ability) {
    auto value = Engine::New<PatronAbilityValueSaveData>();
    switch (ability) {
    case PatronAbility::SongOfBenevolence:
    case PatronAbility::SongOfSisterhood:
    case PatronAbility::SongOfBrotherhood:
    case PatronAbility::SongOfExtravagance:
        value->SetUsesRemaining(Constants::MAX_PATRON_ABILITY_USES_PER_DAY);
        break;
    case PatronAbility::DailyConjuration:
        value->SetUsesRemaining(Constants::MAX_DAILY_CONJURATION_USES_PER_DAY);
        break;
    // The remaining abilities, such as TimeDilation, keep the initial 0, so CanUse is false for
    // them.
    default:
        break;
    }
    return value;
}

} // namespace Quill::FW2::Legacy
