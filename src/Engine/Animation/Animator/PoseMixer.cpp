/*
 * Blends clips into one pending value per property address, then writes them all at once. Mix is
 * called for the clips from the bottom up, and Apply ends the round. Channels outlive the rounds,
 * because they hold the first values that later rounds build on and RestoreFirstPose returns to.
 */
#include "Engine/Animation/Animator/PoseMixer.h"

#include "Engine/Animation/Animator/KeyframeClip.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Reflection/ContentLinks.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

void PoseMixer::Mix(const KeyframeClip& clip, float time, float weight) {
    // A clip that does not loop keeps its time, and Sample then holds the last key.
    const float clipTime = clip.IsLooping() && clip.Length() > 0.0f ? Repeat(time, clip.Length()) : time;
    for (const auto& [address, keys] : clip.GetCurves()) {
        Channel& channel = ChannelAt(address);
        const PropertyValue beneath = channel.mixed.value_or(PropertyValue());
        const PropertyValue sample = KeyframeClip::Sample(keys, clipTime, channel.property);
        // For a number that was first 0, a clip giving 10 at weight 1 and then one giving 20 at
        // weight 0.5 leave 15.
        channel.mixed = PropertyValue::Blend(beneath.Or(channel.first), sample, weight).Or(beneath);
    }
}

void PoseMixer::Apply() {
    // Collected first, since a property may switch an object on or off and so run any code at all.
    std::vector<std::pair<AnimatedProperty, PropertyValue>> writes;
    for (auto& [address, channel] : _channels) {
        // Taking the value out empties the channel, so the next round starts from the first pose
        // again instead of piling up on this one.
        if (const std::optional<PropertyValue> mixed = std::exchange(channel.mixed, std::nullopt)) {
            writes.emplace_back(channel.property, *mixed);
        }
    }
    for (const auto& [property, value] : writes) {
        property.Write(value);
    }
}

void PoseMixer::RestoreFirstPose() {
    for (auto& [address, channel] : _channels) {
        channel.mixed = channel.first;
    }
    Apply();
}

PoseMixer::Channel& PoseMixer::ChannelAt(const std::string& address) {
    // Must be asked before the next line, which inserts the channel. A failed address thus counts
    // as known and is not resolved again.
    const bool isKnown = _channels.Contains(address);
    Channel& channel = _channels[address];
    if (isKnown || !_root) {
        return channel;
    }
    // A wrong address is reported once; its channel then drives nothing.
    LogFailureOf(_root.Get(), [&] {
        const size_t colon = address.find(':');
        const bool hasPath = colon != std::string::npos;
        Object& target = ResolvePath(hasPath ? address.substr(0, colon) : "", {.origin = _root.Get()});
        channel.property =
            AnimatedProperty::Find(*CheckedCast<SceneObject>(&target), address.substr(hasPath ? colon + 1 : 0));
        // Read before this mixer writes to the property, so it is the value from before the
        // animation.
        channel.first = channel.property.Read();
    });
    return channel;
}

} // namespace Quill::Engine
