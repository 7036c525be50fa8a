/*
 * Follows scene requests through four lists as the engine and the scene's controller report on
 * them. An instance waits in the loading queue until the engine announces its scene, then sits on
 * the scene stack until that scene is gone; the initializing and unloading queues mark stages
 * alongside. AssignInstance has to link a controller while its instance is still in the loading
 * queue. Unloading has two halves: UnassignInstance queues the instance, and OnSceneUnloaded takes
 * it off both the queue and the stack.
 */
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/FrameLoop.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameSceneManager, GameSubsystem<GameSceneManager>);

GameSceneOf::GameSceneOf(const GameSceneController& controller) : gameScene(controller.GetGameScene()) {}

void GameSceneManager::UnloadGameScene(const GameSceneController& controller) {
    UnloadGameScene(controller.GetGameSceneInstance());
}

void GameSceneManager::SetActiveGameScene(const Handle<GameSceneInstance>& instance) {
    if (const Handle<Scene> scene = GetLoadedScene(instance)) {
        Global<SceneManager>().SetActiveScene(scene);
    }
}

void GameSceneManager::SetActiveGameScene(const GameSceneController& controller) {
    SetActiveGameScene(controller.GetGameSceneInstance());
}

void GameSceneManager::MoveGameObjectToGameSceneInstance(const Handle<SceneObject>& object,
                                                         const Handle<GameSceneInstance>& instance) {
    if (const Handle<Scene> scene = GetLoadedScene(instance)) {
        Global<SceneManager>().MoveToScene(object, scene);
    }
}

bool GameSceneManager::AssignInstance(GameSceneController& controller) {
    // Candidates come from the loading queue, minus the instances that have a controller. Two
    // requests for one scene thus go to two controllers in turn: once the first is linked, the
    // filter passes over it.
    const Handle<GameSceneInstance> instance = GetAssignableGameSceneInstance(controller);
    if (!instance) {
        return false;
    }
    controller.SetGameSceneInstance(instance);
    instance->SetGameSceneController(&controller);
    return true;
}

bool GameSceneManager::UnassignInstance(const GameSceneController& controller) {
    const Ref<GameSceneInstance> instance = controller.GetGameSceneInstance();
    // Add doubles as the guard: when it returns false, BeginUnloading and the event are both
    // skipped.
    if (!instance || !_unloadingQueue.Add(instance)) {
        return false;
    }
    instance->BeginUnloading();
    _gameSceneInstanceUnloading.Raise(instance);
    return true;
}

Handle<Scene> GameSceneManager::GetLoadedScene(const Handle<GameSceneInstance>& instance) const {
    if (!instance || instance->GameSceneType().IsInvalid()) {
        Log::Error("Tried to get Scene from an invalid GameSceneInstance.");
        return nullptr;
    }
    // The controller's own scene is tried first, since it also answers for an instance that is
    // still in the loading queue and so not on the stack. An id that differs from the instance's
    // handle sends the search on to the engine's list.
    if (const Handle<GameSceneController>& controller = instance->GetGameSceneController()) {
        const Handle<Scene> scene = controller->GetObject()->GetScene();
        if (scene && scene->Id() == instance->SceneHandle()) {
            return scene;
        }
    }
    const SceneManager& engine = Global<SceneManager>();
    const int stackPosition = _sceneStack.IndexOf(*instance);
    // The stack position serves only as a membership and sync test, not as an index into the
    // engine. With 2 engine scenes, position 2 is refused, as is the negative result for an
    // instance that is not on the stack.
    if (stackPosition < 0 || stackPosition >= engine.SceneCount()) {
        Log::Error("Tried to get Scene with mismatched GameSceneInstance index.");
        return nullptr;
    }
    for (int position = 0; position < engine.SceneCount(); ++position) {
        if (engine.SceneAt(position)->Id() == instance->SceneHandle()) {
            return engine.SceneAt(position);
        }
    }
    Log::Error("Tried to get Scene with mismatched GameSceneInstance handle " +
               engine.SceneAt(engine.SceneCount() - 1)->Name() + " and " + instance->GameSceneTypeKey());
    return nullptr;
}

bool GameSceneManager::TryGetLoadedGameSceneInstance(std::string_view instanceId,
                                                     Handle<GameSceneInstance>& instance) const {
    instance = GetLoadedGameSceneInstance(instanceId);
    return static_cast<bool>(instance);
}

bool GameSceneManager::TryGetLoadedGameSceneInstanceAtIndex(int index, Handle<GameSceneInstance>& instance) const {
    instance = GetLoadedGameSceneInstanceAtIndex(index);
    return static_cast<bool>(instance);
}

GameSceneInstanceList GameSceneManager::AssignableGameSceneInstances() const {
    return _loadingQueue.Filtered(
        [](const GameSceneInstance& instance) { return !instance.HasAssignedGameSceneController(); });
}

void GameSceneManager::PrintSceneStack() const {
    const SceneManager& engine = Global<SceneManager>();
    for (int position = 0; position < engine.SceneCount(); ++position) {
        Log::Info(Format("{0}: {1}", position, engine.SceneAt(position)->Name()));
    }
}

