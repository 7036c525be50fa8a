/*
 * Fills the row of slots from the saved summaries and keeps their selection exclusive. Enabling
 * runs Open, which subscribes to the slots, waits for Reload to assign each one its summary, and
 * then selects the active slot. From there the slots' events drive it: a selection clears the
 * others, an update starts another Reload, and a choice to play is raised again as the list's own
 * event.
 */
#include "FW2/Core/Scenes/SaveSlots/SaveSlotSelectionController.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Scenes/SaveSlots/ClickResolution.h"

namespace Quill::FW2 {

QUILL_REGISTER(SaveSlotSelectionController, BaseBehaviour);

void SaveSlotSelectionController::Describe(TypeBuilder<SaveSlotSelectionController>& type) {
    using Self = SaveSlotSelectionController;
    type.Field<&Self::_saveSlots>("saveSlots")
        .Field<&Self::_onExit>("onExit")
        .Field<&Self::_onNewGame>("onNewGame")
        .Field<&Self::_onContinueGame>("onContinueGame")
        .Field<&Self::_onLoadGame>("onLoadGame")
        .Method<&Self::OnBackButtonPressed>("OnBackButtonPressed");
}

void SaveSlotSelectionController::OnEnable() {
    Open();
}

void SaveSlotSelectionController::OnDisable() {
    // Open checks this reference after its wait, so a list disabled during loading selects
    // nothing.
    _playerDataController = nullptr;
    _slotListeners.Clear();
}

bool SaveSlotSelectionController::RequirePlayerDataController() {
    if (!_playerDataController && !PlayerDataController::TryGetInstance(_playerDataController)) {
        Log::Error("SaveSlotSelectionController requires a PlayerDataController instance.");
        return false;
    }
    return true;
}

Task<> SaveSlotSelectionController::Open() {
    if (!RequirePlayerDataController()) {
        co_return;
    }
    // Old subscriptions go first, or opening again would make each slot event arrive twice.
    _slotListeners.Clear();
    for (const Handle<SaveSlotController>& slot : _saveSlots) {
        if (!slot) {
            continue;
        }
        _slotListeners += slot->OnSelectedAsObservable().Subscribe(this, &SaveSlotSelectionController::OnSlotSelected);
        _slotListeners += slot->OnUpdatedAsObservable().Subscribe(this, &SaveSlotSelectionController::OnSlotUpdated);
        _slotListeners += slot->OnNewGameAsObservable().Subscribe(this, &SaveSlotSelectionController::OnNewGame);
        _slotListeners +=
            slot->OnContinueGameAsObservable().Subscribe(this, &SaveSlotSelectionController::OnContinueGame);
        _slotListeners += slot->OnLoadGameAsObservable().Subscribe(this, &SaveSlotSelectionController::OnLoadGame);
    }
    co_await Reload();
    if (!IsAlive() || !_playerDataController) {
        co_return;
    }
    const int active = _playerDataController->ActiveSlot();
    // An active index outside the row, such as -1 or 3 with three slots, leaves the selection as
    // it is.
    if (active >= 0 && active < static_cast<int>(_saveSlots.size()) && _saveSlots[active]) {
        // Selecting waits until Reload has given the slots their faces, because the selection is
        // drawn on the current face.
        _saveSlots[active]->Select(true, false);
    }
}

Task<> SaveSlotSelectionController::Reload() {
    if (!RequirePlayerDataController()) {
        co_return;
    }
    std::vector<Ref<PlayerSaveMeta>> metas = co_await _playerDataController->LoadMetaFilesAsync();
    if (!IsAlive()) {
        co_return;
    }
    _playerSaveMetas = std::move(metas);
    // A slot's place in the row is its slot number. With four slots and two summaries, slots 2 and
    // 3 get null, and Assign decides between the empty and the damaged face.
    for (int index = 0; index < static_cast<int>(_saveSlots.size()); ++index) {
        if (_saveSlots[index]) {
            _saveSlots[index]->Assign(index, HasIndex(_playerSaveMetas, index) ? _playerSaveMetas[index] : nullptr);
        }
    }
}

void SaveSlotSelectionController::OnSlotSelected(const Handle<SaveSlotController>& slot) {
    for (const Handle<SaveSlotController>& other : _saveSlots) {
        if (other && other != slot) {
            // Forcing redraws slots that were not selected anyway, so their look matches whatever
            // it was before.
            other->Select(false, true);
        }
    }
}

void SaveSlotSelectionController::OnSlotUpdated(const Handle<SaveSlotController>& /*slot*/) {
    // The reload is started but not awaited, so the slot's routine goes on before the new
    // summaries are in.
    Reload();
}

void SaveSlotSelectionController::OnNewGame(const Handle<SaveSlotController>& /*slot*/) {
    _onNewGame.Raise(this);
}

void SaveSlotSelectionController::OnContinueGame(const Handle<SaveSlotController>& /*slot*/) {
    _onContinueGame.Raise(this);
}

void SaveSlotSelectionController::OnLoadGame(const Handle<SaveSlotController>& /*slot*/) {
    _onLoadGame.Raise(this);
}

void SaveSlotSelectionController::OnBackButtonPressed(const Ref<UIButtonClickEvent>& click) {
    // The exit event waits for the click to be resolved and is dropped if the list is gone by
    // then.
    ResolveClicks(*this, *this, click, WhileAlive(this, [this] { _onExit.Raise(this); }));
}

} // namespace Quill::FW2
