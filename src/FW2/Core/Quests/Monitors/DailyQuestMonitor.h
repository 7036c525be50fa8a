#pragma once

#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Quests/Monitors/TaskMonitor.h"
#include "FW2/Core/Quests/Tasks/TaskTrackers.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class OnScheduledTriggerRefreshEventData;

/// Tracks the quests of the day, as the daily-quest trigger's record holds them; each refresh of that trigger
/// brings new ones.
class DailyQuestMonitor final : public TaskMonitor<BaseBehaviour, DailyQuestTracker> {
public:
    static void Describe(TypeBuilder<DailyQuestMonitor>& type);

    const Ref<ITriggerDefinition>& DailyQuestTriggerDefinition() const { return _dailyQuestTriggerDefinition; }
    const Ref<IDailyQuestTriggerConfig>& DailyQuestTriggerConfig() const { return _dailyQuestTriggerConfig; }
    const Ref<IDailyQuestTriggerData>& DailyQuestTriggerData() const { return _dailyQuestTriggerData; }

    /// Tracks the record's quests as they stand.
    void RefreshTrackers(const Ref<IDailyQuestTriggerConfig>& config, const Ref<IDailyQuestTriggerData>& data);
    /// For the refresher's event: heeds only the daily-quest trigger.
    void OnScheduledTriggerRefresh(const OnScheduledTriggerRefreshEventData& e);

protected:
    void OnFirstFrame() override;

private:
    Ref<ITriggerDefinition> _dailyQuestTriggerDefinition;
    Ref<IDailyQuestTriggerConfig> _dailyQuestTriggerConfig;
    Ref<IDailyQuestTriggerData> _dailyQuestTriggerData;
};

} // namespace Quill::FW2
