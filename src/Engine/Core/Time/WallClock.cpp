/*
 * Supplies the current UTC time and the zone offset, each from the machine unless it has been
 * replaced; fixing the time leaves the zone alone.
 */
#include "Engine/Core/Time/WallClock.h"

#include "Engine/Core/Time/Time.h"

#include <chrono>
#include <ctime>

namespace Quill::Engine {

DateTime WallClock::UtcNow() const {
    if (_fixedStart) {
        // Fixed when the unscaled total was 100 seconds and read at 130, the clock stands 30
        // seconds past its start.
        return _fixedStart->AddSeconds(Time::PreciseUnscaled() - _frameTimeAtStart);
    }
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

TimeSpan WallClock::UtcOffsetAt(DateTime utc) const {
    if (_zone) {
        return _zone(utc);
    }
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    // `tm_gmtoff` is in seconds east of UTC and includes summer time. A failed conversion counts
    // as no offset.
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

void WallClock::Fix(DateTime utcNow) {
    _fixedStart = utcNow.WithKind(DateTimeKind::Utc);
    // Stored together with the start, so that frames before this call do not count.
    _frameTimeAtStart = Time::PreciseUnscaled();
}

void WallClock::SetUtcOffset(TimeSpan offset) {
    _zone = [offset](DateTime) { return offset; };
}

} // namespace Quill::Engine
