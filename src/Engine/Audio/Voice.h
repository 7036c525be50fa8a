#pragma once

#include "Engine/Audio/IAudioDevice.h"
#include "Engine/Core/Handle.h"

#include <vector>

namespace Quill::Engine {

struct VoiceOptions {
    float volume = 1.0f;
    bool loops = false;
    float fadeInSeconds = 0.0f;
};

/// One playing of a clip; handles to it go empty when it ends. It keeps time by the frames, not by the device.
class Voice final : public Object {
public:
    /// Empty for a clip with nothing to play.
    static Handle<Voice> Play(const Handle<AudioClip>& clip, const VoiceOptions& options);

    Voice(const Handle<AudioClip>& clip, const VoiceOptions& options);

    /// With its fade applied.
    float AudibleVolume() const { return _volume * _fade; }
    void SetVolume(float volume);

    bool Loops() const { return _loops; }
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool isPaused);

    void Stop(float fadeOutSeconds = 0.0f);

private:
    friend class Voices;

    void Advance(float seconds);
    void SendVolume() const;
    void SendPause() const;

    Handle<IAudioDevice> _device;
    IAudioDevice::PlaybackId _playback = IAudioDevice::NoPlayback;
    float _secondsLeft;
    float _volume;
    float _fade;
    float _fadePerSecond;
    bool _loops;
    bool _isPaused = false;
};

/// Owns the voices that are playing. A `Global`.
class Voices final : public Object {
public:
    Voices();

    /// While suspended every voice stands still, and nothing is heard.
    bool IsSuspended() const { return _isSuspended; }
    void SetSuspended(bool isSuspended);

private:
    friend class Voice;

    void Advance();

    std::vector<Ref<Voice>> _voices;
    bool _isSuspended = false;
};

} // namespace Quill::Engine
