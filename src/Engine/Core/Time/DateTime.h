#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quill::Engine {

enum class DateTimeKind { Unmarked, Utc, Local };
QUILL_ENUM(DateTimeKind, Unmarked, Utc, Local);

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
QUILL_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A date and time of day in the years 1 to 9999, in ticks of 100 ns since the first of January of the year 1.
///
/// Comparing and subtracting look at the ticks alone, never at the kind. Arithmetic keeps the kind, and throws
/// `OutOfRangeError` when it leaves the range. The default value, `MinValue()`, stands for "never".
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unmarked);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unmarked);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }
    /// Both read the `WallClock`.
    static DateTime UtcNow();
    static DateTime Now();
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Engine::DayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// The start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// The same clock reading under another mark.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
    /// An unmarked time counts as UTC. A result beyond the range stops at its end.
    DateTime ToLocalTime() const;
    /// An unmarked time counts as local. A result beyond the range stops at its end.
    DateTime ToUniversalTime() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Writes the clock fields as they are, with no change of zone. Without a pattern: "MM/dd/yyyy HH:mm:ss".
    ///   yyyy, M, d, H, h (1 to 12), m, s   a field; a doubled letter pads it to two digits
    ///   f, F   one digit of the truncated fraction each; F drops trailing zeros, and the "." too when none remains
    ///   K      "Z" for UTC, "+hh:mm" for a local time, nothing for an unmarked one
    /// Anything else, and any character after a backslash, stands for itself.
    std::string ToString(std::string_view pattern = {}) const;

    /// The whole text must fit the pattern. An unescaped Z, or a zone read by K, gives a UTC time; otherwise the time
    /// is unmarked. Failure stores `MinValue()`.
    static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& time);
    /// Throws `FormatError` where `TryParseExact` would fail.
    static DateTime ParseExact(std::string_view text, std::string_view pattern);
    /// Reads the usual forms, year first or month first. A text that names a zone gives that moment in local time.
    static bool TryParse(std::string_view text, DateTime& time);

    /// In content it is text such as "2024-03-05T07:08:09Z". A local time is read back as the same moment in UTC.
    static DateTime FromJson(const Json& json);
    Json ToJson() const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(_ticks) + span).Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    /// Moves by a zone's offset, stopping at the ends of the range.
    DateTime Shifted(TimeSpan offset, DateTimeKind kind) const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unmarked;
};

} // namespace Quill::Engine
