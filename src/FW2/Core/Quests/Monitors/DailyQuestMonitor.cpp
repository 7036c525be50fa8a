/*
 * Keeps trackers on the quests listed in the player's record of the daily-quest trigger. The first
 * frame finds the trigger in the game's config, gets or creates its record and binds the trackers;
 * later, OnScheduledTriggerRefresh takes config and record from the event instead. Both paths end
 * in RefreshTrackers, where the record says which quests are on and the config, looked up by key,
 * says what they are.
 */
#include "FW2/Core/Quests/Monitors/DailyQuestMonitor.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Tasks/DailyQuestConfig.h"
#include "FW2/Core/Economy/Triggers/DailyQuestTriggerConfig.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/ScheduledTriggerRefresher.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"

namespace Quill::FW2 {

QUILL_REGISTER(DailyQuestMonitor, BaseBehaviour);

void DailyQuestMonitor::Describe(TypeBuilder<DailyQuestMonitor>& type) {
    type.Method<&DailyQuestMonitor::OnScheduledTriggerRefresh>("OnScheduledTriggerRefresh");
}

void DailyQuestMonitor::OnFirstFrame() {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    // The search stops at the first trigger with a daily-quest config; others of that kind after
    // it are not looked at.
    for (const Ref<ITriggerDefinition>& trigger : gameConfig->Triggers()->Triggers()->Triggers()) {
        if (const Ref<IDailyQuestTriggerConfig> config = trigger->Config().As<IDailyQuestTriggerConfig>()) {
            _dailyQuestTriggerDefinition = trigger;
            _dailyQuestTriggerConfig = config;
            break;
        }
    }
    if (!_dailyQuestTriggerDefinition || !playerData) {
        return;
    }
    Ref<ITriggerData> record;
    // A player who has no record of this trigger yet gets one here, so the cast below has a record
    // to work on in either case.
    if (!playerData->Triggers()->TryGetTrigger(_dailyQuestTriggerDefinition->Key(), record)) {
        playerData->Triggers()->InitializeTrigger(_dailyQuestTriggerDefinition, record);
    }
    if (const Ref<IDailyQuestTriggerData> dailyQuests = record.As<IDailyQuestTriggerData>()) {
        _dailyQuestTriggerData = dailyQuests;
    }
    if (_dailyQuestTriggerData) {
        RefreshTrackers(_dailyQuestTriggerConfig, _dailyQuestTriggerData);
    }
}

void DailyQuestMonitor::RefreshTrackers(const Ref<IDailyQuestTriggerConfig>& config,
                                        const Ref<IDailyQuestTriggerData>& data) {
    // Clearing comes before the null checks, so a call without config or record leaves no old
    // trackers behind.
    ClearTrackers();
    StartListening();
    if (!config || !data || !config->DailyQuests()) {
        return;
    }
    for (const Ref<IDailyQuestData>& questData : data->DailyQuests()) {
        Ref<IDailyQuestDefinition> quest;
        // A key that the config does not know is skipped. If the record lists A, B and C and the
        // config has only A and C, at most two trackers are bound.
        if (!config->DailyQuests()->TryGetDailyQuest(questData->Key(), quest)) {
            continue;
        }
        const Ref<DailyQuestTracker> tracker = quest->Config()->Tracker().As<DailyQuestTracker>();
        if (!tracker) {
            continue;
        }
        Track(tracker, [&] { tracker->Initialize(data, quest); });
    }
}

void DailyQuestMonitor::OnScheduledTriggerRefresh(const OnScheduledTriggerRefreshEventData& e) {
    const Ref<IDailyQuestTriggerConfig> config =
        e.TriggerDefinition() ? e.TriggerDefinition()->Config().As<IDailyQuestTriggerConfig>() : nullptr;
    const Ref<IDailyQuestTriggerData> data = e.TriggerData().As<IDailyQuestTriggerData>();
    // An event for another kind of trigger fails the casts and ends here, with fields and trackers
    // untouched.
    if (!config || !data) {
        return;
    }
    // The three fields change together, before the trackers do, so the getters describe the same
    // trigger that the new trackers are bound to.
    _dailyQuestTriggerDefinition = e.TriggerDefinition();
    _dailyQuestTriggerConfig = config;
    _dailyQuestTriggerData = data;
    RefreshTrackers(config, data);
}

} // namespace Quill::FW2
