/*
 * Registers the events branch and the per-event entry, whose single saved field is its optional
 * free-form map.
 */
#include "FW2/Core/Save/Player/PlayerEventsData.h"

#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerEventsData, BaseVersionedMessagePackMap);
QUILL_REGISTER(EventSaveData, KeyedVersionedMessagePackMap);

void EventSaveData::Describe(TypeBuilder<EventSaveData>& type) {
    KeyTable(type).Row<&EventSaveData::_customData>("custom_data");
}

} // namespace Quill::FW2
