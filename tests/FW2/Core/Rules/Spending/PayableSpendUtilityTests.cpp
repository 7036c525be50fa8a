/*
 * Checks how a list of prices is tested against the player's inventory and taken from it. Prices
 * are read from JSON, record quantities are set by hand, PayableSpendUtility is called, and the
 * quantities left are compared along with the OnCoinSpent signals collected in _coinsSpent. A
 * price in the universal coin is charged to the coin of the last visited season, so SetUp fixes
 * that season after the boot and most tests hold brackwell_coins. TrySpend pays in full or not at
 * all, while a forced Spend takes what there is and sends signals.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Rules/Spending/PayableSpendUtility.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {
namespace {

/// The sample game, with a season whose coin is not the universal one, so that the two can be told apart.
class PayableSpendUtilityTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The season goes in ahead of BootGame, so that it is among the configs when the session
        // is pointed at it below.
        AddFile("config/seasons/s01.json",
                R"({"$type": "SeasonConfigAsset", "key": "s01", "skins": [{"key": "default"}],
            "coin": {"config": "@config/resources/brackwell_coins", "maxQuantity": 9999999},
            "chapters": ["@config/chapters/c01/chapter"]})");
        BootGame();
        Save()->Session()->SetLastVisitedSeason(Testing::SampleSeasonKey);
        _spent = GameSessionEventBroadcaster::Subscribe<OnCoinSpent>(
            this, [this](const OnCoinSpent& signal) { _coinsSpent.push_back(signal.coinAmount); });
    }

    /// `{"CoinPriceConfig": "@config/resources/coin", "quantity": 5}`, one object per entry.
    static PriceList Prices(const std::string& json) {
        const auto prices = ReadJson<std::vector<Ref<MainPriceDefinition>>>(Json::Parse(json));
        return {prices.begin(), prices.end()};
    }

    // Sets the quantity outright and does not add to it, so a test can call it again to start over
    // from a known amount. A record that is missing is made and given its key before it joins the
    // inventory.
    static Ref<CountableResourceData> Holding(const std::string& key, int quantity) {
        Ref<CountableResourceData> record = Save()->Inventory()->GetResource(key);
        if (!record) {
            record = New<CoinData>();
            record->SetKey(key);
            Save()->Inventory()->AddResource(record);
        }
        record->SetQuantity(quantity);
        return record;
    }

    // Gives -1 where there is no record, which keeps a missing record apart from one that has been
    // spent down to 0.
    static int Owned(const std::string& key) {
        const Ref<CountableResourceData> record = Save()->Inventory()->GetResource(key);
        return record ? record->Quantity() : -1;
    }

    // Amounts of the OnCoinSpent signals in the order they arrive. A test that spends in stages
    // clears it in between.
    std::vector<std::int64_t> _coinsSpent;
    // Declared after _coinsSpent and so destroyed before it, since its callback writes to that
    // vector.
    Subscription _spent;
};

constexpr const char* UniversalCoins100 = R"([{"CoinPriceConfig": "@config/resources/coin", "quantity": 100}])";

TEST_F(PayableSpendUtilityTest, AUniversalCoinPriceIsPaidInTheLastVisitedSeasonsCoin) {
    // Without a record for the universal coin, the 100 can only come from brackwell_coins.
    Save()->Inventory()->TryRemoveResource("coin");
    Holding("brackwell_coins", 100);
    EXPECT_TRUE(PayableSpendUtility::CanAfford(Prices(UniversalCoins100)));
    EXPECT_TRUE(PayableSpendUtility::TrySpend(Prices(UniversalCoins100)));
    // The record stays at 0 after paying its last coin; had it been removed, Owned would give -1.
    EXPECT_EQ(Owned("brackwell_coins"), 0);
    EXPECT_TRUE(_coinsSpent.empty()) << "A plain spend tells no one.";

    // With no season to go by there is no fallback to the first one: the universal coin's own record is asked.
    Holding("brackwell_coins", 100);
    Save()->Session()->SetLastVisitedSeason("");
    // Both start at -1, a value no result here has, so the 0 and 100 below must have been written
    // by the call.
    int owned = -1;
    int asked = -1;
    EXPECT_FALSE(PayableSpendUtility::CanAfford(Prices(UniversalCoins100), owned, asked));
    EXPECT_EQ(std::pair(owned, asked), std::pair(0, 100)) << "The universal coin starts at nothing.";
    // A last visited season of s99 leads to no season coin either: the spend fails and the 100
    // brackwell_coins are left alone.
    Save()->Session()->SetLastVisitedSeason("s99");
    EXPECT_FALSE(PayableSpendUtility::TrySpend(Prices(UniversalCoins100)));
    EXPECT_EQ(Owned("brackwell_coins"), 100);
}

TEST_F(PayableSpendUtilityTest, APriceThatIsNotCoveredNamesWhatIsOwnedAndWhatIsAsked) {
    Holding("brackwell_coins", 100);
    int owned = -1;
    int asked = -1;
    EXPECT_FALSE(PayableSpendUtility::CanAfford(
        Prices(R"([{"CoinPriceConfig": "@config/resources/coin", "quantity": 101}])"), owned, asked));
    // One coin short: 100 are owned and 101 asked, and both numbers come back through the out
    // parameters.
    EXPECT_EQ(std::pair(owned, asked), std::pair(100, 101));
    EXPECT_TRUE(PayableSpendUtility::CanAfford(Prices(UniversalCoins100), owned, asked));
    // Success overwrites the 100 and 101 left from the failed call with zeros, so the numbers only
    // mean something after a refusal.
    EXPECT_EQ(std::pair(owned, asked), std::pair(0, 0));

    // An empty price list counts as affordable, and spending it succeeds without touching the
    // inventory.
    EXPECT_TRUE(PayableSpendUtility::CanAfford(PriceList{}));
    EXPECT_TRUE(PayableSpendUtility::TrySpend(PriceList{}));
    EXPECT_EQ(Owned("brackwell_coins"), 100);
}

TEST_F(PayableSpendUtilityTest, AResourceNeverUsedBeforeIsHeldAtItsStartingQuantity) {
    // The sample game starts the player with 25 gems, whose record is made on first use.
    Save()->Inventory()->TryRemoveResource("gem");
    const PriceList gems20 = Prices(R"([{"GemPriceConfig": "@config/resources/gem", "quantity": 20}])");
    const PriceList gems30 = Prices(R"([{"GemPriceConfig": "@config/resources/gem", "quantity": 30}])");
    int owned = -1;
    int asked = -1;
    // Asking makes do with the starting quantity when there is no record: 25 owned against 30
    // asked.
    EXPECT_FALSE(PayableSpendUtility::CanAfford(gems30, owned, asked));
    EXPECT_EQ(std::pair(owned, asked), std::pair(25, 30));
    EXPECT_FALSE(PayableSpendUtility::TrySpend(gems30));
    EXPECT_EQ(Owned("gem"), -1) << "A spend that fails makes no record.";

    EXPECT_TRUE(PayableSpendUtility::CanAfford(gems20));
    EXPECT_TRUE(PayableSpendUtility::TrySpend(gems20));
    // The first spend that succeeds makes the record from the starting 25 and takes 20, which
    // leaves 5.
    EXPECT_EQ(Owned("gem"), 5);

    // A key that names no resource of the game cannot pay, whatever it asks.
    EXPECT_FALSE(PayableSpendUtility::CanAfford(
        Prices(R"([{"GemPriceConfig": {"content": {"$type": "GemConfig", "key": "pearl"}}, "quantity": 0}])")));
}

TEST_F(PayableSpendUtilityTest, EntriesOfOneRecordAreAddedUpSoThatNoMoreIsTakenThanIsOwned) {
    // The universal coin and the season's own coin come to one record.
    Holding("brackwell_coins", 100);
    // Either entry alone is covered by the 100 owned, so checking them one by one would pass both.
    // Added up they ask 120.
    const PriceList twice = Prices(R"([{"CoinPriceConfig": "@config/resources/coin", "quantity": 60},
        {"CoinPriceConfig": "@config/resources/brackwell_coins", "quantity": 60}])");
    int owned = -1;
    int asked = -1;
    EXPECT_FALSE(PayableSpendUtility::CanAfford(twice, owned, asked));
    EXPECT_EQ(std::pair(owned, asked), std::pair(100, 120));
    EXPECT_FALSE(PayableSpendUtility::TrySpend(twice));
    EXPECT_EQ(Owned("brackwell_coins"), 100);

    // Exactly the sum: 120 less 60 and 60 is 0.
    Holding("brackwell_coins", 120);
    EXPECT_TRUE(PayableSpendUtility::TrySpend(twice));
    EXPECT_EQ(Owned("brackwell_coins"), 0);
}

TEST_F(PayableSpendUtilityTest, AForcedSpendTakesWhatThereIsAndTellsTheFullPriceOfEachEntry) {
    Holding("brackwell_coins", 40);
    Holding("gem", 10);
    const PriceList prices = Prices(R"([{"CoinPriceConfig": "@config/resources/coin", "quantity": 50},
        {"GemPriceConfig": "@config/resources/gem", "quantity": 5}])");
    // The 5 gems could be paid, but the coins are 10 short, so neither record changes.
    EXPECT_FALSE(PayableSpendUtility::TrySpend(prices));
    EXPECT_EQ(std::pair(Owned("brackwell_coins"), Owned("gem")), std::pair(40, 10));

    // Unforced, Spend acts as TrySpend does on a price that is not covered: nothing is taken and
    // no signal is sent.
    PayableSpendUtility::Spend(prices, false);
    EXPECT_EQ(std::pair(Owned("brackwell_coins"), Owned("gem")), std::pair(40, 10));
    EXPECT_TRUE(_coinsSpent.empty());

    PayableSpendUtility::Spend(prices, true);
    EXPECT_EQ(std::pair(Owned("brackwell_coins"), Owned("gem")), std::pair(0, 5));
    // The signals carry the prices 50 and 5, not the 40 and 5 really taken, and the gem entry is
    // reported through the same signal as the coins.
    EXPECT_EQ(_coinsSpent, (std::vector<std::int64_t>{50, 5}));

    _coinsSpent.clear();
    // With 50 coins and the 5 gems left over, the whole price is covered, so the forced flag makes
    // no difference and no signal follows.
    Holding("brackwell_coins", 50);
    PayableSpendUtility::Spend(prices, true);
    EXPECT_EQ(std::pair(Owned("brackwell_coins"), Owned("gem")), std::pair(0, 0));
    EXPECT_TRUE(_coinsSpent.empty()) << "A spend that could be paid is no forced one.";
}

TEST_F(PayableSpendUtilityTest, APurchasableIsPaidByItsDefaultPriceOrByAGroup) {
    // The first price names no priceGroupKey and so belongs to the Main group; the second is in
    // Alt.
    const auto listing = ReadJson<Ref<ManaStoreListingConfig>>(Json::Parse(R"({"content": "@config/resources/mana",
        "prices": [{"CoinPriceConfig": "@config/resources/coin", "quantity": 30},
                   {"GemPriceConfig": "@config/resources/gem", "quantity": 8, "priceGroupKey": "alt"}]})"));
    const Ref<IPurchasable> purchasable = listing->Purchasable();
    const Ref<IGameBalanceConfig> balance = Config()->Balance();
    Holding("brackwell_coins", 30);
    Holding("gem", 5);

    const auto groups = PayableSpendUtility::CanAffordGroups(balance, purchasable);
    // An assertion that ends the test, because the lines below index both groups.
    ASSERT_EQ(groups.size(), 2u);
    // Groups are compared by address. Main asks 30 of 30 coins and passes, while Alt asks 8 gems
    // of 5 and does not.
    EXPECT_EQ(groups[0], std::pair(&IPriceGroup::Main, true));
    EXPECT_EQ(groups[1], std::pair(&IPriceGroup::Alt, false));

    // The default price is every price of its own, whatever the group.
    int owned = -1;
    int asked = -1;
    EXPECT_FALSE(PayableSpendUtility::CanAffordDefault(balance, purchasable, owned, asked));
    // The coins are covered, so the numbers reported are those of the gem entry that falls short.
    EXPECT_EQ(std::pair(owned, asked), std::pair(5, 8));
    EXPECT_FALSE(PayableSpendUtility::TrySpendDefault(balance, purchasable));
    EXPECT_FALSE(PayableSpendUtility::CanAfford(balance, purchasable, nullptr)) << "It has no prices without a group.";
    EXPECT_TRUE(PayableSpendUtility::TrySpend(balance, purchasable, &IPriceGroup::Main));
    EXPECT_EQ(Owned("brackwell_coins"), 0);
    EXPECT_EQ(Owned("gem"), 5);
    // The forced spend takes the 5 gems there are and tells the full 8. The paid Main spend before
    // it sent nothing, so 8 is the only signal.
    PayableSpendUtility::Spend(balance, purchasable, &IPriceGroup::Alt, true);
    EXPECT_EQ(Owned("gem"), 0);
    EXPECT_EQ(_coinsSpent, std::vector<std::int64_t>{8});
}

} // namespace
} // namespace Quill::FW2
