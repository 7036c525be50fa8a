#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "FW2/Core/Config/Dialogue/DialogueConfig.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"
#include "Trellis/GameSkeleton/UI/UICompletion.h"

#include <string>

namespace Quill::Trellis {
class UIView;
} // namespace Quill::Trellis

namespace Quill::FW2 {

/// Lets a writer try a story outside the game's road: after a moment it opens the story screen on a chosen story, or
/// on an episode of a season's chapter, and hides the test panel while the story is on screen.
class DialogueTestSceneLoader final : public Component {
public:
    static void Describe(TypeBuilder<DialogueTestSceneLoader>& type);

    /// The chosen story wins over the season, chapter and episode.
    Task<> LoadDialog();

    void OnDialogPresented(const Handle<Object>& sender, const Handle<IUIView>& view, const UIOptions& options);
    void OnDialogDismissed(const Handle<Object>& sender, const Handle<IUIView>& view, const UIOptions& options);

private:
    Handle<UIView> _sourceView;
    Handle<SceneObject> _testObject;
    Handle<DialogueConfigAsset> _assetFile;
    std::string _seasonKey = "s01";
    std::string _chapterKey = "c01";
    int _episodeNumber = 1;
    float _delaySeconds = 1.0f;
};

} // namespace Quill::FW2
