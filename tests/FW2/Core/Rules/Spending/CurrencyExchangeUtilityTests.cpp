/*
 * Checks how many gems make up for missing coins, and the exchange that takes gems and pays coins
 * to a season. The fixture swaps in its own economy file, so the rates are known numbers. The
 * shortfall is worked out without touching the save, while an exchange either takes the payment
 * and credits the coins or leaves both as they were. A resource without a record counts at its
 * starting quantity, and asking about it must not create one.
 */
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {
namespace {

using CurrencyExchangeUtility::CoinShortfall;

/// The sample game with three rates: 20 coins a gem, 7 of the second coin a gem, and a gem that is worth no coin.
class CurrencyExchangeUtilityTest : public Testing::GameTest {
protected:
    // The file has to be in place before BootGame, which loads the config. The rates are found by
    // the resource they take in and not by their own "key": asking for "coin" finds the rate named
    // "coins".
    void SetUp() override {
        AddFile("config/economy.json", R"({"$type": "GameEconomyConfigAsset", "key": "economy", "version": "1",
          "priceTemplates": ["@config/prices/skin", "@config/prices/play_on", "@config/prices/appetizers_small",
                             "@config/prices/appetizers_large"],
          "priceConversionRates": [
            {"key": "coins", "input": {"CoinPriceConfig": "@config/resources/coin", "quantity": 20},
             "output": {"GemPriceConfig": "@config/resources/gem", "quantity": 1}},
            {"key": "sevens", "input": {"CoinPriceConfig": "@config/resources/brackwell_coins", "quantity": 7},
             "output": {"GemPriceConfig": "@config/resources/gem", "quantity": 1}},
            {"key": "worthless", "input": {"GemPriceConfig": "@config/resources/gem", "quantity": 0},
             "output": {"CoinPriceConfig": "@config/resources/coin", "quantity": 1}}],
          "rewardConversionRates": []})");
        BootGame();
    }

    static Ref<IResourceDefinition> Resource(const std::string& key) {
        return Config()->Content()->Resources()->GetResource(key);
    }

    // Makes the record if there is none, then sets both the quantity and the used count, so that a
    // test knows its starting point. The tests keep the returned record and read from it what an
    // exchange has changed.
    static Ref<ConsumableResourceData> Holding(const std::string& key, int quantity) {
        Ref<CountableResourceData> record;
        Save()->Inventory()->TryInitializeResourceIfNotExists(Resource(key), record);
        const Ref<ConsumableResourceData> consumable = record.Cast<ConsumableResourceData>();
        consumable->SetQuantity(quantity);
        consumable->SetConsumed(0);
        return consumable;
    }

    static Ref<ISeasonDefinition> Season() {
        return Config()->Content()->Seasons()->GetSeason(Testing::SampleSeasonKey);
    }
    static int Coins() { return Save()->Inventory()->GetCoinsForSeason(Season()); }
};

struct ShortfallCase {
    const char* rateKey;
    int price;
    int owned;
    bool found;
    // May be negative: a price of 100 with 150 owned gives -50, and then no gems are needed.
    int coinsNeeded;
    int gemsNeeded;
};

// Gems are rounded up to whole ones: 70 / 20 = 3.5 costs 4, and 101 / 20 = 5.05 costs 6. Exact
// multiples must not cost one more, so 7000 / 7 stays at 1000, where an inexact division could tip
// it over. Owning -5 counts as owning 0, so the shortfall is 100 and not 105.
TEST_F(CurrencyExchangeUtilityTest, AShortfallCostsTheFewestWholeGemsThatBuyIt) {
    const ShortfallCase cases[] = {
        {"coin", 100, 30, true, 70, 4},
        {"coin", 100, 0, true, 100, 5},
        {"coin", 100, -5, true, 100, 5}, // a debt is not counted against the price
        {"coin", 101, 0, true, 101, 6},
        {"coin", 100, 150, true, -50, 0}, // covered: nothing to make up
        {"brackwell_coins", 21, 0, true, 21, 3},
        {"brackwell_coins", 22, 0, true, 22, 4},
        {"brackwell_coins", 7000, 0, true, 7000, 1000},
        {"gem", 100, 0, false, -1, -1},     // less than a coin a gem is no rate
        {"coin_s1", 100, 0, false, -1, -1}, // no such rate
    };
    for (const ShortfallCase& each : cases) {
        // Filled with -1 so that a failed look-up can be seen to leave the result as it was; 0
        // would look like a covered price.
        CoinShortfall shortfall{-1, -1, -1};
        const bool found =
            CurrencyExchangeUtility::TryGetCoinShortfall(each.rateKey, each.price, each.owned, shortfall);
        EXPECT_EQ(found, each.found) << each.rateKey << " " << each.price;
        EXPECT_EQ(std::pair(shortfall.coinsNeeded, shortfall.gemsNeeded), std::pair(each.coinsNeeded, each.gemsNeeded))
            << each.rateKey << " " << each.price << " with " << each.owned;
    }
}

TEST_F(CurrencyExchangeUtilityTest, GemsAreTakenAsAPriceTakesThemAndTheCoinsGoToTheSeason) {
    const Ref<ConsumableResourceData> gems = Holding("gem", 10);
    const int coins = Coins();
    EXPECT_TRUE(CurrencyExchangeUtility::TryExchangeForCoins(Resource("gem"), 4, Season(), 80));
    // 10 - 4 = 6. The quantity falls while the used count stays at 0, unlike the ticket in the
    // last test.
    EXPECT_EQ(gems->Quantity(), 6);
    EXPECT_EQ(gems->Consumed(), 0) << "An exchange is no use of gems that would lower what may still be held.";
    EXPECT_EQ(Coins(), coins + 80);
}

TEST_F(CurrencyExchangeUtilityTest, AnExchangeThatCannotBeMadeChangesNothing) {
    const Ref<ConsumableResourceData> gems = Holding("gem", 3);
    const int coins = Coins();
    // Four gems are asked for and three are held; the exchange does not take what there is and pay
    // a part.
    EXPECT_FALSE(CurrencyExchangeUtility::TryExchangeForCoins(Resource("gem"), 4, Season(), 80)) << "too few gems";
    EXPECT_FALSE(CurrencyExchangeUtility::TryExchangeForCoins(Resource("gem"), 0, Season(), 80)) << "coins for nothing";
    EXPECT_FALSE(CurrencyExchangeUtility::TryExchangeForCoins(Resource("gem"), 1, Season(), -5));
    EXPECT_FALSE(CurrencyExchangeUtility::TryExchangeForCoins(Resource("gem"), 1, nullptr, 20))
        << "no season to pay in";
    EXPECT_FALSE(CurrencyExchangeUtility::TryExchangeForCoins(nullptr, 1, Season(), 20));
    // Without a record, a refused exchange could leave a new one behind, which the check after it
    // would find.
    Save()->Inventory()->TryRemoveResource("prestige");
    EXPECT_FALSE(CurrencyExchangeUtility::TryExchangeForCoins(Resource("prestige"), 1, Season(), 20)) << "nothing held";
    EXPECT_FALSE(Save()->Inventory()->HasResource("prestige")) << "Asking made no record.";
    // Checked once after all the refusals, so a single one that took a gem or paid a coin shows
    // here.
    EXPECT_EQ(gems->Quantity(), 3);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(CurrencyExchangeUtilityTest, GemsThatANewPlayerHasNeverUsedCountAndPayAtTheirStartingQuantity) {
    // Puts the save in the state of a player whose gems have no record yet.
    Save()->Inventory()->TryRemoveResource("gem");
    EXPECT_EQ(CurrencyExchangeUtility::CountHeld(Resource("gem")), 25) << "a new save starts with 25 gems";
    EXPECT_FALSE(Save()->Inventory()->HasResource("gem")) << "Counting made no record.";
    const int coins = Coins();
    // One more than the starting 25, so it is refused, and the refusal must not make the record
    // either.
    EXPECT_FALSE(CurrencyExchangeUtility::TryExchangeForCoins(Resource("gem"), 26, Season(), 520));
    EXPECT_FALSE(Save()->Inventory()->HasResource("gem"));
    EXPECT_TRUE(CurrencyExchangeUtility::TryExchangeForCoins(Resource("gem"), 4, Season(), 80));
    // The successful exchange makes the record at the starting quantity and then takes the price:
    // 25 - 4 = 21.
    EXPECT_EQ(Save()->Inventory()->GetResource("gem")->Quantity(), 21);
    EXPECT_EQ(Coins(), coins + 80);
}

TEST_F(CurrencyExchangeUtilityTest, AnAdvertisementTicketIsUsedUpEvenForNoCoins) {
    const Ref<ConsumableResourceData> tickets = Holding("ad_ticket", 1);
    const int coins = Coins();
    // With no coins to pay, a null season is accepted; with 20 coins to pay, the same null is
    // refused in the test above.
    EXPECT_TRUE(CurrencyExchangeUtility::TryExchangeForCoins(Resource("ad_ticket"), 1, nullptr, 0));
    EXPECT_EQ(tickets->Quantity(), 0);
    EXPECT_EQ(tickets->Consumed(), 1) << "A used ticket counts against the allowance.";
    // The one ticket is gone, so coins cannot be had for it a second time.
    EXPECT_FALSE(CurrencyExchangeUtility::TryExchangeForCoins(Resource("ad_ticket"), 1, Season(), 30));
    EXPECT_EQ(Coins(), coins);
}

} // namespace
} // namespace Quill::FW2
