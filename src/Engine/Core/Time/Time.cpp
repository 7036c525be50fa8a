/*
 * Keeps the game's time in one global `ClockState`. `Advance` moves it once per frame, and the
 * getters just read what it left, while `SetScale` takes effect from the next `Advance`. `Steady`
 * bypasses this state.
 */
#include "Engine/Core/Time/Time.h"

#include "Engine/Core/Global.h"

#include <algorithm>
#include <chrono>

namespace Quill::Engine::Time {

namespace {

// After a stall the game slows down rather than leaping ahead.
constexpr float LongestFrame = 1.0f / 3.0f;
// The share of the newest frame in the running average.
constexpr float Smoothing = 0.2f;

struct ClockState {
    // Totals are doubles because a float near 100,000 seconds moves in steps of about 0.008.
    double scaled = 0.0;
    double unscaled = 0.0;
    float delta = 0.0f;
    float smoothDelta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    int frameCount = 0;
};

} // namespace

float Now() {
    return static_cast<float>(PreciseNow());
}

float Delta() {
    return Global<ClockState>().delta;
}

float SmoothDelta() {
    return Global<ClockState>().smoothDelta;
}

float Unscaled() {
    return static_cast<float>(PreciseUnscaled());
}

float UnscaledDelta() {
    return Global<ClockState>().unscaledDelta;
}

double PreciseNow() {
    return Global<ClockState>().scaled;
}

double PreciseUnscaled() {
    return Global<ClockState>().unscaled;
}

int FrameCount() {
    return Global<ClockState>().frameCount;
}

double Steady() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

float Scale() {
    return Global<ClockState>().scale;
}

void SetScale(float scale) {
    // A negative scale counts as 0, which stops scaled time.
    Global<ClockState>().scale = std::max(scale, 0.0f);
}

void Advance(float realSeconds) {
    ClockState& clock = Global<ClockState>();
    clock.unscaledDelta = realSeconds;
    clock.unscaled += realSeconds;
    // The cap comes before the scale: a 2-second stall at scale 2 adds about 0.67 scaled seconds,
    // but 2 unscaled ones.
    clock.delta = std::min(realSeconds, LongestFrame) * clock.scale;
    clock.scaled += clock.delta;
    // The first frame has full weight, so the average does not climb from 0. This relies on
    // `frameCount` being raised afterwards.
    clock.smoothDelta += (clock.delta - clock.smoothDelta) * (clock.frameCount == 0 ? 1.0f : Smoothing);
    ++clock.frameCount;
}

} // namespace Quill::Engine::Time
