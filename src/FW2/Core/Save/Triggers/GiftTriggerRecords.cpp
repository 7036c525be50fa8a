/*
 * Registers three kinds of scheduled trigger record and names the keys under which two of them
 * save their own fields; the weekly chest adds none to its base.
 */
#include "FW2/Core/Save/Triggers/GiftTriggerRecords.h"

#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(WeeklyChestTriggerData, ScheduledTriggerData);
QUILL_REGISTER(ReturningPlayerTriggerData, ScheduledTriggerData);
QUILL_REGISTER(InfiniteManaTriggerData, ScheduledTriggerData);

void ReturningPlayerTriggerData::Describe(TypeBuilder<ReturningPlayerTriggerData>& type) {
    KeyTable(type).Row<&ReturningPlayerTriggerData::_lastGiftKey>("last_gift");
}

void InfiniteManaTriggerData::Describe(TypeBuilder<InfiniteManaTriggerData>& type) {
    KeyTable(type)
        .Row<&InfiniteManaTriggerData::_startTime>("mana_start_time")
        .Row<&InfiniteManaTriggerData::_endTime>("mana_end_time")
        .Row<&InfiniteManaTriggerData::_durationInSeconds>("duration");
}

void InfiniteManaTriggerData::Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) {
    // Written straight to the field: the base call below marks the save dirty and raises the
    // event, so observers already read the new start.
    _startTime = dateTimeUTC;
    ScheduledTriggerData::Refresh(definition, dateTimeUTC);
}

} // namespace Quill::FW2
