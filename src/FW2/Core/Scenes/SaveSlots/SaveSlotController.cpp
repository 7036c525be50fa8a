/*
 * Shows one save slot and turns its buttons into changes of the player's data. Assign picks the
 * face from what the data controller and the summary say, and Select and ShowSelection redraw that
 * face for the current selection. New, Load and Delete go through Act, which admits one routine at
 * a time, and RunThenResolve then waits for it, resolves the click and raises the follow-up event.
 * The routines outlast a frame, so after each wait the code checks that the object is still alive
 * before it touches its own members.
 */
#include "FW2/Core/Scenes/SaveSlots/SaveSlotController.h"

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "FW2/Core/Scenes/SaveSlots/ClickResolution.h"
#include "FW2/Core/Widgets/ColorApplicator.h"
#include "FW2/Core/Widgets/UIPointerLongPressHandler.h"

namespace Quill::FW2 {

QUILL_REGISTER(SaveSlotController, BaseBehaviour);

namespace {

// The slot and the list say the same, so that one search finds both.
constexpr std::string_view MissingControllerMessage =
    "SaveSlotSelectionController requires a PlayerDataController instance.";

} // namespace

void SaveSlotController::Describe(TypeBuilder<SaveSlotController>& type) {
    using Self = SaveSlotController;
    // OnDeleteButtonPressed is registered twice under one name; the casts pick the overload for a
    // click and the one for a long press.
    type.Field<&Self::_filledSlotView>("filledSlotView")
        .Field<&Self::_emptySlotView>("emptySlotView")
        .Field<&Self::_corruptedSlotView>("corruptedSlotView")
        .Field<&Self::_slotNumberLocalizedString>("slotNumberLocalizedString")
        .Field<&Self::_activeBannerObj>("activeBannerObj")
        .Field<&Self::_selectedGlowImageObj>("selectedGlowImageObj")
        .Field<&Self::_colorApplicator>("colorApplicator")
        .Field<&Self::_onSelected>("onSelected")
        .Field<&Self::_onUpdated>("onUpdated")
        .Field<&Self::_onNewGame>("onNewGame")
        .Field<&Self::_onContinueGame>("onContinueGame")
        .Field<&Self::_onLoadGame>("onLoadGame")
        .Method<&Self::OnSlotButtonPressed>("OnSlotButtonPressed")
        .Method<&Self::OnNewButtonPressed>("OnNewButtonPressed")
        .Method<&Self::OnLoadButtonPressed>("OnLoadButtonPressed")
        .Method<&Self::OnContinueButtonPressed>("OnContinueButtonPressed")
        .Method<static_cast<void (Self::*)(const Ref<UIButtonClickEvent>&)>(&Self::OnDeleteButtonPressed)>(
            "OnDeleteButtonPressed")
        .Method<static_cast<void (Self::*)(const Handle<UIPointerLongPressHandler>&)>(&Self::OnDeleteButtonPressed)>(
            "OnDeleteButtonPressed")
        .Method<&Self::OnDeleteButtonReleased>("OnDeleteButtonReleased")
        .Method<&Self::OnRestoreButtonPressed>("OnRestoreButtonPressed");
}

void SaveSlotController::OnEnable() {
    // The result is ignored because a missing controller is no error yet:
    // RequirePlayerDataController looks again when one is needed.
    PlayerDataController::TryGetInstance(_playerDataController);
}

// Keeps the reference it finds, so the lookup is repeated only while there is none, such as after
// OnDisable has cleared it. Callers must give up when this returns false.
bool SaveSlotController::RequirePlayerDataController() {
    if (!_playerDataController && !PlayerDataController::TryGetInstance(_playerDataController)) {
        Log::Error(MissingControllerMessage);
        return false;
    }
    return true;
}

bool SaveSlotController::IsActiveSlot() const {
    // Without a controller no slot counts as active, so callers need no null check of their own.
    return _playerDataController && _playerDataController->ActiveSlot() == _slotIndex;
}

void SaveSlotController::Assign(int slotIndex, const Ref<PlayerSaveMeta>& meta) {
    if (!RequirePlayerDataController()) {
        return;
    }
    // The index must be stored before the banner and the number are drawn, since IsActiveSlot and
    // ShowSlotNumber read it from the member.
    _slotIndex = slotIndex;
    if (_activeBannerObj) {
        _activeBannerObj->SetActive(IsActiveSlot());
    }
    ShowSlotNumber();
    // This is asked before the summary is looked at, so a slot with a good summary still gets the
    // damaged face while its save cannot be read.
    const bool isUnreadableNow = !_playerDataController->IsSlotReadableNow(slotIndex);
    if (_corruptedSlotView) {
        _corruptedSlotView->SetUnreadableNow(isUnreadableNow);
    }
    if (isUnreadableNow) {
        // The game has told the player that it leaves this save as it is, which no face may offer to change.
        SetState(SaveSlotState::Corrupted);
        ShowSelection();
        return;
    }
    if (!meta) {
        // A save whose summary is lost is still a game: an empty face would offer New, which throws it away.
        SetState(_playerDataController->HasSaveWithoutSummary(slotIndex) ? SaveSlotState::Corrupted
                                                                         : SaveSlotState::Empty);
        return;
    }
    // The state comes first because ShowSelection chooses the view by it.
    SetState(SaveSlotState::Filled);
    FillFilledView(*meta);
    ShowSelection();
}

void SaveSlotController::ShowSlotNumber() {
    if (!_slotNumberLocalizedString) {
        return;
    }
    // Slots count from 0 and the player sees them from 1, so slot 0 reads as 1. The text is
    // refreshed only when it accepted the variable.
    if (_slotNumberLocalizedString->StringReference().TrySetVariable("DATA_NUMBER", _slotIndex + 1)) {
        _slotNumberLocalizedString->RefreshString();
    }
}

void SaveSlotController::FillFilledView(const PlayerSaveMeta& meta) {
    if (!_filledSlotView) {
        return;
    }
    _filledSlotView->SetName(meta.Nickname());
    _filledSlotView->SetLevel(meta.Level());
    _filledSlotView->SetLevelProgress(meta.XP());
    _filledSlotView->SetCoins(meta.Coins());
    _filledSlotView->SetGems(meta.Gems());
    _filledSlotView->SetAvatar(meta.Avatar());
    _filledSlotView->SetLastSavedTime(meta.ShownSaveTimeUTC());
}

void SaveSlotController::SetState(SaveSlotState state) {
    // The check precedes any change, so a bad value throws with the old state and face still in
    // place.
    if (state != SaveSlotState::Corrupted && state != SaveSlotState::Filled && state != SaveSlotState::Empty) {
        throw InvalidOperationError(Format("A save slot has no face for the state {0}.", static_cast<int>(state)));
    }
    _state = state;
    const auto show = [](const auto& view, bool shown) {
        if (view) {
            view->SetActive(shown);
        }
    };
    show(_corruptedSlotView, state == SaveSlotState::Corrupted);
    show(_filledSlotView, state == SaveSlotState::Filled);
    show(_emptySlotView, state == SaveSlotState::Empty);
}

void SaveSlotController::Select(bool selected, bool force) {
    if (selected == _isSelected && !force) {
        return;
    }
    _isSelected = selected;
    if (_selectedGlowImageObj) {
        _selectedGlowImageObj->SetActive(selected);
    }
    if (_colorApplicator) {
        if (selected) {
            _colorApplicator->ApplyInverseColor();
        } else {
            _colorApplicator->ApplyColor();
        }
    }
    ShowSelection();
    // Only a selection is announced, not its loss. The list answers this event by calling
    // Select(false, true) on the other slots, and those calls raise nothing, so the exchange ends
    // there.
    if (selected) {
        _onSelected.Raise(this);
    }
}

void SaveSlotController::ShowSelection() {
    switch (_state) {
    case SaveSlotState::Corrupted:
        if (_corruptedSlotView) {
            _corruptedSlotView->SetSelected(_isSelected);
        }
        break;
    case SaveSlotState::Empty:
        if (_emptySlotView) {
            _emptySlotView->SetSelected(_isSelected);
        }
        break;
    case SaveSlotState::Filled:
        if (_filledSlotView) {
            _filledSlotView->SetSelected(_isSelected, IsActiveSlot());
        }
        break;
    default:
        throw InvalidOperationError(Format("A save slot has no face for the state {0}.", static_cast<int>(_state)));
    }
}

// Makes the slot active and then deletes its file, so that the game started afterwards finds no
// old save there.
Task<> SaveSlotController::ActivateAndCreateNewSaveDataInSlot() {
    if (!RequirePlayerDataController()) {
        co_return;
    }
    // Both values are copied because the members can change during the waits: OnDisable clears the
    // controller and Assign can set another index. The copies keep the second step on the slot
    // that was pressed.
    const Ref<PlayerDataController> controller = _playerDataController;
    const int slot = _slotIndex;
    co_await controller->SetActiveSlotAsync(slot);
    // A slot that could not be made active must keep its file.
    if (controller->ActiveSlot() == slot) {
        co_await controller->DeleteSlotAsync(slot);
    }
    if (IsAlive()) {
        _onUpdated.Raise(this);
    }
}

Task<> SaveSlotController::LoadSaveDataInSlot() {
    if (!RequirePlayerDataController()) {
        co_return;
    }
    // Whether the switch succeeded is not reported here; RunThenResolve finds out by comparing the
    // active slot afterwards.
    co_await _playerDataController->SetActiveSlotAsync(_slotIndex);
    if (IsAlive()) {
        _onUpdated.Raise(this);
    }
}

Task<> SaveSlotController::DeleteSaveDataInSlot() {
    if (!RequirePlayerDataController()) {
        co_return;
    }
    const Ref<PlayerDataController> controller = _playerDataController;
    const int slot = _slotIndex;
    co_await controller->DeleteSlotAsync(slot);
    if (!IsAlive()) {
        co_return;
    }
    // The update comes first, so the list begins its reload before anyone hears of a new game.
    // Deleting the active slot leaves the player without a current save, which is why this routine
    // raises the new-game event itself and its callers pass Choice::None. Deleting another slot
    // only updates the list.
    _onUpdated.Raise(this);
    if (controller->ActiveSlot() == slot) {
        _onNewGame.Raise(this);
    }
}

void SaveSlotController::Act(Task<> (SaveSlotController::*routine)(), const Ref<UIButtonClickEvent>& click,
                             Choice then) {
    // One press, one act: a second press while the slot's files are still being read or removed, such as Delete held
    // again, would delete the slot again or start a second game over the first.
    if (_isActing) {
        ResolveClicks(*this, *this, click);
        return;
    }
    // The flag is set before the routine is called: if nothing had to wait, the continuation that
    // clears it would run inside the next line, and setting it later would block every further
    // press.
    _isActing = true;
    RunThenResolve((this->*routine)(), click, then);
}

Task<> SaveSlotController::RunThenResolve(Task<> routine, Ref<UIButtonClickEvent> click, Choice then) {
    const int slot = _slotIndex;
    try {
        // A failure is logged and goes no further, so the click is still resolved and the slot
        // takes presses again.
        co_await routine;
    } catch (...) {
        Log::Exception(std::current_exception(), this);
    }
    if (!IsAlive()) {
        co_return;
    }
    // When the slot's save could not be loaded, the game stays in the slot it was in, and must not start as if.
    const bool switched = _playerDataController && _playerDataController->ActiveSlot() == slot;
    // Suppose slot 0 is active and loading slot 2 fails: the active slot is still 0, so `switched`
    // is false and no load event is raised. The flag is cleared in either case, and before the
    // events, so a listener finds the slot ready.
    ResolveClicks(*this, *this, click, WhileAlive(this, [this, then, switched] {
        _isActing = false;
        if (!switched) {
            return;
        }
        if (then == Choice::NewGame) {
            _onNewGame.Raise(this);
        } else if (then == Choice::LoadGame) {
            _onLoadGame.Raise(this);
        }
    }));
}

void SaveSlotController::OnSlotButtonPressed(const Ref<UIButtonClickEvent>& click) {
    // Pressing a slot that is already selected changes and raises nothing, but its click is still
    // resolved.
    Select(true, false);
    ResolveClicks(*this, *this, click);
}

void SaveSlotController::OnNewButtonPressed(const Ref<UIButtonClickEvent>& click) {
    Act(&SaveSlotController::ActivateAndCreateNewSaveDataInSlot, click, Choice::NewGame);
}

void SaveSlotController::OnLoadButtonPressed(const Ref<UIButtonClickEvent>& click) {
    Act(&SaveSlotController::LoadSaveDataInSlot, click, Choice::LoadGame);
}

void SaveSlotController::OnContinueButtonPressed(const Ref<UIButtonClickEvent>& click) {
    // Continue changes no save data, so it needs no routine and raises its event once the click is
    // resolved.
    ResolveClicks(*this, *this, click, WhileAlive(this, [this] { _onContinueGame.Raise(this); }));
}

void SaveSlotController::OnDeleteButtonPressed(const Ref<UIButtonClickEvent>& click) {
    Act(&SaveSlotController::DeleteSaveDataInSlot, click, Choice::None);
}

void SaveSlotController::OnDeleteButtonPressed(const Handle<UIPointerLongPressHandler>& /*handler*/) {
    // A long press brings no click, and with a null click ResolveClicks runs the continuation at
    // once.
    Act(&SaveSlotController::DeleteSaveDataInSlot, nullptr, Choice::None);
}

void SaveSlotController::OnDeleteButtonReleased(const Ref<UIButtonClickEvent>& click) {
    // Letting go deletes nothing; the slot only resolves its share of the click.
    ResolveClicks(*this, *this, click);
}

void SaveSlotController::OnRestoreButtonPressed(const Ref<UIButtonClickEvent>& click) {
    ResolveClicks(*this, *this, click);
}

} // namespace Quill::FW2
