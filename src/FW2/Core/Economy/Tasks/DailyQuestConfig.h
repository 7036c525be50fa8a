#pragma once

#include "FW2/Core/Economy/Tasks/TaskConfig.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string_view>
#include <vector>

namespace Quill::FW2 {

using DailyQuestTier = TaskTierOf<DailyQuestRewardDefinition>;

/// A short task for one day. Only its first tier is played.
class DailyQuestConfig final : public TaskConfigOf<DailyQuestTier> {
public:
    int TierCount() const override { return 1; }
};

/// A daily quest, with its chance of being drawn.
class DailyQuestDefinition final : public LabelledDefinitionOf<DailyQuestConfig> {
public:
    static void Describe(TypeBuilder<DailyQuestDefinition>& type);

    /// Relative to the others'. Without a positive one it is never drawn.
    int Weight() const { return _weight; }

private:
    int _weight = 0;
};

/// The quests that each day's are drawn from.
class DailyQuestCatalog final : public DefinitionCatalogBase<DailyQuestDefinition> {
public:
    const std::vector<Ref<DailyQuestDefinition>>& DailyQuests() const { return Definitions(); }
    bool TryGetDailyQuest(std::string_view key, Ref<DailyQuestDefinition>& dailyQuest) const {
        return TryGetDefinition(key, dailyQuest);
    }
    Ref<DailyQuestDefinition> GetDailyQuest(std::string_view key) const { return GetDefinition(key); }
};

using DailyQuestConfigAsset = TaskConfigAsset<DailyQuestConfig>;
using DailyQuestCatalogAsset = DefinitionCatalogAssetBase<DailyQuestCatalog>;

} // namespace Quill::FW2
