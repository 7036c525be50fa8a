/*
 * Builds the worker records, registers their fields by name and repairs them after loading.
 * Ordinary constructors create the lists and the dictionary at once, while OnPostDeserialize fills
 * in those that a loaded record lacks. The ability record also keeps the start of a week as text,
 * which both construction and a failed date check set through StartRefreshDate.
 */
#include "FW2/Legacy/WorkersInfoSaveData.h"

#include "FW2/Legacy/DateTimeHelper.h"

namespace Quill::FW2::Legacy {

WorkerSaveData::WorkerSaveData() : _ups(NewList<std::optional<std::string>>()) {}

void WorkerSaveData::Describe(RecordBuilder<WorkerSaveData>& type) {
    // The quoted names tie the fields to stored data, so renaming one breaks the match with data
    // already written.
    type.Name("FW2WorkerData")
        .Field<&WorkerSaveData::_exp>("_exp")
        .Field<&WorkerSaveData::_ups>("_ups")
        .Field<&WorkerSaveData::_es>("_es")
        .Field<&WorkerSaveData::_sa>("_sa");
}

WorkersInfoSaveData::WorkersInfoSaveData()
    : _wis(NewList<std::uint8_t>()), _wuq(NewList<std::uint16_t>()), _wd(NewList<Engine::Ref<WorkerSaveData>>()) {}

void WorkersInfoSaveData::Describe(RecordBuilder<WorkersInfoSaveData>& type) {
    type.Name("FW2WorkersInfo")
        .Field<&WorkersInfoSaveData::_wis>("_wis")
        .Field<&WorkersInfoSaveData::_wuq>("_wuq")
        .Field<&WorkersInfoSaveData::_wd>("_wd");
}

void WorkersInfoSaveData::OnPostDeserialize() {
    CreateWhenAbsent(_wis);
    // Must come before the loop, which looks inside this list.
    CreateWhenAbsent(_wd);
    for (const Engine::Ref<WorkerSaveData>& worker : _wd->Items()) {
        if (worker) {
            // The owner passes the hook on by hand, so that each worker present gets its own skin
            // list.
            worker->OnPostDeserialize();
        }
    }
    CreateWhenAbsent(_wuq);
}

Engine::Ref<WorkerSaveData> WorkersInfoSaveData::GetWorkerData(int index) {
    std::vector<Engine::Ref<WorkerSaveData>>& workers = _wd->Items();
    // The size is cast to int to keep the comparison signed: index -1 adds nothing and makes at()
    // throw. With two workers stored, index 4 adds three. Growth can move the elements, so
    // references into the list do not survive it.
    while (static_cast<int>(workers.size()) <= index) {
        workers.push_back(Engine::New<WorkerSaveData>());
    }
    return workers.at(static_cast<std::size_t>(index));
}

void WorkerAbilityValueSaveData::Describe(RecordBuilder<WorkerAbilityValueSaveData>& type) {
    type.Name("WorkerAbilityValue").Field<&WorkerAbilityValueSaveData::_wur>("_wur");
}

WorkerAbilityInfoSaveData::WorkerAbilityInfoSaveData() {
    StartRefreshDate();
    _wad = NewDictionary<WorkerAbility, Engine::Ref<WorkerAbilityValueSaveData>>();
}

void WorkerAbilityInfoSaveData::Describe(RecordBuilder<WorkerAbilityInfoSaveData>& type) {
    type.Name("FW2WorkerAbilityInfo")
        .Field<&WorkerAbilityInfoSaveData::_wad>("_wad")
        .Field<&WorkerAbilityInfoSaveData::_wrd>("_wrd");
}

void WorkerAbilityInfoSaveData::OnPostDeserialize() {
    // A readable date is kept, so loading does not restart the week.
    if (!DateText::IsReadable(_wrd)) {
        StartRefreshDate();
    }
    CreateWhenAbsent(_wad);
}

void WorkerAbilityInfoSaveData::StartRefreshDate() {
    const Engine::DateTime now = Engine::DateTime::Now();
    DateText::WriteDirectly(_wrd, now);
    // Going back 25 hours can land in the previous week: Monday 12:00 becomes Sunday 11:00, whose
    // week began six days earlier.
    RefreshWorkerUpdateTime(now.AddHours(-25));
}

Engine::DateTime WorkerAbilityInfoSaveData::WorkerRefreshDate() const {
    return DateText::Read(_wrd);
}

void WorkerAbilityInfoSaveData::SetWorkerRefreshDate(Engine::DateTime local) {
    DateText::Write(_wrd, local);
}

void WorkerAbilityInfoSaveData::RefreshWorkerUpdateTime(Engine::DateTime time) {
    Engine::DateTime start = DateTimeExtensions::StartOfWeek(time, Engine::DayOfWeek::Monday)
                                 .AddHours(Constants::EVENTS_TIME_REFRESH_HOUR)
                                 .AddMinutes(Constants::EVENTS_TIME_REFRESH_MINUTE);
    // A time on Monday but ahead of the refresh hour and minute still belongs to the week before.
    // With a refresh at 05:00, Monday 03:00 would give the previous Monday at 05:00.
    if (time < start) {
        start = start.AddDays(-7);
    }
    SetWorkerRefreshDate(start);
}

void ChestRewardQueueItemSaveData::Describe(RecordBuilder<ChestRewardQueueItemSaveData>& type) {
    type.Name("ChestRewardQueueItem")
        .Field<&ChestRewardQueueItemSaveData::_ct>("_ct")
        .Field<&ChestRewardQueueItemSaveData::_rt>("_rt");
}

void BoostVisualSaveData::Describe(RecordBuilder<BoostVisualSaveData>& type) {
    type.Name("FW2BoostVisual")
        .Field<&BoostVisualSaveData::venueID>("venueID")
        .Field<&BoostVisualSaveData::collectorType>("collectorType");
}

} // namespace Quill::FW2::Legacy
