/*
 * Stores when and how a thing was acquired, and whether its reward was claimed. Channels are saved
 * as ids and converted back on reading, while the text forms of the acquired time go through the
 * same getter and setter as the time itself.
 */
#include "FW2/Core/Save/Resources/AcquirableResourceData.h"

#include "FW2/Core/Save/Format/KeyTable.h"
#include "Trellis/Utilities/DateTimeExtensions.h"

#include <utility>

namespace Quill::FW2 {

QUILL_REGISTER(AcquirableResourceData, KeyedVersionedMessagePackMap);
QUILL_REGISTER(ClaimableResourceData, AcquirableResourceData);

void AcquirableResourceData::Describe(TypeBuilder<AcquirableResourceData>& type) {
    KeyTable(type)
        .Row<&AcquirableResourceData::_isNew>("new")
        .Row<&AcquirableResourceData::_acquiredUTC>("acquired_ts")
        .Row<&AcquirableResourceData::_acquisitionChannel>("acquisition");
}

// Leaves the time and the new flag to their field initialisers, so the record is dated when it is
// constructed.
AcquirableResourceData::AcquirableResourceData(std::string key, const IAcquisitionChannel* channel) {
    KeyedVersionedMessagePackMap::SetKey(std::move(key));
    AcquirableResourceData::SetAcquisitionChannel(channel);
}

std::string AcquirableResourceData::AcquiredUTCString() const {
    return DateTimeExtensions::ToStringInvariantUTC(AcquiredUTC());
}

void AcquirableResourceData::SetAcquiredUTCString(std::string_view text) {
    SetAcquiredUTC(DateTimeExtensions::ToDateTimeInvariantUTC(text));
}

// The utility compares this result by address with `Unacquired`, so it has to be the shared
// channel object and not a copy.
const IAcquisitionChannel* AcquirableResourceData::AcquisitionChannel() const {
    return IAcquisitionChannel::FromId(_acquisitionChannel);
}

void AcquirableResourceData::SetAcquisitionChannel(const IAcquisitionChannel* channel) {
    Change(_acquisitionChannel, IAcquisitionChannel::IdOf(channel));
}

void ClaimableResourceData::Describe(TypeBuilder<ClaimableResourceData>& type) {
    KeyTable(type).Row<&ClaimableResourceData::_isClaimed>("claimed").Row<&ClaimableResourceData::_claimedUTC>(
        "claimed_ts");
}

void ClaimableResourceData::SetClaimedUTC(std::optional<DateTime> time) {
    // Setting the same time twice marks the record dirty once. An empty time skips this exit and
    // goes on to clear the field. The claimed flag is not touched and has its own setter.
    if (time && time == _claimedUTC) {
        return;
    }
    _claimedUTC = time;
    SetDirty(true);
}

} // namespace Quill::FW2
