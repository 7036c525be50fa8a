/*
 * Checks how an offer decides what it costs and which product bills it, first on its own and then
 * when it wraps other content. Offers are read from JSON, and the wrapping ones mix their own
 * fields with those of the content, so the tests give the two sides different values to show which
 * one answered. Bonus arithmetic and the sample catalog come last.
 */
#include "FW2/Core/Economy/EconomyFixture.h"
#include "FW2/Core/Economy/Offers/ContentOfferConfig.h"
#include "FW2/Core/Economy/Offers/OfferCatalog.h"
#include "FW2/Core/Economy/Offers/StandaloneOfferConfig.h"

namespace Quill::FW2 {
namespace {

class OfferTest : public EconomyFixture {
protected:
    /// An offer is itself named, purchasable and billable, so one serves as the content.
    using OfferOfOffer = SkinnableContentOfferConfig<StandaloneOfferConfig, Constants::OfferAssetType>;

    // The caller's fields follow a comma, so they must hold at least one JSON member or the text
    // will not parse.
    static OfferOfOffer ReadContentOffer(const std::string& ownFields) {
        return ReadJson<OfferOfOffer>(Json::Parse(R"({"content": {"key": "inner", "fullName": "gold",
            "prices": [{"CoinPriceConfig": "@gold"}], "productRefs": [{"productId": "inner_id"}]}, )" +
                                                  ownFields + "}"));
    }
};

TEST_F(OfferTest, AnOfferIsFreeWithoutProductAndPrice) {
    // A blank product id does not make an offer billable, but a price template makes it
    // purchasable even when it lists no prices.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"{}", false, false},
        {R"({"productRefs": [{"productId": " "}]})", false, false},
        {R"({"productRefs": [{"productId": "id"}]})", true, false},
        {R"({"prices": [{"CoinPriceConfig": "@gold"}]})", false, true},
        {R"({"priceTemplate": {"key": "empty"}})", false, true},
    };
    for (const auto& [json, isBillable, isPurchasable] : cases) {
        const auto offer = Read<StandaloneOfferConfig>(json);
        EXPECT_EQ(offer->IsBillable(), isBillable) << json;
        EXPECT_EQ(offer->IsPurchasable(), isPurchasable) << json;
        EXPECT_EQ(offer->IsFree(), !isBillable && !isPurchasable) << json;
    }
}

TEST_F(OfferTest, TheFirstProductWithATagServesIt) {
    // The unknown tag beside the matching one must not spoil the match, and the earlier of the two
    // tagged products wins.
    const auto offer = Read<StandaloneOfferConfig>(R"({"productRefs": [{"productId": "plain"},
        {"productId": "first", "tags": ["unknown", "sale_price"]}, {"productId": "second", "tags": ["sale_price"]}]})");
    std::string productId;
    EXPECT_TRUE(offer->TryGetProductIdForTag(ReadJson<PriceTagRef>("sale_price").Tag(), productId));
    EXPECT_EQ(productId, "first");
    EXPECT_FALSE(offer->TryGetProductIdForTag(ReadJson<PriceTagRef>("full_price").Tag(), productId));
}

TEST_F(OfferTest, AContentOfferDefersToItsContent) {
    // The blank product id does not count as the offer's own, so "inner_id" is used. The key stays
    // its own, while the short name comes from the content.
    const OfferOfOffer offer =
        ReadContentOffer(R"("key": "outer", "fullName": "crate", "productRefs": [{"productId": " "}])");
    EXPECT_EQ(offer.Key(), "outer");
    EXPECT_EQ(offer.ShortName().Key(), "gold");
    EXPECT_EQ(offer.DefaultProductId(), "inner_id");
    EXPECT_THAT(KeysOf(offer.GetDefaultPrice(nullptr)), testing::ElementsAre("gold"));
    EXPECT_TRUE(offer.IsBillable());
    EXPECT_TRUE(offer.IsPurchasable());
}

TEST_F(OfferTest, ItsOwnPricesAndProductsWin) {
    const OfferOfOffer offer = ReadContentOffer(R"("productRefs": [{"productId": "outer_id"}],
        "prices": [{"GemPriceConfig": "@ruby", "priceGroupKey": "alt"}])");
    EXPECT_EQ(offer.DefaultProductId(), "outer_id");
    EXPECT_THAT(KeysOf(offer.GetDefaultPrice(nullptr)), testing::ElementsAre("ruby"));

    // Without content there is nothing to defer to, so its own name is used and the offer is free.
    const auto alone = ReadJson<OfferOfOffer>(Json::Parse(R"({"fullName": "crate"})"));
    EXPECT_EQ(alone.ShortName().Key(), "crate");
    EXPECT_TRUE(alone.IsFree());
}

TEST_F(OfferTest, AListingLendsItsPriceAndItsSkinsButNoPicture) {
    // The ruby price belongs to the listing, not to the gold inside it. The skin is found too, but
    // its "Display" picture does not answer to the content offer's asset type.
    const auto offer = Read<IContentOfferConfig>(R"({"$type": "StoreListingOfferConfig", "content": {
        "$type": "CoinStoreListingConfig", "content": "@gold", "prices": [{"GemPriceConfig": "@ruby"}],
        "skins": [{"key": "default", "assets": {"Display": "@a"}}]}})");
    EXPECT_THAT(KeysOf(offer->Prices()), testing::ElementsAre("ruby"));
    EXPECT_FALSE(offer->GetDefaultSkin()->HasAssetForType(Constants::ContentOfferAssetType{}));
}

TEST_F(OfferTest, ABonusCombinesWithANumber) {
    const auto offer = Read<BonusModifierOfferConfig>(
        R"({"bonus": {"baseValue": 1, "modValue": 2, "baseMultValue": 1, "multValue": 3}})");
    // Worked through, ((4 + 1) * 1 + 2) * 3 = 21. With a modifiable one as input, ((1 + 1) * 2 +
    // 2) * 3 = 18.
    EXPECT_EQ(offer->GetValue(4.0f), 21.0f);
    // The base multipliers add up to 2.
    EXPECT_EQ(offer->GetModifiedValue(ModdableFloat::One()).Value(), 18.0f);
}

TEST_F(OfferTest, TheSampleOffersAreFoundByKey) {
    const auto offers = Global<AssetStore>().Load<OfferCatalogAsset>("config/offers")->Data();
    offers->Initialize();
    EXPECT_EQ(offers->GetOffer("lucky_ladle")->Config()->Tags().size(), 1);
}

} // namespace
} // namespace Quill::FW2
