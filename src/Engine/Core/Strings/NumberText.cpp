/*
 * Turns numbers into text by format and reads them back. Reals, and integers in formats other than
 * plain, D and X, become `DecimalDigits`, on which rounding and layout work digit by digit.
 * `WriteDigits` then chooses between general, fixed and picture output, and the latter two meet in
 * `WriteFixed`. Reading goes through one template that demands the entire trimmed text, and
 * `ParseInt` adds an exception for callers that cannot go on without a number.
 */
#include "Engine/Core/Strings/NumberText.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace Quill::Engine {
namespace {

constexpr int FloatPrecision = 7;
constexpr int DoublePrecision = 15;
// The largest 64-bit value has 20 digits, so general output does not round integers by default.
constexpr int IntegerPrecision = 20;

/// A number in base ten: 0.`digits` times ten to the power of `point`. Zero has no digits.
struct DecimalDigits {
    // Cleared along with the digits when a number rounds to zero, so no "-0" is written.
    bool negative = false;
    std::string digits;
    // 123.45 is "12345" with point 3, and 0.001 is "1" with point -2.
    int point = 0;

    int Count() const { return static_cast<int>(digits.size()); }

    // Positions outside the digits read as zero on both sides, which lets the writers pad without
    // special cases.
    char DigitAt(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }

    void DropTrailingZeros() {
        // When no other digit is found, `npos` + 1 wraps to 0 and the whole string goes.
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) {
            *this = {};
        }
    }

    void KeepSignificant(int count) {
        if (count >= Count()) {
            return;
        }
        // Halves round away from zero here, unlike `Round`. The digit must be read before the cut.
        // At count 0 the first digit decides, so 0.6 becomes 1; a negative count reads '0' and
        // leaves zero.
        const bool roundsUp = DigitAt(count) >= '5';
        digits.resize(std::max(count, 0));
        if (roundsUp) {
            Increment();
        }
        DropTrailingZeros();
    }

    // 12.345 has point 2, so keeping two decimals means keeping four digits.
    void KeepDecimals(int count) { KeepSignificant(point + count); }

    void Increment() {
        // Trailing nines would turn into zeros, which are not stored, so they are dropped and the
        // digit before them goes up: "1299" becomes "13".
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            // Nothing but nines, or nothing at all, carries into a new place: 9.99 as "999" with
            // point 1 becomes "1" with point 2, which is 10.
            digits = "1";
            ++point;
            return;
        }
        ++digits.back();
    }
};

/// How the digits on either side of the decimal point are laid out.
struct FixedLayout {
    // With 1, a half reads "0.5"; with 0, it reads ".5".
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

/// A format such as "F2", with its letter in upper case.
struct LetterFormat {
    char letter = 'G';
    std::optional<int> count;
};

// An empty result means that the format is to be read as a picture such as "0.00". An empty format
// counts as G without a count.
std::optional<LetterFormat> ReadLetterFormat(std::string_view format) {
    if (format.empty()) {
        return LetterFormat{};
    }
    // Three characters at most limits the count to 99, which the buffer in `DigitsOfReal` relies
    // on.
    if (!IsAsciiLetter(format[0]) || format.size() > 3 || !std::all_of(format.begin() + 1, format.end(), IsDigit)) {
        return std::nullopt;
    }
    LetterFormat result{.letter = ToUpper(format)[0]};
    if (format.size() > 1) {
        result.count = ParseInt(format.substr(1));
    }
    return result;
}

DecimalDigits DigitsOfInteger(std::uint64_t magnitude, bool negative) {
    DecimalDigits number{.negative = negative, .digits = std::to_string(magnitude)};
    // Set before the zeros go, since it depends on the full length: 1200 becomes "12" with point
    // 4.
    number.point = number.Count();
    number.DropTrailingZeros();
    return number;
}

DecimalDigits DigitsOfReal(double value, int precision) {
    std::array<char, 128> buffer;
    // One digit stands before the point, hence `precision - 1` decimals. The 2.675f example gives
    // "2.675000e+00"; the exponent gets one added because `DecimalDigits` puts the point before
    // the first digit.
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), std::fabs(value), std::chars_format::scientific, precision - 1).ptr;
    const std::string_view text(buffer.data(), end);
    const std::size_t exponent = text.find('e');
    DecimalDigits number{.negative = value < 0,
                         .digits = Replace(text.substr(0, exponent), ".", ""),
                         .point = ParseInt(text.substr(exponent + 1)) + 1};
    number.DropTrailingZeros();
    return number;
}

