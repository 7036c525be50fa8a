#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Random.h"
#include "FW2/Core/Data/Initialization.h"
#include "FW2/Core/Economy/Tasks/DailyQuestConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

/// Draws each day's quests by weight. A quest comes back only when too few others are left for a whole batch; that
/// memory is not saved.
class DailyQuestTriggerConfig final : public TriggerConfig, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<DailyQuestTriggerConfig>& type);

    int DailyQuestCount() const { return _dailyQuestCount; }
    int FreeDailyQuestReplacements() const { return _freeDailyQuestReplacements; }
    int MaxDailyQuestReplacements() const { return _maxDailyQuestReplacements; }
    Ref<DailyQuestCatalog> DailyQuests() const { return _dailyQuests.Catalog(); }

    /// At least one is asked for. Fewer come when the rest have no weight.
    std::vector<Ref<DailyQuestDefinition>> Next(int count);
    std::vector<Ref<DailyQuestDefinition>> NextBatch() { return Next(_dailyQuestCount); }
    /// Whether the quest may be drawn now.
    bool Filter(const Ref<DailyQuestDefinition>& quest) const { return !Contains(_pickedQuests, quest); }

    bool IsInitialized() const override { return AreInitialized({DailyQuests()}); }
    /// Forgets what was drawn, and restarts the generator.
    void Initialize() override;

private:
    std::vector<Ref<DailyQuestDefinition>> Candidates() const;
    Ref<DailyQuestDefinition> Draw(const std::vector<Ref<DailyQuestDefinition>>& candidates);

    int _dailyQuestCount = 0;
    int _freeDailyQuestReplacements = 0;
    int _maxDailyQuestReplacements = 0;
    /// With one, every run draws the same batches.
    std::optional<int> _seed;
    DefinitionCatalogWrapper<DailyQuestCatalog> _dailyQuests;

    std::vector<Ref<DailyQuestDefinition>> _pickedQuests;
    Random _random;
};

} // namespace Quill::FW2
