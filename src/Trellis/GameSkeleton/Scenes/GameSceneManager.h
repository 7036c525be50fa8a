#pragma once

#include "Trellis/GameSkeleton/Kernel/GameSubsystem.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBatch.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstanceList.h"

#include <optional>

namespace Quill::Trellis {

class ProgressIndicator;

/// What the player sees during a load: nothing, an indicator that is there already, or that of a loading scene which
/// is loaded first. It converts from each; an invalid `GameScene` means nothing.
struct LoadingDisplay {
    LoadingDisplay() = default;
    LoadingDisplay(const Handle<ProgressIndicator>& indicator) : progressIndicator(indicator) {}
    LoadingDisplay(const GameScene& gameScene);
    LoadingDisplay(const GameSceneDescriptor& descriptor) : loadingScene(descriptor) {}

    Handle<ProgressIndicator> progressIndicator;
    std::optional<GameSceneDescriptor> loadingScene;
};

/// The scene that look-ups match instances by: given itself, or as that of a controller.
struct GameSceneOf {
    GameSceneOf(const GameScene& scene) : gameScene(scene) {}
    GameSceneOf(const GameSceneController& controller);
    operator const GameScene&() const { return gameScene; }

    GameScene gameScene;
};

/// The subsystem through which every scene is loaded and unloaded. It follows each request from its acceptance,
/// across the engine's notifications and the scene's controller, until the scene is gone.
class GameSceneManager : public GameSubsystem<GameSceneManager> {
public:
    using InstanceEvent = Observable<Handle<GameSceneInstance>>;

    static GameSceneDescriptor GetDefaultGameSceneDescriptor(const GameScene& gameScene, GameSceneLoadMode loadMode,
                                                             GameSceneParameters parameters = {});
    static GameSceneDescriptor GetDefaultLoadingSceneDescriptor(const GameScene& loadingScene);

    // Each gives its handle at once. A request that is refused logs why, and its handle never completes.
    Ref<GameSceneHandle> LoadGameScene(const GameScene& gameScene, GameSceneLoadMode loadMode,
                                       GameSceneParameters parameters = {}, const LoadingDisplay& display = {});
    Ref<GameSceneHandle> LoadGameScene(const GameSceneDescriptor& descriptor, const LoadingDisplay& display = {});
    Ref<GameSceneHandle> LoadGameScene(const Ref<GameSceneInstance>& instance, const LoadingDisplay& display = {});
    Ref<GameSceneGroupHandle> LoadGameSceneGroup(const GameSceneGroupDescriptor& descriptor,
                                                 const LoadingDisplay& display = {});
    Ref<GameSceneSequenceHandle> LoadGameSceneSequence(const GameSceneSequenceDescriptor& descriptor,
                                                       const LoadingDisplay& display = {});
    /// Empty, and no message, when the settings have no such preset.
    Ref<ProgressHandle> LoadGameScenePreset(const GameScenePreset& preset, const LoadingDisplay& display = {});
    /// Accepts a scene that the engine is already opening, as it does the boot scene.
    Ref<GameSceneHandle> LateLoadGameScene(const GameSceneDescriptor& descriptor,
                                           const Handle<ProgressIndicator>& progressIndicator = nullptr);

    void UnloadGameScene(const Handle<GameSceneInstance>& instance) { UnloadGameSceneInstanceAsync(instance); }
    void UnloadGameScene(const GameSceneController& controller);
    void SetActiveGameScene(const Handle<GameSceneInstance>& instance);
    void SetActiveGameScene(const GameSceneController& controller);
    void MoveGameObjectToGameSceneInstance(const Handle<SceneObject>& object,
                                           const Handle<GameSceneInstance>& instance);

    /// Links a controller that has just woken with the oldest request for its scene that has none.
    bool AssignInstance(GameSceneController& controller);
    bool UnassignInstance(const GameSceneController& controller);

    /// The engine's scene of an instance; empty, with an error logged, when it has none.
    Handle<Scene> GetLoadedScene(const Handle<GameSceneInstance>& instance) const;

