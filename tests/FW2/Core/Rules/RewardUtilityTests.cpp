/*
 * Checks where claimed rewards end up and when a claim is refused. A claim passes a reward, a
 * quantity and, where needed, the season and chapter to credit, and the tests compare the balances
 * before and after. Coins go to a season, a chapter's own mana to that chapter's record, and
 * shared resources and packs to the inventory. Spare friendship tokens turn into gems, which is
 * also what a duplicate patron gives at the highest level.
 */
#include "Engine/Core/Numeric.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

class RewardUtilityTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        ChapterSave();
    }

    // A claim takes the resource's config, not its definition, hence the step through Config().
    static Ref<IRewardable> Resource(const std::string& key) {
        return Config()->Content()->Resources()->GetDefinition(key)->Config().As<IRewardable>();
    }

    static Ref<ISeasonDefinition> Season() { return Config()->Content()->Seasons()->GetSeason(1); }
    static Ref<IPlayerInventoryData> Inventory() { return Save()->Inventory(); }
    static int Gems() { return Inventory()->CountResource(Config()->Content()->UniversalGem()); }
};

TEST_F(RewardUtilityTest, CoinsAndAChaptersOwnResourcesNeedTheirPlace) {
    const int coins = Inventory()->GetCoinsForSeason(Season());
    // Coins are kept by season, so a claim without one is refused, whether the season is left out
    // or passed as null.
    EXPECT_FALSE(RewardUtility::TryClaim(Resource("coin"), 40, nullptr));
    EXPECT_FALSE(RewardUtility::TryClaim(Resource("coin"), 40, nullptr, nullptr));
    EXPECT_TRUE(RewardUtility::TryClaim(Resource("coin"), 40, nullptr, Season()));
    // A gain of exactly 40 also shows that the two refused claims above credited nothing.
    EXPECT_EQ(Inventory()->GetCoinsForSeason(Season()), coins + 40);

    const Ref<ManaDefinition> chapterMana = Chapter()->Config()->Mana();
    const int ownMana = ChapterSave()->CountResource(chapterMana);
    EXPECT_FALSE(RewardUtility::TryClaim(chapterMana->Config().As<IRewardable>(), 2, nullptr))
        << "Only the mana that all chapters share goes to the inventory.";
    // The same mana is accepted once the season and chapter are named, and it goes to the
    // chapter's record.
    EXPECT_TRUE(RewardUtility::TryClaim(chapterMana->Config().As<IRewardable>(), 2, nullptr, Season(), Chapter()));
    EXPECT_EQ(ChapterSave()->CountResource(chapterMana), ownMana + 2);

    const int sharedMana = Inventory()->CountResource(Config()->Content()->UniversalMana());
    // Shared mana needs no season or chapter, unlike the two resources above.
    EXPECT_TRUE(RewardUtility::TryClaim(Resource("mana_global"), 3, nullptr));
    EXPECT_EQ(Inventory()->CountResource(Config()->Content()->UniversalMana()), sharedMana + 3);

    const Ref<IRewardable> workerPoints = Config()->Progression()->WorkerPP()->Config().As<IRewardable>();
    // Naming the season and chapter does not help here, because what is lacking is a worker to
    // receive the points.
    EXPECT_FALSE(RewardUtility::TryClaim(workerPoints, 5, nullptr, Season(), Chapter()))
        << "Nobody is equipped to take worker points.";
}

TEST_F(RewardUtilityTest, APackIsAddedAsOftenAsTheQuantitySays) {
    const Ref<IRewardable> chest =
        Config()->Content()->RewardPacks()->GetDefinition("chest_wood")->Config().As<IRewardable>();
    const size_t before = Inventory()->Unpackables().ToVector().size();
    // A quantity of 0 is a successful claim that adds nothing, not a refusal.
    EXPECT_TRUE(RewardUtility::TryClaim(chest, 0, nullptr));
    EXPECT_EQ(Inventory()->Unpackables().ToVector().size(), before);
    EXPECT_TRUE(RewardUtility::TryClaim(chest, 2, nullptr));
    // Two packs are two separate entries in the inventory, not one entry with a count of 2.
    EXPECT_EQ(Inventory()->Unpackables().ToVector().size(), before + 2);
}

