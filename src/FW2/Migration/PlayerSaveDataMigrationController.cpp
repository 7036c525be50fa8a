/*
 * Takes a converted save record through to an active slot and steers the displays around it.
 * Content stores the record first and then confirms; the confirmation finds a free slot, writes
 * the record there, activates the slot and clicks a neighbouring button to go on. Back and close
 * only raise events or pop the screen, and the current display changes only when OnUIDisplayChange
 * is told. A click can also be held until the summary is ready and is then resolved a frame later.
 */
#include "FW2/Migration/PlayerSaveDataMigrationController.h"

#include "Engine/Core/Function.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Settings/ChoiceWindowSpawnHandlers.h"
#include "FW2/Core/Widgets/Popups/SimplePopup.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

namespace Quill::FW2 {

QUILL_ENUM(PlayerSaveDataMigrationController::MigrateDataUIDisplay, LocateYourSaveData, TransferLevelData, Summary);
QUILL_REGISTER(PlayerSaveDataMigrationController, BaseBehaviour);

void PlayerSaveDataMigrationController::Describe(TypeBuilder<PlayerSaveDataMigrationController>& type) {
    using Controller = PlayerSaveDataMigrationController;
    type.Field<&Controller::_popupPrefab>("popupPrefab")
        .Field<&Controller::_displayMigrateDataUI>("displayMigrateDataUI")
        .Field<&Controller::_displayTransferLevelDataUI>("displayTransferLevelDataUI")
        .Field<&Controller::_onControlSchemeWindowClose>("onControlSchemeWindowClose")
        .Field<&Controller::_spawnHandler>("spawnHandler")
        .Method<&Controller::StoreMigratedPlayerSaveData>("StoreMigratedPlayerSaveData")
        .Method<&Controller::OverwritePlayerSaveData>("OverwritePlayerSaveData")
        .Method<&Controller::OnFailedLoadSaveData>("OnFailedLoadSaveData")
        .Method<&Controller::OnFailedPlayFabGoogleLogin>("OnFailedPlayFabGoogleLogin")
        .Method<&Controller::OnUIDisplayChange>("OnUIDisplayChange")
        .Method<&Controller::OnBackButtonPressed>("OnBackButtonPressed")
        .Method<&Controller::OnCloseButtonPressed>("OnCloseButtonPressed")
        .Method<&Controller::Dismiss>("Dismiss")
        .Method<&Controller::ResolveOnSummaryUpdated>("ResolveOnSummaryUpdated")
        .Method<&Controller::ResolvePendingSummaryResolvable>("ResolvePendingSummaryResolvable");
}

// Passes the spawn handler's close event on as this controller's own, so that content can bind to
// it here. The handler is optional; without one the event is not raised.
void PlayerSaveDataMigrationController::OnAwake() {
    if (_spawnHandler) {
        _spawnHandler->OnControlSchemeWindowClose().Subscribe(this, [this] { _onControlSchemeWindowClose.Raise(); });
    }
}

void PlayerSaveDataMigrationController::OverwritePlayerSaveData() {
    // One confirmation carries the player over once, whichever road asked for it. A second, from a double tap or a
    // conversion asked for again, would look for the same free slot while the first still looks or saves, write it
    // again and go on twice; once the player is carried over, the screen is on its way out. A confirmation that
    // failed has ended, with its popup, and the player may confirm again.
    if (IsCarryingOver()) {
        return;
    }
    ApplyInFreeSlotThenGoOn();
}

// The flag covers an attempt still running and the applied record one that succeeded. After a
// failure neither is set, which is what lets the player confirm again.
bool PlayerSaveDataMigrationController::IsCarryingOver() const {
    return _isApplying || _appliedPlayerSaveData;
}

Task<> PlayerSaveDataMigrationController::ApplyInFreeSlotThenGoOn() {
    // Set before the first wait, so that a confirmation arriving during the disk work finds it.
    // Finally clears it on every way out, failures included.
    _isApplying = true;
    const Finally applied([this] { _isApplying = false; });
    Ref<PlayerDataController> players;
    // A local reference, so that the record checked here is the one saved, even if
    // StoreMigratedPlayerSaveData replaces the member during a wait.
    const Ref<IPlayerSaveData> record = _migratedPlayerSaveData;
    // With no player controller, no record, or a record that is already the active one, there is
    // nothing to save and control goes straight to the click at the end.
    if (PlayerDataController::TryGetInstance(players) && record && record != players->PlayerSaveData()) {
        const int slot = co_await FindFreeSlotAsync(players);
        // The screen may have closed during the wait, so this is checked before popups or members
        // are used.
        if (!IsAlive()) {
            co_return;
        }
        if (slot < 0) {
            ShowPopup("label.savedata.noslot", "label.savedata.noslot.description");
            co_return;
        }
        if (const Ref<IPlayerSaveData>& active = players->PlayerSaveData()) {
            // Copied before the save, so that the written file already holds the player's choice.
            record->Preferences()->SetControlScheme(active->Preferences()->ControlScheme());
        }
        // The new slot is written whole before it becomes the active one, so that the slot played until now is
        // what a restart loads until the conversion is finished.
        if (!co_await players->SaveToDiskAsync(slot, record, nullptr)) {
            if (IsAlive()) {
                ShowPopup("label.savedata.notsaved", "label.savedata.notsaved.description");
            }
            co_return;
        }
        co_await players->SetActiveSlotAsync(slot);
        // Activation is confirmed by reading the slot back; if another slot is active, nothing is
        // marked as applied and the screen does not go on.
        if (!IsAlive() || players->ActiveSlot() != slot) {
            co_return;
        }
        // Only now may a restart start in the new slot.
        Handle<ApplicationManager> application;
        if (ApplicationManager::TryGetRegisteredInstance(application)) {
            application->SaveGameStateData();
        }
        // Set before the click and before the flag is cleared, so that IsCarryingOver has no gap
        // in which a second confirmation could slip through.
        _appliedPlayerSaveData = record;
    }
    ClickFirstSiblingButton();
}

// With three slots, slot 0 active and a file in slot 1, this gives 2; with a file in slot 2 as
// well, it gives -1.
Task<int> PlayerSaveDataMigrationController::FindFreeSlotAsync(Ref<PlayerDataController> players) {
    for (int slot = 0; slot < players->AvailableSlots(); ++slot) {
        // A slot with an unreadable file is still someone's game.
        if (slot != players->ActiveSlot() && !co_await players->HasDataFileOnDiskAsync(slot)) {
            co_return slot;
        }
    }
    co_return -1;
}

// Raises the click event of the first button among the superview's children with a newly made
// click, as no player pressed it. The order of the children therefore decides where the screen
// goes on; without a superview or button nothing happens.
void PlayerSaveDataMigrationController::ClickFirstSiblingButton() {
    const Handle<IUIView> view = GetComponent<IUIView>();
    const Handle<IUIView> superview = view ? view->Superview() : nullptr;
    if (!superview) {
        return;
    }
    for (const Handle<IUIView>& sibling : superview->Subviews()) {
        if (const Handle<UIButton> button = sibling.As<UIButton>()) {
            button->OnClick().Invoke(New<Trellis::UIButtonClickEvent>(button));
            return;
        }
    }
}

void PlayerSaveDataMigrationController::OnFailedLoadSaveData() {
    ShowPopup("label.savedata.none", "label.savedata.none.description");
}

void PlayerSaveDataMigrationController::OnFailedPlayFabGoogleLogin() {
    ShowPopup("label.failed.signin", "label.restart.savedata.google");
}

void PlayerSaveDataMigrationController::ShowPopup(const std::string& titleKey, const std::string& descriptionKey) {
    Handle<SimplePopup> popup;
    if (TryGetPopup(popup)) {
        popup->SetDetails(titleKey, descriptionKey);
    }
}

// Each call pushes a new popup and does not look for an open one, so two calls stack two. The
// handle is cleared first, so that false never leaves an old one behind.
bool PlayerSaveDataMigrationController::TryGetPopup(Handle<SimplePopup>& popup) {
    popup = nullptr;
    const Handle<UIStackableContainer> container = GetComponent<UIStackableContainer>();
    const Handle<UINavigationStack> stack =
        container ? container->NavigationStack().As<UINavigationStack>() : Handle<UINavigationStack>();
    if (!stack) {
        return false;
    }
    const Handle<IUIStackableContainer> pushed = stack->InstantiateAndPush(_popupPrefab, {.parent = GetObject()});
    popup = pushed && pushed->View() ? pushed->View().As<SimplePopup>() : Handle<SimplePopup>();
    return static_cast<bool>(popup);
}

// Goes one display back: from Summary to TransferLevelData, from there to LocateYourSaveData. On
// the first display, or a number outside the enum, it does nothing.
void PlayerSaveDataMigrationController::OnBackButtonPressed() {
    switch (_migrateDataUIDisplay) {
    case MigrateDataUIDisplay::TransferLevelData:
        _displayMigrateDataUI.Raise();
        return;
    case MigrateDataUIDisplay::Summary:
        _displayTransferLevelDataUI.Raise();
        return;
    default:
        return;
    }
}

// Closing the summary returns to the first display, skipping the one between; on any other display
// it closes the whole screen.
void PlayerSaveDataMigrationController::OnCloseButtonPressed() {
    if (_migrateDataUIDisplay == MigrateDataUIDisplay::Summary) {
        _displayMigrateDataUI.Raise();
        return;
    }
    Dismiss();
}

void PlayerSaveDataMigrationController::Dismiss() {
    const Handle<UIStackableContainer> container = GetComponent<UIStackableContainer>();
    const Handle<IUINavigationStack> stack = container ? container->NavigationStack() : nullptr;
    const Handle<GameSceneController> owner = GameSceneUtility::GetOwningGameSceneController(*this);
    // Both are needed before anything is popped: without the owner, the view would go but its
    // scene would stay loaded.
    if (!stack || !owner) {
        return;
    }
    // The callback captures the owner and not this controller, which may be gone once the pop
    // ends. The owner is tested again because it may have gone too.
    stack->Pop([owner](const auto&...) {
        if (owner) {
            owner->UnloadScene();
        }
    });
}

// A kept click gives way only once it is no longer resolvable, so a waiting click is not lost to a
// later one.
void PlayerSaveDataMigrationController::ResolveOnSummaryUpdated(Ref<Trellis::UIButtonClickEvent> e) {
    if (IsResolvable(_resolveOnSummaryUpdated)) {
        return;
    }
    _resolveOnSummaryUpdated = std::move(e);
}

bool PlayerSaveDataMigrationController::HasPendingSummaryResolvable() const {
    return IsResolvable(_resolveOnSummaryUpdated);
}

// Hands on a copy and keeps the member, so HasPendingSummaryResolvable stays true until the click
// itself stops being resolvable.
void PlayerSaveDataMigrationController::ResolvePendingSummaryResolvable() {
    Resolve(_resolveOnSummaryUpdated);
}

bool PlayerSaveDataMigrationController::IsResolvable(const Ref<Trellis::UIButtonClickEvent>& e) {
    return e && e->IsResolvable();
}

void PlayerSaveDataMigrationController::Resolve(Ref<Trellis::UIButtonClickEvent> e) {
    if (IsResolvable(e)) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
}

} // namespace Quill::FW2
