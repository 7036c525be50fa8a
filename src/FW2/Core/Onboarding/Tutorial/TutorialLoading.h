#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Save/Fwd.h"

#include <string_view>

namespace Quill::Trellis {
class GameSceneController;
} // namespace Quill::Trellis

// What the tutorial loaders share: the player's record of tutorials, and the options of the tutorial scene.
namespace Quill::FW2::TutorialLoading {

/// Empty without a save.
Ref<IPlayerOnboardingData> Onboarding();
/// False without a save.
bool IsTutorialCompleted(std::string_view key);

/// Marks no tutorial as running, if the one running is still `key`: a loader gives back the mark that it made for a
/// lesson that never began, and leaves one that another has taken since.
void ReleaseMark(std::string_view key);

/// The controller of the element's own scene, or else the first controller of the loaded scenes.
Handle<GameSceneController> SceneControllerOf(const Component& element);
/// Runs `then` once the controller is initialised: now, or when it reports it, while `element` lasts.
Subscription WhenInitialized(const Component& element, const Handle<GameSceneController>& controller,
                             Action<Handle<GameSceneController>> then);

/// Whether the element's own screen is the one in front of all, with none loading over it. True outside the screens.
bool IsScreenInFront(const Component& element);

/// Whether it runs in a level and saves at its end, as its script says.
Ref<TutorialSceneControllerOptions> OptionsFor(const Ref<ITutorialSequenceDefinition>& tutorial, bool isContextual);

} // namespace Quill::FW2::TutorialLoading
