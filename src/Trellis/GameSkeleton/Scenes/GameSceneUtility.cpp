/*
 * Answers questions about scenes and moves objects between scene instances by forwarding to the
 * registered `GameSceneManager`. Calls that need the manager fetch it through `ValidatedManager`
 * each time, which logs an error and gives an empty handle while none is registered. The owner
 * look-ups go from an element to its object, then to that object's scene, and from there to the
 * instance and its controller. No state is kept here, so results depend on what the manager holds
 * at the time of the call.
 */
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Trellis::GameSceneUtility {

namespace {

Handle<GameSceneManager> ValidatedManager() {
    const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance();
    if (!manager) {
        Log::Error("Error: GameSceneManager is not registered with GameSystem. You are calling this method at the "
                   "wrong time.");
    }
    return manager;
}

// Serves the error messages, which may be about an object without a scene; that one gives an empty
// name.
std::string SceneNameOf(const SceneElement& element) {
    const Handle<Scene> scene = element.GetObject()->GetScene();
    return scene ? scene->Name() : "";
}

// Takes the destination as a pointer to a manager method, so it is called only once the manager is
// known to exist, and gives the root, active or leaf instance of that moment.
void MoveTo(const SceneElement& element, Handle<GameSceneInstance> (GameSceneManager::*destination)() const) {
    if (const Handle<GameSceneManager> manager = ValidatedManager()) {
        manager->MoveGameObjectToGameSceneInstance(element.GetObject(), (*manager.*destination)());
    }
}

} // namespace

// The key, name and build index lists below are all derived from this one in its order. The same
// position therefore means the same scene in each, with `None` at 0.
std::vector<GameScene> AllGameScenes() {
    std::vector<GameScene> scenes = {GameScene::None};
    AddRange(scenes, GameScene::ToList());
    return scenes;
}

std::vector<std::string> AllGameSceneKeys() {
    return Select(AllGameScenes(), [](const GameScene& scene) { return scene.Key(); });
}

std::vector<std::string> AllGameSceneNames() {
    return Select(AllGameScenes(), [](const GameScene& scene) { return scene.Name(); });
}

std::vector<int> AllGameSceneBuildIndices() {
    return Select(AllGameScenes(), [](const GameScene& scene) { return scene.BuildIndex(); });
}

bool ValidateGameSceneManager() {
    return static_cast<bool>(ValidatedManager());
}

Handle<GameSceneInstance> GetOwningGameSceneInstance(const SceneElement& element) {
    const Handle<GameSceneManager> manager = ValidatedManager();
    if (!manager) {
        // Returns before the search, so a missing manager is logged once and not also reported as
        // a missing instance.
        return nullptr;
    }
    const Handle<Scene> scene = element.GetObject()->GetScene();
    Handle<GameSceneInstance> instance = manager->GetLoadedGameSceneInstance(scene);
    // A scene still being loaded is not among the loaded instances, so it is looked up by the
    // `GameScene` that its path names. The order of the tests matters: `scene` has to be checked
    // before `Path` is read, and `gameScene` is usable only after `TryGetFromPath` has succeeded.
    if (GameScene gameScene; !instance && scene && GameScene::TryGetFromPath(scene->Path(), gameScene)) {
        instance = manager->GetLoadingGameSceneInstance(gameScene);
    }
    if (!instance) {
        Log::Error("Error: No GameSceneInstance found for " + SceneNameOf(element) +
                   ". You are calling this method at the wrong time.");
    }
    return instance;
}

Handle<GameSceneController> GetOwningGameSceneController(const SceneElement& element) {
    const Handle<GameSceneInstance> instance = GetOwningGameSceneInstance(element);
    // The instance look-up has already logged its failure, so none is added here.
    if (!instance) {
        return nullptr;
    }
    if (!instance->HasAssignedGameSceneController()) {
        Log::Error("Error: No GameSceneController found for " + SceneNameOf(element) +
                   ". You are calling this method at the wrong time.");
    }
    return instance->GetGameSceneController();
}

Handle<GameSceneInstance> GetGameSceneInstance(const GameScene& gameScene) {
    const Handle<GameSceneManager> manager = ValidatedManager();
    return manager ? manager->GetLoadedGameSceneInstance(gameScene) : nullptr;
}

Handle<GameSceneInstance> GetGameSceneInstanceWithKey(std::string_view gameSceneKey) {
    const GameScene gameScene = GameScene::FromKey(gameSceneKey);
    // Checked before the manager is asked for, so a bad key is reported as such even while no
    // manager is registered.
    if (gameScene.IsInvalid()) {
        Log::Error("Error: " + gameScene.ToString() + " is an invalid GameScene key.");
        return nullptr;
    }
    return GetGameSceneInstance(gameScene);
}

Handle<GameSceneInstance> GetGameSceneInstance(std::string_view instanceId, const GameScene& gameScene) {
    const Handle<GameSceneManager> manager = ValidatedManager();
    return manager ? manager->GetLoadedGameSceneInstance(instanceId, gameScene) : nullptr;
}

// Without a manager the list is empty, so callers can loop over the result directly.
std::vector<Handle<GameSceneInstance>> GetGameSceneInstances(const GameScene& gameScene) {
    const Handle<GameSceneManager> manager = ValidatedManager();
    return manager ? manager->GetLoadedGameSceneInstances(gameScene) : std::vector<Handle<GameSceneInstance>>();
}

void MoveGameObjectToGameSceneInstance(const SceneElement& element, const Handle<GameSceneInstance>& instance) {
    if (const Handle<GameSceneManager> manager = ValidatedManager()) {
        manager->MoveGameObjectToGameSceneInstance(element.GetObject(), instance);
    }
}

void MoveGameObjectToRootGameSceneInstance(const SceneElement& element) {
    MoveTo(element, &GameSceneManager::RootGameSceneInstance);
}

void MoveGameObjectToActiveGameSceneInstance(const SceneElement& element) {
    MoveTo(element, &GameSceneManager::ActiveGameSceneInstance);
}

void MoveGameObjectToLeafGameSceneInstance(const SceneElement& element) {
    MoveTo(element, &GameSceneManager::LeafGameSceneInstance);
}

} // namespace Quill::Trellis::GameSceneUtility
