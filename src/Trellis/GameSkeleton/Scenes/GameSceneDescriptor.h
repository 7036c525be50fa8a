#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneManager.h"
#include "Trellis/Core/KeyValueObject.h"
#include "Trellis/GameSkeleton/GameSkeletonConstants.h"
#include "Trellis/GameSkeleton/Scenes/GameScene.h"

#include <utility>
#include <vector>

namespace Quill::Trellis {

enum class GameSceneLoadMode {
    /// Replaces every open scene.
    SingleRoot,
    Additive,
    /// Becomes the active scene once it is ready.
    AdditiveActive,
    /// Is unloaded again once it is ready, as loading scenes are.
    AdditiveUnload,
    AdditiveMerge,
};
QUILL_ENUM(GameSceneLoadMode, SingleRoot, Additive, AdditiveActive, AdditiveUnload, AdditiveMerge);

inline SceneLoadMode ToLoadSceneMode(GameSceneLoadMode mode) {
    return mode == GameSceneLoadMode::SingleRoot ? SceneLoadMode::Single : SceneLoadMode::Additive;
}

/// Named values for a scene: `{{"sender", view}, {"options", options}}`.
using GameSceneParameters = std::vector<std::pair<std::string, AnyValue>>;

/// A request to load one scene.
class GameSceneDescriptor {
public:
    static void Describe(TypeBuilder<GameSceneDescriptor>& type);

    GameSceneDescriptor() = default;
    GameSceneDescriptor(std::string key, const GameScene& gameScene, bool isUniqueInstance, GameSceneLoadMode loadMode,
                        GameSceneParameters parameters = {});

    GameScene GetGameScene() const { return GameScene::FromKey(gameSceneKey); }

    /// The stored id of a unique instance; otherwise a new one each time.
    std::string GameSceneInstanceId() const;
    void SetGameSceneInstanceId(std::string id) { _gameSceneInstanceId = std::move(id); }

    bool HasRuntimeParameters() const { return !_runtimeParameters.empty(); }
    bool HasSerializedParameters() const { return !_serializedParameters.empty(); }
    bool HasParameters() const { return HasRuntimeParameters() || HasSerializedParameters(); }
    void SetParameters(GameSceneParameters parameters) { _runtimeParameters = std::move(parameters); }
    void AddParameters(const GameSceneParameters& parameters);
    /// Those from content, then those from code.
    GameSceneParameters GetParameters() const;

    std::string ToString() const;

    /// Names the descriptor, as a preset for instance; not the scene.
    std::string key;
    bool isUniqueInstance = false;
    std::string gameSceneKey;
    float loadWeight = GameSkeletonConstants::DEFAULT_SCENE_LOAD_WEIGHT;
    float initWeight = GameSkeletonConstants::DEFAULT_SCENE_INIT_WEIGHT;
    GameSceneLoadMode loadMode = GameSceneLoadMode::SingleRoot;

private:
    std::string _gameSceneInstanceId;
    GameSceneParameters _runtimeParameters;
    std::vector<KeyValueObject> _serializedParameters;
};

} // namespace Quill::Trellis
