/*
 * Describes a chest's rewards, pools and reward catalogs, and rolls a pool for what it yields. A
 * roll fixes the number of hits first, then draws entries by their chances until it has that many,
 * counting repeats of an entry together.
 */
#include "FW2/Core/Economy/Packs/ChestConfig.h"

#include "Engine/Core/Random.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"

namespace Quill::FW2 {

QUILL_REGISTER(ChestConfig, IRewardPackConfig);
QUILL_REGISTER(ChestConfig::ChestRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(ChestConfig::ChestWeightedRewardPool, Object);
QUILL_REGISTER(ChestConfig::ChestRewardCatalog, Object);
QUILL_REGISTER(ChestConfigAsset, DataConfigAsset);
QUILL_REGISTER(ChestDefinition, RewardPackDefinitionBase<ChestConfig>);
QUILL_REGISTER(ChestRewardConfig, SkinnableRewardConfig<ChestConfig>);

void ChestConfig::Describe(TypeBuilder<ChestConfig>& type) {
    type.Base<ResourceSkinsMixIn>()
        .Field<&ChestConfig::_rewards>("rewards")
        .Field<&ChestConfig::_pools>("pools")
        .Field<&ChestConfig::_rewardCatalogs>("rewardCatalogs");
}

void ChestConfig::ChestRewardDefinition::Describe(TypeBuilder<ChestRewardDefinition>& type) {
    type.Field<&ChestRewardDefinition::_chance>("chance");
}

// False for an entry without content and for profile items, true for the rest.
bool ChestConfig::ChestRewardDefinition::ShowChance() const {
    const Ref<IDataConfig> content = UntypedContent();
    return content && !content.Is<ProfileItemConfig>();
}

void ChestConfig::ChestWeightedRewardPool::Describe(TypeBuilder<ChestWeightedRewardPool>& type) {
    type.Field<&ChestWeightedRewardPool::_key>("key")
        .Field<&ChestWeightedRewardPool::_rewards>("rewards")
        .Field<&ChestWeightedRewardPool::_hasRange>("hasRange")
        .Field<&ChestWeightedRewardPool::_quantity>("quantity")
        .Field<&ChestWeightedRewardPool::_maxQuantity>("maxQuantity")
        .Field<&ChestWeightedRewardPool::_chance>("chance");
}

void ChestConfig::ChestWeightedRewardPool::RollForRewards(Draws& rolledReward) const {
    // The result belongs to this roll alone, even if the caller passes a used map.
    rolledReward.clear();
    // No attempt could ever hit, and only hits end the roll.
    if (Sum(_rewards, [](const Ref<ChestRewardDefinition>& entry) { return entry->Chance(); }) <= 0.0f) {
        return;
    }
    Random attempts;
    // Without a range there is one draw, whatever the quantity says.
    const float draws = _hasRange ? Random::Shared().Range(_quantity, _maxQuantity) : 1.0f;
    int hits = 0;
    // Misses are repeated and not counted. With chances of 0.2 and 0.3, rolls from 0.5 up miss, so
    // the entries end up with 40 and 60 percent of the hits. A count of 2.4 would give 3 hits, and
    // one of 0 or less gives none.
    while (draws > static_cast<float>(hits)) {
        if (const Ref<IRewardDefinition> entry = EntryAt(attempts.NextDouble())) {
            rolledReward[entry] += 1.0f;
            ++hits;
        }
    }
}

// Walks the running sum: with 0.2 and 0.3, a roll of 0.1 finds the first entry, 0.4 the second and
// 0.7 nothing.
Ref<IRewardDefinition> ChestConfig::ChestWeightedRewardPool::EntryAt(double roll) const {
    float sum = 0.0f;
    for (const Ref<ChestRewardDefinition>& entry : _rewards) {
        sum += entry->Chance();
        // Strictly less, so an entry with a chance of 0 is never picked, not even by a roll of 0.
        if (roll < sum) {
            return entry;
        }
    }
    return nullptr;
}

void ChestConfig::ChestRewardCatalog::Describe(TypeBuilder<ChestRewardCatalog>& type) {
    type.Field<&ChestRewardCatalog::_key>("key")
        .Field<&ChestRewardCatalog::_rewardCatalog>("rewardCatalog")
        .Field<&ChestRewardCatalog::_chance>("chance");
}

// Falls back from the content's localized name to the key, and without content to the display
// type.
std::string ChestRewardConfig::DisplayName() const {
    return Content() ? LocalizedContentName().value_or(Key()) : DisplayType();
}

} // namespace Quill::FW2
