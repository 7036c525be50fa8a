/*
 * Relays what happens to the player's save to events that a scene can bind. While enabled it hears
 * from the player data controller of each save that is loaded or created, and from the current
 * save of its being written. The two sets of subscriptions are kept apart because those on the
 * save are renewed with every new save, while those on the controller last until the component is
 * disabled.
 */
#include "FW2/Core/AppServices/PlayerSaveDataObserver.h"

#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerSaveDataObserver, BaseBehaviour);

void PlayerSaveDataObserver::Describe(TypeBuilder<PlayerSaveDataObserver>& type) {
    type.Field<&PlayerSaveDataObserver::_onPlayerSaveDataChanged>("onPlayerSaveDataChanged")
        .Field<&PlayerSaveDataObserver::_onPlayerSaveDataSaving>("onPlayerSaveDataSaving")
        .Field<&PlayerSaveDataObserver::_onPlayerSaveDataSaved>("onPlayerSaveDataSaved");
}

void PlayerSaveDataObserver::OnEnable() {
    Ref<PlayerDataController> controller;
    if (!PlayerDataController::TryGetInstance(controller)) {
        return;
    }
    const auto onChanged = [this](const PlayerDataEventData& event) { OnPlayerDataChanged(event.playerSaveData); };
    _serviceSubscriptions += controller->OnPlayerDataLoadedAsObservable().Subscribe(this, onChanged);
    _serviceSubscriptions += controller->OnPlayerDataCreatedAsObservable().Subscribe(this, onChanged);
    // A save that was there before this was enabled is only observed; the changed event is not
    // raised for it.
    if (const Ref<IPlayerSaveData> save = controller->PlayerSaveData()) {
        Observe(save);
    }
}

void PlayerSaveDataObserver::OnDisable() {
    _saveSubscriptions.Clear();
    _serviceSubscriptions.Clear();
}

void PlayerSaveDataObserver::OnPlayerDataChanged(const Ref<IPlayerSaveData>& save) {
    Observe(save);
    _onPlayerSaveDataChanged.Raise(save);
}

void PlayerSaveDataObserver::Observe(const Ref<IPlayerSaveData>& save) {
    // Without this the save before would still be relayed.
    _saveSubscriptions.Clear();
    _saveSubscriptions += save->OnSavingAsObservable().Subscribe(
        this, [this](const Ref<IPlayerSaveData>& saving) { _onPlayerSaveDataSaving.Raise(saving); });
    _saveSubscriptions += save->OnSavedAsObservable().Subscribe(
        this, [this](const Ref<IPlayerSaveData>& saved) { _onPlayerSaveDataSaved.Raise(saved); });
}

} // namespace Quill::FW2
