#pragma once

#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::FW2 {

class PlayerSaveDataPresetAsset;

/// Brings the active save up to a prepared state: replaced by a preset, or raised to it, so that a scripted step
/// finds at least what it was written for. Nothing is written to disk.
class SaveDataPatcher final : public BaseBehaviour, public IUIResolver {
public:
    static void Describe(TypeBuilder<SaveDataPatcher>& type);

    void SetDataPreset(const Handle<PlayerSaveDataPresetAsset>& preset) { _dataPresetAsset = preset; }

    Task<> OverwriteActivePlayerDataWithDataPreset(Action<> callback = {});
    /// Adds what the save lacks and raises what is below the preset; what is above stays. A quest or epic that is
    /// behind takes the preset's tiers as they are.
    Task<> AppendDataPresetToActivePlayerData(Action<> callback = {});

private:
    Handle<PlayerSaveDataPresetAsset> _dataPresetAsset;
    Event<> _onDataAppended;
};

} // namespace Quill::FW2
