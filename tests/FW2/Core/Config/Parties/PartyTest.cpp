/*
 * Checks the arithmetic and lookups of party configs: tokens per draw, the chance and ratio left
 * over for tokens, and the patrons of a party. The sums take in every listed entry, while a lookup
 * by rarity stops at the first match.
 */
#include "FW2/Core/Config/Parties/PartyCatalog.h"
#include "FW2/Core/Economy/EconomyFixture.h"

namespace Quill::FW2 {
namespace {

using Constants::PatronRarity;

class PartyTest : public EconomyFixture {};

TEST_F(PartyTest, TheTokensOfOneDrawAreTheirShareRoundedTowardZero) {
    // Ten tokens in three draws give 3 each, no draws give 0 instead of a division by zero, and -7
    // over 2 gives -3 rather than -4.
    for (const auto& [tokens, draws, expected] : {std::tuple{10, 3, 3}, {10, 0, 0}, {-7, 2, -3}}) {
        const std::string json = "{" + Format(R"("maxTokenCount": {0}, "drawCount": {1})", tokens, draws) + "}";
        EXPECT_EQ(Read<PartyProbabilityConfig>(json)->MaxTokenDrawCount(), expected) << json;
    }
}

TEST_F(PartyTest, EveryEntryCountsInASumButOnlyTheFirstInALookUp) {
    const auto probability = Read<PartyProbabilityConfig>(R"({"rarityBaseChances": [
        {"rarity": "Rare", "minBaseChance": 0.25, "maxBaseChance": 0.5},
        {"rarity": "Rare", "minBaseChance": 0.5, "maxBaseChance": 1}]})");
    // The token gets what the rarities leave of 1. The minimum is 1 - (0.25 + 0.5) = 0.25, and the
    // maximum 1 - (0.5 + 1) = -0.5, which is not raised to 0.
    EXPECT_EQ(probability->TokenMinBaseChance(), 0.25f);
    EXPECT_EQ(probability->TokenMaxBaseChance(), -0.5f);

    std::pair<float, float> chance;
    EXPECT_TRUE(probability->TryGetBaseChanceForRarity(PatronRarity::Rare, chance));
    EXPECT_EQ(chance, std::pair(0.25f, 0.5f));
    // A miss resets the pair that the lookup above had filled.
    EXPECT_FALSE(probability->TryGetBaseChanceForRarity(PatronRarity::Epic, chance));
    EXPECT_EQ(chance, std::pair(0.0f, 0.0f));
}

TEST_F(PartyTest, RatiosAreRoundedOnlyOnceTheyAreAddedUp) {
    // Added as floats, each small ratio would vanish against the first.
    const auto luck = Read<PartyLuckFactorConfig>(R"({"rarityLuckFactors": [
        {"ratio": 1}, {"rarity": "Rare", "ratio": 4e-8}, {"rarity": "Epic", "ratio": 4e-8}]})");
    // The ratios add up to slightly more than 1, so the rest is about -8e-8 and must not become 0.
    EXPECT_LT(luck->TokenRatio(), 0.0f);

    int effect = -1;
    // An entry that states no effect is still found and yields 0.
    EXPECT_TRUE(luck->TryGetDrawEffectForRarity(PatronRarity::Rare, effect));
    EXPECT_EQ(effect, 0);
}

TEST_F(PartyTest, ItsPatronsAreFoundOnceTheCatalogOfPartiesIsInitialised) {
    const auto parties = Read<PartyCatalog>(R"({"definitions": [{"key": "tea", "patrons": [{"key": "ann"}]}]})");
    // Before initialisation the party is not found at all. Initialize then reaches down to the
    // party's own patrons.
    EXPECT_FALSE(parties->GetParty("tea"));
    parties->Initialize();
    EXPECT_EQ(parties->GetParty("tea")->Config()->GetPatron("ann")->Key(), "ann");
}

} // namespace
} // namespace Quill::FW2
