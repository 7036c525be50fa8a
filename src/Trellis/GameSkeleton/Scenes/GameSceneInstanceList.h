#pragma once

#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"

#include <vector>

namespace Quill::Trellis {

/// Scene instances in the order they reached one stage of their life. A look-up gives the first match, or nothing.
class GameSceneInstanceList {
public:
    /// False when it is listed already.
    bool Add(const Ref<GameSceneInstance>& instance);
    bool Remove(const Handle<GameSceneInstance>& instance);

    int Count() const { return static_cast<int>(_instances.size()); }
    int IndexOf(const GameSceneInstance& instance) const;
    /// Empty for a position that it does not have.
    Handle<GameSceneInstance> AtIndex(int index) const;

    bool Has(const GameScene& gameScene) const { return static_cast<bool>(Get(gameScene)); }
    Handle<GameSceneInstance> Get(const GameScene& gameScene) const;
    bool TryGet(const GameScene& gameScene, Handle<GameSceneInstance>& instance) const;
    std::vector<Handle<GameSceneInstance>> GetAll(const GameScene& gameScene) const;

    Handle<GameSceneInstance> Get(std::string_view instanceId) const;
    Handle<GameSceneInstance> Get(std::string_view instanceId, const GameScene& gameScene) const;
    /// By the engine's scene.
    Handle<GameSceneInstance> Get(const Handle<Scene>& scene) const;

    Handle<GameSceneInstance> Find(const Function<bool(const GameSceneInstance&)>& matches) const;
    GameSceneInstanceList Filtered(const Function<bool(const GameSceneInstance&)>& matches) const;

private:
    std::vector<Ref<GameSceneInstance>> _instances;
};

} // namespace Quill::Trellis
