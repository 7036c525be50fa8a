/*
 * Follows rewards from a single entry to weighted pools and the sample catalogs. An entry wraps a
 * container, which wraps the content, and the tests show which layer settles the quantity, name
 * and picture-related answers. Quantities may be fixed, drawn from a range or forced by the kind
 * of content. Pool tests script the random fractions so that the outcome of a roll can be traced
 * exactly.
 */
#include "Engine/Core/Random.h"
#include "FW2/Core/Economy/EconomyFixture.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/PaymentTip.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"

#include <set>

namespace Quill::FW2 {
namespace {

using Pool = ChestConfig::ChestWeightedRewardPool;

class RewardTest : public EconomyFixture {
protected:
    // Starts from empty draws, so the amounts, which are keyed by reward entry, come from this one
    // roll.
    static Pool::Draws Roll(const Ref<Pool>& pool) {
        Pool::Draws draws;
        pool->RollForRewards(draws);
        return draws;
    }
};

TEST_F(RewardTest, AFixedAmountIsNeverDrawnAndItsChannelCannotChange) {
    const auto reward = Read<QuestRewardDefinition>(R"({"CoinRewardConfig": "@gold", "quantity": 25})");
    EXPECT_EQ(reward->ListElementLabel(), "[gold] Gold x25");
    EXPECT_EQ(reward->DisplayName(), "25");
    // Stays 0 because a fixed quantity involves no draw.
    EXPECT_EQ(reward->GeneratedQuantity(), 0);

    // Both setters are accepted silently and change nothing on a quest reward.
    reward->SetRewardChannel(&IAcquisitionChannel::Shop);
    reward->SetClaimable(false);
    EXPECT_EQ(reward->RewardChannel()->Id(), 27);
    EXPECT_TRUE(reward->Claimable());
}

TEST_F(RewardTest, ARangeIncludesBothEndsAndRemembersItsLastDraw) {
    const auto reward = Read<LevelRewardDefinition>(
        R"({"GemRewardConfig": "@ruby", "hasRange": true, "minQuantity": 5, "maxQuantity": 7})");
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) {
        // Reading the quantity draws again, so it is kept in a local and compared with the
        // remembered draw. With three possible values, a hundred draws make missing one of them
        // practically impossible.
        const int quantity = reward->Quantity();
        EXPECT_EQ(reward->GeneratedQuantity(), quantity);
        seen.insert(quantity);
    }
    EXPECT_THAT(seen, testing::ElementsAre(5, 6, 7));

    // The maximum is now below the minimum of 5, and the minimum wins.
    reward->SetMaxQuantity(3);
    EXPECT_EQ(reward->Quantity(), 5);
}

TEST_F(RewardTest, ChestsCountForPlainEntriesButNotForVariableOnes) {
    const std::string chests =
        R"({"ChestRewardConfig": {"content": {"key": "crate"}}, "quantity": 4, "maxQuantity": 9})";
    EXPECT_EQ(Read<LevelRewardDefinition>(chests)->Quantity(), 4);
    // A variable entry holds a chest to one, although the same JSON asks for up to 9.
    EXPECT_EQ(Read<FortuneRewardDefinition>(chests)->MaxQuantity(), 1);

    const auto fortune = Read<FortuneRewardDefinition>(R"({"CoinRewardConfig": "@gold", "maxQuantity": 9})");
    EXPECT_EQ(fortune->MaxQuantity(), 9);
    // This kind knows its maximum but has no quantity of its own to give, so asking for one
    // throws.
    EXPECT_THROW(fortune->Quantity(), InvalidOperationError);
    EXPECT_THROW(fortune->RandomRange(), NotSupportedError);

    // Missing content fixes both numbers whatever the JSON says. Note the 1 here, where an empty
    // price gives 0.
    const auto nothing = Read<LevelRewardDefinition>(R"({"config": null, "quantity": 4, "maxQuantity": 9})");
    EXPECT_EQ(nothing->Quantity(), 1);
    EXPECT_EQ(nothing->MaxQuantity(), 0);
}

TEST_F(RewardTest, NamesFallBackStepByStep) {
    // With just a key, the name shows that key while the type falls back to the name of the config
    // class. Null content gives the same placeholder for both.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {R"({"key": "box", "fullName": "gold", "shortName": "crate"})", "Crate", "Crate"},
        {R"({"key": "box", "fullName": "gold", "shortName": ""})", "Gold", "Gold"},
        {R"({"key": "box"})", "box", "ChestConfig"},
        {"null", "Missing Reward Content", "Missing Reward Content"},
    };
    for (const auto& [chest, name, type] : cases) {
        const auto reward = Read<ChestRewardConfig>(R"({"content": )" + chest + "}");
        EXPECT_EQ(reward->DisplayName(), name);
        EXPECT_EQ(reward->DisplayType(), type);
    }
}

