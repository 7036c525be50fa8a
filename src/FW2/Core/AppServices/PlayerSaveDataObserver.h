#pragma once

#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Lets a scene react when a save is loaded or made, and when the current one is written.
class PlayerSaveDataObserver final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PlayerSaveDataObserver>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerDataChanged(const Ref<IPlayerSaveData>& save);
    void Observe(const Ref<IPlayerSaveData>& save);

    Event<Ref<IPlayerSaveData>> _onPlayerSaveDataChanged;
    Event<Ref<IPlayerSaveData>> _onPlayerSaveDataSaving;
    Event<Ref<IPlayerSaveData>> _onPlayerSaveDataSaved;
    Subscriptions _serviceSubscriptions;
    Subscriptions _saveSubscriptions;
};

} // namespace Quill::FW2