std::string WriteFixed(DecimalDigits number, const FixedLayout& layout, std::string_view prefix = {}) {
    // Rounding comes before the sign is read: -0.001 with two decimals becomes zero and reads
    // "0.00".
    number.KeepDecimals(layout.maxDecimals);
    std::string text = number.negative ? "-" : "";
    text += prefix;
    // `left` counts the whole digits still to write. For 5 with `minWhole` 3, the indexes -2, -1
    // and 0 give "005".
    for (int left = std::max(number.point, layout.minWhole); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        // A comma follows when a multiple of three digits remains, as after 7 and 4 in
        // "1,234,567".
        if (layout.grouped && left > 1 && left % 3 == 1) {
            text += ',';
        }
    }
    // The difference is negative for a number like 1200, and `minDecimals` then wins.
    const int decimals = std::max(number.Count() - number.point, layout.minDecimals);
    if (decimals > 0) {
        text += '.';
    }
    for (int index = 0; index < decimals; ++index) {
        text += number.DigitAt(number.point + index);
    }
    return text;
}

std::string WriteGeneral(DecimalDigits number, int precision) {
    // Rounding can raise the exponent, so it must come first: 99.9 to two digits becomes 100,
    // whose exponent 2 is no longer below the precision, and reads "1E+02".
    number.KeepSignificant(precision);
    const int exponent = number.point - 1;
    // 0.0001 has exponent -4 and stays plain; 0.00001 reads "1E-05".
    if (exponent > -5 && exponent < precision) {
        return WriteFixed(number, {.maxDecimals = precision - number.point});
    }
    number.point = 1;
    return WriteFixed(number, {.maxDecimals = precision}) + (exponent < 0 ? "E-" : "E+") +
           PadLeft(std::to_string(std::abs(exponent)), 2, '0');
}

FixedLayout LayoutOfPicture(std::string_view picture) {
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
    // "#,##0.00#" gives at least one whole digit, two to three decimals, and grouping. Without a
    // '0' in the fraction, `npos` + 1 wraps to 0 decimals.
    return {.minWhole = static_cast<int>(std::count(whole.begin(), whole.end(), '0')),
            .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = ContainsText(whole, ",")};
}

std::string WritePicture(DecimalDigits number, std::string_view format) {
    const std::size_t first = format.find_first_of("0#.");
    const std::size_t last = format.find_last_of("0#");
    if (last == std::string_view::npos) {
        throw FormatError("\"" + std::string(format) + "\" is not a number format.");
    }
    // Moving the point multiplies by 100 without rounding: 0.125 under "0.0%" reads "12.5%". Zero
    // must keep point 0, or it would read as two zeros.
    if (ContainsText(format, "%") && number.Count() > 0) {
        number.point += 2;
    }
    const FixedLayout layout = LayoutOfPicture(format.substr(first, last + 1 - first));
    // The text before the picture goes after the sign, so -5 under "$0" reads "-$5".
    return WriteFixed(number, layout, format.substr(0, first)).append(format.substr(last + 1));
}

std::string WriteDigits(const DecimalDigits& number, std::string_view format, int precision) {
    const std::optional<LetterFormat> standard = ReadLetterFormat(format);
    if (!standard) {
        return WritePicture(number, format);
    }
    if (standard->letter == 'G') {
        // An absent count and a count of 0 both fall back on the type's precision.
        return WriteGeneral(number, standard->count > 0 ? *standard->count : precision);
    }
    if (standard->letter == 'F' || standard->letter == 'N') {
        const int decimals = standard->count.value_or(2);
        return WriteFixed(number,
                          {.minDecimals = decimals, .maxDecimals = decimals, .grouped = standard->letter == 'N'});
    }
    throw FormatError("The format \"" + std::string(format) + "\" does not suit this number.");
}

