/*
 * Checks shop listings and the tree of sections that holds them. A listing definition wraps a
 * listing config, which wraps the resource sold, and its key joins the keys of all three layers.
 * The shop then builds addresses from section keys and listing keys when it is initialised, and
 * that is where blank or repeated keys come to light. Refill tiers are tested last.
 */
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Economy/EconomyFixture.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"

namespace Quill::FW2 {
namespace {

class ShopTest : public EconomyFixture {
protected:
    // The base constructor has already added the ruby that this listing refers to. Its quantity of
    // 100 is what the override test measures against.
    ShopTest() {
        AddFile(
            "pouch.json",
            R"({"$type": "StoreListingConfigAsset", "data": {"$type": "GemStoreListingConfig", "content": "@ruby", "key": "pouch", "quantity": 100}})");
    }

    static Ref<GameShopConfig> ShopOf(const std::string& sections) {
        return Read<GameShopConfig>(R"({"storeListingSections": )" + sections + "}");
    }
};

TEST_F(ShopTest, AListingsKeyBuildsOnItsContents) {
    const auto listing = Read<StandardStoreListingDefinition>(R"({"config": "@pouch"})");
    // The content's key, the listing's key and the suffix are joined with dots. A suffix that
    // brings its own dot gets no second one, and a blank suffix adds nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"x", "ruby.pouch.x"}, {".x", "ruby.pouch.x"}, {" ", "ruby.pouch"}};
    for (const auto& [suffix, key] : cases) {
        listing->SetKey(suffix);
        EXPECT_EQ(listing->Key(), key);
    }
    EXPECT_EQ(listing->ListElementLabel(), "Unnamed");
}

TEST_F(ShopTest, AListingIsSoldOnlyInTheWaysItHasPricesFor) {
    const auto unpriced = Read<ManaStoreListingConfig>(
        R"({"content": {"key": "mana"}, "productRefs": [{"productId": " "}, {"productId": "later"}]})");
    EXPECT_FALSE(unpriced->Purchasable());
    // The first product decides: its id is blank, so "later" does not make the listing billable.
    EXPECT_FALSE(unpriced->BillableProduct());
    EXPECT_FALSE(unpriced.Cast<IStoreListingConfig>()->Content());

    const auto priced = Read<GemStoreListingConfig>(R"({"content": "@ruby", "productRefs": [{"productId": "rubies"}],
        "prices": [{"CoinPriceConfig": "@gold", "quantity": 9, "priceGroupKey": "alt"}]})");
    // A price outside the main group is enough to make the listing purchasable.
    EXPECT_EQ(First(priced->Purchasable()->Prices())->Group(), &IPriceGroup::Alt);
    EXPECT_EQ(priced->BillableProduct()->DefaultProductId(), "rubies");
}

TEST_F(ShopTest, AnOverriddenQuantityIsShownButNotGranted) {
    const auto listing =
        Read<ResourceStoreListingDefinition>(R"({"config": "@pouch", "overrideQuantity": 120, "bonusQuantity": 30})");
    EXPECT_EQ(listing->ListedQuantity(), 120);
    // The shown amount leaves out the bonus: 120 - 30 = 90. What is granted stays at the config's
    // 100.
    EXPECT_EQ(listing->DisplayQuantity(), "90");
    EXPECT_EQ(listing->BonusDisplayQuantity(), "30");
    EXPECT_EQ(listing->Quantity(), 100);
}

TEST_F(ShopTest, AddressesFollowTheTreeOfSections) {
    const auto shop = ShopOf(R"([{"key": "a", "storeListings": ["@pouch"], "subSections": [
        {"key": "b", "storeListings": ["@pouch"]}, {"key": "c", "storeListings": ["@pouch"]}]}])");
    shop->Initialize();
    // Must be harmless: adding the same addresses again would count as duplicates.
    shop->Initialize();
    EXPECT_TRUE(shop->IsInitialized());
    for (const std::string address : {"a/ruby.pouch", "a/b/ruby.pouch", "a/c/ruby.pouch"}) {
        Ref<IStoreListingDefinition> listing;
        std::string found;
        // Going from address to listing and back shows that the one "@pouch" asset gives a
        // separate definition in each section. If they were shared, the reverse lookup could not
        // tell the three addresses apart.
        EXPECT_TRUE(shop->TryGetStoreListing(address, listing) && shop->TryGetAddress(listing, found));
        EXPECT_EQ(found, address);
    }
    // A section lookup covers its own level and does not descend, so "b" is found through "a".
    EXPECT_FALSE(shop->StoreListingSections()->GetSection("b"));
    EXPECT_TRUE(shop->StoreListingSections()->GetSection("a")->Config()->SubSections()->GetSection("b"));
}

TEST_F(ShopTest, AFaultyOrEmptyShopIsNeverInitialised) {
    // A blank key is refused even in a section without listings, and the same listing twice in one
    // section gives the same address.
    const std::pair<std::string, std::string> cases[] = {
        {R"([{"key": "a"}, {"key": " "}])", "Store listing section has null or whitespace key."},
        {R"([{"key": "a", "storeListings": ["@pouch", "@pouch"]}])", "Duplicate store listing address: a/ruby.pouch"},
    };
    for (const auto& [sections, message] : cases) {
        const auto shop = ShopOf(sections);
        EXPECT_THAT([&] { shop->Initialize(); }, testing::ThrowsMessage<InvalidOperationError>(message));
        EXPECT_FALSE(shop->IsInitialized());
    }
    const auto empty = ShopOf("[]");
    // An empty shop raises no error, so callers have to check IsInitialized to notice it.
    empty->Initialize();
    EXPECT_FALSE(empty->IsInitialized());
}

TEST_F(ShopTest, RefillTiersAnswerOnlyForWhatTheyOffer) {
    const auto refill = Read<ShopRefillConfig>(R"({"tiers": [
        {"CoinRewardConfig": "@gold", "quantity": 3, "adWatchLimit": 5},
        {"ChestRewardConfig": {"content": {"key": "box"}}, "quantity": 3, "priceTemplate": {"key": "cheap"}}]})");
    // Starting from -1 shows that the call itself wrote the 0.
    int adLimit = -1;
    EXPECT_TRUE(refill->TryGetAdLimit(0, adLimit));
    EXPECT_EQ(adLimit, 0);
    EXPECT_FALSE(refill->TryGetAdLimit(2, adLimit));

    Ref<IPriceTemplate> priceTemplate;
    EXPECT_FALSE(refill->TryGetPriceTemplate(0, priceTemplate));
    EXPECT_TRUE(refill->TryGetPriceTemplate(1, priceTemplate));
    // Indices off either end are reported as failure and do not throw.
    EXPECT_FALSE(refill->TryGetPriceTemplate(-1, priceTemplate));

    EXPECT_EQ(refill->Rewards()[0]->ListElementLabel(), "[gold] Gold x3");
    // In a refill tier a chest's quantity reads 0 although the JSON gives 3, whereas the gold
    // above keeps its 3.
    EXPECT_EQ(refill->Rewards()[1]->Quantity(), 0);
}

} // namespace
} // namespace Quill::FW2
