#pragma once

#include "Engine/Animation/Skeleton/SkeletonPose.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// A named moment of a clip, such as a footstep.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;
    float number = 0.0f;
    std::string text;
};

/// The keys of one value of one bone or slot.
struct SkeletonChannel {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Attachment, Order };

    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        /// How the value gets here from the key before.
        Curve ease = Easing::Linear;
    };

    /// The first key's value holds before it, and the last one's after it.
    float Sample(float time) const;

    /// The value of the latest key that has been reached, for what cannot be blended.
    int SampleStep(float time) const;

    Property property = Property::X;
    int target = 0;
    /// In order of time, and never empty.
    std::vector<Key> keys;
};

/// One animation of a skeleton.
class SkeletonClip final : public Object {
public:
    SkeletonClip(std::string name, float duration, std::vector<SkeletonChannel> channels = {},
                 std::vector<SkeletonEvent> events = {});

    const std::string& Name() const { return _name; }
    float Duration() const { return _duration; }

    /// In order of time.
    const std::vector<SkeletonEvent>& Events() const { return _events; }

    /// Puts back whatever this clip keys to what it is in `setup`.
    void Undo(SkeletonPose& pose, const SkeletonPose& setup) const;

    /// Moves the continuous values that it keys, by `weight`, towards what they are at `time`.
    void Blend(SkeletonPose& pose, float time, float weight) const;
    void SwitchAttachments(SkeletonPose& pose, float time) const;
    void SwitchOrder(SkeletonPose& pose, float time) const;

private:
    std::string _name;
    float _duration;
    std::vector<SkeletonChannel> _continuous;
    std::vector<SkeletonChannel> _attachments;
    std::vector<SkeletonChannel> _orders;
    std::vector<SkeletonEvent> _events;
};

} // namespace Quill::Engine
