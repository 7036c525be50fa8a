#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"

#include <string>

namespace Quill::FW2 {

class AudioController;

/// Plays music and stingers for `AudioService`. It ignores an id that it does not know.
class AudioEngine : public BaseBehaviour {
public:
    virtual void Initialize() = 0;
    virtual void PlayBackgroundMusic(const std::string& trackId) = 0;
    virtual void PauseBackgroundMusic(const std::string& trackId) = 0;
    virtual void ResumeBackgroundMusic(const std::string& trackId) = 0;
    virtual void StopBackgroundMusic(const std::string& trackId) = 0;
    virtual void PlayStinger(const std::string& stingerId) = 0;

    // Each emits the id.
    virtual Observable<std::string> OnBackgroundMusicPlayedAsObservable() const = 0;
    virtual Observable<std::string> OnBackgroundMusicPausedAsObservable() const = 0;
    virtual Observable<std::string> OnBackgroundMusicResumedAsObservable() const = 0;
    virtual Observable<std::string> OnBackgroundMusicStoppedAsObservable() const = 0;
    virtual Observable<std::string> OnStingerPlayedAsObservable() const = 0;
};

using IAudioEngine = AudioEngine;

enum class AudioServiceState { Stopped, Paused, Playing };
QUILL_ENUM(AudioServiceState, Stopped, Paused, Playing);

/// Knows which music is playing, and passes on to its engine only the requests that change that.
class AudioService final : public GameService<AudioService, AudioController> {
public:
    static void Describe(TypeBuilder<AudioService>& type);

    AudioServiceState State() const { return _state; }
    /// The track that was last asked for, also once it has been stopped.
    const std::string& ActivateTrackId() const { return _activateTrackId; }
    const Handle<IAudioEngine>& AudioEngine() const { return _audioEngine; }

    /// A paused track starts again from its beginning.
    void PlayBackgroundMusic(const std::string& trackId);
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    void StopBackgroundMusic();

private:
    void InitializeService();

    Handle<IAudioEngine> _audioEngine;
    AudioServiceState _state = AudioServiceState::Stopped;
    std::string _activateTrackId;
};

/// What a feature holds of `AudioService`.
class AudioController final : public GameServiceController<AudioController, AudioService> {
public:
    using GameServiceController::GameServiceController;

    Handle<IAudioEngine> AudioEngine() const { return GetGameService()->AudioEngine(); }

    void PlayBackgroundMusic(const std::string& trackId) const { GetGameService()->PlayBackgroundMusic(trackId); }
    void PauseBackgroundMusic() const { GetGameService()->PauseBackgroundMusic(); }
    void ResumeBackgroundMusic() const { GetGameService()->ResumeBackgroundMusic(); }
    void StopBackgroundMusic() const { GetGameService()->StopBackgroundMusic(); }
    void PlayStinger(const std::string& stingerId) const { AudioEngine()->PlayStinger(stingerId); }
};

} // namespace Quill::FW2
