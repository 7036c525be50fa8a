#include "Trellis/GameSkeleton/Boot/BootLoaderSceneController.h"

#include "Trellis/GameSkeleton/Scenes/GameSceneSettings.h"

namespace Quill::Trellis {

QUILL_REGISTER(BootLoaderSceneController, GameSceneController);

void BootLoaderSceneController::Describe(TypeBuilder<BootLoaderSceneController>& type) {
    type.Field<&BootLoaderSceneController::_gameSystem>("gameSystem")
        .Field<&BootLoaderSceneController::_gameSceneManager>("gameSceneManager");
}

void BootLoaderSceneController::RegisterAsBootLoader() {
    if (!_gameSceneManager) {
        Log::Error("Can't register BootLoaderSceneController without GameSceneManager.");
        return;
    }
    GameSceneDescriptor descriptor("BootLoader", GetGameScene(), true, GameSceneLoadMode::SingleRoot);
    descriptor.loadWeight = 0.0f;
    if (const Handle<GameSceneSettings> settings = GameSceneSettings::Instance()) {
        descriptor.SetGameSceneInstanceId(settings->BootLoaderInstanceId());
    }
    _gameSceneManager->LateLoadGameScene(descriptor);
    _gameSceneManager->AssignInstance(*this);
}

void BootLoaderSceneController::RegisterWithGameSceneManager() {
    if (!_gameSystem) {
        Log::Error("BootLoaderSceneController needs a reference to the GameSystem.");
    } else if (!_gameSceneManager) {
        Log::Error("BootLoaderSceneController needs a reference to the GameSceneManager.");
    } else {
        RegisterAsBootLoader();
    }
}

void BootLoaderSceneController::OnFirstFrame() {
    if (!_gameSystem) {
        Log::Error("Error: Assign a GameSystem to BootLoaderSceneController.");
        return;
    }
    GameSystem::SetInstance(_gameSystem);
    _gameSystem->OnInitializedAsObservable().First().Subscribe(this,
                                                               &BootLoaderSceneController::OnGameSystemInitialized);
    _gameSystem->InitializeOnBoot();
}

void BootLoaderSceneController::OnGameSystemInitialized() {
    GameSceneController::OnFirstFrame();
}

} // namespace Quill::Trellis
