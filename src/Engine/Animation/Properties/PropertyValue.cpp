/*
 * Holds up to four optional floats and the arithmetic that effects do on them. `FromJson` and
 * `ToJson` translate the written forms, while `Blend`, `Within` and `Plus` go through one helper
 * that keeps the channels present on both sides. Results of that helper and of `Or` are never bare
 * numbers, so a number must be expanded for its property before it is combined.
 */
#include "Engine/Animation/Properties/PropertyValue.h"

#include "Engine/Core/Errors.h"
#include "Engine/Reflection/Serialization.h"

#include <cmath>

namespace Quill::Engine {

namespace {

template <class Combination>
PropertyValue CombineChannels(const PropertyValue& left, const PropertyValue& right, Combination combine) {
    PropertyValue result;
    for (int index = 0; index < PropertyValue::ChannelCount; ++index) {
        if (left.channels[index] && right.channels[index]) {
            result.channels[index] = combine(*left.channels[index], *right.channels[index]);
        }
    }
    return result;
}

PropertyValue ReadColorValue(const Json& json) {
    const Color color = ReadJson<Color>(json);
    PropertyValue value = PropertyValue::Of(Vec4(color.r, color.g, color.b, color.a));
    // The length tells whether alpha was written: seven characters have none, so that channel is
    // left out and the property keeps its own alpha.
    if (json.AsString().size() == std::string_view("#rrggbb").size()) {
        value.channels.back().reset();
    }
    return value;
}

} // namespace

PropertyValue PropertyValue::FromJson(const Json& json) {
    if (json.IsBool()) {
        // A switch is stored as a number, so `true` is written back as 1.
        return Of(json.AsBool() ? 1.0f : 0.0f);
    }
    if (json.IsNumber()) {
        return Of(json.AsFloat());
    }
    if (json.IsString()) {
        return ReadColorValue(json);
    }
    const std::vector<Json>& items = json.Items();
    // Guards the fixed array below, which has no room for a fifth item.
    if (items.size() > ChannelCount) {
        throw FormatError("expected at most four numbers");
    }
    PropertyValue value;
    for (size_t index = 0; index < items.size(); ++index) {
        if (!items[index].IsNull()) {
            value.channels[index] = items[index].AsFloat();
        }
    }
    return value;
}

Json PropertyValue::ToJson() const {
    if (isNumber) {
        return ToVector().x;
    }
    Json list = Json::MakeArray();
    for (const std::optional<float>& channel : channels) {
        // A missing channel becomes null, which `FromJson` reads as missing again, so later
        // channels keep their places.
        list.Add(channel ? Json(*channel) : Json());
    }
    return list;
}

PropertyValue PropertyValue::Blend(const PropertyValue& from, const PropertyValue& to, float fraction) {
    // `std::lerp` returns exactly the end value at 1, where start + (end - start) * fraction may
    // miss it by rounding.
    return CombineChannels(from, to, [fraction](float start, float end) { return std::lerp(start, end, fraction); });
}

PropertyValue PropertyValue::Or(const PropertyValue& fallback) const {
    PropertyValue result;
    for (int index = 0; index < ChannelCount; ++index) {
        result.channels[index] = channels[index] ? channels[index] : fallback.channels[index];
    }
    return result;
}

PropertyValue PropertyValue::Within(const PropertyValue& mask) const {
    return CombineChannels(*this, mask, [](float own, float) { return own; });
}

PropertyValue PropertyValue::Plus(const PropertyValue& offset) const {
    return CombineChannels(*this, offset, [](float own, float other) { return own + other; });
}

Vec4 PropertyValue::ToVector() const {
    Vec4 vector(0.0f);
    for (int index = 0; index < ChannelCount; ++index) {
        vector[index] = channels[index].value_or(0.0f);
    }
    return vector;
}

} // namespace Quill::Engine
