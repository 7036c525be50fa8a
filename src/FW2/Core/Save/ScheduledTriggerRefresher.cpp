#include "FW2/Core/Save/ScheduledTriggerRefresher.h"

#include "Engine/Scene/Streams.h"
#include "FW2/Core/Config/CurrentGameConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"
#include "FW2/Core/Save/CurrentPlayerSave.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"

#include <algorithm>
#include <vector>

namespace Quill::FW2 {

namespace {

constexpr float TimerIntervalInSeconds = 1.0f;

Ref<IGameConfig> InitializedGameConfig() {
    const Ref<IGameConfig> gameConfig = CurrentGameConfig::Get();
    if (!gameConfig) {
        throw InvalidOperationError("No game config available.");
    }
    if (!gameConfig->IsInitialized()) {
        gameConfig->Initialize();
    }
    return gameConfig;
}

Ref<IPlayerSaveData> CurrentSave() {
    const Ref<IPlayerSaveData> save = CurrentPlayerSave::Get();
    if (!save) {
        throw InvalidOperationError("No player save data available.");
    }
    return save;
}

/// A game without a trigger catalog has no triggers.
std::vector<Ref<ITriggerDefinition>> CatalogOf(const IGameConfig& gameConfig) {
    const Ref<IGameTriggersConfig> triggers = gameConfig.Triggers();
    const Ref<ITriggerCatalog> catalog = triggers ? triggers->Triggers() : nullptr;
    return catalog ? catalog->Triggers() : std::vector<Ref<ITriggerDefinition>>{};
}

void CleanUp(const IGameConfig& gameConfig, IPlayerTriggersData& triggers) {
    const std::vector<Ref<ITriggerDefinition>> catalog = CatalogOf(gameConfig);
    // The view is live, and removing shortens it.
    for (const Ref<ITriggerData>& trigger : triggers.Triggers().ToVector()) {
        const bool active = std::ranges::any_of(
            catalog, [&](const Ref<ITriggerDefinition>& definition) { return definition->Key() == trigger->Key(); });
        if (!active) {
            triggers.TryRemoveTrigger(trigger->Key());
        }
    }
}

/// A refresh made on a clock far ahead would hold the schedule until that date once the clock is put right, so a
/// record refreshed further ahead than a record may lie counts from now instead, and comes round within a round. It is
/// not refreshed for that, so nothing is paid at once. A record less far ahead, as a clock put back leaves the day's,
/// keeps its time: moved forward again, the clock must not find the round that it paid due once more.
void CountFromNowWhenFarAhead(ITriggerData& trigger, DateTime now) {
    if (!trigger.IsFarAhead(now)) {
        return;
    }
    trigger.SetLastRefreshUTC(now);
    trigger.SetDirty(true);
}

} // namespace

QUILL_REGISTER(ScheduledTriggerRefresher, BaseBehaviour);

void ScheduledTriggerRefresher::Describe(TypeBuilder<ScheduledTriggerRefresher>& type) {
    type.Field<&ScheduledTriggerRefresher::_autoExecuteFlags>("autoExecuteFlags")
        .Field<&ScheduledTriggerRefresher::_cleanUpInactiveTriggers>("cleanUpInactiveTriggers")
        .Field<&ScheduledTriggerRefresher::_onScheduledTriggerRefresh>("onScheduledTriggerRefresh")
        .Method<&ScheduledTriggerRefresher::RefreshTriggersButton>("RefreshTriggersButton")
        .Method<&ScheduledTriggerRefresher::ForceRefreshTriggersButton>("ForceRefreshTriggersButton")
        .Method<&ScheduledTriggerRefresher::CleanUpInactiveTriggersButton>("CleanUpInactiveTriggersButton")
        .Method<&ScheduledTriggerRefresher::CleanUpInactiveTrigerrs>("CleanUpInactiveTrigerrs");
}

void ScheduledTriggerRefresher::RefreshTriggers(bool cleanUpInactiveTriggers, bool forced) {
    const Ref<IGameConfig> gameConfig = InitializedGameConfig();
    const Ref<IPlayerTriggersData> triggers = CurrentSave()->Triggers();
    if (cleanUpInactiveTriggers) {
        CleanUp(*gameConfig, *triggers);
    }
    for (const Ref<ITriggerDefinition>& definition : CatalogOf(*gameConfig)) {
        Ref<ITriggerData> trigger = triggers->GetTrigger(definition->Key());
        if (!trigger && !triggers->InitializeTrigger(definition, trigger)) {
            continue;
        }
        const DateTime now = DateTime::UtcNow();
        if (!forced && !definition->Config()->Evaluate(trigger->LastRefreshUTC(), now)) {
            CountFromNowWhenFarAhead(*trigger, now);
            continue;
        }
        trigger->Refresh(definition, now);
        _onScheduledTriggerRefresh.Raise(OnScheduledTriggerRefreshEventData(definition, trigger));
    }
}

void ScheduledTriggerRefresher::CleanUpInactiveTriggersButton() {
    const Ref<IGameConfig> gameConfig = InitializedGameConfig();
    CleanUp(*gameConfig, *CurrentSave()->Triggers());
}

void ScheduledTriggerRefresher::OnAwake() {
    if (IsFlagged(AutoExecuteFlags::Created)) {
        AutoRefresh();
    }
}

void ScheduledTriggerRefresher::OnEnable() {
    if (IsFlagged(AutoExecuteFlags::Enabled)) {
        AutoRefresh();
    }
    if (IsFlagged(AutoExecuteFlags::Timer) && !_timerDisposable.IsActive()) {
        _timerDisposable = Interval(TimerIntervalInSeconds).Subscribe(this, [this] { AutoRefresh(); });
    }
}

void ScheduledTriggerRefresher::OnFirstFrame() {
    if (IsFlagged(AutoExecuteFlags::Started)) {
        AutoRefresh();
    }
}

void ScheduledTriggerRefresher::OnDisable() {
    _timerDisposable.Dispose();
    _timerDisposable = {};
}

void ScheduledTriggerRefresher::OnApplicationFocus(bool /*hasFocus*/) {
    if (IsFlagged(AutoExecuteFlags::FocusChanged)) {
        AutoRefresh();
    }
}

bool ScheduledTriggerRefresher::IsFlagged(AutoExecuteFlags flag) const {
    return HasFlag(_autoExecuteFlags, flag);
}

} // namespace Quill::FW2
