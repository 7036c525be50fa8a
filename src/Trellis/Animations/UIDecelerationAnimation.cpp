/*
 * Computes the path of a fling whose velocity decays exponentially, in closed form rather than
 * step by step. `Coefficient` turns the rate per millisecond into a negative decay constant per
 * second, and the destination, the durations and the positions all build on it. The member
 * templates are defined here, so the instantiations at the end are what other sources link
 * against.
 */
#include "Trellis/Animations/UIDecelerationAnimation.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Trellis/Utilities/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace Quill::Trellis {

namespace {

constexpr float MillisecondsPerSecond = 1000.0f;

// A fling can run either way, so the ends are sorted first. The limits themselves are rejected:
// from 0 to 100 with a threshold of 1, 100.5 passes but 101 does not.
bool LiesOnTheWay(float value, float start, float end, float threshold) {
    const auto [low, high] = std::minmax(start, end);
    if (value <= low - threshold || value >= high + threshold) {
        Log::Info(
            Format("value {0} is outside min: {1} - {2} and max: {3} + {4}", value, low, threshold, high, threshold));
        return false;
    }
    return true;
}

bool LiesOnTheWay(Vec2 value, Vec2 start, Vec2 end, float threshold) {
    return Vector2Extensions::Distance(value, Segment{start, end}) < threshold;
}

} // namespace

// A rate of 0.998 gives -0.002 * 1000 / 0.998, about -2.004.
template <class T>
float UIDecelerationAnimation<T>::Coefficient() const {
    // Near 1 the logarithm is replaced by a quotient that agrees with `ProjectDistance`.
    if (decelerationRate > 0.9f) {
        return (decelerationRate - 1.0f) * MillisecondsPerSecond / decelerationRate;
    }
    return MillisecondsPerSecond * std::log(decelerationRate);
}

template <class T>
T UIDecelerationAnimation<T>::Destination() const {
    return initialValue - initialVelocity / Coefficient();
}

// Solves for the time at which the distance still to go has shrunk to `threshold`. Without
// velocity the quotient would divide by zero, so that case returns 0 first.
template <class T>
float UIDecelerationAnimation<T>::Duration() const {
    const float speed = glm::length(initialVelocity);
    return speed == 0.0f ? 0.0f : std::log(-(Coefficient() * threshold) / speed) / Coefficient();
}

template <class T>
T UIDecelerationAnimation<T>::ProjectDistance() const {
    return initialVelocity / MillisecondsPerSecond * decelerationRate / (1.0f - decelerationRate);
}

// The rate applies per millisecond, hence the conversion of the exponent from seconds.
template <class T>
T UIDecelerationAnimation<T>::GetValue(float duration) const {
    const float kept = std::pow(decelerationRate, MillisecondsPerSecond * duration);
    return initialValue + (kept - 1.0f) / Coefficient() * initialVelocity;
}

template <class T>
T UIDecelerationAnimation<T>::GetVelocity(float duration) const {
    return std::pow(decelerationRate, MillisecondsPerSecond * duration) * initialVelocity;
}

template <class T>
std::optional<float> UIDecelerationAnimation<T>::GetDuration(T value) const {
    if (!LiesOnTheWay(value, initialValue, Destination(), threshold)) {
        return std::nullopt;
    }
    // This is `GetValue` solved for time: the distance covered gives the share of velocity left,
    // and its logarithm gives the seconds.
    const float distance = glm::length(value - initialValue);
    return std::log(Coefficient() * distance / glm::length(initialVelocity) + 1.0f) / Coefficient();
}

template <class T>
bool UIDecelerationAnimation<T>::TryGetDuration(T value, float& duration) const {
    const std::optional<float> found = GetDuration(value);
    duration = found.value_or(0.0f);
    return found.has_value();
}

template struct UIDecelerationAnimation<float>;
template struct UIDecelerationAnimation<Vec2>;

} // namespace Quill::Trellis
