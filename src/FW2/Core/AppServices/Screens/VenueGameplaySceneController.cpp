/*
 * Registers the level scene's controller with its options-taking base class.
 */
#include "FW2/Core/AppServices/Screens/VenueGameplaySceneController.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueGameplaySceneController, GameSceneControllerWithOptions<VenueGameplayOptions>);

} // namespace Quill::FW2
