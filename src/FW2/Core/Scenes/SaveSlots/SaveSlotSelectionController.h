/*
 * Declares the object that stands between the single slots and whoever opened the slot screen.
 * Slots report to its public handlers, and its own events carry the list itself, not the slot
 * concerned. Its subscriptions and its hold on the data controller last from enabling to
 * disabling.
 */
#pragma once

#include "FW2/Core/Scenes/SaveSlots/SaveSlotController.h"

#include <vector>

namespace Quill::FW2 {

/// The list of save slots: it sums them up, keeps one selected, and passes on what the player chose.
class SaveSlotSelectionController final : public BaseBehaviour, public IUIResolver {
public:
    static void Describe(TypeBuilder<SaveSlotSelectionController>& type);

    /// Reads every slot's summary afresh and shows it.
    Task<> Reload();

    void OnSlotSelected(const Handle<SaveSlotController>& slot);
    void OnSlotUpdated(const Handle<SaveSlotController>& slot);
    void OnNewGame(const Handle<SaveSlotController>& slot);
    void OnContinueGame(const Handle<SaveSlotController>& slot);
    void OnLoadGame(const Handle<SaveSlotController>& slot);
    void OnBackButtonPressed(const Ref<UIButtonClickEvent>& click);

    const std::vector<Handle<SaveSlotController>>& SaveSlots() const { return _saveSlots; }

    Observable<Handle<SaveSlotSelectionController>> OnExitAsObservable() const { return _onExit; }
    Observable<Handle<SaveSlotSelectionController>> OnNewGameAsObservable() const { return _onNewGame; }
    Observable<Handle<SaveSlotSelectionController>> OnContinueGameAsObservable() const { return _onContinueGame; }
    Observable<Handle<SaveSlotSelectionController>> OnLoadGameAsObservable() const { return _onLoadGame; }

private:
    void OnEnable() override;
    void OnDisable() override;
    // Runs on past OnEnable while the summaries load, so the list can be disabled before it ends.
    Task<> Open();
    bool RequirePlayerDataController();

    // Order matters, since the position is the slot number; empty entries are skipped but still
    // keep their number.
    std::vector<Handle<SaveSlotController>> _saveSlots;
    Event<Handle<SaveSlotSelectionController>> _onExit;
    Event<Handle<SaveSlotSelectionController>> _onNewGame;
    Event<Handle<SaveSlotSelectionController>> _onContinueGame;
    Event<Handle<SaveSlotSelectionController>> _onLoadGame;

    Ref<PlayerDataController> _playerDataController;
    // Indexed like the slots, but it may be shorter, so check the index before reading.
    std::vector<Ref<PlayerSaveMeta>> _playerSaveMetas;
    Subscriptions _slotListeners;
};

} // namespace Quill::FW2
