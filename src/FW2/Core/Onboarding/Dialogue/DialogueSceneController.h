#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"
#include "FW2/Core/Config/Fwd.h"
#include "Trellis/GameSkeleton/UI/UICompletion.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

class DialogueSequenceController;
struct DialogueConfig;

/// The story dialogue screen. It plays the story that its options or its parameters name, and closes with its view.
class DialogueSceneController final : public UnloadsOnDismiss<UIViewSceneControllerWithOptions<DialogueSceneOptions>> {
public:
    /// The parameter that holds a bare story, for a story opened without options.
    static constexpr std::string_view DIALOGUE_CONFIG = "DIALOGUE_CONFIG";

    static void Describe(TypeBuilder<DialogueSceneController>& type);

    /// Opens the screen on `sender` and plays `dialogConfig`. `onDismiss` hears the sender, the screen's view and
    /// `options` when the view is dismissed.
    static void LoadAndPresentDialogueScene(const Ref<DialogueConfig>& dialogConfig, const Handle<Object>& sender,
                                            UIViewCompletion onPresent, UIViewCompletion onDismiss,
                                            UIOptions options = {});
    /// The same for an episode of a chapter, whose save data is made first when the player has none.
    static void LoadAndPresentDialogueScene(const std::string& seasonKey, const std::string& chapterKey,
                                            int episodeNumber, const Handle<Object>& sender, UIViewCompletion onPresent,
                                            UIViewCompletion onDismiss, UIOptions options = {});

    /// Loads the story of the options' story scene; nothing without options.
    void LoadAssetsOnInitialized(const Ref<DialogueSceneOptions>& options);
    /// The same with the options among the parameters, or else the bare story under `DIALOGUE_CONFIG`.
    void LoadAssetsOnInitialized();

private:
    void LoadAssets(const Ref<DialogueConfig>& config);
    void OnAssetsLoaded();

    Handle<DialogueSequenceController> _sequence;
    /// Made by the opener, to tell it of the dismissal; it ends with this controller.
    Subscription _dismissCallback;
    bool _storyRequested = false;
};

} // namespace Quill::FW2
