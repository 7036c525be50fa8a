#include "Host/Audio/SdlAudioDevice.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Host/SdlError.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quill::Host {

using namespace Engine;

namespace {

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::shared_ptr<Mix_Chunk> DecodeClip(const AudioClip& clip) {
    const std::string& bytes = clip.FileBytes();
    Mix_Chunk* samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    if (!samples) {
        Log::Error(fmt::format("Cannot decode the sound {}: {}", clip.AssetId(), Mix_GetError()));
        return nullptr;
    }
    return {samples, Mix_FreeChunk};
}

void IgnoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

/// ALSA writes its own complaints to the console as it looks for a sound card: eight lines at every start where the
/// machine has none. What went wrong reaches the game through SDL's error, which it reports once, so ALSA's own lines
/// are turned off. SDL loads ALSA at run time, and so does this; where there is none, there is nothing to silence.
void SilenceAlsaMessages() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    // Kept open for the whole run, so that the handler stays the library's while SDL uses it.
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        return;
    }
    if (const auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(IgnoreAlsaMessage);
    }
}

} // namespace

void SdlAudioDevice::ProvideIfAvailable() {
    try {
        ProvidePort<IAudioDevice>(New<SdlAudioDevice>());
    } catch (const SdlError& error) {
        Log::Info(fmt::format("Playing without sound. {}", error.what()));
    }
}

SdlAudioDevice::SdlAudioDevice() {
    constexpr int Stereo = 2;
    constexpr int BufferSamples = 1024;
    SilenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw SdlError("Cannot start audio");
    }
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples) != 0) {
        const SdlError error("Cannot open the audio device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    Mix_AllocateChannels(ChannelCount);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Freeing a clip's samples halts the channels that play it, which needs the device to be open.
    _samples.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Prepare(const Handle<AudioClip>& clip) {
    SamplesOf(clip);
}

IAudioDevice::PlaybackId SdlAudioDevice::Play(const Handle<AudioClip>& clip, float volume, bool loops) {
    constexpr int AnyGroup = -1;
    constexpr int Forever = -1;
    Mix_Chunk* samples = SamplesOf(clip);
    const int channel = Mix_GroupAvailable(AnyGroup);
    if (!samples || channel < 0) {
        return NoPlayback;
    }
    // Before it starts, or the first buffer would be mixed at the channel's previous volume.
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, samples, loops ? Forever : 0);
    _playbackByChannel[channel] = ++_lastPlayback;
    return _lastPlayback;
}

void SdlAudioDevice::SetVolume(PlaybackId playback, float volume) {
    if (const std::optional<int> channel = ChannelOf(playback)) {
        Mix_Volume(*channel, ToMixerVolume(volume));
    }
}

void SdlAudioDevice::SetPaused(PlaybackId playback, bool isPaused) {
    const std::optional<int> channel = ChannelOf(playback);
    if (!channel) {
        return;
    }
    if (isPaused) {
        Mix_Pause(*channel);
    } else {
        Mix_Resume(*channel);
    }
}

void SdlAudioDevice::Stop(PlaybackId playback) {
    if (const std::optional<int> channel = ChannelOf(playback)) {
        Mix_HaltChannel(*channel);
    }
}

Mix_Chunk* SdlAudioDevice::SamplesOf(const Handle<AudioClip>& clip) {
    if (!clip || clip->Seconds() <= 0.0f) {
        return nullptr;
    }
    const auto [entry, isNew] = _samples.try_emplace(clip);
    if (isNew) {
        entry->second = DecodeClip(*clip);
    }
    return entry->second.get();
}

std::optional<int> SdlAudioDevice::ChannelOf(PlaybackId playback) const {
    const auto found = std::ranges::find(_playbackByChannel, playback);
    if (playback == NoPlayback || found == _playbackByChannel.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - _playbackByChannel.begin());
}

} // namespace Quill::Host
