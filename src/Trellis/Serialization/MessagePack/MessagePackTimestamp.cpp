/*
 * Converts between `DateTime` ticks, counted from the year 1, and seconds from 1970 with a
 * nanosecond fraction.
 */
#include "Trellis/Serialization/MessagePack/MessagePackTimestamp.h"

#include "Trellis/Serialization/SerializationError.h"

namespace Quill::Trellis {

namespace {

constexpr std::int64_t NanosecondsPerTick = 100;
// The seconds from the start of the year 1 to the start of 1970.
constexpr std::int64_t UnixEpochSeconds = 62'135'596'800;
constexpr std::int64_t LastUnixSecond = DateTime::MaxTicks / TimeSpan::TicksPerSecond - UnixEpochSeconds;

} // namespace

MessagePackTimestamp MessagePackTimestamp::From(DateTime time) {
    const std::int64_t ticks = (time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time).Ticks();
    // Splitting before the epoch is subtracted keeps the fraction positive: half a second before
    // 1970 gives -1 and 500,000,000.
    return {ticks / TimeSpan::TicksPerSecond - UnixEpochSeconds,
            static_cast<std::uint32_t>(ticks % TimeSpan::TicksPerSecond * NanosecondsPerTick)};
}

DateTime MessagePackTimestamp::ToDateTime() const {
    const std::int64_t fraction = nanoseconds / NanosecondsPerTick;
    // Checked before the multiplication below, which could otherwise overflow.
    if (seconds < -UnixEpochSeconds || seconds > LastUnixSecond || fraction >= TimeSpan::TicksPerSecond) {
        throw SerializationError("A MessagePack timestamp is out of range.");
    }
    return DateTime((seconds + UnixEpochSeconds) * TimeSpan::TicksPerSecond + fraction, DateTimeKind::Utc);
}

} // namespace Quill::Trellis
