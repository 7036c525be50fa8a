#include "Host/Audio/SdlAudioDevice.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Host/SdlError.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Quill::Host {

using namespace Engine;

namespace {

/// The mixer's volumes run from silence to the samples as they are.
int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME));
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
        Log::Warning(fmt::format("Playing without sound. {}", error.what()));
    }
}

/// SDL's own lock of the device, which its thread holds while it mixes.
class SdlAudioDevice::Lock final {
public:
    explicit Lock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(_device); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { SDL_UnlockAudioDevice(_device); }

private:
    SDL_AudioDeviceID _device;
};

SdlAudioDevice::SdlAudioDevice() {
    constexpr int Stereo = 2;
    constexpr int BufferFrames = 1024;
    SilenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw SdlError("Cannot start audio");
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Stereo;
    wanted.samples = BufferFrames;
    wanted.callback = &SdlAudioDevice::MixOnDevice;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The samples stay 16-bit, which SDL converts to whatever the device takes; the rate and the loudspeakers are the
    // device's own, which the clips are converted to as they are decoded.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (_device == 0) {
        const SdlError error("Cannot open the audio device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    _format = obtained.format;
    _channelsPerFrame = obtained.channels;
    _frequency = obtained.freq;
    _silence = obtained.silence;
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for the device's thread, so nothing mixes the samples once they go.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Prepare(const Handle<AudioClip>& clip) {
    SamplesOf(clip);
}

IAudioDevice::PlaybackId SdlAudioDevice::Play(const Handle<AudioClip>& clip, float volume, bool loops) {
    std::shared_ptr<const Samples> samples = SamplesOf(clip);
    if (!samples) {
        return NoPlayback;
    }
    const Lock lock(_device);
    const auto free = std::ranges::find_if(_channels, [](const Channel& channel) { return !channel.isPlaying; });
    if (free == _channels.end()) {
        return NoPlayback;
    }
    *free = {.samples = std::move(samples),
             .isPlaying = true,
             .loops = loops,
             .volume = ToMixerVolume(volume),
             .playback = ++_lastPlayback};
    return _lastPlayback;
}

void SdlAudioDevice::SetVolume(PlaybackId playback, float volume) {
    const Lock lock(_device);
    if (Channel* channel = ChannelOf(playback)) {
        channel->volume = ToMixerVolume(volume);
    }
}

void SdlAudioDevice::SetPaused(PlaybackId playback, bool isPaused) {
    const Lock lock(_device);
    if (Channel* channel = ChannelOf(playback)) {
        channel->isPaused = isPaused;
    }
}

void SdlAudioDevice::Stop(PlaybackId playback) {
    const Lock lock(_device);
    if (Channel* channel = ChannelOf(playback)) {
        channel->isPlaying = false;
    }
}

void SdlAudioDevice::MixOnDevice(void* device, std::uint8_t* stream, int length) {
    static_cast<SdlAudioDevice*>(device)->Mix(stream, length);
}

void SdlAudioDevice::Mix(std::uint8_t* stream, int length) {
    std::memset(stream, _silence, static_cast<size_t>(length));
    const auto size = static_cast<size_t>(length);
    for (Channel& channel : _channels) {
        // A clip that loops fills the whole buffer, starting again as often as it ends.
        for (size_t filled = 0; channel.isPlaying && !channel.isPaused && filled < size;) {
            const Samples& samples = *channel.samples;
            const size_t count = std::min(size - filled, samples.size() - channel.position);
            SDL_MixAudioFormat(stream + filled, samples.data() + channel.position, _format, static_cast<Uint32>(count),
                               channel.volume);
            filled += count;
            channel.position += count;
            if (channel.position == samples.size()) {
                channel.position = 0;
                channel.isPlaying = channel.loops;
            }
        }
    }
}

std::shared_ptr<const SdlAudioDevice::Samples> SdlAudioDevice::Decode(const AudioClip& clip) const {
    const auto fail = [&clip] {
        Log::Error(fmt::format("Cannot decode the sound {}: {}", clip.AssetId(), SDL_GetError()));
        return nullptr;
    };
    const std::string& bytes = clip.FileBytes();
    SDL_AudioSpec spec{};
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &decoded,
                        &length)) {
        return fail();
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(decoded, &SDL_FreeWAV);
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, _format,
                          static_cast<Uint8>(_channelsPerFrame), _frequency) < 0) {
        return fail();
    }
    // Whole frames only, so that mixing never ends between the loudspeakers of one.
    const Uint32 frameSize = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    length -= length % std::max<Uint32>(1, frameSize);
    auto samples = std::make_shared<Samples>(static_cast<size_t>(length) * std::max(1, conversion.len_mult));
    std::memcpy(samples->data(), decoded, length);
    conversion.buf = samples->data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed && SDL_ConvertAudio(&conversion) != 0) {
        return fail();
    }
    samples->resize(conversion.needed ? static_cast<size_t>(conversion.len_cvt) : length);
    // A clip without a whole frame would never end.
    return samples->empty() ? nullptr : samples;
}

std::shared_ptr<const SdlAudioDevice::Samples> SdlAudioDevice::SamplesOf(const Handle<AudioClip>& clip) {
    if (!clip || clip->Seconds() <= 0.0f) {
        return nullptr;
    }
    const auto [entry, isNew] = _samples.try_emplace(clip);
    if (isNew) {
        entry->second = Decode(*clip);
    }
    return entry->second;
}

SdlAudioDevice::Channel* SdlAudioDevice::ChannelOf(PlaybackId playback) {
    const auto found =
        std::ranges::find_if(_channels, [playback](const Channel& channel) { return channel.playback == playback; });
    return playback == NoPlayback || found == _channels.end() ? nullptr : &*found;
}

} // namespace Quill::Host
