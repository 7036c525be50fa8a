#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Handle.h"

#include <cstdint>

namespace Quill::Engine {

/// The port to the loudspeakers. The game never reads anything back from it, and runs the same without one.
class IAudioDevice : public virtual Object {
public:
    /// Names one playing of a clip. Using it after that has ended does nothing.
    using PlaybackId = std::int64_t;
    static constexpr PlaybackId NoPlayback = 0;

    /// Decodes the clip ahead of its first playing.
    virtual void Prepare(const Handle<AudioClip>& clip) = 0;

    /// Volumes run from 0 to 1.
    virtual PlaybackId Play(const Handle<AudioClip>& clip, float volume, bool loops) = 0;
    virtual void SetVolume(PlaybackId playback, float volume) = 0;
    virtual void SetPaused(PlaybackId playback, bool isPaused) = 0;
    virtual void Stop(PlaybackId playback) = 0;
};

} // namespace Quill::Engine
