/*
 * Does the checked arithmetic of an amount held as a 64-bit count of millionths. Sums, products
 * and conversions from double throw when the count would not fit, so an amount never wraps around.
 * Results are built by `FromMillionths`, which takes the count as it is, whereas the public
 * constructor scales whole numbers.
 */
#include "Engine/Core/Decimal.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/NumberText.h"

#include <cmath>

namespace Quill::Engine {
namespace {

[[noreturn]] void ThrowDecimalOverflow() {
    throw OutOfRangeError("The amount is too large.");
}

} // namespace

Decimal Decimal::FromDouble(double value) {
    const double millionths = value * One;
    // NaN needs its own test because it fails every comparison. The limit is 2 to the power of 63,
    // the first count too large for the integer; infinities are caught by it too.
    if (std::isnan(millionths) || std::fabs(millionths) >= 0x1p63) {
        ThrowDecimalOverflow();
    }
    return FromMillionths(std::llround(millionths));
}

Decimal Decimal::FromJson(const Json& json) {
    return FromDouble(json.AsDouble());
}

// Goes through a double; the rounding in `FromDouble` brings 19.99 back as 19,990,000 millionths.
Json Decimal::ToJson() const {
    return AsDouble();
}

std::string Decimal::ToString(std::string_view format) const {
    return FormatNumber(AsDouble(), format.empty() ? "0.######" : format);
}

Decimal Decimal::operator+(Decimal other) const {
    std::int64_t sum = 0;
    // The builtin reports the overflow, where a plain signed addition would be undefined.
    if (__builtin_add_overflow(_millionths, other._millionths, &sum)) {
        ThrowDecimalOverflow();
    }
    return FromMillionths(sum);
}

// Divides the count itself: 10 divided by 3 is 10,000,000 / 3 = 3,333,333 millionths, or 3.333333.
Decimal Decimal::operator/(std::int64_t divisor) const {
    if (divisor == 0) {
        throw ArgumentError("An amount cannot be divided by zero.");
    }
    // The lowest amount divided by -1 is the one quotient that overflows.
    return divisor == -1 ? *this * -1 : FromMillionths(_millionths / divisor);
}

Decimal Decimal::FromMillionths(std::int64_t millionths) {
    Decimal result;
    result._millionths = millionths;
    return result;
}

// Serves both the scaling of whole numbers and multiplication by a factor, so both have the same
// overflow check.
std::int64_t Decimal::Product(std::int64_t left, std::int64_t right) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(left, right, &product)) {
        ThrowDecimalOverflow();
    }
    return product;
}

} // namespace Quill::Engine
