/*
 * Covers prices from a single entry up to the whole economy. A purchasable may hold its own prices
 * or a template, and a template is looked up by key in the economy that the balance supplies, so
 * most tests here compare the answer with and without that balance. The later tests cover
 * conversion rates, price tiers, and what must be present before the economy counts as
 * initialised.
 */
#include "FW2/Core/Economy/EconomyFixture.h"
#include "FW2/Core/Economy/Prices/GameEconomyConfig.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"

namespace Quill::FW2 {
namespace {

using testing::ElementsAre;

// The least a price lookup needs from a balance: it hands back the economy it was given and holds
// no amounts.
class BalanceWithEconomy final : public IHasEconomy {
public:
    explicit BalanceWithEconomy(Ref<GameEconomyConfig> economy) : _economy(std::move(economy)) {}

    Ref<GameEconomyConfig> Economy() const override { return _economy; }

private:
    Ref<GameEconomyConfig> _economy;
};

class PriceTest : public EconomyFixture {
protected:
    using KeyedPurchasable = PurchasableBase<KeyedPriceDefinition>;

    // The template's ruby price names no group and so falls in the main one, while gold is in
    // "alt". A lookup by group can therefore be told from its key.
    static Ref<IHasEconomy> Balance() {
        const auto economy = Read<GameEconomyConfig>(R"({"priceTemplates": [{"key": "listed", "prices": [
            {"GemPriceConfig": "@ruby"}, {"CoinPriceConfig": "@gold", "priceGroupKey": "alt"}]}]})");
        economy->Initialize();
        return New<BalanceWithEconomy>(economy);
    }

    // The held template costs gold, unlike the main price of the economy's "listed", so the
    // resulting key shows which template was used. The key goes into the JSON unescaped.
    static KeyedPurchasable WithTemplate(const std::string& key) {
        return ReadJson<KeyedPurchasable>(
            Json::Parse(R"({"priceTemplate": {"key": ")" + key + R"(", "prices": [{"CoinPriceConfig": "@gold"}]}})"));
    }
};

TEST_F(PriceTest, AnEntryGoesByItsContent) {
    const auto price = Read<MainPriceDefinition>(R"({"CoinPriceConfig": "@gold", "quantity": 250})");
    EXPECT_EQ(price->ListElementLabel(), "[gold] Gold x250");
    // The entry takes this call without complaint but stays in the main group.
    price->SetGroup(&IPriceGroup::Alt);
    EXPECT_EQ(price->Group(), &IPriceGroup::Main);

    price->SetKey("lead");
    EXPECT_EQ(price->Key(), "gold");
    EXPECT_THAT(Warnings(), ElementsAre("Requirement key follows its content's key. We can't change it to lead"));

    // Without content the quantity reads 0, whatever the JSON says, and the entry still counts as
    // initialised.
    const auto empty = Read<MainPriceDefinition>(R"({"config": null, "quantity": 250})");
    EXPECT_EQ(empty->Quantity(), 0);
    EXPECT_EQ(empty->ListElementLabel(), "Empty");
    EXPECT_TRUE(empty->IsInitialized());
}

TEST_F(PriceTest, ContentOfTheWrongKindIsRefusedAtLoad) {
    // The two errors differ: here the container is a price but holds a gem where a coin belongs,
    // while below the container itself is a reward and no price.
    EXPECT_THROW(Read<MainPriceDefinition>(R"({"CoinPriceConfig": "@ruby"})"), FormatError);
    EXPECT_THROW(Read<MainPriceDefinition>(R"({"CoinRewardConfig": "@gold"})"), InvalidCastError);
}

TEST_F(PriceTest, OwnPricesAreAllTheDefaultButAGroupFilters) {
    const auto thing = ReadJson<KeyedPurchasable>(Json::Parse(R"({"prices": [
        {"GemPriceConfig": "@ruby", "priceGroupKey": "alt"},
        {"CoinPriceConfig": "@gold", "priceGroupKey": "other"},
        {"CoinPriceConfig": "@gold", "priceGroupKey": "alt"}]})"));
    // Two prices share "alt", yet it is listed once. The unknown "other" appears as null.
    EXPECT_THAT(thing.PriceGroups(), ElementsAre(&IPriceGroup::Alt, nullptr));
    // Groups play no part here: the default is the full list of three.
    EXPECT_EQ(thing.GetDefaultPrice(Balance()).size(), 3);

    PriceList prices;
    EXPECT_TRUE(thing.TryGetPriceForGroup(Balance(), &IPriceGroup::Alt, prices));
    EXPECT_THAT(KeysOf(prices), ElementsAre("ruby", "gold"));
    EXPECT_FALSE(thing.TryGetPriceForGroup(Balance(), &IPriceGroup::Main, prices));
}

