#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Core/Scenes/SaveSlots/SaveSlotViews.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

class ColorApplicator;
class PlayerDataController;
class UIPointerLongPressHandler;

/// One save slot on the slot screen: its face, its buttons, and the changes they ask of the player's data.
class SaveSlotController final : public BaseBehaviour, public IUIResolver {
public:
    static void Describe(TypeBuilder<SaveSlotController>& type);

    SaveSlotState State() const { return _state; }
    bool IsSelected() const { return _isSelected; }
    int SlotIndex() const { return _slotIndex; }

    /// Without a summary, a slot that still has a save on the device shows as damaged rather than empty.
    void Assign(int slotIndex, const Ref<PlayerSaveMeta>& meta);
    void SetState(SaveSlotState state);
    /// `force` redraws a slot that is already in that state.
    void Select(bool selected, bool force);

    Task<> ActivateAndCreateNewSaveDataInSlot();
    Task<> LoadSaveDataInSlot();
    Task<> DeleteSaveDataInSlot();

    void OnSlotButtonPressed(const Ref<UIButtonClickEvent>& click);
    void OnNewButtonPressed(const Ref<UIButtonClickEvent>& click);
    void OnLoadButtonPressed(const Ref<UIButtonClickEvent>& click);
    void OnContinueButtonPressed(const Ref<UIButtonClickEvent>& click);
    void OnDeleteButtonPressed(const Ref<UIButtonClickEvent>& click);
    void OnDeleteButtonPressed(const Handle<UIPointerLongPressHandler>& handler);
    void OnDeleteButtonReleased(const Ref<UIButtonClickEvent>& click);
    void OnRestoreButtonPressed(const Ref<UIButtonClickEvent>& click);

    Observable<Handle<SaveSlotController>> OnSelectedAsObservable() const { return _onSelected; }
    Observable<Handle<SaveSlotController>> OnUpdatedAsObservable() const { return _onUpdated; }
    Observable<Handle<SaveSlotController>> OnNewGameAsObservable() const { return _onNewGame; }
    Observable<Handle<SaveSlotController>> OnContinueGameAsObservable() const { return _onContinueGame; }
    Observable<Handle<SaveSlotController>> OnLoadGameAsObservable() const { return _onLoadGame; }

private:
    void OnEnable() override;
    /// The routine that would end the slot's act ends with its object, and a slot that comes back takes presses.
    void OnDisable() override {
        _playerDataController = nullptr;
        _isActing = false;
    }
    bool RequirePlayerDataController();
    bool IsActiveSlot() const;
    void ShowSlotNumber();
    /// Shows the buttons of the current face for the current selection.
    void ShowSelection();
    void FillFilledView(const PlayerSaveMeta& meta);
    /// Resolves the click whatever the routine does, and raises `then` only if the routine left this slot active.
    enum class Choice { None, NewGame, LoadGame };
    /// Starts the routine unless one of the slot's is under way, in which case the press changes nothing and its click
    /// is resolved.
    void Act(Task<> (SaveSlotController::*routine)(), const Ref<UIButtonClickEvent>& click, Choice then);
    Task<> RunThenResolve(Task<> routine, Ref<UIButtonClickEvent> click, Choice then);

    Handle<FilledSaveSlotView> _filledSlotView;
    Handle<EmptySaveSlotView> _emptySlotView;
    Handle<CorruptedSaveSlotView> _corruptedSlotView;
    Handle<LocalizedText> _slotNumberLocalizedString;
    Handle<SceneObject> _activeBannerObj;
    Handle<SceneObject> _selectedGlowImageObj;
    Handle<ColorApplicator> _colorApplicator;
    Event<Handle<SaveSlotController>> _onSelected;
    Event<Handle<SaveSlotController>> _onUpdated;
    Event<Handle<SaveSlotController>> _onNewGame;
    Event<Handle<SaveSlotController>> _onContinueGame;
    Event<Handle<SaveSlotController>> _onLoadGame;

    Ref<PlayerDataController> _playerDataController;
    SaveSlotState _state = SaveSlotState::Corrupted;
    bool _isSelected = false;
    int _slotIndex = 0;
    /// From a press of New, Load or Delete until what it goes on to has been raised.
    bool _isActing = false;
};

} // namespace Quill::FW2