std::string WriteInteger(std::uint64_t magnitude, bool negative, std::string_view format) {
    const std::optional<LetterFormat> standard = ReadLetterFormat(format);
    const std::string sign = negative ? "-" : "";
    if (format.empty() || (standard && standard->letter == 'D')) {
        // Padding leaves the sign out: -42 under "D5" reads "-00042". `standard` is set for an
        // empty format too.
        return sign + PadLeft(std::to_string(magnitude), standard->count.value_or(0), '0');
    }
    if (standard && standard->letter == 'X') {
        // Sixteen hex digits hold 64 bits. Negative numbers are written as sign and magnitude, so
        // -255 under "X" reads "-FF".
        std::array<char, 16> buffer;
        char* end = std::to_chars(buffer.begin(), buffer.end(), magnitude, 16).ptr;
        const std::string digits = PadLeft(std::string_view(buffer.data(), end), standard->count.value_or(0), '0');
        return sign + (format[0] == 'X' ? ToUpper(digits) : digits);
    }
    return WriteDigits(DigitsOfInteger(magnitude, negative), format, IntegerPrecision);
}

std::string WriteReal(double value, std::string_view format, int precision) {
    // NaN and infinity leave early because `DigitsOfReal` needs an exponent to split at, and their
    // text has none.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Cutting to the type's precision first hides binary noise, so that 2.675f with two decimals reads 2.68.
    const std::optional<LetterFormat> standard = ReadLetterFormat(format);
    if (standard && standard->letter == 'G') {
        // G may ask for more digits than the default, as "G9" does for a float; other formats stay
        // at the type's precision.
        precision = std::max(precision, standard->count.value_or(0));
    }
    return WriteDigits(DigitsOfReal(value, precision), format, precision);
}

template <class Number>
bool ReadWholeNumberText(std::string_view text, Number& value) {
    const std::string trimmed = Trim(text);
    const char* first = trimmed.data();
    const char* end = first + trimmed.size();
    // `std::from_chars` rejects a leading plus, so it is skipped here. "+-5" keeps its plus and
    // therefore fails.
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) {
        ++first;
    }
    const std::from_chars_result result = std::from_chars(first, end, value);
    // Stopping early counts as failure, so "12abc" and, for an int, "1.5" are refused, as is a
    // number out of range. The value may have been set by then, so it goes back to 0.
    if (result.ec != std::errc() || result.ptr != end) {
        value = 0;
        return false;
    }
    return true;
}

} // namespace

std::string FormatNumber(std::int64_t value, std::string_view format) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Negating as unsigned gives the right magnitude even for the smallest value, whose negation
    // does not fit in 64 signed bits.
    return WriteInteger(value < 0 ? 0 - bits : bits, value < 0, format);
}

std::string FormatNumber(std::uint64_t value, std::string_view format) {
    return WriteInteger(value, false, format);
}

std::string FormatNumber(float value, std::string_view format) {
    return WriteReal(value, format, FloatPrecision);
}

std::string FormatNumber(double value, std::string_view format) {
    return WriteReal(value, format, DoublePrecision);
}

bool TryParse(std::string_view text, int& value) {
    return ReadWholeNumberText(text, value);
}

bool TryParse(std::string_view text, std::uint32_t& value) {
    return ReadWholeNumberText(text, value);
}

bool TryParse(std::string_view text, std::int64_t& value) {
    return ReadWholeNumberText(text, value);
}

bool TryParse(std::string_view text, std::uint64_t& value) {
    return ReadWholeNumberText(text, value);
}

bool TryParse(std::string_view text, float& value) {
    return ReadWholeNumberText(text, value);
}

bool TryParse(std::string_view text, double& value) {
    return ReadWholeNumberText(text, value);
}

bool TryParse(std::string_view text, bool& value) {
    const std::string word = ToLower(Trim(text));
    value = word == "true";
    // `value` is false both for "false" and for unreadable text; the returned answer tells them
    // apart.
    return value || word == "false";
}

int ParseInt(std::string_view text) {
    int value = 0;
    if (!TryParse(text, value)) {
        throw FormatError("\"" + std::string(text) + "\" is not a whole number.");
    }
    return value;
}

} // namespace Quill::Engine
