#pragma once

#include "Engine/Core/Time/Time.h"
#include "Vellum/Framework/Playable.h"

namespace Quill::Vellum {

/// A snapshot of the frame clock. Two of the same frame are equal.
class ScenarioContext : public virtual IPlayableContext {
public:
    ScenarioContext();
    /// With all its times at zero, for a clock of the caller's own.
    explicit ScenarioContext(int frameCount) : _frameCount(frameCount) {}

    float Time() const override { return _time; }
    void SetTime(float time) { _time = time; }
    int FrameCount() const override { return _frameCount; }
    void SetFrameCount(int frameCount) { _frameCount = frameCount; }
    float DeltaTime() const override { return _deltaTime; }
    void SetDeltaTime(float seconds) { _deltaTime = seconds; }
    /// The time base of the scenario.
    float ElapsedTime() const override { return _elapsedTime; }
    void SetElapsedTime(float time) { _elapsedTime = time; }

    bool operator==(const ScenarioContext& other) const { return _frameCount == other._frameCount; }
    size_t Hash() const { return std::hash<int>()(_frameCount); }

private:
    float _time = 0.0f;
    int _frameCount = 0;
    float _deltaTime = 0.0f;
    float _elapsedTime = 0.0f;
};

/// A snapshot that also holds the clock's scale and its real time, however it is constructed.
class ScaledScenarioContext : public ScenarioContext, public virtual IScaledPlayableContext {
public:
    using ScenarioContext::ScenarioContext;

    float TimeScale() const override { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    float UnscaledDeltaTime() const override { return _unscaledDeltaTime; }
    void SetUnscaledDeltaTime(float seconds) { _unscaledDeltaTime = seconds; }
    float UnscaledElapsedTime() const override { return _unscaledElapsedTime; }
    void SetUnscaledElapsedTime(float time) { _unscaledElapsedTime = time; }

private:
    float _timeScale = Engine::Time::Scale();
    float _unscaledDeltaTime = Engine::Time::UnscaledDelta();
    float _unscaledElapsedTime = Engine::Time::Unscaled();
};

} // namespace Quill::Vellum
