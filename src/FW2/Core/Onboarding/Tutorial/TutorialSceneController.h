#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"

#include <string_view>

namespace Quill::FW2 {

class TutorialDialogueSequenceController;
class TutorialSequenceController;

/// The screen of a scripted tutorial, opened over the hub or a level. It loads the sequence, then the lines' speakers,
/// and only then starts the first step; a lesson of the screens starts it only once nothing but the lesson lies over
/// the screen that it was given over. It closes with its root view.
class TutorialSceneController final
    : public UnloadsOnDismiss<UIViewSceneControllerWithOptions<TutorialSceneControllerOptions>> {
public:
    static constexpr std::string_view OptionsParamKey = TutorialSceneControllerOptions::ParamKey;
    static constexpr int OptionsIndex = 0;

    static void Describe(TypeBuilder<TutorialSceneController>& type);

    /// Opens it beside what is open.
    static void LoadAndPresentTutorialScene(const Ref<TutorialSceneControllerOptions>& options);

    /// Bound to the options as the scene loads.
    Task<> LoadSequenceAssets(Ref<TutorialSceneControllerOptions> options);

    bool TryGetOptions(Ref<TutorialSceneControllerOptions>& options) const { return TryGetOptionsFromParams(options); }
    int UIOptionsIndex() const { return OptionsIndex; }

private:
    /// Whether the lesson is the front screen and the one under it is `screen`, with no other screen loading.
    bool LiesRightOver(const Handle<GameSceneInstance>& screen) const;
    Routine BeginOverItsScreen(Handle<GameSceneInstance> screen);

    Handle<TutorialDialogueSequenceController> _dialogueSequenceController;
    Handle<TutorialSequenceController> _tutorialSequenceController;
    Ref<ITutorialSequenceDefinition> _tutorial;
    RoutineHandle _beginning;
};

} // namespace Quill::FW2
