#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Function.h"
#include "Trellis/Animations/UISpringAnimation.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollAxis.h"

namespace Quill::Trellis {

/// A span of one axis.
struct UIFloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

/// Plays a deceleration or a spring in real time, a frame at a time, and reports each frame. A component runs one with
/// `StartRoutine` and stops it with the handle; each routine takes its first step at once and reports from the next
/// frame on. Every callback may be empty. Times are seconds from `getTime`, or else the engine's unscaled time.
namespace UIAnimationDynamics {

using TimeSource = Function<float()>;

/// The motion stops at a limit that its destination lies beyond, with the velocity it has there; the values it
/// reports on the way are not clamped. `completed(exceedsMin, exceedsMax, finalValue, finalVelocity)`.
Routine DecelerationRoutine1D(float startValue, float startVelocity, float decelerationRate, float threshold,
                              UIFloatRange bounds, TimeSource getTime, Action<bool, bool> notifyExceedBounds,
                              Action<float, float> update, Action<bool, bool, float, float> completed);

/// Ends exactly on `restValue`, with no velocity. `update(value, velocity)`, `completed(value, velocity)`.
Routine SpringRoutine1D(UISpring spring, float startValue, float startVelocity, float threshold, float restValue,
                        TimeSource getTime, Action<float, float> update, Action<float, float> completed);
/// Comes to rest at the start value clamped into the bounds.
Routine SpringRoutine1D(UISpring spring, float startValue, float startVelocity, float threshold, UIFloatRange bounds,
                        TimeSource getTime, Action<float, float> update, Action<float, float> completed);

Routine SpringRoutine2D(UISpring spring, Vec2 startValue, Vec2 startVelocity, float threshold, Vec2 restValue,
                        TimeSource getTime, Action<Vec2, Vec2> update, Action<Vec2, Vec2> completed);
Routine SpringRoutine2D(UISpring spring, Vec2 startValue, Vec2 startVelocity, float threshold, UIBounds bounds,
                        TimeSource getTime, Action<Vec2, Vec2> update, Action<Vec2, Vec2> completed);

} // namespace UIAnimationDynamics

} // namespace Quill::Trellis
