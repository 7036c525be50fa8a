#pragma once

#include "Engine/Events/Event.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <cstdint>
#include <string>

namespace Quill::FW2 {

class ControlSchemeWindowSpawnHandler;
class PlayerDataController;
class SimplePopup;

/// Drives the migration scene's three displays and finishes the migration: it keeps the converted record, saves it
/// into a free save slot when the player confirms (keeping the control scheme the player chose) and makes that slot
/// the active one, shows the failure popups, answers the back and close buttons and closes the scene. The first button
/// beside this view, which applying clicks once the new slot is active, saves and goes on.
class PlayerSaveDataMigrationController final : public BaseBehaviour, public virtual IUIResolver {
public:
    /// The displays, in the order the player goes through them.
    enum class MigrateDataUIDisplay : std::int32_t { LocateYourSaveData = 0, TransferLevelData = 1, Summary = 2 };

    static void Describe(TypeBuilder<PlayerSaveDataMigrationController>& type);

    void StoreMigratedPlayerSaveData(Ref<IPlayerSaveData> playerSaveData) {
        _migratedPlayerSaveData = std::move(playerSaveData);
    }
    const Ref<IPlayerSaveData>& MigratedPlayerSaveData() const { return _migratedPlayerSaveData; }
    /// Never touches the slots that hold a game: with no free slot it says so and changes nothing. It carries the
    /// player over once: while it looks for a slot and saves, and once it has, a call changes nothing and clicks
    /// nothing; one that failed may be made again.
    void OverwritePlayerSaveData();
    /// From a confirmation until it has failed, and for good once it has carried the player over.
    bool IsCarryingOver() const;

    void OnFailedLoadSaveData();
    void OnFailedPlayFabGoogleLogin();
    /// The pushed container stays even when its view turns out not to be a simple popup.
    bool TryGetPopup(Handle<SimplePopup>& popup);

    /// Takes the number as it comes.
    void OnUIDisplayChange(int window) { _migrateDataUIDisplay = static_cast<MigrateDataUIDisplay>(window); }
    MigrateDataUIDisplay CurrentDisplay() const { return _migrateDataUIDisplay; }
    void OnBackButtonPressed();
    void OnCloseButtonPressed();
    void Dismiss();

    /// Keeps the click until the summary is there, unless one kept earlier is still waiting.
    void ResolveOnSummaryUpdated(Ref<Trellis::UIButtonClickEvent> e);
    bool HasPendingSummaryResolvable() const;
    void ResolvePendingSummaryResolvable();
    static bool IsResolvable(const Ref<Trellis::UIButtonClickEvent>& e);
    /// One frame later, unless another resolver has finished the click meanwhile.
    void Resolve(Ref<Trellis::UIButtonClickEvent> e);

private:
    void OnAwake() override;
    void ShowPopup(const std::string& titleKey, const std::string& descriptionKey);
    Task<> ApplyInFreeSlotThenGoOn();
    /// The first slot other than the active one with no save on the disk, looked for in file jobs; -1 where none is.
    static Task<int> FindFreeSlotAsync(Ref<PlayerDataController> players);
    void ClickFirstSiblingButton();

    Handle<SceneObject> _popupPrefab;
    Ref<IPlayerSaveData> _migratedPlayerSaveData;
    Ref<IPlayerSaveData> _appliedPlayerSaveData;
    bool _isApplying = false;
    Ref<Trellis::UIButtonClickEvent> _resolveOnSummaryUpdated;
    MigrateDataUIDisplay _migrateDataUIDisplay = MigrateDataUIDisplay::LocateYourSaveData;
    Event<> _displayMigrateDataUI;
    Event<> _displayTransferLevelDataUI;
    Event<> _onControlSchemeWindowClose;
    Handle<ControlSchemeWindowSpawnHandler> _spawnHandler;
};

} // namespace Quill::FW2
