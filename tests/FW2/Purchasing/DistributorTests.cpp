/*
 * Checks how a StoreListingPurchaseDistributor turns bought listings into gems and coins, and how
 * a listing's price tags and store prices are found. The fixture boots the sample game and adds a
 * bare distributor; Distribute() hands it a purchase whose two callbacks write to a log, so a test
 * can see whether the purchase was confirmed and whether the caller was called back, in that
 * order. Balances are read from the save before and after. The last test leaves the distributor
 * aside and sends listings through a price fetcher and a purchase controller.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Billing/Product.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Purchasing/StoreListingBillablePriceFetcher.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"
#include "FW2/Purchasing/StoreListingPurchaseDistributor.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {
namespace {

// The tests rely on what the sample shop sells here: 50 gems in the pouch, 100 gems and 500 coins
// in the bundle, and a purse that has no billable price and cannot be granted.
constexpr const char* Pouch = "resources/gems/gem.pouch";
constexpr const char* Bundle = "resources/gems/starter";
constexpr const char* CoinPurse = "resources/coins/coin.purse";

/// The game booted with the sample shop, and a distributor without animators or a screen to show a popup on.
class DistributorTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        ChapterSave();
        distributor = SceneObject::Create("Distributor")->AddComponent<StoreListingPurchaseDistributor>();
    }

    // An unknown address fails the test with the address in the message, and the null listing is
    // still returned.
    static Ref<IStoreListingDefinition> Listing(const std::string& address) {
        Ref<IStoreListingDefinition> listing;
        EXPECT_TRUE(StoreListingUtility::TryGetStoreListing(address, listing)) << address;
        return listing;
    }

    static int Gems() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }
    // Coins are kept for each season, so the balance is that of the season last visited, where the
    // bundle's coins are expected to land.
    static int Coins() {
        Ref<ISeasonDefinition> season;
        GameSessionUtility::GetLastVisitedSeasonDefinition(season);
        return Save()->Inventory()->GetCoinsForSeason(season);
    }

    /// Grants the listing, and says "confirmed" and "called back" as they happen.
    void Distribute(const std::string& address) {
        // The confirmation returns a task that is already complete, so nothing has to wait on it.
        // The tests read the log straight after Distribute() without stepping a frame, and so need
        // the whole grant to happen within the call.
        const auto purchase = New<OnStoreListingPurchasedEventData>(Listing(address), [this] {
            log += "confirmed ";
            return CompletedTask();
        });
        distributor->OnStoreListingPurchased(purchase, [this] { log += "called back"; });
    }

    Handle<StoreListingPurchaseDistributor> distributor;
    std::string log;
};

TEST_F(DistributorTest, AGemListingGrantsItsGemsAndIsConfirmed) {
    const int gems = Gems();
    Distribute(Pouch);
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_EQ(log, "confirmed called back");
}

TEST_F(DistributorTest, ABundleGrantsEachOfItsKindsInTheShop) {
    const int gems = Gems();
    const int coins = Coins();
    Distribute(Bundle);
    EXPECT_EQ(Gems(), gems + 100);
    EXPECT_EQ(Coins(), coins + 500) << "Coins go to the season last visited.";
    EXPECT_EQ(log, "confirmed called back");
}

TEST_F(DistributorTest, AListingOfWhichNothingCanBeGrantedIsNotConfirmedButTheCallerGoesOn) {
    Distribute(CoinPurse);
    EXPECT_EQ(log, "called back") << "Money taken for nothing would be worse than a purchase left at the store.";
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("could be granted")));

    log.clear();
    // This event carries a list of listings, here an empty one. Unlike the purse, where something
    // was bought and not granted, it has nothing outstanding and is confirmed.
    const auto none = New<OnStoreListingsPurchasedEventData>(std::vector<Ref<IStoreListingDefinition>>(),
                                                             [this](const auto&) { log += "confirmed "; });
    distributor->OnStoreListingsPurchased(none, [this] { log += "called back"; });
    EXPECT_EQ(log, "confirmed called back") << "Nothing pending: confirmed, so that what is claimed is finished.";
}

TEST_F(DistributorTest, PriceTagsAndPricesComeFromTheFirstBillableVariant) {
    Ref<IPriceTag> priceTag;
    Ref<IPriceTag> originalPriceTag;
    const auto& evaluator = *StoreListingPurchaseController::DefaultRequirementEvaluator();
    ASSERT_TRUE(StoreListingUtility::TryGetPriceTag(evaluator, Listing(Bundle), priceTag, originalPriceTag));
    EXPECT_EQ(priceTag->Key(), "sale_price");
    EXPECT_EQ(originalPriceTag->Key(), "full_price");
    // Both tags still hold the bundle's values from the call before. The null original tag
    // therefore shows that the lookup clears it for a listing without a discount.
    ASSERT_TRUE(StoreListingUtility::TryGetPriceTag(evaluator, Listing(Pouch), priceTag, originalPriceTag));
    EXPECT_FALSE(originalPriceTag);
    EXPECT_FALSE(StoreListingUtility::TryGetPriceTag(evaluator, Listing(CoinPurse), priceTag, originalPriceTag));

    // Localized prices come from the store's products, so nothing is fetched until the store is
    // initialized.
    ASSERT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
    const Handle<SceneObject> cell = SceneObject::Create("Cell");
    const auto controller = cell->AddComponent<StoreListingPurchaseController>();
    const auto fetcher = cell->AddComponent<StoreListingBillablePriceFetcher>();
    fetcher->SetPurchaseController(controller);
    std::string shown;
    // Declared after the string, so it is destroyed first and no subscription outlives the string
    // that its handler writes to.
    Subscriptions subscriptions;
    // Makes a handler that notes the price, or "--" when the event has no product, and adds the
    // original price after a slash for a discounted one.
    const auto note = [&shown](const char* kind) {
        return [&shown, kind](const Ref<IOnStoreListingFetchedEventData>& e) {
            shown += std::string(kind) + ":" + (e->Product() ? e->Product()->Price()->LocalizedPriceString() : "--");
            if (e->ProductIsDiscounted()) {
                shown += "/" + e->OriginalProduct()->Price()->LocalizedPriceString();
            }
            shown += " ";
        };
    };
    subscriptions += controller->OnStoreListingFetchedAsObservable().Subscribe(this, note("fetched"));
    for (const char* address : {Pouch, Bundle, CoinPurse}) {
        fetcher->GetBillablePrice(Listing(address));
        // Five frames let each answer arrive before the next listing is asked for, which keeps the
        // notes in the order of the addresses.
        Step(5);
    }
    // The pouch has one price, the bundle shows its sale price and then its full price, and the
    // purse has no product to show.
    EXPECT_EQ(shown, "fetched:$0.99 fetched:$9.99/$19.99 fetched:-- ");
}

} // namespace
} // namespace Quill::FW2
