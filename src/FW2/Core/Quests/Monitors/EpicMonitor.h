#pragma once

#include "FW2/Core/Quests/Monitors/TaskMonitor.h"
#include "FW2/Core/Quests/Tasks/TaskTrackers.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Tracks the game's epics that are offered now.
class EpicMonitor final : public TaskMonitor<BaseBehaviour, EpicTracker> {
public:
    static void Describe(TypeBuilder<EpicMonitor>& type);

    /// Tracks the epics anew, after their requirements may have changed.
    virtual void RefreshTrackers();
    virtual bool IsAvailable(const Ref<IEpicDefinition>& epic);

protected:
    void OnFirstFrame() override { RefreshTrackers(); }

private:
    EpicRequirementEvaluator _availabilityEvaluator;
};

} // namespace Quill::FW2
