#pragma once

#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Trellis {

/// A scene manager that can also load scenes which are not in the build list, by their address. Fetching one is the
/// first half of its load progress, and activating it the second.
class AddressableGameSceneManager final : public GameSceneManager {
private:
    void LoadGameSceneInstanceAsync(const Ref<GameSceneInstance>& instance) override;
    void UnloadGameSceneInstanceAsync(const Handle<GameSceneInstance>& instance) override;
    Routine LoadByAddress(Ref<GameSceneInstance> instance);

    OrderedMap<Handle<GameSceneInstance>, Ref<SceneOperation>> _handles;
};

} // namespace Quill::Trellis
