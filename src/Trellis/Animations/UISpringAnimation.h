#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// A damped spring. A ratio of 1 comes to rest without overshooting, and a lower one swings.
struct UISpring {
    static void Describe(TypeBuilder<UISpring>& type);
    static constexpr UISpring Default() { return {}; }

    float mass = 1.0f;
    float stiffness = 200.0f;
    float dampingRatio = 1.0f;

    float Damping() const;
    float Beta() const { return Damping() / (2.0f * mass); }
    float DampedNaturalFrequency() const;
};

/// How a spring brings content back to rest at 0, along one axis (`float`) or two (`Vec2`). Times are in seconds.
/// With a damping ratio of 0 or less, or above 1, it is at rest at once.
template <class T>
struct UISpringAnimation {
    UISpring spring;
    T displacement{};
    T initialVelocity{};
    /// How near its rest counts as having settled.
    float threshold = 0.0f;

    float Duration() const;
    T GetValue(float time) const;

    float GetUnderdampedSpringDuration() const;
    T GetUnderdampedSpringValue(float time) const;
    float GetCriticallyDampedSpringDuration() const;
    T GetCriticallyDampedSpringValue(float time) const;

private:
    bool IsUnderdamped() const { return spring.dampingRatio > 0.0f && spring.dampingRatio < 1.0f; }
    bool IsAtRest() const { return displacement == T() && initialVelocity == T(); }
    /// The velocity at the start, apart from the decay.
    T UndampedVelocity() const { return initialVelocity + spring.Beta() * displacement; }
};

using UISpringAnimation1D = UISpringAnimation<float>;
using UISpringAnimation2D = UISpringAnimation<Vec2>;

} // namespace Quill::Trellis
