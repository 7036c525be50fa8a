#pragma once

#include "Engine/Async/Task.h"
#include "FW2/Fwd.h"

namespace Quill::Engine {
class SceneObject;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Loads the sprites of every atlased sprite loader on `root` and below it, one after another, as the dialogue's
/// panels and plates do before they show. It stops when `root` goes.
Task<> LoadSpritesBelow(Handle<SceneObject> root);

} // namespace Quill::FW2
