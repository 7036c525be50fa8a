/*
 * Ties the shared task templates to quest rewards: a catalog holds definitions, a definition is
 * built on a config, and the config holds the tiers with their targets and rewards. Unlike a daily
 * quest, a quest plays its whole list of tiers, since it leaves TierCount as TaskConfig has it.
 */
#pragma once

#include "FW2/Core/Economy/Tasks/TaskConfig.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string_view>
#include <vector>

namespace Quill::FW2 {

using QuestTier = TaskTierOf<QuestRewardDefinition>;

/// A task of one chapter.
class QuestConfig final : public TaskConfigOf<QuestTier> {};

/// A quest in its chapter.
class QuestDefinition final : public LabelledDefinitionOf<QuestConfig> {};

/// A chapter's quests.
class QuestCatalog final : public DefinitionCatalogBase<QuestDefinition> {
public:
    const std::vector<Ref<QuestDefinition>>& Quests() const { return Definitions(); }
    bool TryGetQuest(std::string_view key, Ref<QuestDefinition>& quest) const { return TryGetDefinition(key, quest); }
    Ref<QuestDefinition> GetQuest(std::string_view key) const { return GetDefinition(key); }
};

using QuestConfigAsset = TaskConfigAsset<QuestConfig>;
using QuestCatalogAsset = DefinitionCatalogAssetBase<QuestCatalog>;

} // namespace Quill::FW2
