/*
 * Samples the keys of a clip and writes the results into a pose. The constructor sorts the
 * channels into three groups: values that blend, choices of attachment and shifts of the drawing
 * order. Undo covers all three, while Blend, SwitchAttachments and SwitchOrder handle one each, so
 * a caller can apply them separately. The clip itself stays as it was built.
 */
#include "Engine/Animation/Skeleton/SkeletonClip.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <utility>

namespace Quill::Engine {

namespace {

// A template so that one switch serves both the pose being written and the const setup pose; the
// reference is const when the pose is.
template <class Pose>
auto& ContinuousValueOf(Pose& pose, const SkeletonChannel& channel) {
    using enum SkeletonChannel::Property;
    switch (channel.property) {
    case X:
        return pose.bones.at(channel.target).offset.x;
    case Y:
        return pose.bones.at(channel.target).offset.y;
    case Rotation:
        return pose.bones.at(channel.target).rotation;
    case ScaleX:
        return pose.bones.at(channel.target).scale.x;
    case ScaleY:
        return pose.bones.at(channel.target).scale.y;
    case Red:
        return pose.slots.at(channel.target).tint.r;
    case Green:
        return pose.slots.at(channel.target).tint.g;
    case Blue:
        return pose.slots.at(channel.target).tint.b;
    case Alpha:
        return pose.slots.at(channel.target).tint.a;
    case Attachment:
    case Order:
        break;
    }
    throw InvalidOperationError("Attachments and drawing order cannot be blended.");
}

} // namespace

float SkeletonChannel::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& previous = *(next - 1);
    if (next == keys.end()) {
        return previous.value;
    }
    // The search makes `next` strictly later than `time` and `previous` no later than it, so the
    // divisor is above zero even where keys share a time. Keys of 10 at 1 s and 30 at 3 s give, at
    // 1.5 s, a progress of 0.25 and with a linear ease the value 15.
    const float progress = (time - previous.time) / (next->time - previous.time);
    return previous.value + (next->value - previous.value) * next->ease.Evaluate(progress);
}

int SkeletonChannel::SampleStep(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return static_cast<int>(next == keys.begin() ? next->value : (next - 1)->value);
}

SkeletonClip::SkeletonClip(std::string name, float duration, std::vector<SkeletonChannel> channels,
                           std::vector<SkeletonEvent> events)
    : _name(std::move(name)), _duration(duration), _events(std::move(events)) {
    // Stable, so that events at the same moment keep the order they were given in.
    std::ranges::stable_sort(_events, {}, &SkeletonEvent::time);
    for (SkeletonChannel& channel : channels) {
        if (channel.property == SkeletonChannel::Property::Attachment) {
            _attachments.push_back(std::move(channel));
        } else if (channel.property == SkeletonChannel::Property::Order) {
            _orders.push_back(std::move(channel));
        } else {
            _continuous.push_back(std::move(channel));
        }
    }
}

void SkeletonClip::Undo(SkeletonPose& pose, const SkeletonPose& setup) const {
    for (const SkeletonChannel& channel : _continuous) {
        ContinuousValueOf(pose, channel) = ContinuousValueOf(setup, channel);
    }
    for (const SkeletonChannel& channel : _attachments) {
        pose.slots.at(channel.target).attachment = setup.slots.at(channel.target).attachment;
    }
    for (const SkeletonChannel& channel : _orders) {
        pose.slots.at(channel.target).orderShift = 0;
    }
}

void SkeletonClip::Blend(SkeletonPose& pose, float time, float weight) const {
    for (const SkeletonChannel& channel : _continuous) {
        float& value = ContinuousValueOf(pose, channel);
        // A weight of 0 changes nothing and 1 arrives at the sample; 0.25 takes 10 to 15 when the
        // sample is 30.
        value += (channel.Sample(time) - value) * weight;
    }
}

void SkeletonClip::SwitchAttachments(SkeletonPose& pose, float time) const {
    for (const SkeletonChannel& channel : _attachments) {
        // Before its first key a channel leaves the slot as it is. `SampleStep` alone would give
        // the first key's value too early.
        if (time >= channel.keys.front().time) {
            pose.slots.at(channel.target).attachment = channel.SampleStep(time);
        }
    }
}

void SkeletonClip::SwitchOrder(SkeletonPose& pose, float time) const {
    for (const SkeletonChannel& channel : _orders) {
        if (time >= channel.keys.front().time) {
            pose.slots.at(channel.target).orderShift = channel.SampleStep(time);
        }
    }
}

} // namespace Quill::Engine
