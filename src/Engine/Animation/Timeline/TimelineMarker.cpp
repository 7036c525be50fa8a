/*
 * Registers the marker types and binds their content keys; the "signal" string is what a signal
 * marker's `NotificationId` returns.
 */
#include "Engine/Animation/Timeline/TimelineMarker.h"

namespace Quill::Engine {

QUILL_REGISTER(TimelineMarker, Object);
QUILL_REGISTER(SignalMarker, TimelineMarker);

void TimelineMarker::Describe(TypeBuilder<TimelineMarker>& type) {
    type.Field<&TimelineMarker::_time>("time");
}

void SignalMarker::Describe(TypeBuilder<SignalMarker>& type) {
    type.Field<&SignalMarker::_signal>("signal");
}

} // namespace Quill::Engine
