/*
 * Converts times to and from text: writing uses one fixed format for each kind of time, while
 * reading accepts a list of them.
 */
#include "Trellis/Utilities/DateTimeExtensions.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::Trellis {

// The order settles ambiguous text: "03/04/2024 10:00:00" fits the month-first format before the
// day-first one, so it is 4 March.
bool DateTimeHelper::TryParseExact(std::string_view text, DateTime& time) {
    return Any(DateTimeConstants::DATETIME_FORMATS,
               [&](std::string_view format) { return DateTime::TryParseExact(text, format, time); });
}

std::string DateTimeExtensions::ToStringInvariantUTC(DateTime time) {
    return time.ToString(DateTimeConstants::DATETIME_FORMAT_DEFAULT_UTC);
}

std::string DateTimeExtensions::ToStringInvariantLocal(DateTime time) {
    return time.ToString(DateTimeConstants::DATETIME_FORMAT_DEFAULT_LOCAL);
}

DateTime DateTimeExtensions::ToDateTimeInvariantUTC(std::string_view text) {
    DateTime time;
    // The result can be ignored, since failure leaves the zero time in `time`.
    DateTimeHelper::TryParseExact(text, time);
    return time;
}

} // namespace Quill::Trellis
