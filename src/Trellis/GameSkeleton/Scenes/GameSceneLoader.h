#pragma once

#include "Trellis/GameSkeleton/GameSkeletonBehaviourSubscriber.h"
#include "Trellis/GameSkeleton/Loaders/GameSkeletonLoader.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Trellis {

/// A loader that brings up further scenes.
class GameSceneLoaderBase : public GameSkeletonLoaderBase {
public:
    Ref<ProgressHandle> Load() override;

    /// Every instance that the manager reports initialised since the first `Load`, whoever asked for it.
    Observable<Handle<GameSceneInstance>> InitializedGameSceneInstance() const { return _initializedGameSceneInstance; }

protected:
    /// Asks the manager for scenes. Gives their handle, or nothing after logging why not.
    using SceneRequest = Function<Ref<ProgressHandle>(GameSceneManager&)>;

    /// What a subclass's `Load` does: makes the request a frame from now, mirrors its progress, and reports
    /// initialised when it completes.
    Ref<ProgressHandle> LoadNextFrame(SceneRequest request);

    /// The last two of those steps, for a load that has been started.
    void Follow(const Ref<ProgressHandle>& load);
    /// Stops following that load, and reports initialised.
    virtual void OnProgressHandleCompleted(const Ref<ProgressHandle>& load);

    /// Logs when the scene settings lack the preset.
    static Ref<ProgressHandle> LoadPreset(GameSceneManager& manager, const GameScenePreset& preset,
                                          const LoadingDisplay& display);

    Ref<ProgressHandle> CreateHandle() override;

private:
    Routine MakeRequest(SceneRequest request);
    void OnGameSceneInstanceInitialized(const Handle<GameSceneInstance>& instance);

    Event<Handle<GameSceneInstance>> _initializedGameSceneInstance;
};

using GameSceneLoaderHandle = ProgressHandleOf<GameSceneLoaderBase>;

/// Loads what one descriptor asks for, behind a loading scene if it names one.
template <class TDescriptor>
class GameSceneDescriptorLoader : public GameSceneLoaderBase {
public:
    static void Describe(TypeBuilder<GameSceneDescriptorLoader>& type) {
        type.template Base<GameSceneLoaderBase>()
            .template Field<&GameSceneDescriptorLoader::_descriptor>("descriptor")
            .template Field<&GameSceneDescriptorLoader::_loadingSceneKey>("loadingSceneKey");
    }

    TDescriptor& Descriptor() { return _descriptor; }
    GameScene LoadingScene() const { return GameScene::FromKey(_loadingSceneKey); }

    Ref<ProgressHandle> Load() override {
        return LoadNextFrame([this](GameSceneManager& manager) { return LoadDescriptor(manager); });
    }

protected:
    virtual Ref<ProgressHandle> LoadDescriptor(GameSceneManager& manager) = 0;

private:
    TDescriptor _descriptor;
    std::string _loadingSceneKey = GameScene::None.Key();
};

class GameSceneInstanceLoader final : public GameSceneDescriptorLoader<GameSceneDescriptor> {
public:
    GameSceneInstanceLoader();

private:
    Ref<ProgressHandle> LoadDescriptor(GameSceneManager& manager) override;
};

class GameSceneGroupLoader final : public GameSceneDescriptorLoader<GameSceneGroupDescriptor> {
    Ref<ProgressHandle> LoadDescriptor(GameSceneManager& manager) override;
};

class GameSceneSequenceLoader final : public GameSceneDescriptorLoader<GameSceneSequenceDescriptor> {
    Ref<ProgressHandle> LoadDescriptor(GameSceneManager& manager) override;
};

/// Loads a preset of the scene settings.
class GameScenePresetLoader final : public GameSceneLoaderBase {
public:
    static void Describe(TypeBuilder<GameScenePresetLoader>& type);

    GameScene LoadingScene() const { return GameScene::FromKey(_loadingSceneKey); }
    Ref<ProgressHandle> Load() override;

private:
    GameScenePreset _gameScenePreset;
    std::string _loadingSceneKey = GameScene::None.Key();
};

/// Starts a scene loader, once, a frame after a controller is initialised.
class LoadGameScenesOnInitializeGameScene : public GameSkeletonBehaviourSubscriber<GameSceneController> {
public:
    static void Describe(TypeBuilder<LoadGameScenesOnInitializeGameScene>& type);

    const Handle<GameSceneLoaderBase>& GameSceneLoader() const { return _gameSceneLoader; }
    virtual void LoadGameScene();

protected:
    void OnInitialized(const Handle<GameSceneController>& gameSceneController) override;

private:
    Routine LoadNextFrame();

    Handle<GameSceneLoaderBase> _gameSceneLoader;
};

using InvokeEventOnInitializeGameScene = GameSkeletonBehaviourEventForwarder<GameSceneController>;

} // namespace Quill::Trellis