TEST_F(PriceTest, TheEconomysTemplateReplacesTheOneHeld) {
    const KeyedPurchasable thing = WithTemplate("listed");
    EXPECT_THAT(KeysOf(thing.GetDefaultPrice(nullptr)), ElementsAre("gold"));
    // Same key, so the economy's template takes over, and its default is the main group alone:
    // ruby without the "alt" gold.
    EXPECT_THAT(KeysOf(thing.GetDefaultPrice(Balance())), ElementsAre("ruby"));

    PriceList prices;
    EXPECT_TRUE(thing.TryGetPriceForGroup(Balance(), &IPriceGroup::Alt, prices));
    EXPECT_THAT(KeysOf(prices), ElementsAre("gold"));
}

TEST_F(PriceTest, AMissingTemplateIsNoPriceRatherThanFree) {
    PriceList prices;
    // The gold price in the held template is no fallback once an economy is asked and does not
    // know the key. A purchasable with neither template nor prices does succeed, since it is free.
    EXPECT_FALSE(WithTemplate("unlisted").TryGetDefaultPrice(Balance(), prices));
    EXPECT_FALSE(WithTemplate("unlisted").TryGetPriceForGroup(Balance(), &IPriceGroup::Main, prices));
    EXPECT_TRUE(KeyedPurchasable().TryGetDefaultPrice(Balance(), prices));

    const auto unassigned = ReadJson<KeyedPurchasable>(Json::Parse(R"({"priceTemplate": {"config": null}})"));
    // A template entry with null config still counts as using a template, so the result is no
    // valid price instead of free.
    EXPECT_TRUE(unassigned.UsesPriceTemplate());
    EXPECT_FALSE(unassigned.HasValidPrice());
    EXPECT_FALSE(unassigned.TryGetDefaultPrice(Balance(), prices));
}

TEST_F(PriceTest, RatesAreFoundByTheirInput) {
    const auto rates = Read<PriceConversionRateCatalog>(R"([
        {"key": "swap", "input": {"CoinPriceConfig": "@gold", "quantity": 100}, "output": {"GemPriceConfig": "@ruby"}},
        {"key": "blank", "input": {"config": null}}])");
    // Lookups find nothing until Initialize has run. After that the key is the input's content,
    // "gold", and not the rate's own "swap".
    EXPECT_FALSE(rates->GetExchangeRate("gold"));
    rates->Initialize();
    EXPECT_EQ(rates->GetExchangeRate("gold")->ListElementLabel(), "[gold] Gold = [ruby] Unnamed");
    EXPECT_EQ(rates->GetExchangeRate("gold")->Config()->Input()->Quantity(), 100);
    EXPECT_FALSE(rates->GetExchangeRate("swap"));
    // The rate without input stays in the list at its place but is left uninitialised.
    EXPECT_FALSE(rates->ExchangeRates()[1]->IsInitialized());
}

TEST_F(PriceTest, TheEconomyNumbersItsTiersAndNeedsBothCatalogs) {
    // Tiers are numbered from 1, so 6.5 is tier 2, and both 0 and 3 give null. They work although
    // the absent reward rates keep the economy uninitialised.
    const auto economy = Read<GameEconomyConfig>(R"({"itemPriceTiers": [4, 6.5], "priceConversionRates": []})");
    economy->Initialize();
    EXPECT_FALSE(economy->IsInitialized());
    EXPECT_EQ(economy->GetPriceTier(2)->Tier(), 2);
    EXPECT_EQ(economy->GetPriceTier(2)->Price(), 6.5f);
    EXPECT_FALSE(economy->GetPriceTier(0));
    EXPECT_FALSE(economy->GetPriceTier(3));
}

TEST_F(PriceTest, ADuplicateTemplateIsReportedWithItsFile) {
    // Both rate catalogs are present, so the repeated key is the sole obstacle. The message starts
    // with the asset's name.
    AddFile("twice.json", R"({"$type": "GameEconomyConfigAsset", "priceTemplates": [{"key": "a"}, {"key": "a"}],
                              "priceConversionRates": [], "rewardConversionRates": []})");
    const auto economy = Global<AssetStore>().Load<GameEconomyConfigAsset>("twice")->Data();
    EXPECT_THAT([&] { economy->Initialize(); }, testing::ThrowsMessage<ArgumentError>(testing::StartsWith("twice: ")));
    EXPECT_FALSE(economy->IsInitialized());
}

TEST_F(PriceTest, TheSampleEconomySurvivesBeingWrittenAndRead) {
    const Json written = WriteJson(Global<AssetStore>().Load<GameEconomyConfigAsset>("config/economy")->Data());
    const auto economy = ReadJson<Ref<GameEconomyConfig>>(written);
    economy->Initialize();
    EXPECT_TRUE(economy->IsInitialized());
    // Written again after Initialize, so initialising must leave no trace in the JSON.
    EXPECT_EQ(WriteJson(economy), written);
}

} // namespace
} // namespace Quill::FW2
