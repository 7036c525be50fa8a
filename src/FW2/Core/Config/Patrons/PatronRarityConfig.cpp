/*
 * Registers the settings of one patron rarity and looks up its spawn weight by rank. Both look-ups
 * test the index against the list before reading it, so a short list is allowed.
 */
#include "FW2/Core/Config/Patrons/PatronRarityConfig.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronRarityConfig, DataConfigBase);
QUILL_REGISTER(PatronRarityConfigAsset, DataConfigAsset);

void PatronRarityConfig::Describe(TypeBuilder<PatronRarityConfig>& type) {
    type.Field<&PatronRarityConfig::_rarity>("rarity")
        .Field<&PatronRarityConfig::_spawnRateWeights>("spawnRateWeights")
        .Field<&PatronRarityConfig::_fulfillmentRewards>("fulfillmentRewards");
}

// Tells a listed weight of 0 from a missing one. With weights 5 and 0, index 1 gives true and 0,
// index 2 false and 0.
bool PatronRarityConfig::TryGetSpawnRateWeight(int rankIndex, int& spawnWeight) const {
    spawnWeight = GetSpawnRateWeight(rankIndex);
    return HasIndex(_spawnRateWeights, rankIndex);
}

int PatronRarityConfig::GetSpawnRateWeight(int rankIndex) const {
    return HasIndex(_spawnRateWeights, rankIndex) ? _spawnRateWeights[rankIndex] : 0;
}

} // namespace Quill::FW2
