/*
 * Loads keyframe curves and reads their values at a given time. Keys may be written as short
 * arrays, which are expanded to objects. OrderKeys sorts them after loading, and Sample depends on
 * that order for its binary search.
 */
#include "Engine/Animation/Animator/KeyframeClip.h"

#include "Engine/Animation/Properties/AnimatedProperty.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Numeric.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

Json ExpandPropertyKey(const Json& json) {
    if (!json.IsArray()) {
        return json;
    }
    const std::vector<Json>& items = json.Items();
    if (items.size() != 2 && items.size() != 3) {
        throw FormatError("expected [time, value] or [time, value, curve]");
    }
    Json fields = Json::MakeObject({{"time", items[0]}, {"value", items[1]}});
    if (items.size() == 3) {
        fields.Set("curve", items[2]);
    }
    return fields;
}

} // namespace

QUILL_REGISTER(KeyframeClip, Asset);

void PropertyKey::Describe(TypeBuilder<PropertyKey>& type) {
    type.Field<&PropertyKey::time>("time")
        .Field<&PropertyKey::value>("value")
        .Field<&PropertyKey::curve>("curve")
        .Shorthand(ExpandPropertyKey);
}

void KeyframeClip::Describe(TypeBuilder<KeyframeClip>& type) {
    type.Field<&KeyframeClip::_curves>("curves")
        .Field<&KeyframeClip::_length>("length")
        .Field<&KeyframeClip::_isLooping>("loop")
        .AfterLoad<&KeyframeClip::OrderKeys>();
}

PropertyValue KeyframeClip::Sample(const std::vector<PropertyKey>& keys, float time, const AnimatedProperty& property) {
    if (keys.empty()) {
        return {};
    }
    // Finds the first key strictly later than the time. With keys at 0, 1 and 3, time 1 gives the
    // key at 3 as next and the one at 1 as previous.
    const auto next = std::ranges::upper_bound(keys, time, {}, &PropertyKey::time);
    if (next == keys.begin()) {
        return property.Expand(next->value);
    }
    const PropertyKey& previous = *std::prev(next);
    // A switch has nothing between its values, so it holds the previous one until the next key's
    // time is reached.
    if (next == keys.end() || property.IsSwitch()) {
        return property.Expand(previous.value);
    }
    // Never divides by zero, since previous.time <= time < next->time. The curve is taken from the
    // next key, as it shapes the way towards it.
    const float fraction = InverseLerp(previous.time, next->time, time);
    return PropertyValue::Blend(property.Expand(previous.value), property.Expand(next->value),
                                next->curve ? next->curve.Evaluate(fraction) : fraction);
}

void KeyframeClip::OrderKeys() {
    for (auto& [address, keys] : _curves) {
        SortBy(keys, [](const PropertyKey& key) { return key.time; });
        if (!keys.empty()) {
            // Raises a written length that is too short and keeps a longer one: with the last key
            // at 3, a length of 2 becomes 3 and a length of 5 stays. The last key is the latest
            // only once sorted.
            _length = std::max(_length, keys.back().time);
        }
    }
}

} // namespace Quill::Engine
