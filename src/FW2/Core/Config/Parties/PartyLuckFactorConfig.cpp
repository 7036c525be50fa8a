/*
 * Answers what luck means for a rarity from one list, whose entries hold both a ratio and a draw
 * effect. Tokens have no entry there: their ratio is what the rarities leave over, while their
 * draw effect is a field of its own.
 */
#include "FW2/Core/Config/Parties/PartyLuckFactorConfig.h"

#include "FW2/Core/Config/Parties/RarityTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyLuckFactorConfig, DataConfigBase);
QUILL_REGISTER(PartyLuckFactorConfigAsset, DataConfigAsset);

void PartyLuckFactorConfig::RarityLuckFactor::Describe(TypeBuilder<RarityLuckFactor>& type) {
    type.Field<&RarityLuckFactor::rarity>("rarity")
        .Field<&RarityLuckFactor::ratio>("ratio")
        .Field<&RarityLuckFactor::drawEffect>("drawEffect");
}

void PartyLuckFactorConfig::Describe(TypeBuilder<PartyLuckFactorConfig>& type) {
    type.Field<&PartyLuckFactorConfig::_maxLuckFactorStep>("maxLuckFactorStep")
        .Field<&PartyLuckFactorConfig::_minFinalTokenChance>("minFinalTokenChance")
        .Field<&PartyLuckFactorConfig::_maxFinalTokenChance>("maxFinalTokenChance")
        .Field<&PartyLuckFactorConfig::_tokenDrawEffect>("tokenDrawEffect")
        .Field<&PartyLuckFactorConfig::_rarityLuckFactors>("rarityLuckFactors");
}

// Ratios of 0.5 and 0.25 leave 0.25 for tokens, and an empty list leaves 1. The ratios must not
// add up to more than 1, or the result is negative.
float PartyLuckFactorConfig::TokenRatio() const {
    return RarityTable::Remainder(_rarityLuckFactors, &RarityLuckFactor::ratio);
}

// Writes to `ratio` even when it returns false, so a default set by the caller does not survive.
bool PartyLuckFactorConfig::TryGetRatioForRarity(Constants::PatronRarity rarity, float& ratio) const {
    return RarityTable::TryGet(_rarityLuckFactors, rarity, &RarityLuckFactor::ratio, ratio);
}

// True with 0 means a listed rarity whose draw leaves luck as it is, false that the rarity is not
// listed.
bool PartyLuckFactorConfig::TryGetDrawEffectForRarity(Constants::PatronRarity rarity, int& drawEffect) const {
    return RarityTable::TryGet(_rarityLuckFactors, rarity, &RarityLuckFactor::drawEffect, drawEffect);
}

} // namespace Quill::FW2
