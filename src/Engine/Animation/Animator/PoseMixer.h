#pragma once

#include "Engine/Animation/Properties/AnimatedProperty.h"
#include "Engine/Core/Collections/OrderedMap.h"

#include <optional>
#include <string>

namespace Quill::Engine {

class KeyframeClip;

/// Lays clips over each other, and writes the result to the objects at and below one root.
class PoseMixer {
public:
    explicit PoseMixer(Handle<SceneObject> root = nullptr) : _root(std::move(root)) {}

    /// Covers what was mixed since the last `Apply` by `weight`. Beneath it all lies the pose the objects first had.
    void Mix(const KeyframeClip& clip, float time, float weight = 1.0f);
    /// Sets the properties that were mixed, and leaves the others alone.
    void Apply();
    /// Gives every property that it has ever driven its first value back.
    void RestoreFirstPose();

private:
    struct Channel {
        AnimatedProperty property;
        PropertyValue first;
        std::optional<PropertyValue> mixed;
    };

    Channel& ChannelAt(const std::string& address);

    Handle<SceneObject> _root;
    OrderedMap<std::string, Channel> _channels;
};

} // namespace Quill::Engine
