/*
 * Handles the player's choice on the save-slot screen. The three game choices follow one path:
 * start closing through OnExit, then look up the options the screen was opened with and call the
 * matching method of their responder. The responder is called straight after the dismissal is
 * asked for, not from its callback.
 */
#include "FW2/Core/Scenes/SaveSlots/SaveSlotSelectionSceneController.h"

#include "FW2/Core/AppServices/Screens/ISaveSlotSelectionResponder.h"
#include "FW2/Core/Scenes/SaveSlots/SaveSlotSelectionController.h"

namespace Quill::FW2 {

QUILL_REGISTER(SaveSlotSelectionSceneController, UIViewSceneControllerWithOptions<SaveSlotSelectionSceneOptions>);

void SaveSlotSelectionSceneController::Describe(TypeBuilder<SaveSlotSelectionSceneController>& type) {
    type.Method<&SaveSlotSelectionSceneController::OnExit>("OnExit")
        .Method<&SaveSlotSelectionSceneController::OnNewGame>("OnNewGame")
        .Method<&SaveSlotSelectionSceneController::OnContinueGame>("OnContinueGame")
        .Method<&SaveSlotSelectionSceneController::OnLoadGame>("OnLoadGame");
}

void SaveSlotSelectionSceneController::OnExit(const Handle<SaveSlotSelectionController>& /*list*/) {
    const Handle<UIView> root = View();
    // A view that nothing presented has no presenter to dismiss it, so the screen stays. The
    // callers go on regardless and still report the choice.
    if (!root || !root->IsPresented()) {
        return;
    }
    // The scene is unloaded from the dismissal's callback, and WhileAlive ties that callback to
    // this controller, since it uses `this`.
    root->PresentingView()->Dismiss(root, WhileAlive(this, [this] { UnloadScene(); }));
}

void SaveSlotSelectionSceneController::OnNewGame(const Handle<SaveSlotSelectionController>& list) {
    OnExit(list);
    const Ref<SaveSlotSelectionSceneOptions> options = GetOptions();
    // Without options or a responder the screen closes and the choice goes unreported.
    if (options && options->Responder()) {
        options->Responder()->OnNewGame();
    }
}

void SaveSlotSelectionSceneController::OnContinueGame(const Handle<SaveSlotSelectionController>& list) {
    OnExit(list);
    const Ref<SaveSlotSelectionSceneOptions> options = GetOptions();
    if (options && options->Responder()) {
        options->Responder()->OnContinueGame();
    }
}

void SaveSlotSelectionSceneController::OnLoadGame(const Handle<SaveSlotSelectionController>& list) {
    OnExit(list);
    const Ref<SaveSlotSelectionSceneOptions> options = GetOptions();
    if (options && options->Responder()) {
        options->Responder()->OnLoadGame();
    }
}

} // namespace Quill::FW2
