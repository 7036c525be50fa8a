#pragma once

#include "Engine/Audio/IAudioDevice.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Quill::Host {

/// The loudspeakers, through SDL's audio device, which mixes the playing clips on channels of its own. A clip plays on
/// the first free channel, and a clip that finds none is not played.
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

    /// A clip's samples in the device's own format.
    using Samples = std::vector<std::uint8_t>;

    /// Changed only while the device is locked, since the device's thread reads it as it mixes.
    struct Channel {
        /// Released on the game's thread alone, never while mixing.
        std::shared_ptr<const Samples> samples;
        std::size_t position = 0;
        bool isPlaying = false;
        bool isPaused = false;
        bool loops = false;
        int volume = 0;
        PlaybackId playback = NoPlayback;
    };

    /// Holds the device's thread off the channels for as long as it exists.
    class Lock;

    static void MixOnDevice(void* device, std::uint8_t* stream, int length);
    void Mix(std::uint8_t* stream, int length);
    std::shared_ptr<const Samples> Decode(const Engine::AudioClip& clip) const;
    std::shared_ptr<const Samples> SamplesOf(const Engine::Handle<Engine::AudioClip>& clip);
    Channel* ChannelOf(PlaybackId playback);

    std::uint32_t _device = 0;
    /// What the device plays, which the samples are converted to once, when they are decoded.
    std::uint16_t _format = 0;
    int _channelsPerFrame = 0;
    int _frequency = 0;
    std::uint8_t _silence = 0;
    /// Null for a clip that cannot be decoded.
    std::unordered_map<Engine::Handle<Engine::AudioClip>, std::shared_ptr<const Samples>> _samples;
    std::array<Channel, ChannelCount> _channels{};
    PlaybackId _lastPlayback = NoPlayback;
};

} // namespace Quill::Host
