#include "Trellis/GameSkeleton/Scenes/GameSceneLoader.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameSceneLoaderBase, GameSkeletonLoaderBase);
QUILL_REGISTER(GameSceneInstanceLoader, GameSceneDescriptorLoader<GameSceneDescriptor>);
QUILL_REGISTER(GameSceneGroupLoader, GameSceneDescriptorLoader<GameSceneGroupDescriptor>);
QUILL_REGISTER(GameSceneSequenceLoader, GameSceneDescriptorLoader<GameSceneSequenceDescriptor>);
QUILL_REGISTER(GameScenePresetLoader, GameSceneLoaderBase);
QUILL_REGISTER(LoadGameScenesOnInitializeGameScene, GameSkeletonBehaviourSubscriber<GameSceneController>);
QUILL_REGISTER(InvokeEventOnInitializeGameScene, BaseBehaviour);

Ref<ProgressHandle> GameSceneLoaderBase::Load() {
    if (const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance()) {
        manager->GameSceneInstanceInitialized().Resubscribe(this, &GameSceneLoaderBase::OnGameSceneInstanceInitialized);
    }
    return PrepareHandle();
}

Ref<ProgressHandle> GameSceneLoaderBase::LoadNextFrame(SceneRequest request) {
    const Ref<ProgressHandle> handle = GameSceneLoaderBase::Load();
    // All its weight is to come from the load that it follows.
    handle->SetProgressWeight(0.0f, false);
    handle->SetTotalWeight(0.0f, false);
    StartRoutine(MakeRequest(std::move(request)));
    return handle;
}

void GameSceneLoaderBase::Follow(const Ref<ProgressHandle>& load) {
    load->Completed().Subscribe(this, &GameSceneLoaderBase::OnProgressHandleCompleted);
    PrepareHandle()->AddDependency(load, load->TotalProgressWeight(), true);
    if (load->IsComplete()) {
        OnProgressHandleCompleted(load);
    }
}

Ref<ProgressHandle> GameSceneLoaderBase::LoadPreset(GameSceneManager& manager, const GameScenePreset& preset,
                                                    const LoadingDisplay& display) {
    const Ref<ProgressHandle> load = manager.LoadGameScenePreset(preset, display);
    if (!load) {
        Log::Error("The scene settings have no " + EnumName(preset.presetType) + " preset \"" + preset.presetKey +
                   "\".");
    }
    return load;
}

Ref<ProgressHandle> GameSceneLoaderBase::CreateHandle() {
    return New<GameSceneLoaderHandle>(this);
}

Routine GameSceneLoaderBase::MakeRequest(SceneRequest request) {
    co_await NextFrame();
    SetInitializing();
    const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance();
    if (!manager) {
        Log::Error("Error: GameSceneLoader cannot load scenes without a GameSceneManager instance.");
    } else if (const Ref<ProgressHandle> load = request(*manager)) {
        Follow(load);
    }
}

void GameSceneLoaderBase::OnProgressHandleCompleted(const Ref<ProgressHandle>& load) {
    PrepareHandle()->RemoveDependencies();
    load->Completed().Unsubscribe(this, &GameSceneLoaderBase::OnProgressHandleCompleted);
    SetInitialized();
}

void GameSceneLoaderBase::OnGameSceneInstanceInitialized(const Handle<GameSceneInstance>& instance) {
    _initializedGameSceneInstance.Raise(instance);
}

GameSceneInstanceLoader::GameSceneInstanceLoader() {
    Descriptor() = GameSceneDescriptor("", GameScene::None, false, GameSceneLoadMode::Additive);
}

Ref<ProgressHandle> GameSceneInstanceLoader::LoadDescriptor(GameSceneManager& manager) {
    return manager.LoadGameScene(Descriptor(), LoadingScene());
}

Ref<ProgressHandle> GameSceneGroupLoader::LoadDescriptor(GameSceneManager& manager) {
    return manager.LoadGameSceneGroup(Descriptor(), LoadingScene());
}

Ref<ProgressHandle> GameSceneSequenceLoader::LoadDescriptor(GameSceneManager& manager) {
    return manager.LoadGameSceneSequence(Descriptor(), LoadingScene());
}

void GameScenePresetLoader::Describe(TypeBuilder<GameScenePresetLoader>& type) {
    type.Field<&GameScenePresetLoader::_gameScenePreset>("gameScenePreset")
        .Field<&GameScenePresetLoader::_loadingSceneKey>("loadingSceneKey");
}

Ref<ProgressHandle> GameScenePresetLoader::Load() {
    return LoadNextFrame(
        [this](GameSceneManager& manager) { return LoadPreset(manager, _gameScenePreset, LoadingScene()); });
}

void LoadGameScenesOnInitializeGameScene::Describe(TypeBuilder<LoadGameScenesOnInitializeGameScene>& type) {
    type.Field<&LoadGameScenesOnInitializeGameScene::_gameSceneLoader>("gameSceneLoader")
        .Method<&LoadGameScenesOnInitializeGameScene::LoadGameScene>("LoadGameScene");
}

void LoadGameScenesOnInitializeGameScene::LoadGameScene() {
    if (_gameSceneLoader) {
        _gameSceneLoader->Load();
    }
}

void LoadGameScenesOnInitializeGameScene::OnInitialized(const Handle<GameSceneController>&) {
    RemoveEventPublisher();
    StartRoutine(LoadNextFrame());
}

Routine LoadGameScenesOnInitializeGameScene::LoadNextFrame() {
    co_await NextFrame();
    LoadGameScene();
}

} // namespace Quill::Trellis
