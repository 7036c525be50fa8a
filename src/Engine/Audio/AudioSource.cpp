/*
 * Plays a clip through one voice at a time, at the source's own volume times that of its mixer
 * group.
 */
#include "Engine/Audio/AudioSource.h"

namespace Quill::Engine {

QUILL_REGISTER(AudioSource, Component);

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field<&AudioSource::_clip>("clip")
        .Field<&AudioSource::_output>("output")
        .Field<&AudioSource::_volume>("volume")
        .Field<&AudioSource::_loop>("loop")
        .Field<&AudioSource::_playOnEnable>("playOnEnable")
        .Method<&AudioSource::SetClip>("SetClip")
        .Method<&AudioSource::SetVolume>("SetVolume")
        .Method<&AudioSource::Play>("Play")
        .Method<&AudioSource::Stop>("Stop");
}

void AudioSource::SetClip(Handle<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

// Setting the volume to what it already is passes the new group's share on to a voice that is
// playing.
void AudioSource::SetOutput(AudioMixerGroup output) {
    _output = std::move(output);
    SetVolume(_volume);
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (_voice) {
        _voice->SetVolume(MixedVolume());
    }
}

// Whatever played before is stopped even if the source is inactive and starts nothing new. The
// loop flag is read only here, as the voice starts.
void AudioSource::Play() {
    Stop();
    if (IsActiveAndEnabled()) {
        _voice = Voice::Play(_clip, {.volume = MixedVolume(), .loops = _loop});
    }
}

void AudioSource::Stop() {
    if (_voice) {
        _voice->Stop();
    }
}

void AudioSource::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

} // namespace Quill::Engine
