#pragma once

#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"

/// Look-ups between scene objects and the scene instances they live in. A failed one logs why and gives nothing.
namespace Quill::Trellis::GameSceneUtility {

// The scene table, led by `None`.
std::vector<GameScene> AllGameScenes();
std::vector<std::string> AllGameSceneKeys();
std::vector<std::string> AllGameSceneNames();
std::vector<int> AllGameSceneBuildIndices();

bool ValidateGameSceneManager();

/// Also finds the instance of a scene that is still being loaded.
Handle<GameSceneInstance> GetOwningGameSceneInstance(const SceneElement& element);
Handle<GameSceneController> GetOwningGameSceneController(const SceneElement& element);

/// The first on the scene stack.
Handle<GameSceneInstance> GetGameSceneInstance(const GameScene& gameScene);
Handle<GameSceneInstance> GetGameSceneInstanceWithKey(std::string_view gameSceneKey);
Handle<GameSceneInstance> GetGameSceneInstance(std::string_view instanceId, const GameScene& gameScene);
std::vector<Handle<GameSceneInstance>> GetGameSceneInstances(const GameScene& gameScene);

// Given a component, these move its object.
void MoveGameObjectToGameSceneInstance(const SceneElement& element, const Handle<GameSceneInstance>& instance);
void MoveGameObjectToRootGameSceneInstance(const SceneElement& element);
void MoveGameObjectToActiveGameSceneInstance(const SceneElement& element);
void MoveGameObjectToLeafGameSceneInstance(const SceneElement& element);

} // namespace Quill::Trellis::GameSceneUtility
