/*
 * Turns load requests for scenes, groups, sequences and presets into engine loads. WithIndicator
 * first settles what the player sees, bringing up a loading scene if one is asked for; then the
 * instance is validated, put in the loading queue by Accept, and its load started once the
 * indicator has been dealt with. Queueing must come before the engine load, because OnSceneLoaded
 * looks there for the instance. Groups send their scenes down this same path, and a sequence
 * starts a group when the one before it is initialized.
 */
#include "Engine/Core/Strings/Format.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneSettings.h"
#include "Trellis/GameSkeleton/Scenes/LoadingSceneController.h"

namespace Quill::Trellis {

namespace {

Handle<ProgressIndicator> IndicatorOfLoadingScene(const GameSceneInstance& instance) {
    // An empty result does not stop the load that waits for it: TryAttachAndShowProgressIndicator
    // then goes straight on.
    const auto controller = instance.GetGameSceneController().As<LoadingSceneController>();
    if (!controller) {
        Log::Warning(Format("Warning: {0} is used as a loading scene but it does not have a LoadingSceneController.",
                            instance.GameSceneTypeKey()));
        return nullptr;
    }
    if (!controller->GetProgressIndicator()) {
        Log::Warning(Format("Warning: {0} is used as a loading scene but it does not have a ProgressIndicator.",
                            instance.GameSceneTypeKey()));
    }
    return controller->GetProgressIndicator();
}

} // namespace

LoadingDisplay::LoadingDisplay(const GameScene& gameScene) {
    if (!gameScene.IsInvalid()) {
        loadingScene = GameSceneManager::GetDefaultLoadingSceneDescriptor(gameScene);
    }
}

GameSceneDescriptor GameSceneManager::GetDefaultGameSceneDescriptor(const GameScene& gameScene,
                                                                    GameSceneLoadMode loadMode,
                                                                    GameSceneParameters parameters) {
    return GameSceneDescriptor("Default", gameScene, false, loadMode, std::move(parameters));
}

GameSceneDescriptor GameSceneManager::GetDefaultLoadingSceneDescriptor(const GameScene& loadingScene) {
    return GetDefaultGameSceneDescriptor(loadingScene, GameSceneLoadMode::AdditiveUnload);
}

Ref<GameSceneHandle> GameSceneManager::LoadGameScene(const GameScene& gameScene, GameSceneLoadMode loadMode,
                                                     GameSceneParameters parameters, const LoadingDisplay& display) {
    return LoadGameScene(GetDefaultGameSceneDescriptor(gameScene, loadMode, std::move(parameters)), display);
}

Ref<GameSceneHandle> GameSceneManager::LoadGameScene(const GameSceneDescriptor& descriptor,
                                                     const LoadingDisplay& display) {
    return LoadGameScene(New<GameSceneInstance>(descriptor), display);
}

Ref<GameSceneHandle> GameSceneManager::LoadGameScene(const Ref<GameSceneInstance>& instance,
                                                     const LoadingDisplay& display) {
    // Taken before anything starts, since an instance stops giving out its handle once its scene
    // is initialised or destroyed.
    const Ref<GameSceneHandle> handle = instance->GetHandle();
    // Checked before a loading scene is shown for nothing, and again after it, when much may have changed.
    if (display.loadingScene && !ValidateLoadGameScene(*instance)) {
        return handle;
    }
    WithIndicator(display, [this, instance](Handle<ProgressIndicator> indicator) {
        if (ValidateLoadGameScene(*instance)) {
            // Accepted before the indicator is shown, so a second request with the same key is
            // refused while the indicator is still appearing.
            Accept(instance);
            TryAttachAndShowProgressIndicator(indicator, instance->GetHandle(),
                                              [this, instance] { LoadGameSceneInstanceAsync(instance); });
        }
    });
    return handle;
}

Ref<GameSceneGroupHandle> GameSceneManager::LoadGameSceneGroup(const GameSceneGroupDescriptor& descriptor,
                                                               const LoadingDisplay& display) {
    const Ref<GameSceneGroup> group = New<GameSceneGroup>(descriptor);
    // The captured Ref keeps the group alive until StartGroup enters it in _runningBatches, which
    // may be after a whole loading scene.
    WithIndicator(display, [this, group](Handle<ProgressIndicator> indicator) {
        TryAttachAndShowProgressIndicator(indicator, group->GetHandle(), [this, group] { StartGroup(group); });
    });
    return group->GetHandle();
}

Ref<GameSceneSequenceHandle> GameSceneManager::LoadGameSceneSequence(const GameSceneSequenceDescriptor& descriptor,
                                                                     const LoadingDisplay& display) {
    const Ref<GameSceneSequence> sequence = New<GameSceneSequence>(descriptor);
    WithIndicator(display, [this, sequence](Handle<ProgressIndicator> indicator) {
        TryAttachAndShowProgressIndicator(indicator, sequence->GetHandle(), [this, sequence] {
            HoldUntilInitialized(sequence);
            sequence->BeginLoading();
            StartGroupAt(sequence, 0);
        });
    });
    return sequence->GetHandle();
}

Ref<ProgressHandle> GameSceneManager::LoadGameScenePreset(const GameScenePreset& preset,
                                                          const LoadingDisplay& display) {
    const Handle<GameSceneSettings> settings = GameSceneSettings::Instance();
    if (!settings) {
        return nullptr;
    }
    // A key is looked up only among the presets of its own type; a miss ends at the empty return
    // below.
    switch (preset.presetType) {
    case GameScenePresetType::Single:
        if (GameSceneDescriptor scene; settings->TryGetGameSceneDescriptorPreset(preset.presetKey, scene)) {
            return LoadGameScene(scene, display);
        }
        break;
    case GameScenePresetType::Group:
        if (GameSceneGroupDescriptor group; settings->TryGetGameSceneGroupPreset(preset.presetKey, group)) {
            return LoadGameSceneGroup(group, display);
        }
        break;
    case GameScenePresetType::Sequence:
        if (GameSceneSequenceDescriptor sequence; settings->TryGetGameSceneSequencePreset(preset.presetKey, sequence)) {
            return LoadGameSceneSequence(sequence, display);
        }
        break;
    }
    return nullptr;
}

Ref<GameSceneHandle> GameSceneManager::LateLoadGameScene(const GameSceneDescriptor& descriptor,
                                                         const Handle<ProgressIndicator>& progressIndicator) {
    const Ref<GameSceneInstance> instance = New<GameSceneInstance>(descriptor);
    // No engine load is started here. The instance has to be in the loading queue before the
    // engine reports the scene loaded, so that OnSceneLoaded can find it.
    if (ValidateLoadGameScene(*instance)) {
        Accept(instance);
        TryAttachAndShowProgressIndicator(progressIndicator, instance->GetHandle(),
                                          [instance] { instance->BeginLoading(); });
    }
    return instance->GetHandle();
}

void GameSceneManager::LoadGameSceneInstanceAsync(const Ref<GameSceneInstance>& instance) {
    StartRoutine(LoadBuiltScene(instance));
}

Routine GameSceneManager::FollowLoad(Ref<GameSceneInstance> instance, Ref<SceneOperation> load, float from) {
    // The handle is gone as soon as the scene is initialised or destroyed.
    while (const Ref<GameSceneHandle> handle = instance->GetHandle()) {
        handle->SetProgress(from + (1.0f - from) * load->Progress());
        if (load->IsDone()) {
            break;
        }
        co_await NextFrame();
    }
}

bool GameSceneManager::ValidateLoadGameScene(const GameSceneInstance& instance) const {
    if (!instance.CanLoad()) {
        return false;
    }
    // The key is id and scene together, so one scene can be loaded twice under two ids. An
    // instance that is unloading stays on the stack until OnSceneUnloaded, so until then a new
    // request for its key is refused as already loaded.
    const auto [id, gameScene] = instance.GetInstanceKey();
    std::string_view refusal;
    if (gameScene.IsInvalid()) {
        refusal = "Failed to load GameScene. A GameScene of type {0} with Instance Id {1} is invalid.";
    } else if (_sceneStack.Get(id, gameScene)) {
        refusal = "Failed to load GameScene. A GameScene of type {0} with Instance Id {1} is already loaded.";
    } else if (_loadingQueue.Get(id, gameScene)) {
        refusal = "Failed to load GameScene. A GameScene of type {0} with Instance Id {1} is currently loading.";
    } else {
        return true;
    }
    Log::Error(Format(refusal, gameScene.Key(), id));
    return false;
}

void GameSceneManager::Accept(const Ref<GameSceneInstance>& instance) {
    _loadingQueue.Add(instance);
    instance->LoadStateChanged().Resubscribe(this, &GameSceneManager::OnLoadStateChanged);
}

void GameSceneManager::WithIndicator(const LoadingDisplay& display, IndicatorAction load) {
    if (!display.loadingScene) {
        load(display.progressIndicator);
        return;
    }
    const Ref<GameSceneInstance> loadingScene = New<GameSceneInstance>(*display.loadingScene);
    // Subscribed before the load begins, so the event cannot be missed. The waiting load runs from
    // it, and so starts only when the loading scene is initialised; `load` is copied because this
    // call has returned by then.
    loadingScene->Initialized().Subscribe(
        this, [load](const Handle<GameSceneInstance>& ready) { load(IndicatorOfLoadingScene(*ready)); });
    // No display is passed, so the loading scene does not wait for another one.
    LoadGameScene(loadingScene);
}

void GameSceneManager::TryAttachAndShowProgressIndicator(const Handle<ProgressIndicator>& progressIndicator,
                                                         const Ref<ProgressHandle>& progressHandle,
                                                         const Action<>& proceed) {
    if (!progressIndicator || !progressHandle || !progressIndicator->IsInitialized()) {
        proceed();
        return;
    }
    // The scene it came from is about to be unloaded.
    progressIndicator->GetObject()->SetParent(GameSystem::Instance()->GetObject(), Keep::LocalPlacement);
    progressIndicator->SetProgressHandle(progressHandle);
    // The load is handed over as a continuation, bound by WhileAlive to this manager, which may be
    // gone when the indicator calls back.
    progressIndicator->Show(WhileAlive(this, proceed));
}

Routine GameSceneManager::LoadBuiltScene(Ref<GameSceneInstance> instance) {
    // Waiting a frame lets LoadGameScene return its handle before loading begins, and lets
    // StartGroup queue its scenes before the first of them goes to the engine.
    co_await NextFrame();
    instance->BeginLoading();
    const int buildIndex = instance->GameSceneType().BuildIndex();
    co_await FollowLoad(instance, Global<SceneManager>().LoadAsync(buildIndex, ToLoadSceneMode(instance->LoadMode())),
                        0.0f);
}

template <class Batch>
void GameSceneManager::HoldUntilInitialized(const Ref<Batch>& batch) {
    // The lambdas that captured the batch let go of it after they have run; this entry keeps it
    // alive until Initialized removes it.
    _runningBatches.push_back(batch);
    batch->Initialized().Subscribe(this, [this](const Handle<Batch>& done) { Remove(_runningBatches, done); });
}

void GameSceneManager::StartGroup(const Ref<GameSceneGroup>& group) {
    HoldUntilInitialized(group);
    group->BeginLoading();
    for (const Ref<GameSceneInstance>& instance : group->GameSceneInstances()) {
        LoadGameScene(instance);
    }
}

// Walks the groups by event rather than by loop. With 2 groups, position 0 starts at once, its
// Initialized starts position 1, and that one's asks for position 2, which is out of range and
// ends the chain. An empty sequence stops at position 0.
void GameSceneManager::StartGroupAt(const Handle<GameSceneSequence>& sequence, int position) {
    if (!HasIndex(sequence->GameSceneGroups(), position)) {
        return;
    }
    const Ref<GameSceneGroup> group = sequence->GameSceneGroups()[position];
    // Subscribed before the group starts, so its end is not missed. The sequence is captured as a
    // Handle, since _runningBatches owns it until it is initialised.
    group->Initialized().Subscribe(this, [this, sequence, position] { StartGroupAt(sequence, position + 1); });
    StartGroup(group);
}

} // namespace Quill::Trellis
