/*
 * Registers the scene controller's responder under the template base that subscribes for it.
 */
#include "FW2/Core/Events/OnInitializedResponder.h"

namespace Quill::FW2 {

QUILL_REGISTER(OnInitializedGameSceneControllerResponder, OnInitializedResponder<GameSceneController>);

} // namespace Quill::FW2
