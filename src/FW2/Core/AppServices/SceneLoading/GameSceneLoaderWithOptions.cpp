/*
 * Loads one scene through a configured mechanism and follows it until it unloads. The request goes
 * out a frame late and leaves its handle in `_progressHandle`; completion trades that handle for
 * the scene instance, announces it and starts to watch its load state. Separately, the first frame
 * looks for the controller of the surrounding scene and passes it on once it is initialised.
 */
#include "FW2/Core/AppServices/SceneLoading/GameSceneLoaderWithOptions.h"

#include "Engine/Scene/SceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(GameSceneLoaderWithOptions, GameSceneLoaderBase);

void GameSceneLoaderWithOptions::Describe(TypeBuilder<GameSceneLoaderWithOptions>& type) {
    type.Field<&GameSceneLoaderWithOptions::_loadingMechanism>("loadingMechanism")
        .Field<&GameSceneLoaderWithOptions::_gameSceneKey>("gameSceneKey");
}

Ref<ProgressHandle> GameSceneLoaderWithOptions::Load() {
    return LoadNextFrame([this](GameSceneManager&) -> Ref<ProgressHandle> {
        _progressHandle = _loadingMechanism->Load(GameScene::FromKey(_gameSceneKey), UntypedOptions());
        return _progressHandle;
    });
}

void GameSceneLoaderWithOptions::OnFirstFrame() {
    Handle<GameSceneController> host = GameSceneUtility::GetOwningGameSceneController(*this);
    if (!host) {
        host = Global<SceneManager>().FindComponent<GameSceneController>();
    }
    if (!host) {
        return;
    }
    if (host->IsInitialized()) {
        OnHostInitialized(host);
    } else {
        host->OnInitializedAsObservable().Subscribe(this, &GameSceneLoaderWithOptions::OnHostInitialized);
    }
}

void GameSceneLoaderWithOptions::OnProgressHandleCompleted(const Ref<ProgressHandle>& load) {
    // A later load has taken its place.
    if (load != _progressHandle) {
        return;
    }
    // Emptying the field means that a second completion of the same load would be turned away by
    // the test above.
    const Handle<GameSceneInstance> instance = std::exchange(_progressHandle, nullptr)->Owner();
    if (instance && TryAnnounceLoaded(instance)) {
        // Only an announced scene is watched, so listeners get no unload for a scene they were not
        // told of.
        instance->LoadStateChanged().Resubscribe(this, &GameSceneLoaderWithOptions::OnLoadStateChanged);
    }
    GameSceneLoaderBase::OnProgressHandleCompleted(load);
}

void GameSceneLoaderWithOptions::OnLoadStateChanged(const Handle<GameSceneInstance>& instance, GameSceneLoadState,
                                                    GameSceneLoadState state) {
    if (state == GameSceneLoadState::Unloaded) {
        instance->LoadStateChanged().Unsubscribe(this, &GameSceneLoaderWithOptions::OnLoadStateChanged);
        AnnounceUnloaded(instance);
    }
}

} // namespace Quill::FW2