void GameSceneManager::UnloadGameSceneInstanceAsync(const Handle<GameSceneInstance>& instance) {
    // A screen that is dismissed by being destroyed asks for the unload that is already under way.
    if (instance && instance->LoadState() >= GameSceneLoadState::Unloading) {
        return;
    }
    if (const Handle<Scene> scene = GetLoadedScene(instance)) {
        Global<SceneManager>().UnloadAsync(scene);
    }
}

void GameSceneManager::OnEnable() {
    const SceneManager& engine = Global<SceneManager>();
    _engineListeners += engine.SceneLoaded().Subscribe(this, &GameSceneManager::OnSceneLoaded);
    _engineListeners += engine.ActiveSceneChanged().Subscribe(this, &GameSceneManager::OnActiveSceneChanged);
    _engineListeners += engine.SceneUnloaded().Subscribe(this, &GameSceneManager::OnSceneUnloaded);
}

void GameSceneManager::OnDisable() {
    _engineListeners.Clear();
}

void GameSceneManager::OnLoadStateChanged(const Handle<GameSceneInstance>& instance, GameSceneLoadState previous,
                                          GameSceneLoadState state) {
    if (state == GameSceneLoadState::Initializing) {
        _initializingQueue.Add(instance);
    } else if (state == GameSceneLoadState::Unloading && previous <= GameSceneLoadState::Initializing) {
        _initializingQueue.Remove(instance);
    } else if (state == GameSceneLoadState::Ready) {
        if (_initializingQueue.Remove(instance)) {
            _gameSceneInstanceInitialized.Raise(instance);
        }
        // These modes take effect at Ready, not when the engine reports the scene loaded. A
        // loading scene made by GetDefaultLoadingSceneDescriptor has AdditiveUnload and so asks
        // for its own unload here.
        if (instance->LoadMode() == GameSceneLoadMode::AdditiveUnload) {
            UnloadGameSceneInstanceAsync(instance);
        } else if (instance->LoadMode() == GameSceneLoadMode::AdditiveActive) {
            SetActiveGameScene(instance);
        }
    }
}

// Additive loads are matched by build index, first in the queue first. With two waiting requests
// for build index 3, the first notification takes the earlier one off the queue and the second
// finds the other.
void GameSceneManager::OnSceneLoaded(const Handle<Scene>& scene, SceneLoadMode mode) {
    // A single-mode load has told its instance the scene's handle already, by making the scene active.
    const Ref<GameSceneInstance> instance =
        mode == SceneLoadMode::Single ? _loadingQueue.Get(scene)
                                      : _loadingQueue.Find([&](const GameSceneInstance& waiting) {
                                            return waiting.GameSceneType().BuildIndex() == scene->BuildIndex();
                                        });
    // A boot that refused to start registered no instance, and says why itself.
    if (!instance && Global<FrameLoop>().StartRefusal().empty()) {
        Log::Error(
            "A Scene without a GameSceneInstance was loaded. GameSceneManager will be out of sync with SceneManager.");
    }
    if (!instance) {
        return;
    }
    instance->SetSceneHandle(scene->Id());
    // Both lists are brought up to date before the event, so listeners find the instance among the
    // loaded ones. From here on AssignInstance can no longer give it a controller.
    _loadingQueue.Remove(instance);
    _sceneStack.Add(instance);
    _gameSceneInstanceLoaded.Raise(instance);
}

void GameSceneManager::OnActiveSceneChanged(const Handle<Scene>& previousScene, const Handle<Scene>& nextScene) {
    _activeGameSceneInstance = _sceneStack.Get(nextScene);
    if (!_activeGameSceneInstance && nextScene) {
        // In a single-mode load this comes before OnSceneLoaded, so the instance is still in the
        // loading queue. Demanding a handle of 0 skips one already tied to a scene: of two
        // requests for the same build index, the first holding handle 41, the second is chosen.
        _activeGameSceneInstance = _loadingQueue.Find([&](const GameSceneInstance& waiting) {
            return waiting.GameSceneType().BuildIndex() == nextScene->BuildIndex() && waiting.SceneHandle() == 0;
        });
        if (_activeGameSceneInstance) {
            _activeGameSceneInstance->SetSceneHandle(nextScene->Id());
        }
    }
    _activeGameSceneInstanceChanged.Raise(_sceneStack.Get(previousScene), _activeGameSceneInstance);
}

void GameSceneManager::OnSceneUnloaded(const Handle<Scene>& scene) {
    // The Ref keeps the instance alive after both lists drop it, for CompleteUnloading and the
    // listeners. A scene whose instance UnassignInstance has not queued is ignored.
    const Ref<GameSceneInstance> instance = _unloadingQueue.Get(scene);
    if (!instance) {
        return;
    }
    _unloadingQueue.Remove(instance);
    _sceneStack.Remove(instance);
    // Unsubscribed first, so a state change made by CompleteUnloading does not reach
    // OnLoadStateChanged.
    instance->LoadStateChanged().Unsubscribe(this, &GameSceneManager::OnLoadStateChanged);
    instance->CompleteUnloading();
    _gameSceneInstanceUnloaded.Raise(instance);
}

} // namespace Quill::Trellis
