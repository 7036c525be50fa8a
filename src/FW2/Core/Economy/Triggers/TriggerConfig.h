#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Economy/Triggers/RefreshEvaluator.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Something that comes round by the clock. Its class decides which record the player's save keeps for it.
class TriggerConfig : public DataConfigBase, public IRefreshEvaluator, public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<TriggerConfig>& type);

    // Both ask the "scheduler", which every trigger needs.
    bool Evaluate(DateTime lastRefreshTimeUTC, DateTime targetRefreshTimeUTC) override;
    bool TryGetNextRefreshTimeUTC(DateTime lastRefreshTimeUTC, DateTime& nextRefreshTimeUTC) override;

    std::string ListElementLabel() const override { return Key(); }
    std::string ToString() const override { return ListElementLabel(); }

private:
    Ref<RefreshEvaluatorBase> _scheduler;
};

/// A trigger in the game's catalog.
class TriggerDefinition final : public LabelledDefinitionOf<TriggerConfig> {
public:
    /// Initialises the config, and counts as initialised whatever the config says.
    void Initialize() override {
        RuntimeDefinition::Initialize();
        SetIsInitialized(true);
    }
};

using TriggerDefinitionBase = TriggerDefinition;

/// The game's triggers, in the order they are refreshed.
class TriggerCatalog final : public DefinitionCatalogBase<TriggerDefinition> {
public:
    const std::vector<Ref<TriggerDefinition>>& Triggers() const { return Definitions(); }
    bool TryGetTrigger(const auto& keyOrNumber, Ref<TriggerDefinition>& trigger) const {
        return TryGetDefinition(keyOrNumber, trigger);
    }
    Ref<TriggerDefinition> GetTrigger(const auto& keyOrNumber) const { return GetDefinition(keyOrNumber); }
};

using TriggerConfigAsset = DataConfigAssetBase<TriggerConfig>;
using TriggerCatalogAsset = DefinitionCatalogAssetBase<TriggerCatalog>;

} // namespace Quill::FW2
