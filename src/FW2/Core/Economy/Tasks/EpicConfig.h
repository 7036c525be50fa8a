#pragma once

#include "FW2/Core/Economy/Tasks/TaskConfig.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string_view>
#include <vector>

namespace Quill::FW2 {

using EpicTier = TaskTierOf<EpicRewardDefinition>;

/// A long task that runs across the whole game.
class EpicConfig final : public TaskConfigOf<EpicTier> {};

/// An epic in the game's catalog.
class EpicDefinition final : public LabelledDefinitionOf<EpicConfig> {};

/// The game's epics.
class EpicCatalog final : public DefinitionCatalogBase<EpicDefinition> {
public:
    const std::vector<Ref<EpicDefinition>>& Epics() const { return Definitions(); }
    bool TryGetEpic(std::string_view key, Ref<EpicDefinition>& epic) const { return TryGetDefinition(key, epic); }
    Ref<EpicDefinition> GetEpic(std::string_view key) const { return GetDefinition(key); }
};

using EpicConfigAsset = TaskConfigAsset<EpicConfig>;
using EpicCatalogAsset = DefinitionCatalogAssetBase<EpicCatalog>;

} // namespace Quill::FW2
