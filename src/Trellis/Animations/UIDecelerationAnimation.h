#pragma once

#include "Engine/Core/Math.h"
#include "Trellis/Fwd.h"

#include <optional>

namespace Quill::Trellis {

/// How flung content coasts to a stop, along one axis (`float`) or two (`Vec2`). Times are in seconds.
template <class T>
struct UIDecelerationAnimation {
    static constexpr float NormalDecelerationRate = 0.998f;
    static constexpr float FastDecelerationRate = 0.99f;

    T initialValue{};
    T initialVelocity{};
    /// The fraction of the velocity that is left after each millisecond.
    float decelerationRate = 0.0f;
    /// How near the destination counts as having arrived.
    float threshold = 0.0f;

    float Coefficient() const;
    T Destination() const;
    float Duration() const;

    T ProjectDistance() const;
    T ProjectValue() const { return initialValue + ProjectDistance(); }

    T GetValue(float duration) const;
    T GetVelocity(float duration) const;

    /// When it passes `value`; nothing for a value that is a threshold or more off its way.
    std::optional<float> GetDuration(T value) const;
    bool TryGetDuration(T value, float& duration) const;
};

using UIDecelerationAnimation1D = UIDecelerationAnimation<float>;
using UIDecelerationAnimation2D = UIDecelerationAnimation<Vec2>;

} // namespace Quill::Trellis
