/*
 * Stores the daily triggers' records and prepares them for a new period. Each `Refresh` here first
 * brings the record's own fields up to date, then hands over to `ScheduledTriggerData::Refresh`.
 * Where the new values depend on the config, a config of another kind is tolerated and the base
 * refresh still runs.
 */
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Economy/Triggers/DailyQuestTriggerConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerKinds.h"
#include "FW2/Core/Save/Format/KeyTable.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(DailyFortuneTriggerData, ScheduledTriggerData);
QUILL_REGISTER(DailyLoginTriggerData, ScheduledTriggerData);
QUILL_REGISTER(DailyOfferTriggerData, ScheduledTriggerData);
QUILL_REGISTER(DailyPartyTriggerData, ScheduledTriggerData);
QUILL_REGISTER(DailyQuestTriggerData, ScheduledTriggerData);

void DailyFortuneTriggerData::Describe(TypeBuilder<DailyFortuneTriggerData>& type) {
    KeyTable(type)
        .Row<&DailyFortuneTriggerData::_freeDailyFortuneUses>("free_uses")
        .Row<&DailyFortuneTriggerData::_dailyFortuneUses>("uses");
}

void DailyFortuneTriggerData::Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) {
    _freeDailyFortuneUses = 0;
    _dailyFortuneUses = 0;
    ScheduledTriggerData::Refresh(definition, dateTimeUTC);
}

void DailyLoginTriggerData::Describe(TypeBuilder<DailyLoginTriggerData>& type) {
    KeyTable(type)
        .Row<&DailyLoginTriggerData::_dailyLoginRewardIndex>("reward_idx")
        .Row<&DailyLoginTriggerData::_lastClaimedRewardIndex>("claimed_idx");
}

void DailyLoginTriggerData::Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) {
    // With a config of another kind the offered day and the last claimed day stay as they were.
    if (const auto config = definition->Config().As<DailyLoginTriggerConfig>()) {
        OfferNextDay(Count(config->Rewards()));
    }
    ScheduledTriggerData::Refresh(definition, dateTimeUTC);
}

// Moves on only from what was claimed. With 7 rewards the last day is 6: after claiming day 2 it
// offers day 3, and offers 3 again on the next refresh if that was not claimed. Claiming day 6
// starts the round over at 0.
void DailyLoginTriggerData::OfferNextDay(int dayCount) {
    const int lastDay = dayCount - 1;
    if (_lastClaimedRewardIndex == lastDay) {
        _lastClaimedRewardIndex = NothingClaimed;
        _dailyLoginRewardIndex = 0;
        return;
    }
    // The cap matters when the reward list has become shorter: a last claim of 9 with 7 rewards
    // gives min(9, 5) + 1 = 6, the last valid day.
    _dailyLoginRewardIndex = std::min(_lastClaimedRewardIndex, lastDay - 1) + 1;
}

void DailyOfferTriggerData::Describe(TypeBuilder<DailyOfferTriggerData>& type) {
    KeyTable(type).Row<&DailyOfferTriggerData::_lastOfferKey>("last_offer");
}

void DailyPartyTriggerData::Describe(TypeBuilder<DailyPartyTriggerData>& type) {
    KeyTable(type).Row<&DailyPartyTriggerData::_freePotluckUses>("free_potlucks");
}

void DailyPartyTriggerData::Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) {
    if (const auto config = definition->Config().As<DailyPartyTriggerConfig>()) {
        // Replaces the count and does not add to it, so uses left from the previous period are not
        // carried over.
        _freePotluckUses = config->FreePotluckUses();
    }
    ScheduledTriggerData::Refresh(definition, dateTimeUTC);
}

void DailyQuestTriggerData::Describe(TypeBuilder<DailyQuestTriggerData>& type) {
    KeyTable(type)
        .Row<&DailyQuestTriggerData::_freeReplacements>("free_replacements")
        .Row<&DailyQuestTriggerData::_replacements>("replacements")
        .Row<&DailyQuestTriggerData::_quests>("quests");
}

bool DailyQuestTriggerData::InitializeDailyQuest(const Ref<IDailyQuestDefinition>& definition,
                                                 Ref<IDailyQuestData>& quest) {
    // The record handed in already has its first tier, if the quest has one, because its
    // constructor sets that up from the definition's config.
    return InitializeData(_quests, New<DailyQuestSaveData>(definition), quest);
}

void DailyQuestTriggerData::Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) {
    _freeReplacements = 0;
    _replacements = 0;
    // Done whatever the config, so a refresh that brings no quests leaves an empty list, not an
    // absent one.
    _quests.MakePresent();
    // The old records go before the batch comes in, so a quest that is drawn again starts with a
    // new record and no old progress.
    ClearRecords(_quests);
    if (const auto config = definition->Config().As<IDailyQuestTriggerConfig>()) {
        for (const Ref<IDailyQuestDefinition>& quest : config->NextBatch()) {
            TryAddRecord(_quests, New<DailyQuestSaveData>(quest));
        }
    }
    // Comes last, so the base works on a record that already holds the new quests and zeroed
    // counters.
    ScheduledTriggerData::Refresh(definition, dateTimeUTC);
}

} // namespace Quill::FW2
