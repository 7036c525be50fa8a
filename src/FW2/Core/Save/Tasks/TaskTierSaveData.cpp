/*
 * Holds one tier's progress, its acquisition and its claim. The setters differ in what they
 * report: progress is marked dirty and announced on every call, the claimed flag is announced only
 * when it changes, and clearing the claim time marks the record dirty regardless.
 */
#include "FW2/Core/Save/Tasks/TaskTierSaveData.h"

#include "FW2/Core/Save/Format/KeyTable.h"
#include "Trellis/Utilities/DateTimeExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(TaskTierSaveData, BaseVersionedMessagePackMap);

void TaskTierSaveData::Describe(TypeBuilder<TaskTierSaveData>& type) {
    KeyTable(type)
        .Row<&TaskTierSaveData::_index>("idx")
        .Row<&TaskTierSaveData::_isNew>("new")
        .Row<&TaskTierSaveData::_isClaimed>("claimed")
        .Row<&TaskTierSaveData::_acquiredUTC>("acquired_ts")
        .Row<&TaskTierSaveData::_acquisitionChannel>("acquisition")
        .Row<&TaskTierSaveData::_claimedUTC>("claimed_ts")
        .Row<&TaskTierSaveData::_progress>("progress");
}

void TaskTierSaveData::SetProgress(std::int64_t progress) {
    _progress = progress;
    SetDirty(true);
    OnPropertyChanged("Progress");
}

std::string TaskTierSaveData::AcquiredUTCString() const {
    return DateTimeExtensions::ToStringInvariantUTC(_acquiredUTC);
}

void TaskTierSaveData::SetAcquiredUTCString(std::string_view text) {
    // Goes through the ordinary setter, so a time given as text is compared and tracked like any
    // other.
    SetAcquiredUTC(DateTimeExtensions::ToDateTimeInvariantUTC(text));
}

const IAcquisitionChannel* TaskTierSaveData::AcquisitionChannel() const {
    // The save holds the channel's number, not the object, so reading looks it up again.
    return IAcquisitionChannel::FromId(_acquisitionChannel);
}

void TaskTierSaveData::SetAcquisitionChannel(const IAcquisitionChannel* channel) {
    Change(_acquisitionChannel, IAcquisitionChannel::IdOf(channel));
}

void TaskTierSaveData::SetIsClaimed(bool isClaimed) {
    if (Change(_isClaimed, isClaimed)) {
        OnPropertyChanged("IsClaimed");
    }
}

void TaskTierSaveData::SetClaimedUTC(std::optional<DateTime> time) {
    // Clearing a time that is already empty makes `Change` return false, so the dirty mark is set
    // by hand. Repeating an actual time does not get this treatment.
    if (!Change(_claimedUTC, time) && !time) {
        SetDirty(true);
    }
}

} // namespace Quill::FW2
