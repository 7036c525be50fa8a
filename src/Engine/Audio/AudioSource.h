#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/Voice.h"
#include "Engine/Scene/Component.h"

namespace Quill::Engine {

/// Plays one clip directly, without the sound engine's events and banks. Disabling it stops it.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    Handle<AudioClip> Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(Handle<AudioClip> clip);

    const AudioMixerGroup& Output() const { return _output; }
    void SetOutput(AudioMixerGroup output);

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    bool IsPlaying() const { return static_cast<bool>(_voice); }
    /// From the start.
    void Play();
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float MixedVolume() const { return _volume * _output.Volume(); }

    Handle<AudioClip> _clip;
    AudioMixerGroup _output;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnEnable = false;
    Handle<Voice> _voice;
};

} // namespace Quill::Engine
