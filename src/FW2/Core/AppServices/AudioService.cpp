/*
 * Passes music requests to the engine only where they change the playing, paused or stopped state.
 * Pause, resume and stop name the track that the last play request left behind, so that id must be
 * set before the state leaves Stopped.
 */
#include "FW2/Core/AppServices/AudioService.h"

namespace Quill::FW2 {

QUILL_REGISTER(AudioEngine, BaseBehaviour);
QUILL_REGISTER(AudioService, GameService<AudioService, AudioController>);

void AudioService::Describe(TypeBuilder<AudioService>& type) {
    type.Field<&AudioService::_audioEngine>("audioEngine")
        .Tagged<&AudioService::InitializeService>("InitializeService", InitializeMethodAttribute);
}

void AudioService::PlayBackgroundMusic(const std::string& trackId) {
    // Only the same track while Playing is skipped. If "a" is paused, asking for "a" reaches the
    // engine again, as does asking for "b" while "a" plays.
    if (_state == AudioServiceState::Playing && trackId == _activateTrackId) {
        return;
    }
    _audioEngine->PlayBackgroundMusic(trackId);
    _activateTrackId = trackId;
    _state = AudioServiceState::Playing;
}

void AudioService::PauseBackgroundMusic() {
    if (_state == AudioServiceState::Playing) {
        _audioEngine->PauseBackgroundMusic(_activateTrackId);
        _state = AudioServiceState::Paused;
    }
}

void AudioService::ResumeBackgroundMusic() {
    if (_state == AudioServiceState::Paused) {
        _audioEngine->ResumeBackgroundMusic(_activateTrackId);
        _state = AudioServiceState::Playing;
    }
}

void AudioService::StopBackgroundMusic() {
    // Paused counts as well, so a paused track can be stopped; a resume after that does nothing.
    if (_state != AudioServiceState::Stopped) {
        _audioEngine->StopBackgroundMusic(_activateTrackId);
        _state = AudioServiceState::Stopped;
    }
}

void AudioService::InitializeService() {
    _audioEngine->Initialize();
    SetInitialized();
}

} // namespace Quill::FW2
