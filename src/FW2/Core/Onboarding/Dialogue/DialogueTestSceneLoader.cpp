/*
 * Opens the dialogue screen for a try-out and toggles a test panel around it. LoadDialog waits,
 * wraps the two handlers and hands them to DialogueSceneController with either the bound asset's
 * data or the season, chapter and episode. The panel is switched by those handlers alone, so it
 * stays as it was until the screen reports that it was presented.
 */
#include "FW2/Core/Onboarding/Dialogue/DialogueTestSceneLoader.h"

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueSceneController.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::FW2 {

QUILL_REGISTER(DialogueTestSceneLoader, Component);

namespace {

// For the log only. A component gives the name of its scene object, another live object gives "an
// object" and a null handle gives "nothing".
std::string NameOf(const Handle<Object>& object) {
    const Handle<Component> component = object.As<Component>();
    return component ? component->GetObject()->Name() : (object ? "an object" : "nothing");
}

std::string NameOf(const UIOptions& options) {
    return Format("with {0} options", static_cast<int>(options.size()));
}

} // namespace

void DialogueTestSceneLoader::Describe(TypeBuilder<DialogueTestSceneLoader>& type) {
    type.Field<&DialogueTestSceneLoader::_sourceView>("sourceView")
        .Field<&DialogueTestSceneLoader::_testObject>("testObject")
        .Field<&DialogueTestSceneLoader::_assetFile>("assetFile")
        .Field<&DialogueTestSceneLoader::_seasonKey>("seasonKey")
        .Field<&DialogueTestSceneLoader::_chapterKey>("chapterKey")
        .Field<&DialogueTestSceneLoader::_episodeNumber>("episodeNumber")
        .Field<&DialogueTestSceneLoader::_delaySeconds>("delaySeconds")
        .Method<&DialogueTestSceneLoader::LoadDialog>("LoadDialog");
}

Task<> DialogueTestSceneLoader::LoadDialog() {
    // The delay is in milliseconds: the default of 1.0 seconds gives 1000. The component may be
    // destroyed meanwhile, hence the check after it.
    co_await Delay(RoundToInt(_delaySeconds * 1000.0f));
    if (!IsAlive()) {
        co_return;
    }
    // Both handlers capture this and may be called after this coroutine has ended, so WhileAlive
    // ties them to the component.
    const UIViewCompletion presented =
        WhileAlive(this, [this](const Handle<Object>& sender, const Handle<IUIView>& view, const UIOptions& options) {
            OnDialogPresented(sender, view, options);
        });
    const UIViewCompletion dismissed =
        WhileAlive(this, [this](const Handle<Object>& sender, const Handle<IUIView>& view, const UIOptions& options) {
            OnDialogDismissed(sender, view, options);
        });
    if (_assetFile) {
        DialogueSceneController::LoadAndPresentDialogueScene(_assetFile->Data(), _sourceView, presented, dismissed);
        // Ends here so that the keys below do not open a second story.
        co_return;
    }
    DialogueSceneController::LoadAndPresentDialogueScene(_seasonKey, _chapterKey, _episodeNumber, _sourceView,
                                                         presented, dismissed);
}

void DialogueTestSceneLoader::OnDialogPresented(const Handle<Object>& sender, const Handle<IUIView>& view,
                                                const UIOptions& options) {
    Log::Info(Format("Dialog was presented from {0} is {1} {2}", NameOf(sender), NameOf(view), NameOf(options)));
    if (_testObject) {
        _testObject->SetActive(false);
    }
}

// Undoes what OnDialogPresented did, so the panel is back for another try.
void DialogueTestSceneLoader::OnDialogDismissed(const Handle<Object>& sender, const Handle<IUIView>& view,
                                                const UIOptions& options) {
    Log::Info(Format("Dialog was dismissed from {0} is {1} {2}", NameOf(sender), NameOf(view), NameOf(options)));
    if (_testObject) {
        _testObject->SetActive(true);
    }
}

} // namespace Quill::FW2
