#pragma once

#include "FW2/Core/AppServices/Screens/GameSceneControllerWithOptions.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"

namespace Quill::FW2 {

/// The controller of a level's scene, which hands out the level to play.
class VenueGameplaySceneController : public GameSceneControllerWithOptions<VenueGameplayOptions> {};

} // namespace Quill::FW2