// The sample game gives a gem for five spare tokens.
TEST_F(RewardUtilityTest, TokensConvertRoundingUpAndOnlyACreditedConversionTakesThem) {
    const int gems = Gems();
    // 21 / 5 = 4.2, which is rounded up to 5 gems.
    const RewardUtility::Conversion preview = RewardUtility::PreviewTokenConversion(21);
    EXPECT_EQ(preview.reward, Resource("gem"));
    EXPECT_FLOAT_EQ(preview.amount, 5.0f);
    EXPECT_EQ(Gems(), gems) << "A preview credits nothing.";

    // Rounding up does not turn zero tokens into a gem.
    EXPECT_FLOAT_EQ(RewardUtility::ConvertTokens(0).amount, 0.0f);
    EXPECT_FLOAT_EQ(RewardUtility::ConvertTokens(10).amount, 2.0f);
    // 10 / 5 = 2 exactly, with nothing added by the rounding. Unlike the preview, this call pays
    // out.
    EXPECT_EQ(Gems(), gems + 2);

    Ref<IUnpackableAssetData> held;
    ASSERT_TRUE(Inventory()->TryAddAsset(Config()->Content()->ResourcePacks()->GetDefinition("keepsake"), held));
    const Ref<IFriendshipTokenData> tokens = held.Cast<IFriendshipTokenData>();
    // A token pack that was not put into the inventory, passed along with the held one.
    const Ref<IFriendshipTokenData> notHeld = New<FriendshipTokenData>();
    const RewardUtility::Conversion converted = RewardUtility::ConvertTokens({tokens, notHeld});
    EXPECT_EQ(converted.reward, Resource("gem"));
    // The held pack must leave the inventory with the conversion, or its tokens could be converted
    // again.
    EXPECT_FALSE(Contains(Inventory()->Unpackables().ToVector(), held));
    // The 2 gems are from the conversion of 10 tokens above; the rest must equal the amount that
    // this call reports, cut to a whole number.
    EXPECT_EQ(Gems(), gems + 2 + TruncateToInt(converted.amount));
}

// A patron that the player has already comes as the keepsake's five tokens, or as the gem that they are worth.
TEST_F(RewardUtilityTest, ADuplicatePatronGivesTokensOrOnceAtTheHighestLevelTheirWorth) {
    Ref<PatronDefinition> maple;
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
    const Ref<IRewardable> reward = maple->Config().As<IRewardable>();
    // The first claim gives the patron itself, and with it the record that the later claims add
    // to.
    EXPECT_TRUE(RewardUtility::TryClaim(reward, 1, &IAcquisitionChannel::Default));
    const Ref<IPatronSaveData> record = Inventory()->GetPatron("maple");
    ASSERT_TRUE(record);

    // Read after the first claim, so the difference below is what the duplicate alone brings.
    const int tokens = record->CurrentTokens();
    EXPECT_TRUE(RewardUtility::TryClaim(reward, 1, &IAcquisitionChannel::Default));
    EXPECT_EQ(record->CurrentTokens(), tokens + 5);

    // From the highest level on, the five tokens are not added to the record but paid out as 5 / 5
    // = 1 gem.
    record->SetLevel(Config()->Progression()->MaxPatronLevel());
    const int gems = Gems();
    EXPECT_TRUE(RewardUtility::TryClaim(reward, 1, &IAcquisitionChannel::Default));
    EXPECT_EQ(Gems(), gems + 1) << "Credited once, not once more by the conversion.";
    // Still the 5 from the second claim: the third paid in gems and left the tokens alone.
    EXPECT_EQ(record->CurrentTokens(), tokens + 5);
}

} // namespace

} // namespace Quill::FW2
