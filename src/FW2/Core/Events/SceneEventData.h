#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"

namespace Quill::FW2 {

/// What a screen's loader tells of the scene that it has loaded or unloaded. It does not travel on the bus.
template <class TSceneController, class TSceneOptions>
struct SceneEventData {
    Handle<GameSceneInstance> gameSceneInstance;
    Handle<TSceneController> gameSceneController;
    Ref<TSceneOptions> options;
};

} // namespace Quill::FW2
