/*
 * Converts keyframes, curves and gradients to and from JSON and supplies their codecs. Reading
 * accepts several short forms, told apart by the kind of JSON or the count of numbers, while
 * writing gives a key as an array and a curve or gradient as a full record. The records are
 * private go-betweens, whose described fields let the general codecs handle the lists and
 * enumerations inside.
 */
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Gradient.h"
#include "Engine/Reflection/Codec.h"
#include "Engine/Reflection/Serialization.h"

#include <type_traits>

namespace Quill::Engine {

namespace {

// A field that the JSON leaves out keeps the default below, so a record with only "keys" clamps at
// both ends.
struct CurveRecord {
    static void Describe(TypeBuilder<CurveRecord>& type) {
        type.Field<&CurveRecord::keys>("keys").Field<&CurveRecord::before>("before").Field<&CurveRecord::after>(
            "after");
    }

    std::vector<Keyframe> keys;
    CurveWrap before = CurveWrap::Clamp;
    CurveWrap after = CurveWrap::Clamp;
};

/// Each key is a pair of a time and a colour or alpha.
struct GradientRecord {
    static void Describe(TypeBuilder<GradientRecord>& type) {
        type.Field<&GradientRecord::colors>("colors").Field<&GradientRecord::alphas>("alphas");
    }

    // Kept as raw JSON because a pair mixes a number with a colour; `ReadGradientColorKey` takes
    // it apart. An alpha pair is two numbers and fits a `Vec2`, with the time in x.
    std::vector<Json> colors;
    std::vector<Vec2> alphas;
};

Keyframe ReadKeyframe(const Json& json) {
    const auto numbers = ReadJson<std::vector<float>>(json);
    switch (numbers.size()) {
    case 2:
        return {numbers[0], numbers[1]};
    case 3:
        // One tangent serves both sides: [0, 1, 2] is time 0, value 1 and a tangent of 2 in and
        // out.
        return {numbers[0], numbers[1], numbers[2], numbers[2]};
    case 4:
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    case 6:
        return {numbers[0], numbers[1], numbers[2], numbers[3], WeightedMode::Both, numbers[4], numbers[5]};
    default:
        throw FormatError("expected a key of 2, 3, 4 or 6 numbers but found " + json.Dump());
    }
}

Json WriteKeyframe(const Keyframe& key) {
    Json numbers = Json::MakeArray({key.time, key.value, key.inTangent, key.outTangent});
    // Six numbers have no room for the mode, so a key of any mode but `None` reads back as `Both`,
    // with the effective weights written here.
    if (key.weightedMode != WeightedMode::None) {
        numbers.Add(key.EffectiveInWeight());
        numbers.Add(key.EffectiveOutWeight());
    }
    return numbers;
}

Curve ReadCurve(const Json& json) {
    if (json.IsNull()) {
        return {};
    }
    if (json.IsString()) {
        // Text names an easing, which the return turns into a `Curve`.
        return ReadJson<Easing>(json);
    }
    if (json.IsArray()) {
        return Curve(ReadJson<std::vector<Keyframe>>(json));
    }
    const auto record = ReadJson<CurveRecord>(json);
    return Curve(record.keys, record.before, record.after);
}

// The short forms are not restored: a curve read from an easing's name is written as its keys and
// wraps.
Json WriteCurve(const Curve& curve) {
    return WriteJson(CurveRecord{curve.Keys(), curve.WrapBefore(), curve.WrapAfter()});
}

Gradient::ColorKey ReadGradientColorKey(const Json& json) {
    const std::vector<Json>& pair = json.Items();
    if (pair.size() != 2) {
        throw FormatError("expected a time and a colour but found " + json.Dump());
    }
    return {pair[0].AsFloat(), ReadJson<Color>(pair[1])};
}

Gradient ReadGradient(const Json& json) {
    if (json.IsArray()) {
        // A bare array lists colours alone, without times or alphas, and leaves their placing to
        // the constructor.
        return Gradient(ReadJson<std::vector<Color>>(json));
    }
    const auto record = ReadJson<GradientRecord>(json);
    return {Select(record.colors, ReadGradientColorKey),
            Select(record.alphas, [](Vec2 key) { return Gradient::AlphaKey{key.x, key.y}; })};
}

Json WriteGradient(const Gradient& gradient) {
    const auto writeColorKey = [](const Gradient::ColorKey& key) {
        return Json::MakeArray({key.time, WriteJson(key.color)});
    };
    return WriteJson(GradientRecord{
        Select(gradient.ColorKeys(), writeColorKey),
        Select(gradient.AlphaKeys(), [](const Gradient::AlphaKey& key) { return Vec2(key.time, key.alpha); })});
}

template <class T>
T ReadCurveValue(const Json& json) {
    // The branches return different types, so the choice must be made at compile time for the
    // function to compile for each `T`.
    if constexpr (std::is_same_v<T, Keyframe>) {
        return ReadKeyframe(json);
    } else if constexpr (std::is_same_v<T, Curve>) {
        return ReadCurve(json);
    } else {
        return ReadGradient(json);
    }
}

template <class T>
Json WriteCurveValue(const T& value) {
    if constexpr (std::is_same_v<T, Keyframe>) {
        return WriteKeyframe(value);
    } else if constexpr (std::is_same_v<T, Curve>) {
        return WriteCurve(value);
    } else {
        return WriteGradient(value);
    }
}

} // namespace

template <CurveValue T>
const Codec& CodecFor<T>::Get() {
    // The conversion finishes before `PlainCodec` assigns its result, so a read that throws leaves
    // the old value whole.
    static const PlainCodec<T, &ReadCurveValue<T>, &WriteCurveValue<T>> codec;
    return codec;
}

// `Get` is defined in this source file and not in the header, so these instantiations provide the
// code that other source files link to. A type added to `CurveValue` needs a line here and a
// branch in both templates above.
template struct CodecFor<Keyframe>;
template struct CodecFor<Curve>;
template struct CodecFor<Gradient>;

} // namespace Quill::Engine
