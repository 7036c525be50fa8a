/*
 * Finds a task's tier records by list position and appends those not yet there, using the derived
 * class's list and record type.
 */
#include "FW2/Core/Save/Tasks/TaskSaveData.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::FW2 {

void TaskSaveData::SetTotalProgress(std::int64_t progress) {
    _totalProgress = progress;
    SetDirty(true);
    OnPropertyChanged("TotalProgress");
}

Ref<ITaskTierData> TaskSaveData::GetTier(const Ref<ITaskTier>& tier) const {
    return HasPositionOf(tier) ? At(*TierList().Entries(), tier->Index()).Cast<ITaskTierData>() : nullptr;
}

void TaskSaveData::InitializeFirstTier(const Ref<ITaskConfig>& config) {
    if (Ref<ITaskTier> tier; config && config->TryGetTier(0, tier)) {
        AddTierIfMissing(tier);
    }
}

bool TaskSaveData::HasPositionOf(const Ref<ITaskTier>& tier) const {
    // Two records fill positions 0 and 1, so a tier with index 2 has none yet.
    return TierList().IsPresent() && tier->Index() < Count(*TierList().Entries());
}

Ref<ITaskTierData> TaskSaveData::AddTierIfMissing(const Ref<ITaskTier>& tier) {
    if (HasPositionOf(tier)) {
        return nullptr;
    }
    // Appends at the end whatever the tier's index: on an empty list, tier 2 would land where tier
    // 0 is looked up.
    const Ref<ITaskTierData> record = AppendTier(tier);
    OnPropertyChanged(GetOnAddedPropertyName("TierData"));
    return record;
}

} // namespace Quill::FW2
