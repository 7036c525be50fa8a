#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "FW2/Fwd.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Quill::FW2::Legacy {

/// The previous version's week arithmetic. Both keep the kind of the time they are given.
struct DateTimeExtensions {
    /// The start of the day on or before `dt` that falls on `startOfWeek`.
    static Engine::DateTime StartOfWeek(Engine::DateTime dt, Engine::DayOfWeek startOfWeek);
    /// The start of the day on or after `dt` that falls on `dayOfWeek`.
    static Engine::DateTime NextDayOfTheWeek(Engine::DateTime dt, Engine::DayOfWeek dayOfWeek);
};

/// Date text in the invariant culture, never converted between zones.
struct DateTimeHelper {
    static std::string ToStringInvariant(Engine::DateTime dateTime, std::string_view format);
    /// Throws `FormatError` when the text does not fit.
    static Engine::DateTime ParseExact(std::string_view dateString, std::string_view format);
    static bool TryParseExact(std::string_view dateString, std::string_view format, Engine::DateTime& time);
    /// The first format that fits, in the given order.
    static bool TryParseExact(std::string_view dateString, std::initializer_list<std::string_view> formats,
                              Engine::DateTime& time);
    /// The usual forms, year first or month first; a final Z reads as UTC and gives local time.
    static bool TryParse(std::string_view dateString, Engine::DateTime& time);
};

/// The stored date texts of the legacy records: UTC times written with `SAVEFILE_DATETIME_FORMAT`, read and written
/// through properties that speak local time.
struct DateText {
    /// The exact parse, as local time. Throws `FormatError` for an absent or unreadable text.
    static Engine::DateTime Read(const std::optional<std::string>& text);
    /// Converts `local` to UTC, and writes the text only when that moment differs from the stored one, which must
    /// therefore be readable (`FormatError` otherwise).
    static void Write(std::optional<std::string>& text, Engine::DateTime local);
    /// Formats the clock reading as it is, with no conversion.
    static void WriteDirectly(std::optional<std::string>& text, Engine::DateTime time);
    /// Whether the general parse reads it: the test before a record repairs a date.
    static bool IsReadable(const std::optional<std::string>& text);

    /// 04:00 of `local`'s day, or of the day before when `local` is earlier.
    static Engine::DateTime DailyBoundary(Engine::DateTime local);
    /// 04:00 of the Monday that starts `local`'s week, or of the Monday before when `local` is earlier.
    static Engine::DateTime WeeklyBoundary(Engine::DateTime local);
    /// Starts a daily date, or repairs one, as a period that is already over: today's 04:00 written directly, then
    /// the daily boundary of 25 hours ago written through the property.
    static void StartFreshDailyDate(std::optional<std::string>& text);
    /// 04:00 local time of today, and of the day before.
    static Engine::DateTime TodayAtFour();
    static Engine::DateTime YesterdayAtFour();
};

} // namespace Quill::FW2::Legacy
