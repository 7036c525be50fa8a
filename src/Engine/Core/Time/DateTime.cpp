/*
 * Converts tick counts to calendar dates and back, counting days from 1 January of year 1. Both
 * constructors refuse values outside the range, so the calendar getters divide the ticks without
 * checking again. Zone conversions ask the global `WallClock` for an offset and go through
 * `Shifted`, which clamps instead of throwing.
 */
#include "Engine/Core/Time/DateTime.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"

#include <algorithm>
#include <chrono>

namespace Quill::Engine {
namespace {

constexpr std::chrono::sys_days FirstCalendarDay = std::chrono::year(1) / 1 / 1;

std::chrono::year_month_day CalendarDateOf(std::int64_t ticks) {
    return FirstCalendarDay + std::chrono::days(ticks / TimeSpan::TicksPerDay);
}

bool IsBetweenInclusive(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw OutOfRangeError("The time lies outside the years 1 to 9999.");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    if (!IsValid(year, month, day, hour, minute, second)) {
        throw OutOfRangeError("There is no such date or time of day.");
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    _ticks = (date - FirstCalendarDay).count() * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::UtcNow() {
    return Global<WallClock>().UtcNow();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    // Day 31 passes the plain range check, so `ok()` settles the month's real length: 29 February
    // is refused in 2023.
    return IsBetweenInclusive(year, 1, 9999) && IsBetweenInclusive(month, 1, 12) && IsBetweenInclusive(day, 1, 31) &&
           (std::chrono::year(year) / month / day).ok() && IsBetweenInclusive(hour, 0, 23) &&
           IsBetweenInclusive(minute, 0, 59) && IsBetweenInclusive(second, 0, 59);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDateOf(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(_ticks).day()));
}

// The added 1 fits an enum where Sunday is 0: day 0 gives 1, Monday, and day 6 gives 7 % 7 = 0.
DayOfWeek DateTime::DayOfWeek() const {
    // The calendar's first day is a Monday.
    return static_cast<Engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return Shifted(Global<WallClock>().UtcOffsetAt(*this), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    // Supposes that local time leads UTC by `lead`, and asks which offset holds at the UTC moment
    // this implies.
    const auto offsetIfAhead = [this](TimeSpan lead) {
        return Global<WallClock>().UtcOffsetAt(Shifted(-lead, DateTimeKind::Utc));
    };
    // A lead of one day lands a day earlier, a lead of minus one a day later, so the two offsets
    // differ when the clocks change in between.
    const TimeSpan dayBefore = offsetIfAhead(TimeSpan::FromDays(1));
    const TimeSpan dayAfter = offsetIfAhead(TimeSpan::FromDays(-1));
    const TimeSpan standard = std::min(dayBefore, dayAfter);
    const TimeSpan summer = std::max(dayBefore, dayAfter);
    // The hour that a clock change skips or repeats is read as standard time.
    const bool isSummer = offsetIfAhead(standard) == summer && offsetIfAhead(summer) == summer;
    return Shifted(isSummer ? -summer : -standard, DateTimeKind::Utc);
}

DateTime DateTime::Shifted(TimeSpan offset, DateTimeKind kind) const {
    // Clamped first, as the constructor would throw: tick 0 with an offset of -5 hours stays at 0.
    return DateTime(std::clamp<std::int64_t>(_ticks + offset.Ticks(), 0, MaxTicks), kind);
}

} // namespace Quill::Engine
