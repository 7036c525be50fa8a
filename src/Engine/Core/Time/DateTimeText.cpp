/*
 * Writes and reads dates and time spans by letter patterns. `ReadTimePattern` cuts a pattern into
 * tokens, which `WriteTimeFields` turns into text and `TimeTextReader` matches against text, with
 * `TimeFields` carrying the numbers in both directions. A reader consumes its text from the front
 * and serves for one attempt. The JSON form is one fixed pattern, while `TryParse` goes through a
 * list of patterns until one fits the whole text.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/DateTime.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace Quill::Engine {
namespace {

// A second has 10,000,000 ticks, so seven digits of fraction are exactly a tick count.
constexpr int SecondFractionDigits = 7;
constexpr std::string_view ContentTimePattern = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";

/// One element of a pattern: a run of one field letter, or a character that stands for itself.
struct TimeToken {
    char symbol = 0;
    /// 0 for a plain character.
    int length = 0;

    // The length test keeps an escaped letter, stored with length 0, from being taken for a field.
    bool IsField(char letter) const { return length > 0 && symbol == letter; }
    bool IsFraction() const { return IsField('f') || IsField('F'); }
};

/// The numbers that the letters of a pattern stand for.
struct TimeFields {
    // Date parts start at 1 because 0 would fail `DateTime::IsValid`: "07:30" read by "HH:mm"
    // gives that time on the first day of year 1.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fractionTicks = 0;

    // The pointers stand in the order of the letters in "yMdHhms", and `H` and `h` share the hour.
    // For another letter `find` gives `npos`, which fails the bounds test and yields null.
    int* Find(char letter) {
        const std::array<int*, 7> fields{&year, &month, &day, &hour, &hour, &minute, &second};
        const std::size_t index = std::string_view("yMdHhms").find(letter);
        return index < fields.size() ? fields[index] : nullptr;
    }
};

std::vector<TimeToken> ReadTimePattern(std::string_view pattern) {
    constexpr std::string_view fieldLetters = "yMdHhmsfFKZ";
    std::vector<TimeToken> tokens;
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        const char symbol = pattern[index];
        // An escaped character never joins a run: `\dd` gives a plain d, then a day field of
        // length 1. A backslash that ends the pattern has nothing to escape and stands for itself.
        if (symbol == '\\' && index + 1 < pattern.size()) {
            tokens.push_back({pattern[++index]});
        } else if (fieldLetters.find(symbol) == std::string_view::npos) {
            tokens.push_back({symbol});
        } else if (!tokens.empty() && tokens.back().IsField(symbol)) {
            ++tokens.back().length;
        } else {
            tokens.push_back({symbol, 1});
        }
    }
    return tokens;
}

void AppendSecondFraction(std::string& text, int ticks, const TimeToken& token) {
    // Padding on the left keeps the place value: 45 ticks are "0000045", so three digits of them
    // are "000", cut and not rounded.
    std::string digits = PadLeft(std::to_string(ticks), SecondFractionDigits, '0').substr(0, token.length);
    if (token.symbol == 'F') {
        // When all digits are zeros, `find_last_not_of` returns `npos`, and adding 1 wraps to 0,
        // so the whole string is erased.
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    if (digits.empty() && text.ends_with('.')) {
        text.pop_back();
    }
    text += digits;
}

std::string ZoneTextOf(const DateTime& time) {
    if (time.Kind() != DateTimeKind::Local) {
        return time.Kind() == DateTimeKind::Utc ? "Z" : "";
    }
    // Subtraction ignores the kinds, so the difference of the two readings is the zone's offset.
    // The pattern "hh:mm" writes no sign, hence the one put in front.
    const TimeSpan offset = time - time.ToUniversalTime();
    return (offset < TimeSpan() ? "-" : "+") + offset.ToString("hh:mm");
}

/// `time` is null for a time span, whose hours are never cut to twelve and which has no zone.
std::string WriteTimeFields(TimeFields fields, std::string_view pattern, const DateTime* time) {
    std::string text;
    for (const TimeToken& token : ReadTimePattern(pattern)) {
        if (token.IsFraction()) {
            AppendSecondFraction(text, fields.fractionTicks, token);
        } else if (token.IsField('K') && time) {
            text += ZoneTextOf(*time);
        } else if (const int* field = fields.Find(token.symbol); field && token.length > 0) {
            // Maps 0 to 12, 12 to 12 and 13 to 1. A time span keeps its hour as it is.
            const int value = token.symbol == 'h' && time ? (*field + 11) % 12 + 1 : *field;
            text += PadLeft(std::to_string(value), token.length, '0');
        } else {
            // Besides plain characters, a `Z` field ends here, as does a `K` when `time` is null.
            // A run of either writes one character.
            text += token.symbol;
        }
    }
    return text;
}

/// Matches one text against one pattern.
class TimeTextReader {
public:
    explicit TimeTextReader(std::string_view text) : _rest(text) {}

    std::optional<DateTime> Read(const std::vector<TimeToken>& tokens) {
        for (std::size_t index = 0; index < tokens.size(); ++index) {
            const bool opensOptionalFraction =
                tokens[index].symbol == '.' && index + 1 < tokens.size() && tokens[index + 1].IsField('F');
            // If the text has no ".", both the dot and the `F` token after it are passed over: one
            // by this increment, one by the loop's. So "07:08:09" fits "HH:mm:ss.FFF".
            if (opensOptionalFraction && !_rest.starts_with('.')) {
                ++index;
            } else if (!ReadToken(tokens[index])) {
                return std::nullopt;
            }
        }
        // Text left over after the last token is a mismatch.
        return _rest.empty() ? Result() : std::nullopt;
    }

private:
    bool Skip(char character) {
        if (!_rest.starts_with(character)) {
            return false;
        }
        _rest.remove_prefix(1);
        return true;
    }

    std::string_view TakeDigits(int most) {
        const std::string_view window = _rest.substr(0, most);
        const std::string_view digits = window.substr(0, window.find_first_not_of("0123456789"));
        _rest.remove_prefix(digits.size());
        return digits;
    }

    // Takes at least `length` digits and at most two, or `length` if that is more: `M` reads "3"
    // and "12", `MM` needs two digits, `yyyy` exactly four.
    bool ReadNumber(int length, int& value) {
        const std::string_view digits = TakeDigits(std::max(length, 2));
        return std::ssize(digits) >= length && TryParse(digits, value);
    }

    bool ReadFraction(const TimeToken& token) {
        const std::string_view digits = TakeDigits(std::min(token.length, SecondFractionDigits));
        // Padding on the right gives the digits their weight: "5" becomes 5,000,000 ticks, half a
        // second. No digits at all give 0, which `F` accepts.
        _fields.fractionTicks = ParseInt(PadRight(digits, SecondFractionDigits, '0'));
        return token.symbol == 'F' || std::ssize(digits) == token.length;
    }

    bool ReadUtcMark() {
        // A set `_offset`, even a zero one, is what makes `Result` mark the time as UTC.
        _offset = TimeSpan();
        return Skip('Z');
    }

    bool ReadOptionalZone() {
        if (_rest.starts_with('Z')) {
            return ReadUtcMark();
        }
        const bool isBehind = Skip('-');
        if (!isBehind && !Skip('+')) {
            // Without a zone nothing is consumed and `_offset` stays empty, so the time comes out
            // unmarked.
            return true;
        }
        int hours = 0;
        int minutes = 0;
        const bool isRead = ReadNumber(2, hours) && Skip(':') && ReadNumber(2, minutes);
        // The sign covers hours and minutes together: "-05:30" is -330 minutes.
        _offset = TimeSpan::FromMinutes((isBehind ? -1 : 1) * (hours * 60 + minutes));
        return isRead && hours <= 14 && minutes < 60;
    }

    bool ReadToken(const TimeToken& token) {
        if (token.length == 0) {
            return Skip(token.symbol);
        }
        if (token.IsFraction()) {
            return ReadFraction(token);
        }
        if (int* field = _fields.Find(token.symbol)) {
            return ReadNumber(token.length, *field);
        }
        // Fractions and numbers are dealt with above, so the letter left is `Z` or `K`.
        return token.symbol == 'Z' ? ReadUtcMark() : ReadOptionalZone();
    }

    std::optional<DateTime> Result() const {
        const auto& [year, month, day, hour, minute, second, fractionTicks] = _fields;
        // Checked first because the constructor below throws, whereas a mismatch must come back as
        // an empty result.
        if (!DateTime::IsValid(year, month, day, hour, minute, second)) {
            return std::nullopt;
        }
        // UTC is the reading minus its offset: 01:00+02:00 becomes 23:00 of the day before. The
        // sum stays in plain ticks so that leaving the range can be tested rather than thrown.
        const std::int64_t ticks = DateTime(year, month, day, hour, minute, second).Ticks() + fractionTicks -
                                   _offset.value_or(TimeSpan()).Ticks();
        if (ticks < 0 || ticks > DateTime::MaxTicks) {
            return std::nullopt;
        }
        return DateTime(ticks, _offset ? DateTimeKind::Utc : DateTimeKind::Unmarked);
    }

    std::string_view _rest;
    TimeFields _fields;
    std::optional<TimeSpan> _offset;
};

} // namespace

std::string TimeSpan::ToString(std::string_view pattern) const {
    // Absolute values are taken part by part, since the lowest 64-bit tick count has no positive
    // counterpart. A caller's own pattern therefore shows no sign.
    const TimeFields fields{.day = std::abs(Days()),
                            .hour = std::abs(Hours()),
                            .minute = std::abs(Minutes()),
                            .second = std::abs(Seconds()),
                            .fractionTicks = static_cast<int>(std::abs(_ticks % TicksPerSecond))};
    if (!pattern.empty()) {
        return WriteTimeFields(fields, pattern, nullptr);
    }
    // Minus 90 seconds gives "-00:01:30", and 36 hours give "1.12:00:00".
    std::string usual = _ticks < 0 ? "-" : "";
    usual += fields.day > 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    usual += fields.fractionTicks > 0 ? ".fffffff" : "";
    return WriteTimeFields(fields, usual, nullptr);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const int fractionTicks = static_cast<int>(_ticks % TimeSpan::TicksPerSecond);
    return WriteTimeFields({Year(), Month(), Day(), Hour(), Minute(), Second(), fractionTicks},
                           pattern.empty() ? "MM/dd/yyyy HH:mm:ss" : pattern, this);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view pattern, DateTime& time) {
    const std::optional<DateTime> result = TimeTextReader(text).Read(ReadTimePattern(pattern));
    time = result.value_or(MinValue());
    return result.has_value();
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateTime time;
    if (!TryParseExact(text, pattern, time)) {
        throw FormatError("\"" + std::string(text) + "\" is not a time of the form " + std::string(pattern) + ".");
    }
    return time;
}

bool DateTime::TryParse(std::string_view text, DateTime& time) {
    const std::string trimmed = Trim(text);
    // Single letters also read two digits, so "yyyy-M-d" covers "2024-03-05". The empty clock
    // pattern admits a date alone, at midnight.
    for (const char* date : {"yyyy-M-d", "yyyy/M/d", "M/d/yyyy"}) {
        for (const char* clock : {"TH:m:s.FFFFFFFK", " H:m:s.FFFFFFFK", "TH:mK", " H:mK", ""}) {
            if (TryParseExact(trimmed, std::string(date) + clock, time)) {
                // Only a text with a zone comes back as UTC; one without stays unmarked and
                // unconverted.
                time = time.Kind() == DateTimeKind::Utc ? time.ToLocalTime() : time;
                return true;
            }
        }
    }
    return false;
}

DateTime DateTime::FromJson(const Json& json) {
    return ParseExact(json.AsString(), ContentTimePattern);
}

Json DateTime::ToJson() const {
    // All seven fraction digits can be written, so no tick is lost on the way to text.
    return ToString(ContentTimePattern);
}

} // namespace Quill::Engine
