/*
 * Scalar and vector arithmetic with settled answers for awkward input such as NaN, overflow,
 * crossed bounds and zero length. Public overloads for different types lean on shared templates in
 * the unnamed namespace, so one rule serves them together. Conversions to integers round in
 * floating point first and saturate last, and the clamped interpolations limit the fraction before
 * handing over to the unclamped ones. Nothing here keeps state, so the order of calls does not
 * matter.
 */
#include "Engine/Core/Numeric.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quill::Engine {
namespace {

// An absolute distance, shared by normalizing and `NearlyEqual`; it does not scale with the size
// of the vectors.
constexpr float NegligibleLength = 1e-5f;

template <class Integer>
Integer SaturatingCast(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // The 64-bit maximum becomes 2^63 as a double, one more than the type holds. With `>` in place
    // of `>=`, 2^63 itself would reach the cast and overflow.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

template <class Number>
Number HoldWithin(Number value, Number min, Number max) {
    // With crossed bounds 0 and -1, a value of -3 gives 0 and a value of 5 gives -1. NaN fails
    // both tests and comes back unchanged.
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

template <class Number>
Number HoldWithinOrderedBounds(Number value, Number min, Number max) {
    if (max < min) {
        throw ArgumentError("The lower bound of a clamp is above its upper bound.");
    }
    return HoldWithin(value, min, max);
}

template <class Vector>
Vector UnitVectorOrZero(Vector vector) {
    const float length = Length(vector);
    // A NaN length fails this test as well, so it gives the zero vector.
    return length > NegligibleLength ? vector / length : Vector(0.0f);
}

} // namespace

int TruncateToInt(double value) {
    return SaturatingCast<int>(value);
}

std::int64_t TruncateToInt64(double value) {
    return SaturatingCast<std::int64_t>(value);
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(Round(value));
}

float Round(float value) {
    // Follows the thread's rounding mode: 2.5 goes to 2 and 3.5 to 4 while that is the default, to
    // nearest.
    return std::nearbyint(value);
}

double Round(double value) {
    return std::nearbyint(value);
}

double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // 0.125 to two decimals becomes 12.5, then 12, then 0.12. Negative `decimals` round to tens or
    // hundreds.
    return Round(value * scale) / scale;
}

int Clamp(int value, int min, int max) {
    return HoldWithinOrderedBounds(value, min, max);
}

std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
    return HoldWithinOrderedBounds(value, min, max);
}

float Clamp(float value, float min, float max) {
    return HoldWithin(value, min, max);
}

double Clamp(double value, double min, double max) {
    return HoldWithin(value, min, max);
}

int ClampLowerFirst(int value, int min, int max) {
    return HoldWithin(value, min, max);
}

float ClampChecked(float value, float min, float max) {
    return HoldWithinOrderedBounds(value, min, max);
}

float Clamp01(float value) {
    return HoldWithin(value, 0.0f, 1.0f);
}

bool Approximately(float left, float right) {
    const float relative = 1e-6f * std::max(std::fabs(left), std::fabs(right));
    // The tiny floor matters around zero: 0 and 0 have a relative margin of 0, and the strict `<`
    // would call them different.
    return std::fabs(right - left) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 7.5 gives -2.5
    // / -10 = 0.25.
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    // Returning the target itself avoids overshoot and rounding residue. A negative `maxStep`
    // fails this test and moves away from the target.
    if (std::fabs(target - current) <= maxStep) {
        return target;
    }
    return current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    if (length <= 0) {
        return 0;
    }
    // For -1 and length 3, the floor is -1 and the result 2. The clamp absorbs rounding, and
    // `length` itself can come out: a tiny negative value plus 3 rounds to 3.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // For 4 and length 3, `Repeat` over 6 gives 4, which is 1 past the peak, so the result is 2.
    return length - std::fabs(Repeat(value, 2 * length) - length);
}

float Lerp(float from, float to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

Vec2 Lerp(Vec2 from, Vec2 to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

Vec3 Lerp(Vec3 from, Vec3 to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

Color Lerp(Color from, Color to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

float LerpUnclamped(float from, float to, float fraction) {
    // At fraction 1 rounding can miss `to` slightly when the ends differ greatly in size.
    return from + (to - from) * fraction;
}

Vec2 LerpUnclamped(Vec2 from, Vec2 to, float fraction) {
    return from + (to - from) * fraction;
}

Vec3 LerpUnclamped(Vec3 from, Vec3 to, float fraction) {
    return from + (to - from) * fraction;
}

Color LerpUnclamped(Color from, Color to, float fraction) {
    return {LerpUnclamped(from.r, to.r, fraction), LerpUnclamped(from.g, to.g, fraction),
            LerpUnclamped(from.b, to.b, fraction), LerpUnclamped(from.a, to.a, fraction)};
}

float SquaredLength(Vec2 vector) {
    return vector.x * vector.x + vector.y * vector.y;
}

float SquaredLength(Vec3 vector) {
    return vector.x * vector.x + vector.y * vector.y + vector.z * vector.z;
}

float Length(Vec2 vector) {
    return std::sqrt(SquaredLength(vector));
}

float Length(Vec3 vector) {
    return std::sqrt(SquaredLength(vector));
}

float Distance(Vec2 from, Vec2 to) {
    return Length(to - from);
}

float Distance(Vec3 from, Vec3 to) {
    return Length(to - from);
}

Vec2 Normalized(Vec2 vector) {
    return UnitVectorOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitVectorOrZero(vector);
}

bool NearlyEqual(Vec2 left, Vec2 right) {
    // Comparing squares spares the square root; the bound must therefore be squared too.
    return SquaredLength(right - left) < NegligibleLength * NegligibleLength;
}

bool NearlyEqual(Vec3 left, Vec3 right) {
    return SquaredLength(right - left) < NegligibleLength * NegligibleLength;
}

} // namespace Quill::Engine
