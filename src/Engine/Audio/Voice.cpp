/*
 * Plays clips as voices that keep time by the frames and pass volume, pause and stop on to the
 * device, if there is one. `Voice::Play` adds a voice to the shared list that owns it.
 * `Voices::Advance` then steps it in each LateUpdate by unscaled time until it runs out or is
 * stopped, and a later pass drops it from the list.
 */
#include "Engine/Audio/Voice.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/FrameLoop.h"

#include <algorithm>

namespace Quill::Engine {

Handle<Voice> Voice::Play(const Handle<AudioClip>& clip, const VoiceOptions& options) {
    if (!clip || clip->Seconds() <= 0.0f) {
        return nullptr;
    }
    const Ref<Voice> voice = New<Voice>(clip, options);
    Global<Voices>()._voices.push_back(voice);
    return voice;
}

Voice::Voice(const Handle<AudioClip>& clip, const VoiceOptions& options)
    : _device(FindPort<IAudioDevice>()),
      _secondsLeft(clip->Seconds()),
      _volume(options.volume),
      _fade(options.fadeInSeconds > 0.0f ? 0.0f : 1.0f),
      _fadePerSecond(options.fadeInSeconds > 0.0f ? 1.0f / options.fadeInSeconds : 0.0f),
      _loops(options.loops) {
    if (_device) {
        _playback = _device->Play(clip, AudibleVolume(), _loops);
        // A voice begun during a suspension must be held at once, since `SetSuspended` reached
        // only the voices listed at that time.
        SendPause();
    }
}

void Voice::SetVolume(float volume) {
    if (volume != _volume) {
        _volume = volume;
        SendVolume();
    }
}

void Voice::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    SendPause();
}

void Voice::Stop(float fadeOutSeconds) {
    if (fadeOutSeconds > 0.0f && !_isPaused) {
        // Only the rate is set here; `Advance` lowers the fade and calls `Stop` again at 0. The
        // rate is that of a full fade, so a voice at 0.5 given 2 seconds is silent after 1.
        _fadePerSecond = -1.0f / fadeOutSeconds;
        return;
    }
    if (_device) {
        _device->Stop(_playback);
    }
    MarkDestroyed();
}

void Voice::Advance(float seconds) {
    if (_isPaused) {
        // A fade-out that was paused halfway would otherwise never end.
        if (_fadePerSecond < 0.0f) {
            Stop();
        }
        return;
    }
    const float fade = std::clamp(_fade + _fadePerSecond * seconds, 0.0f, 1.0f);
    if (fade != _fade) {
        _fade = fade;
        SendVolume();
    }
    _secondsLeft -= seconds;
    // The sign matters: a fade-in also stands at 0 until time has passed, and must not end the
    // voice.
    if (_fade == 0.0f && _fadePerSecond < 0.0f) {
        Stop();
    } else if (!_loops && _secondsLeft <= 0.0f) {
        // The device runs a little behind the frames; it is left to play the tail.
        MarkDestroyed();
    }
}

void Voice::SendVolume() const {
    if (_device) {
        _device->SetVolume(_playback, AudibleVolume());
    }
}

void Voice::SendPause() const {
    if (_device) {
        _device->SetPaused(_playback, _isPaused || Global<Voices>().IsSuspended());
    }
}

Voices::Voices() {
    Global<FrameLoop>().On(FramePhase::LateUpdate).Subscribe(this, &Voices::Advance);
}

void Voices::SetSuspended(bool isSuspended) {
    _isSuspended = isSuspended;
    for (const Ref<Voice>& voice : _voices) {
        voice->SendPause();
    }
}

void Voices::Advance() {
    // Ended voices are dropped before the walk, so one that ends in the loop below does not change
    // the list under it.
    std::erase_if(_voices, [](const Ref<Voice>& voice) { return !voice->IsAlive(); });
    if (_isSuspended) {
        return;
    }
    for (const Ref<Voice>& voice : _voices) {
        voice->Advance(Time::UnscaledDelta());
    }
}

} // namespace Quill::Engine
