#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "Trellis/Fwd.h"

#include <array>
#include <string>
#include <string_view>

/// The text form of the times in saved records.
namespace Quill::Trellis {

namespace DateTimeConstants {

inline constexpr std::string_view DATETIME_FORMAT_DEFAULT_UTC = "yyyy-MM-ddTHH:mm:ss.FFFFFFZ";
inline constexpr std::string_view DATETIME_FORMAT_DEFAULT_LOCAL = "yyyy-MM-dd HH:mm:ss.FFFFFF";

/// What is accepted when reading, in the order it is tried.
inline constexpr std::array<std::string_view, 14> DATETIME_FORMATS = {
    DATETIME_FORMAT_DEFAULT_UTC, "yyyy-MM-ddTHH:mm:ss.FFFFZ", "yyyy-MM-ddTHH:mm:ss.FFFZ",    "yyyy-MM-ddTHH:mm:ss.FFZ",
    "yyyy-MM-ddTHH:mm:ssZ",      "yyyy-MM-dd HH:mm:ssZ",      DATETIME_FORMAT_DEFAULT_LOCAL, "yyyy-MM-dd HH:mm:ss.FFFF",
    "yyyy-MM-dd HH:mm:ss.FFF",   "yyyy-MM-dd HH:mm:ss.FF",    "yyyy-MM-dd HH:mm:ss",         "MM/dd/yyyy HH:mm:ss",
    "dd/MM/yyyy HH:mm:ss",       R"(yyyy-MM-dd\THH:mm:ss\Z)",
};

} // namespace DateTimeConstants

namespace DateTimeHelper {

/// A text that ends in Z gives a UTC time, any other an unmarked one. Failure stores the zero time.
bool TryParseExact(std::string_view text, DateTime& time);

} // namespace DateTimeHelper

namespace DateTimeExtensions {

/// Appends the Z without converting, so give it a UTC time.
std::string ToStringInvariantUTC(DateTime time);
std::string ToStringInvariantLocal(DateTime time);

/// The zero time for a text that cannot be read.
DateTime ToDateTimeInvariantUTC(std::string_view text);

} // namespace DateTimeExtensions

} // namespace Quill::Trellis
