/*
 * Builds and repairs the daily records: quests with their weekly chests, and login claims with
 * their ad allowances. Constructors first plant a readable date text and then move it to a
 * boundary through the normal setters, which throw on an absent text. After loading,
 * DailyValuesSaveData::OnPostDeserialize fills the gaps and passes the call down to the quest
 * record, which passes it to the day's statistics. The quest lookups rely on that pass, as they
 * use the dictionary and the chest list without checking them.
 */
#include "FW2/Legacy/DailyValuesSaveData.h"

#include "FW2/Legacy/DateTimeHelper.h"

namespace Quill::FW2::Legacy {

void DailyQuestValueSaveData::Describe(RecordBuilder<DailyQuestValueSaveData>& type) {
    type.Name("DQValue").Field<&DailyQuestValueSaveData::_status>("_status").Field<&DailyQuestValueSaveData::_value>(
        "_value");
}

void DailyQuestEntrySaveData::Describe(RecordBuilder<DailyQuestEntrySaveData>& type) {
    type.Name("FW2DailyQuestEntry")
        .Field<&DailyQuestEntrySaveData::_key>("_key")
        .Field<&DailyQuestEntrySaveData::_sts>("_sts")
        .Field<&DailyQuestEntrySaveData::_value>("_value");
}

DailyQuestSaveData::DailyQuestSaveData()
    : _dqDict(NewDictionary<std::uint16_t, Engine::Ref<DailyQuestValueSaveData>>()),
      _cds(Engine::New<DailyStatsSaveData>()),
      _cs(NewList<std::uint8_t>()) {
    DateText::StartFreshDailyDate(_ldud);
    StartWeeklyDate();
}

void DailyQuestSaveData::Describe(RecordBuilder<DailyQuestSaveData>& type) {
    type.Name("FW2DailyQuest")
        .Field<&DailyQuestSaveData::_dqDict>("_dqDict")
        .Field<&DailyQuestSaveData::_cds>("_cds")
        .Field<&DailyQuestSaveData::_wp>("_wp")
        .Field<&DailyQuestSaveData::_cs>("_cs")
        .Field<&DailyQuestSaveData::_ldud>("_ldud")
        .Field<&DailyQuestSaveData::_lwud>("_lwud");
}

void DailyQuestSaveData::OnPostDeserialize() {
    if (!_dqDict) {
        _dqDict = NewDictionary<std::uint16_t, Engine::Ref<DailyQuestValueSaveData>>();
    }
    if (!_cds) {
        _cds = Engine::New<DailyStatsSaveData>();
    }
    if (!_cs) {
        _cs = NewList<std::uint8_t>();
    }
    // Comes after the absent statistics were made, so there is an object to call; loaded and new
    // ones are treated alike.
    _cds->OnPostDeserialize();
    if (!DateText::IsReadable(_ldud)) {
        DateText::StartFreshDailyDate(_ldud);
    }
    if (!DateText::IsReadable(_lwud)) {
        StartWeeklyDate();
    }
}

// The first write is a placeholder, because the setter behind RefreshWeeklyUpdateTime parses the
// old text before replacing it. Going back 25 hours matters at the start of a week: Monday 10:00
// becomes Sunday 09:00 and gives last week's Monday 04:00, while Wednesday 10:00 becomes Tuesday
// 09:00 and gives this week's.
void DailyQuestSaveData::StartWeeklyDate() {
    const Engine::DateTime now = Engine::DateTime::Now();
    DateText::WriteDirectly(_lwud, now);
    RefreshWeeklyUpdateTime(now.AddHours(-25));
}

Engine::DateTime DailyQuestSaveData::LastDailyUpdateDate() const {
    return DateText::Read(_ldud);
}

void DailyQuestSaveData::SetLastDailyUpdateDate(Engine::DateTime local) {
    DateText::Write(_ldud, local);
}

Engine::DateTime DailyQuestSaveData::LastWeeklyUpdateDate() const {
    return DateText::Read(_lwud);
}

void DailyQuestSaveData::SetLastWeeklyUpdateDate(Engine::DateTime local) {
    DateText::Write(_lwud, local);
}

void DailyQuestSaveData::RefreshDailyUpdateTime(Engine::DateTime time) {
    SetLastDailyUpdateDate(DateText::DailyBoundary(time));
}

void DailyQuestSaveData::RefreshWeeklyUpdateTime(Engine::DateTime time) {
    SetLastWeeklyUpdateDate(DateText::WeeklyBoundary(time));
}

// Changes the record while answering: asking for index 3 with one flag stored grows the list to
// four, the new flags being 0, and returns false. Only a stored 1 counts as collected.
bool DailyQuestSaveData::WeeklyChestIsCollected(std::uint16_t index) {
    std::vector<std::uint8_t>& chests = _cs->Items();
    if (index >= chests.size()) {
        chests.resize(static_cast<std::size_t>(index) + 1, 0);
    }
    return chests[index] == 1;
}

// Finds the quest's value or adds a zeroed one, so GetValueForQuest and GetStatusForQuest are not
// plain reads: asking about an unknown key makes it appear in GetDailyEntries and GetActiveDailies
// as well.
const Engine::Ref<DailyQuestValueSaveData>& DailyQuestSaveData::ValueFor(std::uint16_t key) {
    auto& quests = _dqDict->Items();
    if (const auto* found = quests.Find(key)) {
        return *found;
    }
    return quests.Add(key, Engine::New<DailyQuestValueSaveData>());
}

std::int32_t DailyQuestSaveData::GetValueForQuest(std::uint16_t key) {
    return ValueFor(key)->Value();
}

QuestStatus DailyQuestSaveData::GetStatusForQuest(std::uint16_t key) {
    return static_cast<QuestStatus>(ValueFor(key)->Status());
}

std::vector<DailyQuestEntrySaveData> DailyQuestSaveData::GetDailyEntries() const {
    std::vector<DailyQuestEntrySaveData> entries;
    for (const auto& [key, quest] : _dqDict->Items()) {
        // The braces fill the entry's fields in their declared order, so that order must stay key,
        // status, value. Entries are copies, and later changes to a quest do not reach them.
        entries.push_back({key, quest->Status(), quest->Value()});
    }
    return entries;
}

std::vector<std::uint16_t> DailyQuestSaveData::GetActiveDailies() const {
    return _dqDict->Items().Keys();
}

DailyValuesSaveData::DailyValuesSaveData() : _rapl(NewDictionary<std::uint16_t, std::uint16_t>()) {
    ResetRewardedAdValues();
    const Engine::DateTime yesterday = DateText::YesterdayAtFour();
    // The texts must be there before the three Refresh calls below, whose setters parse the old
    // one. Yesterday 04:00 is itself a boundary, so those calls keep that time and store it as
    // UTC.
    for (std::optional<std::string>* date : {&_llcd, &_lscd, &_lard}) {
        DateText::WriteDirectly(*date, yesterday);
    }
    RefreshLastClaimDate(yesterday);
    RefreshSeasonalClaimDate(yesterday);
    RefreshLastAdDate(yesterday);
    _dqs = Engine::New<DailyQuestSaveData>();
}

void DailyValuesSaveData::Describe(RecordBuilder<DailyValuesSaveData>& type) {
    type.Name("FW2DailyValues")
        .Field<&DailyValuesSaveData::_nbri>("_nbri")
        .Field<&DailyValuesSaveData::_nsri>("_nsri")
        .Field<&DailyValuesSaveData::_hssm>("_hssm")
        .Field<&DailyValuesSaveData::_dfa>("_dfa")
        .Field<&DailyValuesSaveData::_dfr>("_dfr")
        .Field<&DailyValuesSaveData::_dqs>("_dqs")
        .Field<&DailyValuesSaveData::_llcd>("_llcd")
        .Field<&DailyValuesSaveData::_lscd>("_lscd")
        .Field<&DailyValuesSaveData::_rapl>("_rapl")
        .Field<&DailyValuesSaveData::_lard>("_lard")
        .Field<&DailyValuesSaveData::_dda>("_dda");
}

void DailyValuesSaveData::OnPostDeserialize() {
    if (!_dqs) {
        _dqs = Engine::New<DailyQuestSaveData>();
    }
    _dqs->OnPostDeserialize();
    // Allowances are filled in only when the whole dictionary is absent. A loaded one keeps its
    // counts, and a location it lacks is not added before the next ResetRewardedAdValues.
    if (!_rapl) {
        _rapl = NewDictionary<std::uint16_t, std::uint16_t>();
        ResetRewardedAdValues();
    }
    const Engine::DateTime yesterday = DateText::YesterdayAtFour();
    // Each date is judged alone, so one unreadable text does not reset the other two.
    for (std::optional<std::string>* date : {&_llcd, &_lscd, &_lard}) {
        if (!DateText::IsReadable(*date)) {
            DateText::WriteDirectly(*date, yesterday);
        }
    }
}

// Puts the locations 0 to 12 back to their defaults, writing over the counts that are there. The
// dictionary must exist before the call.
void DailyValuesSaveData::ResetRewardedAdValues() {
    for (int location = 0; location < Constants::RewardedAdsLocationCount; ++location) {
        const auto allowance =
            Constants::GetDefaultRewardedAdsCount(static_cast<Constants::RewardedAdsLocation>(location));
        _rapl->Items()[static_cast<std::uint16_t>(location)] = static_cast<std::uint16_t>(allowance);
    }
}

Engine::DateTime DailyValuesSaveData::LastLoginClaimDate() const {
    return DateText::Read(_llcd);
}

void DailyValuesSaveData::SetLastLoginClaimDate(Engine::DateTime local) {
    DateText::Write(_llcd, local);
}

Engine::DateTime DailyValuesSaveData::LastSeasonalClaimDate() const {
    return DateText::Read(_lscd);
}

void DailyValuesSaveData::SetLastSeasonalClaimDate(Engine::DateTime local) {
    DateText::Write(_lscd, local);
}

Engine::DateTime DailyValuesSaveData::LastAdResetDate() const {
    return DateText::Read(_lard);
}

void DailyValuesSaveData::SetLastAdResetDate(Engine::DateTime local) {
    DateText::Write(_lard, local);
}

void DailyValuesSaveData::RefreshLastClaimDate(Engine::DateTime time) {
    SetLastLoginClaimDate(DateText::DailyBoundary(time));
}

void DailyValuesSaveData::RefreshSeasonalClaimDate(Engine::DateTime time) {
    SetLastSeasonalClaimDate(DateText::DailyBoundary(time));
}

void DailyValuesSaveData::RefreshLastAdDate(Engine::DateTime time) {
    SetLastAdResetDate(DateText::DailyBoundary(time));
}

} // namespace Quill::FW2::Legacy
