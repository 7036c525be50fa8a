/*
 * Draws batches of daily quests from a catalog, by weight and without repeats until the pool runs
 * short. Next takes what Candidates lets through, has Draw pick one, and notes it in
 * _pickedQuests, which Filter reads to leave it out of the following pass. Initialize empties that
 * memory and sets up the generator.
 */
#include "FW2/Core/Economy/Triggers/DailyQuestTriggerConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(DailyQuestTriggerConfig, TriggerConfig);

void DailyQuestTriggerConfig::Describe(TypeBuilder<DailyQuestTriggerConfig>& type) {
    type.Field<&DailyQuestTriggerConfig::_dailyQuestCount>("dailyQuestCount")
        .Field<&DailyQuestTriggerConfig::_freeDailyQuestReplacements>("freeDailyQuestReplacements")
        .Field<&DailyQuestTriggerConfig::_maxDailyQuestReplacements>("maxDailyQuestReplacements")
        .Field<&DailyQuestTriggerConfig::_seed>("seed")
        .Field<&DailyQuestTriggerConfig::_dailyQuests>("dailyQuests");
}

std::vector<Ref<DailyQuestDefinition>> DailyQuestTriggerConfig::Next(int count) {
    // Has to come first, because Candidates uses the catalog without checking it.
    if (!DailyQuests()) {
        return {};
    }
    const int wanted = std::max(1, count);
    // Quests without weight are never picked; counting them as left would keep the others from ever coming back.
    if (Count(Candidates()) < wanted) {
        // With five weighted quests and batches of three, the second batch finds two left, forgets
        // the first three and draws from all five again.
        _pickedQuests.clear();
    }
    std::vector<Ref<DailyQuestDefinition>> batch;
    // The candidates are worked out anew on each pass, as the quest just drawn no longer counts.
    // Running out ends the batch early when the catalog has fewer weighted quests than wanted.
    while (Count(batch) < wanted && !Candidates().empty()) {
        batch.push_back(Draw(Candidates()));
        _pickedQuests.push_back(batch.back());
    }
    return batch;
}

void DailyQuestTriggerConfig::Initialize() {
    InitializePresent({DailyQuests()});
    _pickedQuests.clear();
    _random = _seed ? Random(*_seed) : Random();
}

std::vector<Ref<DailyQuestDefinition>> DailyQuestTriggerConfig::Candidates() const {
    return Where(DailyQuests()->DailyQuests(),
                 [this](const auto& quest) { return quest->Weight() > 0 && Filter(quest); });
}

Ref<DailyQuestDefinition> DailyQuestTriggerConfig::Draw(const std::vector<Ref<DailyQuestDefinition>>& candidates) {
    // Each quest covers a stretch of the roll as long as its weight. With weights 1, 3 and 2, a
    // roll of 4 becomes 3 after the first and 0 after the second, and so lands on the third.
    int roll = _random.Next(Sum(candidates, [](const auto& quest) { return quest->Weight(); }));
    for (const Ref<DailyQuestDefinition>& quest : candidates) {
        if (roll < quest->Weight()) {
            return quest;
        }
        roll -= quest->Weight();
    }
    return Last(candidates);
}

} // namespace Quill::FW2