    // Look-ups give the first match in the order of each stage, or nothing.
    /// Accepted, and not yet reported loaded by the engine.
    bool HasLoadingGameSceneInstance(const GameSceneOf& gameScene) const { return _loadingQueue.Has(gameScene); }
    int GetLoadingGameSceneInstanceCount() const { return _loadingQueue.Count(); }
    Handle<GameSceneInstance> GetLoadingGameSceneInstance(const GameSceneOf& gameScene) const {
        return _loadingQueue.Get(gameScene);
    }
    std::vector<Handle<GameSceneInstance>> GetLoadingGameSceneInstances(const GameSceneOf& gameScene) const {
        return _loadingQueue.GetAll(gameScene);
    }
    bool TryGetLoadingGameSceneInstance(const GameScene& gameScene, Handle<GameSceneInstance>& instance) const {
        return _loadingQueue.TryGet(gameScene, instance);
    }

    /// On the scene stack, which runs from the root up.
    bool HasLoadedGameSceneInstance(const GameScene& gameScene) const { return _sceneStack.Has(gameScene); }
    Handle<GameSceneInstance> GetLoadedGameSceneInstance(const GameScene& gameScene) const {
        return _sceneStack.Get(gameScene);
    }
    Handle<GameSceneInstance> GetLoadedGameSceneInstance(std::string_view instanceId) const {
        return _sceneStack.Get(instanceId);
    }
    Handle<GameSceneInstance> GetLoadedGameSceneInstance(std::string_view instanceId,
                                                         const GameScene& gameScene) const {
        return _sceneStack.Get(instanceId, gameScene);
    }
    /// By the engine's scene.
    Handle<GameSceneInstance> GetLoadedGameSceneInstance(const Handle<Scene>& scene) const {
        return _sceneStack.Get(scene);
    }
    std::vector<Handle<GameSceneInstance>> GetLoadedGameSceneInstances(const GameScene& gameScene) const {
        return _sceneStack.GetAll(gameScene);
    }
    bool TryGetLoadedGameSceneInstance(const GameScene& gameScene, Handle<GameSceneInstance>& instance) const {
        return _sceneStack.TryGet(gameScene, instance);
    }
    bool TryGetLoadedGameSceneInstance(std::string_view instanceId, Handle<GameSceneInstance>& instance) const;
    int GetLoadedGameSceneInstanceCount() const { return _sceneStack.Count(); }
    /// Empty for a position outside the stack.
    Handle<GameSceneInstance> GetLoadedGameSceneInstanceAtIndex(int index) const { return _sceneStack.AtIndex(index); }
    bool TryGetLoadedGameSceneInstanceAtIndex(int index, Handle<GameSceneInstance>& instance) const;

    bool HasInitializingGameSceneInstance(const GameScene& gameScene) const {
        return _initializingQueue.Has(gameScene);
    }
    Handle<GameSceneInstance> GetInitializingGameSceneInstance(const GameScene& gameScene) const {
        return _initializingQueue.Get(gameScene);
    }
    std::vector<Handle<GameSceneInstance>> GetInitializingGameSceneInstances(const GameScene& gameScene) const {
        return _initializingQueue.GetAll(gameScene);
    }
    bool TryGetInitializingGameSceneInstance(const GameScene& gameScene, Handle<GameSceneInstance>& instance) const {
        return _initializingQueue.TryGet(gameScene, instance);
    }

    /// Their controller is gone, and the engine has not yet reported their scene unloaded.
    bool HasUnloadingGameSceneInstance(const GameScene& gameScene) const { return _unloadingQueue.Has(gameScene); }
    Handle<GameSceneInstance> GetUnloadingGameSceneInstance(const GameScene& gameScene) const {
        return _unloadingQueue.Get(gameScene);
    }
    std::vector<Handle<GameSceneInstance>> GetUnloadingGameSceneInstances(const GameScene& gameScene) const {
        return _unloadingQueue.GetAll(gameScene);
    }
    bool TryGetUnloadingGameSceneInstance(const GameScene& gameScene, Handle<GameSceneInstance>& instance) const {
        return _unloadingQueue.TryGet(gameScene, instance);
    }

    /// Still loading, and without a controller yet.
    bool HasAssignableGameSceneInstance(const GameSceneOf& gameScene) const {
        return static_cast<bool>(GetAssignableGameSceneInstance(gameScene));
    }
    Handle<GameSceneInstance> GetAssignableGameSceneInstance(const GameSceneOf& gameScene) const {
        return AssignableGameSceneInstances().Get(gameScene);
    }
    std::vector<Handle<GameSceneInstance>> GetAssignableGameSceneInstances(const GameSceneOf& gameScene) const {
        return AssignableGameSceneInstances().GetAll(gameScene);
    }
    bool TryGetAssignableGameSceneInstance(const GameSceneOf& gameScene, Handle<GameSceneInstance>& instance) const {
        return AssignableGameSceneInstances().TryGet(gameScene, instance);
    }

