/*
 * Registers the list screens' controllers, each with the same base that its class declaration
 * names, so a change of base there has to be repeated here.
 */
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"

namespace Quill::FW2 {

QUILL_REGISTER(ChapterSelectSceneController,
               UnloadsOnDismiss<UIViewSceneControllerWithOptions<ChapterSelectSceneOptions>>);
QUILL_REGISTER(CharacterListSceneController,
               UnloadsOnDismiss<UINavigationStackViewSceneControllerWithOptions<CharacterListSceneOptions>>);
QUILL_REGISTER(LevelListSceneController,
               UnloadsOnDismiss<UINavigationStackViewSceneControllerWithOptions<LevelListSceneOptions>>);
// Registered without `UnloadsOnDismiss`, as its class does not derive from it.
QUILL_REGISTER(DailyLoginSceneController, UIViewSceneControllerWithOptions<DailyLoginSceneOptions>);

} // namespace Quill::FW2
