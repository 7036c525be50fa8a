#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Framework/Playable.h"

namespace Quill::FW2 {

/// What a clock showed at one moment. The defaults are those of a clock that has just started.
struct TickReading {
    float time = 0.0f;
    int frameCount = 0;
    float deltaTime = 0.0f;
    float elapsedTime = 0.0f;
    float timeScale = 1.0f;
    float inverseTimeScale = 1.0f;
    float unscaledElapsedTime = 0.0f;
};

/// One tick, as a provider hands it to the timers that follow it. It never changes while anybody else holds it.
class InternalTick final : public IPlayableContext {
public:
    explicit InternalTick(const TickReading& reading) : _reading(reading) {}

    static Ref<ITick> EngineTick();
    static Ref<ITick> StartTick();
    /// What `StartTick` reads: the engine's time and frame, and nothing of a timer yet.
    static TickReading StartReading();
    static Ref<ITick> FromTimer(const ITimer& timer);
    static TickReading EngineReading();
    static TickReading ReadingOf(const ITimer& timer);

    /// Gives `tick` that reading: in place when `tick` is the only holder, else as a new tick, so that nobody sees a
    /// tick change. Every timer takes a tick on every frame, and this spares making one each time.
    static void Renew(Ref<ITick>& tick, const TickReading& reading);

    const TickReading& Reading() const { return _reading; }

    float Time() const override { return _reading.time; }
    int FrameCount() const override { return _reading.frameCount; }
    float DeltaTime() const override { return _reading.deltaTime; }
    float ElapsedTime() const override { return _reading.elapsedTime; }
    float TimeScale() const { return _reading.timeScale; }
    float InverseTimeScale() const { return _reading.inverseTimeScale; }
    float UnscaledDeltaTime() const { return DeltaTime() * InverseTimeScale(); }
    float UnscaledElapsedTime() const { return _reading.unscaledElapsedTime; }

private:
    TickReading _reading;
};

/// Knows how many seconds it has run.
class IElapsedTimeProvider : public virtual Object {
public:
    virtual float ElapsedTime() const = 0;
};

/// A clock that timers can follow: the engine, a level's session, or another timer.
class ITickProvider : public virtual IElapsedTimeProvider {
public:
    virtual Ref<ITick> Tick() const = 0;

    float ElapsedTime() const override { return Tick()->ElapsedTime(); }
};

/// The engine's scaled time, which a timer follows unless it is told otherwise.
class EngineTickProvider final : public ITickProvider {
public:
    Ref<ITick> Tick() const override {
        InternalTick::Renew(_tick, InternalTick::EngineReading());
        return _tick;
    }

private:
    mutable Ref<ITick> _tick;
};

/// 1 / `value`, and 0 for 0: a time scale, a duration and a number of hearts may each be nothing.
inline float InverseOrZero(float value) {
    return value == 0.0f ? 0.0f : 1.0f / value;
}

} // namespace Quill::FW2
