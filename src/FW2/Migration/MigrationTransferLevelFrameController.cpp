/*
 * Turns a numbered button press into one of two choice events, and resolves a click one frame
 * after it arrives, if wanted destroying the frame's object afterwards. Choosing and resolving are
 * separate paths: a press resolves no click, and resolving a click raises neither event.
 */
#include "FW2/Migration/MigrationTransferLevelFrameController.h"

#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(MigrationTransferLevelFrameController, BaseBehaviour);

void MigrationTransferLevelFrameController::Describe(TypeBuilder<MigrationTransferLevelFrameController>& type) {
    using Self = MigrationTransferLevelFrameController;
    type.Field<&Self::_onSkipLevelsSelected>("onSkipLevelsSelected")
        .Field<&Self::_onStartNewGamePlusSelected>("onStartNewGamePlusSelected")
        .Method<&Self::OnSaveDataLevelButtonPress>("OnSaveDataLevelButtonPress")
        .Method<&Self::ResolveClicks>("ResolveClicks")
        .Method<&Self::ResolveClicksOnClose>("ResolveClicksOnClose");
}

void MigrationTransferLevelFrameController::OnSaveDataLevelButtonPress(int buttonEvent) {
    if (buttonEvent == SkipLevelsButton) {
        _onSkipLevelsSelected.Raise();
    } else if (buttonEvent == StartNewGamePlusButton) {
        _onStartNewGamePlusSelected.Raise();
    }
}

void MigrationTransferLevelFrameController::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

void MigrationTransferLevelFrameController::ResolveClicksOnClose(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        // The object is destroyed in the callback, not here, so that the frame is still there
        // while the routine waits out its frame and resolves the click.
        StartRoutine(
            UIResolverExtensions::ResolveAfterFrame(this, click, WhileAlive(this, [this] { Destroy(GetObject()); })));
    }
}

} // namespace Quill::FW2