    Handle<GameSceneInstance> ActiveGameSceneInstance() const { return _activeGameSceneInstance; }
    Handle<GameSceneInstance> RootGameSceneInstance() const { return _sceneStack.AtIndex(0); }
    Handle<GameSceneInstance> LeafGameSceneInstance() const { return _sceneStack.AtIndex(_sceneStack.Count() - 1); }
    int GetIndexOfLoadedGameSceneInstance(const GameSceneInstance& instance) const {
        return _sceneStack.IndexOf(instance);
    }
    void PrintSceneStack() const;

    InstanceEvent GameSceneInstanceLoaded() const { return _gameSceneInstanceLoaded; }
    InstanceEvent GameSceneInstanceInitialized() const { return _gameSceneInstanceInitialized; }
    InstanceEvent GameSceneInstanceUnloading() const { return _gameSceneInstanceUnloading; }
    InstanceEvent GameSceneInstanceUnloaded() const { return _gameSceneInstanceUnloaded; }
    /// The previous instance and the new one; either may be empty.
    Observable<Handle<GameSceneInstance>, Handle<GameSceneInstance>> ActiveGameSceneInstanceChanged() const {
        return _activeGameSceneInstanceChanged;
    }

protected:
    virtual void LoadGameSceneInstanceAsync(const Ref<GameSceneInstance>& instance);
    virtual void UnloadGameSceneInstanceAsync(const Handle<GameSceneInstance>& instance);

    /// Has the instance's handle follow the engine's load, across the part of its progress between `from` and 1.
    static Routine FollowLoad(Ref<GameSceneInstance> instance, Ref<SceneOperation> load, float from);

    void OnEnable() override;
    void OnDisable() override;

private:
    using IndicatorAction = Action<Handle<ProgressIndicator>>;

    GameSceneInstanceList AssignableGameSceneInstances() const;
    bool ValidateLoadGameScene(const GameSceneInstance& instance) const;
    void Accept(const Ref<GameSceneInstance>& instance);
    void WithIndicator(const LoadingDisplay& display, IndicatorAction load);
    void TryAttachAndShowProgressIndicator(const Handle<ProgressIndicator>& progressIndicator,
                                           const Ref<ProgressHandle>& progressHandle, const Action<>& proceed);
    Routine LoadBuiltScene(Ref<GameSceneInstance> instance);

    template <class Batch>
    void HoldUntilInitialized(const Ref<Batch>& batch);
    void StartGroup(const Ref<GameSceneGroup>& group);
    void StartGroupAt(const Handle<GameSceneSequence>& sequence, int position);

    void OnLoadStateChanged(const Handle<GameSceneInstance>& instance, GameSceneLoadState previous,
                            GameSceneLoadState state);
    void OnSceneLoaded(const Handle<Scene>& scene, SceneLoadMode mode);
    void OnActiveSceneChanged(const Handle<Scene>& previousScene, const Handle<Scene>& nextScene);
    void OnSceneUnloaded(const Handle<Scene>& scene);

    Ref<GameSceneInstance> _activeGameSceneInstance;
    GameSceneInstanceList _sceneStack;
    GameSceneInstanceList _loadingQueue;
    GameSceneInstanceList _initializingQueue;
    GameSceneInstanceList _unloadingQueue;
    /// Groups and sequences under way, which nothing else owns.
    std::vector<Ref<Object>> _runningBatches;
    Subscriptions _engineListeners;

    Event<Handle<GameSceneInstance>> _gameSceneInstanceLoaded;
    Event<Handle<GameSceneInstance>> _gameSceneInstanceInitialized;
    Event<Handle<GameSceneInstance>, Handle<GameSceneInstance>> _activeGameSceneInstanceChanged;
    Event<Handle<GameSceneInstance>> _gameSceneInstanceUnloading;
    Event<Handle<GameSceneInstance>> _gameSceneInstanceUnloaded;
};

} // namespace Quill::Trellis
