/*
 * Decides when the mana refill is due, and holds it back while the player's mana is at or above a
 * threshold. Below the threshold, Evaluate leaves the decision to the inherited evaluation, for
 * which NextAfter supplies the interval. At the threshold it answers false and moves the saved
 * trigger's last refresh up to the check, so that the interval counts from the last moment of full
 * mana. Both paths first fill in missing settings from the game's mana refill trigger.
 */
#include "FW2/Core/Rules/Triggers/RefillThresholdRefreshEvaluator.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerKinds.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Save/Triggers/ScheduledTriggerData.h"

#include <vector>

namespace Quill::FW2 {

namespace {

// Keeps the catalog's order. A missing catalog gives an empty list, which callers must test before
// using front or back.
std::vector<Ref<ManaRefillTriggerConfig>> ManaRefillsOf(const GameConfig& gameConfig) {
    std::vector<Ref<ManaRefillTriggerConfig>> refills;
    if (const Ref<TriggerCatalog> triggers = gameConfig.Triggers()->Triggers()) {
        for (const Ref<TriggerDefinition>& trigger : triggers->Triggers()) {
            // The cast gives null for triggers of other kinds, which drops them.
            if (const auto refill = trigger->Config().As<ManaRefillTriggerConfig>()) {
                refills.push_back(refill);
            }
        }
    }
    return refills;
}

/// Full mana holds the refill at the latest check. A clock put back does not take it back with it: the mana spent
/// on that clock would refill, once the clock is put right, for the days that it was back.
bool StartsOverAt(const ITriggerData& record, DateTime check) {
    // A record stamped 12:00 is moved by a check at 12:05. A check at 11:55 leaves it alone,
    // unless IsFarAhead finds the stamp too far ahead of the check.
    return record.LastRefreshUTC() <= check || record.IsFarAhead(check);
}

} // namespace

QUILL_REGISTER(RefillThresholdRefreshEvaluator, ClockRefreshEvaluator);

void RefillThresholdRefreshEvaluator::Describe(TypeBuilder<RefillThresholdRefreshEvaluator>& type) {
    type.Field<&RefillThresholdRefreshEvaluator::_intervalInSeconds>("intervalInSeconds")
        .Field<&RefillThresholdRefreshEvaluator::_refillThreshold>("refillThreshold");
}

bool RefillThresholdRefreshEvaluator::Evaluate(DateTime lastRefreshTimeUTC, DateTime targetRefreshTimeUTC) {
    Ref<GameConfig> gameConfig;
    Ref<PlayerSaveData> playerData;
    if (!GameSessionUtility::GetAndInitialize(gameConfig, playerData)) {
        return false;
    }
    // Must come before the comparison below, which reads the threshold that this may fill in.
    CopySettingsIfUnset();
    const int mana = playerData->Inventory()->CountResource(gameConfig->Content()->UniversalMana());
    // With a threshold of 100, 99 mana follows the normal schedule and 100 counts as full. A
    // threshold of 0 has to be tested separately, since otherwise any amount would count as full.
    if (_refillThreshold == 0 || mana < _refillThreshold) {
        return RefreshEvaluator::Evaluate(lastRefreshTimeUTC, targetRefreshTimeUTC);
    }

    // The record is looked up each time, since the configuration outlives a change of save slot.
    const std::vector<Ref<ManaRefillTriggerConfig>> refills = ManaRefillsOf(*gameConfig);
    Ref<ITriggerData> record;
    if (!refills.empty() && playerData->Triggers()->TryGetTrigger(refills.back()->Key(), record) &&
        StartsOverAt(*record, targetRefreshTimeUTC)) {
        record->SetLastRefreshUTC(targetRefreshTimeUTC);
    }
    return false;
}

DateTime RefillThresholdRefreshEvaluator::NextAfter(DateTime last) {
    CopySettingsIfUnset();
    // With an interval of 300 seconds, a last refresh at 12:00 gives 12:05.
    return last.AddSeconds(_intervalInSeconds);
}

void RefillThresholdRefreshEvaluator::CopySettingsIfUnset() {
    // The interval alone marks the settings as unset. At 0, both values are replaced, even a
    // threshold that was configured; otherwise both are kept, even a threshold of 0.
    if (_intervalInSeconds != 0.0f) {
        return;
    }
    Ref<GameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    const std::vector<Ref<ManaRefillTriggerConfig>> refills = ManaRefillsOf(*gameConfig);
    // Without a refill trigger the interval stays 0, so the next call looks again.
    if (!refills.empty()) {
        _intervalInSeconds = refills.front()->IntervalInSeconds();
        _refillThreshold = refills.front()->ManaThreshold();
    }
}

} // namespace Quill::FW2
