/*
 * Evaluates a damped spring in closed form, so any time can be asked for without earlier steps.
 * The damping ratio picks the formula: exactly 1 is critical, between 0 and 1 swings, and other
 * ratios give a zero value and duration. The durations answer when the decaying motion has shrunk
 * to the threshold.
 */
#include "Trellis/Animations/UISpringAnimation.h"

#include <cmath>
#include <numbers>

namespace Quill::Trellis {

void UISpring::Describe(TypeBuilder<UISpring>& type) {
    type.Field<&UISpring::mass>("mass")
        .Field<&UISpring::stiffness>("stiffness")
        .Field<&UISpring::dampingRatio>("dampingRatio");
}

float UISpring::Damping() const {
    return 2.0f * dampingRatio * std::sqrt(mass * stiffness);
}

// Real only for ratios up to 1, and 0 at exactly 1. With the default mass and stiffness, a ratio
// of 0.6 gives about 14.14 * 0.8 = 11.3.
float UISpring::DampedNaturalFrequency() const {
    return std::sqrt(stiffness / mass) * std::sqrt(1.0f - dampingRatio * dampingRatio);
}

template <class T>
float UISpringAnimation<T>::Duration() const {
    // Critical damping needs its own formula, because the swinging one divides by a frequency that
    // is 0 here.
    if (spring.dampingRatio == 1.0f) {
        return GetCriticallyDampedSpringDuration();
    }
    return IsUnderdamped() ? GetUnderdampedSpringDuration() : 0.0f;
}

template <class T>
T UISpringAnimation<T>::GetValue(float time) const {
    if (spring.dampingRatio == 1.0f) {
        return GetCriticallyDampedSpringValue(time);
    }
    return IsUnderdamped() ? GetUnderdampedSpringValue(time) : T();
}

template <class T>
float UISpringAnimation<T>::GetUnderdampedSpringDuration() const {
    if (IsAtRest()) {
        return 0.0f;
    }
    // Sine and cosine never exceed 1, so the sum of both lengths bounds the swing. The time found
    // is when this bound, not the motion itself, decays to the threshold.
    const float amplitude =
        glm::length(displacement) + glm::length(UndampedVelocity() / spring.DampedNaturalFrequency());
    return std::log(amplitude / threshold) / spring.Beta();
}

template <class T>
T UISpringAnimation<T>::GetUnderdampedSpringValue(float time) const {
    const float frequency = spring.DampedNaturalFrequency();
    const T swing =
        UndampedVelocity() / frequency * std::sin(frequency * time) + displacement * std::cos(frequency * time);
    return std::exp(-spring.Beta() * time) * swing;
}

template <class T>
float UISpringAnimation<T>::GetCriticallyDampedSpringDuration() const {
    if (IsAtRest()) {
        return 0.0f;
    }
    // Each of the motion's two terms must have fallen below half the threshold.
    const float beta = spring.Beta();
    // A term that starts at zero gives the logarithm of 0, minus infinity, and so loses the
    // comparison below. Both cannot be zero, since the rest case has already returned.
    const float byDisplacement = std::log(2.0f * glm::length(displacement) / threshold) / beta;
    const float byVelocity =
        2.0f / beta * std::log(4.0f * glm::length(UndampedVelocity()) / (beta * std::numbers::e_v<float> * threshold));
    return byDisplacement > byVelocity ? byDisplacement : byVelocity;
}

template <class T>
T UISpringAnimation<T>::GetCriticallyDampedSpringValue(float time) const {
    return std::exp(-spring.Beta() * time) * (displacement + UndampedVelocity() * time);
}

template struct UISpringAnimation<float>;
template struct UISpringAnimation<Vec2>;

} // namespace Quill::Trellis
