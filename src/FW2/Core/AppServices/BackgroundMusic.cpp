/*
 * Lets scene data start and stop music through small behaviours that hand their settings to the
 * audio controller. Both ways of starting share one helper, and the controller is looked up at
 * each call, so nothing here depends on when the service starts or ends.
 */
#include "FW2/Core/AppServices/BackgroundMusic.h"

#include "FW2/Core/AppServices/AudioService.h"

namespace Quill::FW2 {

namespace {

void PlayBackgroundTrack(const std::string& trackId) {
    if (const Ref<AudioController> audio = AudioController::GetInstance()) {
        audio->PlayBackgroundMusic(trackId);
    }
}

} // namespace

QUILL_REGISTER(PlayBGMOnInitializeGameScene, OnInitializedGameSceneControllerResponder);
QUILL_REGISTER(PlayBGM, BaseBehaviour);
QUILL_REGISTER(StopBGM, BaseBehaviour);

void PlayBGMOnInitializeGameScene::Describe(TypeBuilder<PlayBGMOnInitializeGameScene>& type) {
    type.Field<&PlayBGMOnInitializeGameScene::_trackId>("trackId");
}

void PlayBGMOnInitializeGameScene::OnInitialized(const Handle<GameSceneController>&) {
    PlayBackgroundTrack(_trackId);
}

void PlayBGM::Describe(TypeBuilder<PlayBGM>& type) {
    type.Field<&PlayBGM::_autoPlay>("autoPlay").Field<&PlayBGM::_trackId>("trackId").Method<&PlayBGM::Play>("Play");
}

void PlayBGM::Play() const {
    PlayBackgroundTrack(_trackId);
}

void PlayBGM::OnFirstFrame() {
    // Without the flag, the track waits for a call to Play, which is also described by name.
    if (_autoPlay) {
        Play();
    }
}

void StopBGM::Describe(TypeBuilder<StopBGM>& type) {
    type.Field<&StopBGM::_stopOnDestroy>("stopOnDestroy").Method<&StopBGM::Stop>("Stop");
}

void StopBGM::Stop() const {
    if (const Ref<AudioController> audio = AudioController::GetInstance()) {
        audio->StopBackgroundMusic();
    }
}

void StopBGM::OnDestroy() {
    // The stop names no track: it ends whichever one is current by then, even one that something
    // else started.
    if (_stopOnDestroy) {
        Stop();
    }
}

} // namespace Quill::FW2
