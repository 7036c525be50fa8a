/*
 * Turns times into save-file text and back, and works out the daily and weekly 04:00 boundaries.
 * Stored text is read as UTC while callers get local time, so Read and Write convert between the
 * two. Write needs an old text that parses, which WriteDirectly can supply first.
 */
#include "FW2/Legacy/DateTimeHelper.h"

#include "Engine/Core/Errors.h"
#include "FW2/Legacy/Constants.h"

namespace Quill::FW2::Legacy {
namespace {

int DayNumber(Engine::DayOfWeek day) {
    return static_cast<int>(day);
}

Engine::DateTime AtFour(Engine::DateTime day) {
    return day.Date().AddHours(Constants::DAILIES_TIME_REFRESH_HOUR).AddMinutes(Constants::DAILIES_TIME_REFRESH_MINUTE);
}

} // namespace

Engine::DateTime DateTimeExtensions::StartOfWeek(Engine::DateTime dt, Engine::DayOfWeek startOfWeek) {
    // Adding 7 keeps the remainder from going negative: with Sunday as 0, a Sunday measured from
    // Monday gives (0 - 1 + 7) % 7 = 6 days back.
    const int difference = (DayNumber(dt.DayOfWeek()) - DayNumber(startOfWeek) + 7) % 7;
    return dt.AddDays(-difference).Date();
}

Engine::DateTime DateTimeExtensions::NextDayOfTheWeek(Engine::DateTime dt, Engine::DayOfWeek dayOfWeek) {
    // The same weekday gives 0 and so the day itself, not the one a week later. Wednesday to
    // Monday gives 1 - 3 + 7 = 5.
    int difference = DayNumber(dayOfWeek) - DayNumber(dt.DayOfWeek());
    if (difference < 0) {
        difference += 7;
    }
    return dt.AddDays(difference).Date();
}

std::string DateTimeHelper::ToStringInvariant(Engine::DateTime dateTime, std::string_view format) {
    return dateTime.ToString(format);
}

Engine::DateTime DateTimeHelper::ParseExact(std::string_view dateString, std::string_view format) {
    return Engine::DateTime::ParseExact(dateString, format);
}

bool DateTimeHelper::TryParseExact(std::string_view dateString, std::string_view format, Engine::DateTime& time) {
    return Engine::DateTime::TryParseExact(dateString, format, time);
}

bool DateTimeHelper::TryParseExact(std::string_view dateString, std::initializer_list<std::string_view> formats,
                                   Engine::DateTime& time) {
    for (const std::string_view format : formats) {
        if (TryParseExact(dateString, format, time)) {
            return true;
        }
    }
    return false;
}

bool DateTimeHelper::TryParse(std::string_view dateString, Engine::DateTime& time) {
    return Engine::DateTime::TryParse(dateString, time);
}

Engine::DateTime DateText::Read(const std::optional<std::string>& text) {
    if (!text) {
        throw Engine::FormatError("A stored date is absent.");
    }
    // The parsed text names no zone, so the time must be marked as UTC before it is converted to
    // local time.
    return DateTimeHelper::ParseExact(*text, Constants::SAVEFILE_DATETIME_FORMAT)
        .WithKind(Engine::DateTimeKind::Utc)
        .ToLocalTime();
}

void DateText::Write(std::optional<std::string>& text, Engine::DateTime local) {
    const Engine::DateTime utc = local.Kind() == Engine::DateTimeKind::Utc ? local : local.ToUniversalTime();
    if (!text) {
        throw Engine::FormatError("A stored date is absent.");
    }
    // The old text is parsed so that an equal time leaves the string untouched. A text that does
    // not fit the format makes this throw.
    const Engine::DateTime stored = DateTimeHelper::ParseExact(*text, Constants::SAVEFILE_DATETIME_FORMAT);
    if (stored.Ticks() != utc.Ticks()) {
        text = DateTimeHelper::ToStringInvariant(utc, Constants::SAVEFILE_DATETIME_FORMAT);
    }
}

void DateText::WriteDirectly(std::optional<std::string>& text, Engine::DateTime time) {
    text = DateTimeHelper::ToStringInvariant(time, Constants::SAVEFILE_DATETIME_FORMAT);
}

bool DateText::IsReadable(const std::optional<std::string>& text) {
    Engine::DateTime time;
    return text && DateTimeHelper::TryParse(*text, time);
}

// Before 04:00 the time still belongs to the day before: Tuesday 03:00 gives Monday 04:00, while
// Tuesday 04:00 exactly gives itself.
Engine::DateTime DateText::DailyBoundary(Engine::DateTime local) {
    const Engine::DateTime boundary = AtFour(local);
    return local < boundary ? boundary.AddDays(-1) : boundary;
}

Engine::DateTime DateText::WeeklyBoundary(Engine::DateTime local) {
    const Engine::DateTime monday = DateTimeExtensions::StartOfWeek(local, Engine::DayOfWeek::Monday);
    const Engine::DateTime boundary = AtFour(monday);
    // Monday 03:00 still counts to the week before, so its boundary moves back seven days.
    return local < boundary ? boundary.AddDays(-7) : boundary;
}

void DateText::StartFreshDailyDate(std::optional<std::string>& text) {
    // Fills the text so that Write has something to parse. Going back 25 hours then puts the
    // result before the latest boundary: Wednesday 10:00 gives Tuesday 04:00, and Wednesday 03:00
    // gives Monday 04:00.
    WriteDirectly(text, TodayAtFour());
    Write(text, DailyBoundary(Engine::DateTime::Now().AddHours(-25)));
}

Engine::DateTime DateText::TodayAtFour() {
    return AtFour(Engine::DateTime::Now());
}

Engine::DateTime DateText::YesterdayAtFour() {
    return AtFour(Engine::DateTime::Now().AddDays(-1));
}

} // namespace Quill::FW2::Legacy
