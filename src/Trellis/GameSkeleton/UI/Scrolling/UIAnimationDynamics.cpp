/*
 * Runs deceleration and spring motions as coroutines that report a value and a velocity once per
 * frame. Each one builds a model of the whole motion first, takes its duration from it, and then
 * samples it at the time elapsed since the start, so a slow frame skips ahead instead of
 * stretching the motion. Deceleration may be cut short where it meets a limit. The public spring
 * functions only choose a resting value and pass it to one shared template.
 */
#include "Trellis/GameSkeleton/UI/Scrolling/UIAnimationDynamics.h"

#include "Engine/Core/Time/Time.h"
#include "Trellis/Animations/UIDecelerationAnimation.h"

#include <algorithm>
#include <utility>

namespace Quill::Trellis::UIAnimationDynamics {

namespace {

float Now(const TimeSource& getTime) {
    return getTime ? getTime() : Time::Unscaled();
}

// The routine takes its parameters by value because a coroutine keeps its own copies of them;
// references could dangle once the caller has returned and the routine resumes on a later frame.
template <class T>
Routine SpringRoutine(UISpring spring, T startValue, T startVelocity, float threshold, T restValue, TimeSource getTime,
                      Action<T, T> update, Action<T, T> completed) {
    // The model swings around zero, so it gets the distance from rest, and the rest value is added
    // back to each sample. From 130 to a rest of 100 the displacement starts at 30.
    const UISpringAnimation<T> model{
        .spring = spring,
        .displacement = startValue - restValue,
        .initialVelocity = startVelocity,
        .threshold = threshold,
    };
    const float duration = model.Duration();
    const float startTime = Now(getTime);
    co_await NextFrame();

    float elapsed = 0.0f;
    float previousElapsed = 0.0f;
    T previousValue = startValue;
    T velocity = startVelocity;
    while (elapsed < duration) {
        elapsed = Now(getTime) - startTime;
        if (elapsed > duration) {
            break;
        }
        const T value = restValue + model.GetValue(elapsed);
        // Two frames at one time would divide by zero; the velocity then stays what it was.
        if (elapsed > previousElapsed) {
            // The velocity is measured between two reports, not asked of the model: from 10 to 12
            // in 0.02 seconds gives 100 per second.
            velocity = (value - previousValue) / (elapsed - previousElapsed);
        }
        previousValue = value;
        previousElapsed = elapsed;
        update.InvokeIfSet(value, velocity);
        co_await NextFrame();
    }
    completed.InvokeIfSet(restValue, T());
}

} // namespace

Routine DecelerationRoutine1D(float startValue, float startVelocity, float decelerationRate, float threshold,
                              UIFloatRange bounds, TimeSource getTime, Action<bool, bool> notifyExceedBounds,
                              Action<float, float> update, Action<bool, bool, float, float> completed) {
    const UIDecelerationAnimation1D model{
        .initialValue = startValue,
        .initialVelocity = startVelocity,
        .decelerationRate = decelerationRate,
        .threshold = threshold,
    };
    // With bounds 0 to 100 and a natural destination of 120, `exceedsMax` is set and the
    // destination becomes 100. At most one of the two flags is set.
    float destination = model.Destination();
    bool exceedsMin = false;
    bool exceedsMax = false;
    if (destination < bounds.min) {
        exceedsMin = true;
        destination = bounds.min;
    } else if (destination > bounds.max) {
        exceedsMax = true;
        destination = bounds.max;
    }
    // Sent before the first wait, so the listener knows of the limit before any `update`.
    notifyExceedBounds.InvokeIfSet(exceedsMin, exceedsMax);
    float duration = 0.0f;
    // A cut motion lasts until the model reaches the limit. If the model gives no time for that,
    // the full duration runs, yet the limit is still reported as the final value.
    if (!(exceedsMin || exceedsMax) || !model.TryGetDuration(destination, duration)) {
        duration = model.Duration();
    }
    const float startTime = Now(getTime);
    co_await NextFrame();

    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed = Now(getTime) - startTime;
        if (elapsed > duration) {
            // A late frame overshoots the end; setting the time back makes the final velocity the
            // one at the end of the motion.
            elapsed = duration;
            break;
        }
        update.InvokeIfSet(model.GetValue(elapsed), model.GetVelocity(elapsed));
        co_await NextFrame();
    }
    completed.InvokeIfSet(exceedsMin, exceedsMax, destination, model.GetVelocity(elapsed));
}

Routine SpringRoutine1D(UISpring spring, float startValue, float startVelocity, float threshold, float restValue,
                        TimeSource getTime, Action<float, float> update, Action<float, float> completed) {
    return SpringRoutine<float>(spring, startValue, startVelocity, threshold, restValue, std::move(getTime),
                                std::move(update), std::move(completed));
}

Routine SpringRoutine1D(UISpring spring, float startValue, float startVelocity, float threshold, UIFloatRange bounds,
                        TimeSource getTime, Action<float, float> update, Action<float, float> completed) {
    // The inner `max` keeps the upper limit from falling below the lower one, which `std::clamp`
    // does not allow. Bounds of 10 to 5 thus rest at 10.
    const float restValue = std::clamp(startValue, bounds.min, std::max(bounds.min, bounds.max));
    return SpringRoutine<float>(spring, startValue, startVelocity, threshold, restValue, std::move(getTime),
                                std::move(update), std::move(completed));
}

Routine SpringRoutine2D(UISpring spring, Vec2 startValue, Vec2 startVelocity, float threshold, Vec2 restValue,
                        TimeSource getTime, Action<Vec2, Vec2> update, Action<Vec2, Vec2> completed) {
    return SpringRoutine<Vec2>(spring, startValue, startVelocity, threshold, restValue, std::move(getTime),
                               std::move(update), std::move(completed));
}

Routine SpringRoutine2D(UISpring spring, Vec2 startValue, Vec2 startVelocity, float threshold, UIBounds bounds,
                        TimeSource getTime, Action<Vec2, Vec2> update, Action<Vec2, Vec2> completed) {
    // Each axis is clamped by itself: (130, -20) in bounds from (0, 0) to (100, 50) rests at (100,
    // 0).
    const Vec2 restValue = glm::clamp(startValue, bounds.min, glm::max(bounds.min, bounds.max));
    return SpringRoutine<Vec2>(spring, startValue, startVelocity, threshold, restValue, std::move(getTime),
                               std::move(update), std::move(completed));
}

} // namespace Quill::Trellis::UIAnimationDynamics
