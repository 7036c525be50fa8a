/*
 * Builds time spans from counts of units and does their arithmetic, with a range check before a
 * result is stored. The factories and scaling share `SpanOfUnits`, which works in doubles, while
 * sums and differences stay in whole ticks.
 */
#include "Engine/Core/Time/TimeSpan.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Json.h"

#include <cmath>

namespace Quill::Engine {
namespace {

[[noreturn]] void ThrowSpanTooLong() {
    throw OutOfRangeError("The time span is too long.");
}

TimeSpan SpanOfUnits(double count, std::int64_t ticksPerUnit) {
    constexpr double limit = 0x1p63;
    const double ticks = count * static_cast<double>(ticksPerUnit);
    // 2^63 is the first double above the 64-bit range, and `llround` has no defined result there.
    // NaN needs its own test because it compares false with any limit.
    if (std::isnan(ticks) || std::fabs(ticks) >= limit) {
        ThrowSpanTooLong();
    }
    return TimeSpan(std::llround(ticks));
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return SpanOfUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOfUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOfUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOfUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return SpanOfUnits(days, TicksPerDay);
}

TimeSpan TimeSpan::FromJson(const Json& json) {
    return FromSeconds(json.AsDouble());
}

Json TimeSpan::ToJson() const {
    return TotalSeconds();
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // Signed overflow is undefined in C++, so the builtin reports it instead. `DateTime` addition
    // relies on this check too.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
        ThrowSpanTooLong();
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    // Negation comes here as 0 minus the span, so the lowest tick count throws.
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) {
        ThrowSpanTooLong();
    }
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator*(double factor) const {
    // The span itself serves as the unit: 90 seconds times 1.5 are 900,000,000 * 1.5 ticks, or 135
    // seconds.
    return SpanOfUnits(factor, _ticks);
}

} // namespace Quill::Engine
