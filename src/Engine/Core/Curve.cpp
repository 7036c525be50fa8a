/*
 * Evaluates curves made of keyframes, each pair of neighbours joined by a cubic Bezier segment.
 * `Evaluate` first wraps the time into the range of the keys, then finds the segment around it.
 * From the share of the segment's time that has passed it gets the Bezier parameter, and from that
 * the value. All of this relies on the keys being in order of time, which the constructors see to.
 */
#include "Engine/Core/Curve.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Numeric.h"

namespace Quill::Engine {
namespace {

/// The slope at which the back easings overshoot by a tenth.
constexpr float BackEasingSlope = 4.70158f;

// Each key is time, value, in slope, out slope; omitted slopes are level. `EaseIn` leaves at slope
// 0 and arrives at slope 2, which makes the segment the square of the time: 0.25 at 0.5.
std::vector<Keyframe> KeysOfEasing(Easing easing) {
    switch (easing) {
    case Easing::Linear:
        return {{0, 0, 1, 1}, {1, 1, 1, 1}};
    case Easing::EaseIn:
        return {{0, 0}, {1, 1, 2, 2}};
    case Easing::EaseOut:
        return {{0, 0, 2, 2}, {1, 1}};
    case Easing::EaseInOut:
        return {{0, 0}, {1, 1}};
    case Easing::BackIn:
        return {{0, 0}, {1, 1, BackEasingSlope, BackEasingSlope}};
    case Easing::BackOut:
        return {{0, 0, BackEasingSlope, BackEasingSlope}, {1, 1}};
    case Easing::BounceOut:
        // Each touch of 1 arrives with a rising slope and leaves with a falling one, which makes
        // the corner of a bounce. The second arc, from 4/11 to 8/11, dips to 0.75 in its middle.
        return {{0, 0},
                {4.0f / 11, 1, 5.5f, -2.75f},
                {8.0f / 11, 1, 2.75f, -1.375f},
                {10.0f / 11, 1, 1.375f, -0.6875f},
                {1, 1, 0.6875f, 0}};
    case Easing::ElasticOut:
        return {{0, 0, 7, 7},    {0.14f, 1.37f},  {0.29f, 0.87f}, {0.44f, 1.046f},
                {0.59f, 0.984f}, {0.74f, 1.006f}, {1, 1}};
    case Easing::Pulse:
        return {{0, 0}, {0.5f, 1}, {1, 0}};
    }
    // A value outside the enumeration gives no keys, hence an unset curve.
    return {};
}

float CubicBezierAt(float start, float firstHandle, float secondHandle, float end, float parameter) {
    const float rest = 1 - parameter;
    return rest * rest * (rest * start + 3 * parameter * firstHandle) +
           parameter * parameter * (3 * rest * secondHandle + parameter * end);
}

/// The Bezier parameter at which a segment has used up `fraction` of its time.
float ParameterOfWeightedSegment(float outWeight, float inWeight, float fraction) {
    // With both weights at a third, time runs evenly with the parameter and no search is needed.
    // The exact comparison works because the effective weights return this very constant.
    if (outWeight == Keyframe::DefaultWeight && inWeight == Keyframe::DefaultWeight) {
        return fraction;
    }
    constexpr int halvings = 24;
    float low = 0.0f;
    float high = 1.0f;
    // Halves the range in which the time reaches `fraction`; this needs a time that never runs
    // backwards, as with weights from 0 to 1. For weights 0.5 out and a third in, the time at 0.5
    // is 0.5625, so a fraction of 0.5 continues in the lower half.
    for (int step = 0; step < halvings; ++step) {
        const float middle = (low + high) / 2;
        if (CubicBezierAt(0, outWeight, 1 - inWeight, 1, middle) < fraction) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

// Needs `from.time` below `to.time`, as it divides by the duration. `Evaluate` ensures this by
// taking the first key later than the time and the one before it.
float EvaluateCurveSegment(const Keyframe& from, const Keyframe& to, float time) {
    const float outWeight = from.EffectiveOutWeight();
    const float inWeight = to.EffectiveInWeight();
    const float duration = to.time - from.time;
    const float parameter = ParameterOfWeightedSegment(outWeight, inWeight, (time - from.time) / duration);
    // Measured from the first key, so that a level segment gives exactly its value.
    const float rise = to.value - from.value;
    // The handles lie on the tangents, at a distance of weight times duration from their keys. For
    // `EaseIn` at 0.5 they are 0 and 1 - 2/3, which gives 0.125 + 0.125 = 0.25.
    return from.value + CubicBezierAt(0, from.outTangent * outWeight * duration,
                                      rise - to.inTangent * inWeight * duration, rise, parameter);
}

} // namespace

// The keys of each easing are listed in order of time, so no sorting is needed.
Curve::Curve(Easing easing) : _keys(KeysOfEasing(easing)) {}

Curve::Curve(std::vector<Keyframe> keys, CurveWrap before, CurveWrap after)
    : _keys(std::move(keys)), _before(before), _after(after) {
    SortBy(_keys, [](const Keyframe& key) { return key.time; });
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero; with slope 0 the two keys form a jump. Times in reverse
    // order give the same slope, and the constructor sorts the keys.
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    const float wrapped = WrapTime(time);
    // Strictly later, so at the time of a jump the second of the two keys already counts.
    const int next = FindIndex(_keys, [wrapped](const Keyframe& key) { return key.time > wrapped; });
    if (next < 0) {
        return _keys.back().value;
    }
    return next == 0 ? _keys.front().value : EvaluateCurveSegment(_keys[next - 1], _keys[next], wrapped);
}

// Needs at least one key. Both ends of the range are left as they are, so a looping curve still
// gives its last value exactly at its last key.
float Curve::WrapTime(float time) const {
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    const CurveWrap wrap = time < start ? _before : _after;
    if (wrap == CurveWrap::Clamp || (time >= start && time <= end)) {
        return time;
    }
    // Works on the distance from the first key: for keys from 1 to 3, a time of 4.5 is passed on
    // as 3.5 with a length of 2, and the start is added back.
    return start + (wrap == CurveWrap::Loop ? Repeat(time - start, end - start) : PingPong(time - start, end - start));
}

} // namespace Quill::Engine
