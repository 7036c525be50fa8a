#pragma once

#include "Engine/Audio/IAudioDevice.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

struct Mix_Chunk;

namespace Quill::Host {

/// The loudspeakers, through SDL2_mixer.
class SdlAudioDevice final : public Engine::IAudioDevice {
public:
    static constexpr int SampleRate = 44100;

    /// Provides the audio port if the machine has a device; otherwise the game stays silent.
    static void ProvideIfAvailable();

    /// Throws `SdlError`.
    SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    void Prepare(const Engine::Handle<Engine::AudioClip>& clip) override;
    PlaybackId Play(const Engine::Handle<Engine::AudioClip>& clip, float volume, bool loops) override;
    void SetVolume(PlaybackId playback, float volume) override;
    void SetPaused(PlaybackId playback, bool isPaused) override;
    void Stop(PlaybackId playback) override;

private:
    static constexpr int ChannelCount = 32;

    Mix_Chunk* SamplesOf(const Engine::Handle<Engine::AudioClip>& clip);
    std::optional<int> ChannelOf(PlaybackId playback) const;

    /// Null for a clip that cannot be decoded.
    std::unordered_map<Engine::Handle<Engine::AudioClip>, std::shared_ptr<Mix_Chunk>> _samples;
    std::array<PlaybackId, ChannelCount> _playbackByChannel{};
    PlaybackId _lastPlayback = NoPlayback;
};

} // namespace Quill::Host
