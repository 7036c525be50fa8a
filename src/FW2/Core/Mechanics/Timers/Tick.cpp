/*
 * Takes readings of the engine's clock or of a timer and wraps them in ticks for followers. Each
 * reading is a copy, so a tick keeps its numbers when the clock moves on.
 */
#include "FW2/Core/Mechanics/Timers/Tick.h"

#include "Engine/Core/Time/Time.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"

namespace Quill::FW2 {

Ref<ITick> InternalTick::EngineTick() {
    return New<InternalTick>(EngineReading());
}

Ref<ITick> InternalTick::StartTick() {
    return New<InternalTick>(StartReading());
}

// The fields left out keep their defaults: nothing elapsed, and a scale of 1.
TickReading InternalTick::StartReading() {
    return {.time = Time::Now(), .frameCount = Time::FrameCount()};
}

Ref<ITick> InternalTick::FromTimer(const ITimer& timer) {
    return New<InternalTick>(ReadingOf(timer));
}

TickReading InternalTick::EngineReading() {
    return {
        .time = Time::Now(),
        .frameCount = Time::FrameCount(),
        .deltaTime = Time::Delta(),
        .elapsedTime = Time::Now(),
        .timeScale = Time::Scale(),
        .inverseTimeScale = InverseOrZero(Time::Scale()),
        .unscaledElapsedTime = Time::Unscaled(),
    };
}

// Time and frame are the engine's even here; the rest is the timer's, which is how its scale
// reaches its followers.
TickReading InternalTick::ReadingOf(const ITimer& timer) {
    return {
        .time = Time::Now(),
        .frameCount = Time::FrameCount(),
        .deltaTime = timer.DeltaTime(),
        .elapsedTime = timer.ElapsedTime(),
        .timeScale = timer.TimeScale(),
        .inverseTimeScale = timer.InverseTimeScale(),
        .unscaledElapsedTime = timer.UnscaledElapsedTime(),
    };
}

void InternalTick::Renew(Ref<ITick>& tick, const TickReading& reading) {
    if (tick.IsSole()) {
        tick->_reading = reading;
        return;
    }
    // Only this reference moves to the new tick; other holders keep the old one with its reading.
    tick = New<InternalTick>(reading);
}

} // namespace Quill::FW2
