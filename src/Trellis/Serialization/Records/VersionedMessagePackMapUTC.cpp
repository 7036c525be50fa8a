#include "Trellis/Serialization/Records/VersionedMessagePackMapUTC.h"

#include "Trellis/Utilities/DateTimeExtensions.h"

namespace Quill::Trellis {

namespace {

std::string TimestampText(std::optional<DateTime> time) {
    return time ? DateTimeExtensions::ToStringInvariantUTC(*time) : std::string();
}

/// The next moment that a time stamp can tell apart, or the last one of the calendar.
DateTime JustAfter(DateTime time) {
    return time.Ticks() < DateTime::MaxTicks ? DateTime(time.Ticks() + 1, time.Kind()) : time;
}

} // namespace

std::string TimestampedRecord::ModifiedUTCString() const {
    return TimestampText(ModifiedUTC());
}

void TimestampedRecord::SetModifiedUTCString(std::string_view text) {
    SetModifiedUTC(DateTimeExtensions::ToDateTimeInvariantUTC(text));
}

std::string TimestampedRecord::CreatedUTCString() const {
    return TimestampText(CreatedUTC());
}

void TimestampedRecord::SetCreatedUTCString(std::string_view text) {
    SetCreatedUTC(DateTimeExtensions::ToDateTimeInvariantUTC(text));
}

std::string TimestampedRecord::LastSerializedUTCString() const {
    return TimestampText(LastSerializedUTC());
}

void TimestampedRecord::SetLastSerializedUTCString(std::string_view text) {
    SetLastSerializedUTC(DateTimeExtensions::ToDateTimeInvariantUTC(text));
}

std::string TimestampedRecord::FirstSerializedUTCString() const {
    return TimestampText(FirstSerializedUTC());
}

void TimestampedRecord::SetFirstSerializedUTCString(std::string_view text) {
    SetFirstSerializedUTC(DateTimeExtensions::ToDateTimeInvariantUTC(text));
}

bool TimestampedRecord::SetDirty(bool isDirty) {
    if (!VersionedRecord::SetDirty(isDirty)) {
        return false;
    }
    if (IsDirty()) {
        _modifiedUTC = DateTime::UtcNow();
    }
    return true;
}

void TimestampedRecord::SoftReset(bool setDirty) {
    _createdUTC = DateTime::UtcNow();
    _modifiedUTC = DateTime::UtcNow();
    _lastSerializedUTC.reset();
    _firstSerializedUTC.reset();
    VersionedRecord::SoftReset(setDirty);
}

void TimestampedRecord::OnBeforeSerialize() {
    // The copies of a file are told apart by when their records were written, so a write never goes back: one made
    // after the clock was put back is stamped just after the write that it follows, and the clock takes over again
    // once it passes that.
    const DateTime now = DateTime::UtcNow();
    const bool isClockBehind = _lastSerializedUTC && *_lastSerializedUTC > now;
    _lastSerializedUTC = isClockBehind ? JustAfter(*_lastSerializedUTC) : now;
    if (!_firstSerializedUTC) {
        _firstSerializedUTC = _lastSerializedUTC;
    }
    VersionedRecord::OnBeforeSerialize();
}

} // namespace Quill::Trellis
