#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Time/DateTime.h"

#include <optional>

namespace Quill::Engine {

/// The calendar's "now" and the device's time zone, reached as `Global<WallClock>()`. It follows the machine until
/// a test or a scripted play fixes it.
class WallClock {
public:
    /// Gives how far local time is ahead of UTC at a UTC moment.
    using TimeZone = Function<TimeSpan(DateTime)>;

    DateTime UtcNow() const;
    TimeSpan UtcOffsetAt(DateTime utc) const;

    /// From now on the clock reads `utcNow` plus the unscaled time of the frames that follow.
    void Fix(DateTime utcNow);
    /// Jumps ahead, as when the game lies closed overnight. A real clock becomes fixed.
    void Skip(TimeSpan span) { Fix(UtcNow() + span); }

    void SetTimeZone(TimeZone zone) { _zone = std::move(zone); }
    /// A zone without summer time.
    void SetUtcOffset(TimeSpan offset);

private:
    std::optional<DateTime> _fixedStart;
    double _frameTimeAtStart = 0.0;
    TimeZone _zone;
};

} // namespace Quill::Engine
