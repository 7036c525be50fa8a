/*
 * Holds the chances of a party's draws before luck, as a lowest and a highest value for each
 * listed rarity. Tokens are not listed, so their chance is derived from the same entries and
 * shifts whenever one of them is edited.
 */
#include "FW2/Core/Config/Parties/PartyProbabilityConfig.h"

#include "FW2/Core/Config/Parties/RarityTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyProbabilityConfig, DataConfigBase);
QUILL_REGISTER(PartyProbabilityConfigAsset, DataConfigAsset);

void PartyProbabilityConfig::RarityChance::Describe(TypeBuilder<RarityChance>& type) {
    type.Field<&RarityChance::rarity>("rarity")
        .Field<&RarityChance::minBaseChance>("minBaseChance")
        .Field<&RarityChance::maxBaseChance>("maxBaseChance");
}

void PartyProbabilityConfig::Describe(TypeBuilder<PartyProbabilityConfig>& type) {
    type.Field<&PartyProbabilityConfig::_drawCount>("drawCount")
        .Field<&PartyProbabilityConfig::_maxTokenCount>("maxTokenCount")
        .Field<&PartyProbabilityConfig::_minTokenDrawCount>("minTokenDrawCount")
        .Field<&PartyProbabilityConfig::_rarityBaseChances>("rarityBaseChances");
}

float PartyProbabilityConfig::TokenMinBaseChance() const {
    return RarityTable::Remainder(_rarityBaseChances, &RarityChance::minBaseChance);
}

float PartyProbabilityConfig::TokenMaxBaseChance() const {
    return RarityTable::Remainder(_rarityBaseChances, &RarityChance::maxBaseChance);
}

bool PartyProbabilityConfig::TryGetMinBaseChanceForRarity(Constants::PatronRarity rarity, float& minBaseChance) const {
    return RarityTable::TryGet(_rarityBaseChances, rarity, &RarityChance::minBaseChance, minBaseChance);
}

bool PartyProbabilityConfig::TryGetMaxBaseChanceForRarity(Constants::PatronRarity rarity, float& maxBaseChance) const {
    return RarityTable::TryGet(_rarityBaseChances, rarity, &RarityChance::maxBaseChance, maxBaseChance);
}

// Fills the pair with the lowest chance first, such as 0.1 and 0.3, or with two zeros for a rarity
// that is not listed.
bool PartyProbabilityConfig::TryGetBaseChanceForRarity(Constants::PatronRarity rarity,
                                                       std::pair<float, float>& minAndMax) const {
    // This result can be dropped because both look-ups search the same list for the same rarity,
    // and so succeed or fail together.
    TryGetMinBaseChanceForRarity(rarity, minAndMax.first);
    return TryGetMaxBaseChanceForRarity(rarity, minAndMax.second);
}

} // namespace Quill::FW2
