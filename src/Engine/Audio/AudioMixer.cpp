/*
 * Looks up the volumes of mixer groups by path, where a group without a mixer plays at full
 * volume.
 */
#include "Engine/Audio/AudioMixer.h"

namespace Quill::Engine {

QUILL_REGISTER(AudioMixer, Asset);

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
    type.Field<&AudioMixerGroup::mixer>("mixer").Field<&AudioMixerGroup::path>("path");
}

float AudioMixerGroup::Volume() const {
    return mixer ? mixer->VolumeOf(path) : 1.0f;
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field<&AudioMixer::_groups>("groups");
}

std::vector<AudioMixerGroup> AudioMixer::FindGroups(std::string_view pathPiece) {
    std::vector<AudioMixerGroup> found;
    for (const auto& [path, volume] : _groups) {
        if (path.find(pathPiece) != std::string::npos) {
            found.push_back({this, path});
        }
    }
    return found;
}

// Goes up one slash at a time, and a path that is not listed counts as 1. With "Master" at 0.5 and
// "Master/Music" at 0.6, "Master/Music/Calm" gives 1 * 0.6 * 0.5 = 0.3.
float AudioMixer::VolumeOf(std::string_view path) const {
    const float own = _groups.GetOrDefault(path, 1.0f);
    const std::size_t lastSlash = path.rfind('/');
    return lastSlash == std::string_view::npos ? own : own * VolumeOf(path.substr(0, lastSlash));
}

} // namespace Quill::Engine
