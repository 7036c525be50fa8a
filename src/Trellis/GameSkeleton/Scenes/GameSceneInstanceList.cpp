#include "Trellis/GameSkeleton/Scenes/GameSceneInstanceList.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::Trellis {

bool GameSceneInstanceList::Add(const Ref<GameSceneInstance>& instance) {
    return AddUnique(_instances, instance);
}

bool GameSceneInstanceList::Remove(const Handle<GameSceneInstance>& instance) {
    return Engine::Remove(_instances, instance);
}

int GameSceneInstanceList::IndexOf(const GameSceneInstance& instance) const {
    return Engine::IndexOf(_instances, &instance);
}

Handle<GameSceneInstance> GameSceneInstanceList::AtIndex(int index) const {
    return HasIndex(_instances, index) ? _instances[index] : nullptr;
}

Handle<GameSceneInstance> GameSceneInstanceList::Get(const GameScene& gameScene) const {
    return Find([&](const GameSceneInstance& instance) { return instance.GameSceneType() == gameScene; });
}

bool GameSceneInstanceList::TryGet(const GameScene& gameScene, Handle<GameSceneInstance>& instance) const {
    instance = Get(gameScene);
    return static_cast<bool>(instance);
}

std::vector<Handle<GameSceneInstance>> GameSceneInstanceList::GetAll(const GameScene& gameScene) const {
    const GameSceneInstanceList matches =
        Filtered([&](const GameSceneInstance& instance) { return instance.GameSceneType() == gameScene; });
    return {matches._instances.begin(), matches._instances.end()};
}

Handle<GameSceneInstance> GameSceneInstanceList::Get(std::string_view instanceId) const {
    return Find([&](const GameSceneInstance& instance) { return instance.InstanceId() == instanceId; });
}

Handle<GameSceneInstance> GameSceneInstanceList::Get(std::string_view instanceId, const GameScene& gameScene) const {
    return Find([&](const GameSceneInstance& instance) {
        return instance.InstanceId() == instanceId && instance.GameSceneType() == gameScene;
    });
}

Handle<GameSceneInstance> GameSceneInstanceList::Get(const Handle<Scene>& scene) const {
    return Find([&](const GameSceneInstance& instance) { return scene && instance.SceneHandle() == scene->Id(); });
}

Handle<GameSceneInstance> GameSceneInstanceList::Find(const Function<bool(const GameSceneInstance&)>& matches) const {
    return FirstOrDefault(_instances, [&](const Ref<GameSceneInstance>& instance) { return matches(*instance); });
}

GameSceneInstanceList GameSceneInstanceList::Filtered(const Function<bool(const GameSceneInstance&)>& matches) const {
    GameSceneInstanceList filtered;
    filtered._instances = Where(_instances, [&](const Ref<GameSceneInstance>& instance) { return matches(*instance); });
    return filtered;
}

} // namespace Quill::Trellis
