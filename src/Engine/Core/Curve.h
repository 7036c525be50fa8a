#pragma once

#include "Engine/Core/Enum.h"

#include <vector>

namespace Quill::Engine {

/// Which of a keyframe's weights count. The others are a third.
enum class WeightedMode { None, In, Out, Both };
QUILL_ENUM(WeightedMode, None, In, Out, Both);

/// What a curve does before its first key or after its last.
enum class CurveWrap { Clamp, Loop, PingPong };
QUILL_ENUM(CurveWrap, Clamp, Loop, PingPong);

/// Ready-made curves over the times 0 to 1. All rise from 0 to 1, but `Pulse`, which peaks at 1 and returns to 0.
enum class Easing { Linear, EaseIn, EaseOut, EaseInOut, BackIn, BackOut, BounceOut, ElasticOut, Pulse };
QUILL_ENUM(Easing, Linear, EaseIn, EaseOut, EaseInOut, BackIn, BackOut, BounceOut, ElasticOut, Pulse);

/// A point that a curve passes, with its slopes on either side. Two keys at one time make a jump.
struct Keyframe {
    static constexpr float DefaultWeight = 1.0f / 3.0f;

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    WeightedMode weightedMode = WeightedMode::None;
    /// How far into the neighbouring segment each tangent reaches, from 0 to 1.
    float inWeight = DefaultWeight;
    float outWeight = DefaultWeight;

    /// The weights that count under `weightedMode`.
    float EffectiveInWeight() const { return HasFlag(weightedMode, WeightedMode::In) ? inWeight : DefaultWeight; }
    float EffectiveOutWeight() const { return HasFlag(weightedMode, WeightedMode::Out) ? outWeight : DefaultWeight; }

    bool operator==(const Keyframe&) const = default;
};

/// A number that changes smoothly over time. A curve without keys is unset: it tests false and gives 0.
///
/// In content it is an easing, "BackOut"; a list of keys; or `{"keys": [...], "before": "Clamp", "after": "Loop"}`.
/// A key is `[time, value]` with level tangents, `[time, value, slope]`, `[time, value, in, out]`, or those four
/// followed by the in and out weights.
class Curve {
public:
    Curve() = default;
    Curve(Easing easing);
    /// Sorts the keys by time.
    explicit Curve(std::vector<Keyframe> keys, CurveWrap before = CurveWrap::Clamp, CurveWrap after = CurveWrap::Clamp);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    explicit operator bool() const { return !_keys.empty(); }
    const std::vector<Keyframe>& Keys() const { return _keys; }
    CurveWrap WrapBefore() const { return _before; }
    CurveWrap WrapAfter() const { return _after; }

    /// The value may overshoot those of the keys.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> _keys;
    CurveWrap _before = CurveWrap::Clamp;
    CurveWrap _after = CurveWrap::Clamp;
};

} // namespace Quill::Engine
