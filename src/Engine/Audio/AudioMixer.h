#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Handle.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

class AudioMixer;

/// One group of a mixer, as the output of an audio source. The default one leaves the volume alone.
struct AudioMixerGroup {
    static void Describe(TypeBuilder<AudioMixerGroup>& type);

    Handle<AudioMixer> mixer;
    std::string path;

    float Volume() const;

    bool operator==(const AudioMixerGroup&) const = default;
};

/// A tree of volumes for audio sources, by path: `"groups": {"Master": 1, "Master/Music": 0.6}`.
class AudioMixer final : public Asset {
public:
    static void Describe(TypeBuilder<AudioMixer>& type);

    /// The groups whose path contains `pathPiece`, in the order written.
    std::vector<AudioMixerGroup> FindGroups(std::string_view pathPiece);

    /// The product of the volumes of a group and those above it.
    float VolumeOf(std::string_view path) const;

private:
    OrderedMap<std::string, float> _groups{{"Master", 1.0f}};
};

} // namespace Quill::Engine
