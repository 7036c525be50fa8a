#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/DataDescriptor.h"
#include "FW2/Core/InLevel/Workers/WorkerViews.h"
#include "FW2/Core/Mechanics/Abilities/AbilityUserMixIn.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Vellum/Framework/DataConfig.h"
#include "Vellum/Framework/Interaction.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Trellis {
class UIView;
} // namespace Quill::Trellis

namespace Quill::FW2 {

/// Names a worker's config, and finds its definition in the game's content and the player's record of it.
class WorkerIdentifier : public DataConfigWrapper<WorkerConfig> {
public:
    static void Describe(TypeBuilder<WorkerIdentifier>& type);

    std::string WorkerKey() const { return ConfigKey(); }
    /// Kept once found; a worker the player lacks is looked for again on the next read.
    Ref<IWorkerSaveData> Data() const;
    /// False also while there is no save or configuration to look in.
    bool IsOwned() const;

    /// From the player's inventory. Throws `InvalidOperationError` while no save is loaded.
    virtual Ref<IWorkerSaveData> FetchSaveData() const;
    /// From the game's worker catalog.
    virtual Ref<IWorkerDefinition> FetchDefinition() const;

private:
    mutable Ref<IWorkerSaveData> _data;
};

/// A worker that the player brought into the level: its figure in its slot, its spirit in the bar, and the abilities
/// that it brings into play.
class WorkerBehaviour final : public DataBehaviour<WorkerDefinition, WorkerConfig, WorkerIdentifier, WorkerView>,
                              public AbilityUserMixIn<WorkerAbilityBehaviour, WorkerAbilityConfig>,
                              public virtual ICharacter {
public:
    static void Describe(TypeBuilder<WorkerBehaviour>& type);

    int EquipIndex() const { return _equipIndex; }
    void AssignEquipIndex(int index) { _equipIndex = index; }
    Ref<IWorkerSaveData> Data() const;
    void SetData(const Ref<IWorkerSaveData>& data) { _data = data; }
    /// 1 without a record.
    int WorkerLevel() const;
    Handle<WorkerSpiritView> SpiritView() const { return _spiritView; }

    /// Those of the worker's loadout, else its config's defaults.
    void InstantiateAbilities();
    void InstantiateAbility(const Ref<WorkerAbilityConfig>& config) override;
    void OnAbilityInstantiated(const Handle<WorkerAbilityBehaviour>& ability) override;

    /// Throws `MissingComponentError` for a view without a view component of the UI.
    void AssignView(const Handle<WorkerView>& view);
    void AssignSpirit(const Handle<WorkerSpiritView>& spirit);
    /// Takes the worker out of the level, with its figure and spirit.
    void OnLevelRestart();

private:
    Ref<WorkerDefinition> FetchDefinition() const override { return Identifier().FetchDefinition(); }

    Handle<Trellis::UIView> _uiView;
    int _equipIndex = 0;
    mutable Ref<IWorkerSaveData> _data;
    Handle<WorkerSpiritView> _spiritView;
    std::optional<std::vector<Action<>>> _deferredListener;
};

} // namespace Quill::FW2
