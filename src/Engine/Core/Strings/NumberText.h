#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers to text and back, the same on every machine whatever its locale.
///
/// A format is empty, a letter with an optional count, or a picture:
///   G9   at most 9 significant digits (without a count: 7 for a float, 15 for a double)
///   F2   2 decimals            N0   no decimals, thousands grouped by commas
///   D2   at least 2 digits     X2   at least 2 hexadecimal digits (x2 for lower case)
///   00, 0.000, #,0.##, 0%      0 is a digit, # a digit unless it is a needless zero, % multiplies by 100
/// Shown halves round away from zero. A format that does not suit the number throws `FormatError`.
namespace Quill::Engine {

std::string FormatNumber(std::int64_t value, std::string_view format);
std::string FormatNumber(std::uint64_t value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);

/// Each reads the whole text, apart from white space around it, and stores zero when it fails or overflows.
bool TryParse(std::string_view text, int& value);
bool TryParse(std::string_view text, std::uint32_t& value);
bool TryParse(std::string_view text, std::int64_t& value);
bool TryParse(std::string_view text, std::uint64_t& value);
bool TryParse(std::string_view text, float& value);
bool TryParse(std::string_view text, double& value);
/// Accepts "true" and "false" in any case.
bool TryParse(std::string_view text, bool& value);

/// Throws `FormatError` where `TryParse` would fail.
int ParseInt(std::string_view text);

} // namespace Quill::Engine
