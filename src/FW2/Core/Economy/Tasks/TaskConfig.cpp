/*
 * Binds a task's tracker to its config, looks tiers up by index and numbers them. Until Initialize
 * has run, each tier reports index 0.
 */
#include "FW2/Core/Economy/Tasks/TaskConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(TaskTier, Object);
QUILL_REGISTER(TaskConfig, NamedConfig);

void TaskTier::Describe(TypeBuilder<TaskTier>& type) {
    type.Field<&TaskTier::_target>("target");
}

void TaskConfig::Describe(TypeBuilder<TaskConfig>& type) {
    // The registration names only NamedConfig as the base, so the availability part is added here.
    type.Base<AvailabilityMixIn>().Field<&TaskConfig::_taskTracker>("taskTracker");
}

Ref<ITaskTracker> TaskConfig::Tracker() {
    if (_taskTracker) {
        _taskTracker->SetConfig(this);
    }
    return _taskTracker;
}

bool TaskConfig::TryGetTier(int tierIndex, Ref<TaskTier>& tier) const {
    // A kind may count a tier that its list lacks.
    const bool exists = tierIndex < TierCount() && HasIndex(Tiers(), tierIndex);
    // A failed lookup clears the caller's tier. A daily quest that lists three tiers fails here
    // for index 1, because its TierCount is 1, while GetTier(1) still finds the second.
    tier = exists ? GetTier(tierIndex) : nullptr;
    return exists;
}

void TaskConfig::Initialize() {
    int index = 0;
    for (const Ref<TaskTier>& tier : Tiers()) {
        tier->SetIndex(index++);
    }
    _isInitialized = true;
}

} // namespace Quill::FW2