TEST_F(RewardTest, ACollectibleComesOnceAndShowsItself) {
    // The patron shows its full name even though it has a short one, mana shows its duration in
    // minutes, and the token shows the inner quantity of 15. The outer quantity of 4 is ignored in
    // each case.
    const std::pair<std::string, const char*> cases[] = {
        {R"("PatronRewardConfig": {"content": {"fullName": "gold", "shortName": "crate"}})", "Gold"},
        {R"("InfiniteManaRewardConfig": {"content": {"duration": 30}})", "30m"},
        {R"("FriendshipTokenRewardConfig": {"content": {"patronToken": {"config": null, "quantity": 15}}})", "15"},
    };
    for (const auto& [container, name] : cases) {
        const auto reward = Read<RankRewardDefinition>("{" + container + R"(, "quantity": 4})");
        EXPECT_EQ(reward->DisplayName(), name);
        EXPECT_EQ(reward->Quantity(), 1);
    }
}

TEST_F(RewardTest, AChestShowsNoChanceForAProfileItem) {
    using Entry = ChestConfig::ChestRewardDefinition;
    EXPECT_TRUE(Read<Entry>(R"({"GemRewardConfig": "@ruby"})")->ShowChance());
    EXPECT_FALSE(Read<Entry>(R"({"PlayerBadgeRewardConfig": {"content": {"key": "star"}}})")->ShowChance());
    // An entry without content shows no chance either.
    EXPECT_FALSE(New<Entry>()->ShowChance());
}

TEST_F(RewardTest, APoolRoundsItsDrawsUpAndRetriesMisses) {
    const auto pool = Read<Pool>(R"({"hasRange": true, "quantity": 2.3, "maxQuantity": 2.3, "rewards": [
        {"CoinRewardConfig": "@gold", "chance": 0.2}, {"GemRewardConfig": "@ruby", "chance": 0.3}]})");
    // The first fraction picks the amount from 2.3 to 2.3, which rounds up to 3 draws. Gold covers
    // 0 to 0.2 and ruby 0.2 to 0.5, so 0.1 hits gold, 0.9 misses and is retried, and 0.25 and 0.49
    // hit ruby.
    Random::ScriptFractions({0.0, 0.1, 0.9, 0.25, 0.49});
    const Pool::Draws draws = Roll(pool);
    EXPECT_EQ(draws.At(pool->Rewards()[0]), 1.0f);
    EXPECT_EQ(draws.At(pool->Rewards()[1]), 2.0f);
}

TEST_F(RewardTest, APoolThatCannotHitGivesNothing) {
    // The last pool has a certain entry but sets no amounts for its range, so there is nothing to
    // draw.
    for (const char* pool : {"{}", R"({"rewards": [{"CoinRewardConfig": "@gold"}]})",
                             R"({"hasRange": true, "rewards": [{"CoinRewardConfig": "@gold", "chance": 1}]})"}) {
        EXPECT_EQ(Roll(Read<Pool>(pool)).Count(), 0) << pool;
    }
}

TEST_F(RewardTest, APackCatalogFindsChestsWithoutInitialisingThem) {
    const auto packs = Global<AssetStore>().Load<RewardPackCatalogAsset>("config/chests/all")->Data();
    packs->Initialize();
    const auto definition = packs->GetDefinition("chest_wood").Cast<ChestDefinition>();
    // Initialising the catalog leaves its chests uninitialised, yet their contents and nested
    // catalogs can be read.
    EXPECT_FALSE(definition->IsInitialized());
    EXPECT_THAT(KeysOf(definition->Config()->Contents()), testing::ElementsAre("gem"));
    EXPECT_FALSE(definition->Config()->Catalogs()[0]->RewardDefinitions().empty());
}

TEST_F(RewardTest, AResourceCatalogKeepsEachEntrysKind) {
    const auto resources = Global<AssetStore>().Load<ResourceCatalogAsset>("config/resources/all")->Data();
    resources->Initialize();
    const auto gem = resources->GetResource("gem").Cast<GemDefinition>();
    EXPECT_TRUE(gem->IsInitialized());
    EXPECT_EQ(gem->ListElementLabel(), "[gem] Gems");
    EXPECT_EQ(gem->Config()->TextIcon(), "<sprite index=1>");
    // The reference resolves, but to a gem, and the kind is checked while reading.
    EXPECT_THROW(Read<CoinDefinition>(R"("@ruby")"), InvalidCastError);
}

TEST_F(RewardTest, AResourceWithoutANameThatTheTableHoldsIsListedAsUnnamed) {
    // The short name goes before the full one. A name that the table lacks reads "Unnamed" instead
    // of showing the raw entry key, and so does a missing name.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"key": "gem", "fullName": "gold"})", "[gem] Gold"},
        {R"({"key": "gem", "fullName": "gold", "shortName": "crate"})", "[gem] Crate"},
        {R"({"key": "gem", "fullName": "gold", "shortName": ""})", "[gem] Unnamed"},
        {R"({"key": "gem", "fullName": "no_such_entry"})", "[gem] Unnamed"},
        {R"({"key": "gem"})", "[gem] Unnamed"},
    };
    for (const auto& [config, label] : cases) {
        EXPECT_EQ(Read<GemConfig>(config)->ListElementLabel(), label) << config;
    }
}

TEST_F(RewardTest, ATipReadsAsItsTwoAmounts) {
    EXPECT_EQ(PaymentTip(0.1f, 2.0f).ToString(), "PaymentTip { PercentTip = 0.1, ValueTip = 2 }");
}

} // namespace
} // namespace Quill::FW2
