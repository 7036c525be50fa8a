/*
 * Saves the time of a trigger's last refresh; a refresh stamps it, marks the save dirty and tells
 * observers.
 */
#include "FW2/Core/Save/Triggers/ScheduledTriggerData.h"

#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(ScheduledTriggerData, KeyedVersionedMessagePackMap);

void ScheduledTriggerData::Describe(TypeBuilder<ScheduledTriggerData>& type) {
    KeyTable(type).Row<&ScheduledTriggerData::_lastRefreshUTC>("refreshed_ts");
}

void ScheduledTriggerData::Refresh(const Ref<ITriggerDefinition>& /*definition*/, DateTime dateTimeUTC) {
    _lastRefreshUTC = dateTimeUTC == DateTime::MinValue() ? DateTime::UtcNow() : dateTimeUTC;
    SetDirty(true);
    // Raised last, so observers find the new time in place and the save already dirty.
    _onRefreshed.Raise(this);
}

} // namespace Quill::FW2
