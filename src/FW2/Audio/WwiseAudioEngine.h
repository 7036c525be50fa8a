#pragma once

#include "Engine/Audio/SoundNames.h"
#include "FW2/Core/AppServices/AudioService.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Plays the game's music and stingers on the sound engine. Its own object is the emitter of all music.
class WwiseAudioEngine final : public AudioEngine {
public:
    /// The four events of one music track.
    struct BGMEvent {
        static void Describe(TypeBuilder<BGMEvent>& type);

        std::string TrackId;
        SoundEvent PlayEvent;
        SoundEvent PauseEvent;
        SoundEvent ResumeEvent;
        SoundEvent StopEvent;

        bool operator==(const BGMEvent&) const = default;
    };

    /// A short musical phrase that plays over the music.
    struct StingerEvent {
        static void Describe(TypeBuilder<StingerEvent>& type);

        std::string StingerId;
        SoundEvent PlayEvent;

        bool operator==(const StingerEvent&) const = default;
    };

    static void Describe(TypeBuilder<WwiseAudioEngine>& type);

    /// Throws `ArgumentError` for an id that is empty or repeated; the lists after it are then left unread.
    void Initialize() override;
    bool IsInitialized() const { return _isInitialized; }

    void PlayBackgroundMusic(const std::string& trackId) override;
    void PauseBackgroundMusic(const std::string& trackId) override;
    void ResumeBackgroundMusic(const std::string& trackId) override;
    void StopBackgroundMusic(const std::string& trackId) override;
    void PlayStinger(const std::string& stingerId) override;

    Observable<std::string> OnBackgroundMusicPlayedAsObservable() const override { return _onBackgroundMusicPlayed; }
    Observable<std::string> OnBackgroundMusicPausedAsObservable() const override { return _onBackgroundMusicPaused; }
    Observable<std::string> OnBackgroundMusicResumedAsObservable() const override { return _onBackgroundMusicResumed; }
    Observable<std::string> OnBackgroundMusicStoppedAsObservable() const override { return _onBackgroundMusicStopped; }
    Observable<std::string> OnStingerPlayedAsObservable() const override { return _onStingerPlayed; }

private:
    /// Sounds hold still while the player is away, and go on where they were when the game has focus again.
    void OnApplicationFocus(bool hasFocus) override;

    void PostMusicEvent(const std::string& trackId, SoundEvent BGMEvent::* event, Event<std::string>& done);

    std::vector<BGMEvent> _bgmEvents;
    std::vector<StingerEvent> _stingerEvents;
    OrderedMap<std::string, BGMEvent> _bgmEventsMap;
    OrderedMap<std::string, StingerEvent> _stingerEventsMap;
    Event<std::string> _onBackgroundMusicPlayed;
    Event<std::string> _onBackgroundMusicPaused;
    Event<std::string> _onBackgroundMusicResumed;
    Event<std::string> _onBackgroundMusicStopped;
    Event<std::string> _onStingerPlayed;
    bool _isInitialized = false;
};

} // namespace Quill::FW2
