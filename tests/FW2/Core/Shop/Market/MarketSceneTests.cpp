#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Shop/Market/MarketCellDataProvider.h"
#include "FW2/Core/Shop/Market/MarketInfoBoxController.h"
#include "FW2/Core/Shop/Market/MarketListingCellContainer.h"
#include "FW2/Core/Shop/Market/MarketNavigationButton.h"
#include "FW2/Core/Shop/Market/MarketPurchaseEvents.h"
#include "FW2/Core/Shop/Market/MarketStoreListingView.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalStoreBilling.h"
#include "Support/Hand.h"
#include "Support/Placement.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {
namespace {

/// The market screen of the sample game, opened on its own.
class MarketSceneTest : public Testing::GameTest {
protected:
    void Open(const std::string& section, std::string_view locale = Localization::DefaultLocale) {
        BootGame();
        Global<Localization>().SelectLocale(locale);
        const Ref<MarketSceneOptions> options = New<MarketSceneOptions>();
        options->SetFocusedSection(section);
        const Handle<GameSceneInstance> market =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::Market, GameSceneLoadMode::Additive,
                                {{std::string(MarketSceneOptions::ParamKey), AnyValue(options)}})
                ->Owner();
        ASSERT_TRUE(StepUntil([&] { return market->IsInitialized(); }));
        StepSeconds(1.0f);
    }

    static Platform::LocalStoreBilling& Store() {
        return *FindPort<IStoreBilling>().Cast<Platform::LocalStoreBilling>();
    }

    int Gems() const { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }
    int Coins() const {
        Ref<ISeasonDefinition> season;
        GameSessionUtility::GetLastVisitedSeasonDefinition(season);
        return Save()->Inventory()->GetCoinsForSeason(season);
    }

    /// Opens the market on the page, with the local store started and answering every purchase with `outcome`.
    void OpenWithStore(const std::string& section, Platform::LocalStoreOutcome outcome,
                       std::string_view locale = Localization::DefaultLocale) {
        Open(section, locale);
        ASSERT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
        Store().SetOutcome(outcome);
    }

    void Tap(const std::string& target) {
        Testing::Hand(*this).Tap(target);
        StepSeconds(1.0f);
    }

    std::string Header() const { return Find<Text>("InfoBox/Panel/Header")->GetText(); }
    bool Holds(const std::string& cell) const { return Find<MarketListingCellContainer>(cell)->HoldsPurchaseClick(); }

    std::string Names(const std::string& page) const {
        std::string names;
        for (const Handle<IUICell>& cell : Find<MarketCellDataProvider>(page)->Cells()) {
            const Handle<MarketListingCell> listing = cell.As<MarketListingCell>();
            names += (names.empty() ? "" : " ") + (listing ? listing->Data()->GetContainerLabel() : "section");
        }
        return names;
    }
};

TEST_F(MarketSceneTest, BoughtGemsLandOnceAndFlyToTheirCounter) {
    Open("gems");
    ASSERT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
    const int gems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
    Testing::Hand(*this).Tap("Gem.Pouch_Listing_50/Buy");
    StepSeconds(3.0f);
    EXPECT_EQ(Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()), gems + 50);
    EXPECT_EQ(Find<Text>("Top/Gems/Amount")->GetText(), std::to_string(gems + 50));
}

TEST_F(MarketSceneTest, ABundleOfGemsAloneFliesThemToTheCounterThoughThePopupNeverOpens) {
    AddFile("config/bundles/starter.json", R"({"$type": "BundleConfigAsset", "key": "starter",
        "fullName": "bundle.starter",
        "contents": [{"BundledGemsConfig": {"content": "@config/resources/gem", "quantity": 40}}]})");
    Open("gems");
    ASSERT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
    const int gems = Gems();
    Testing::Hand(*this).Tap("Starter_Listing_1/Buy");
    StepSeconds(3.0f);
    EXPECT_EQ(Gems(), gems + 40);
    EXPECT_EQ(Find<Text>("Top/Gems/Amount")->GetText(), std::to_string(gems + 40))
        << "a single resource is shown by its counter alone";
}

TEST_F(MarketSceneTest, ABonusStandsBesideTheRestOfItsQuantityInsideTheCard) {
    Open("gems");
    const std::string card = "Gem.Casket_Listing_300";
    ASSERT_TRUE(StepUntil([&] { return Find(card + "/Quantity/Bonus")->IsActiveInHierarchy(); }));
    EXPECT_EQ(Find<Text>(card + "/Quantity/Bonus/Label")->GetText(), "+50");
    const std::string amount = Find<Text>(card + "/Quantity/Amount")->GetText();
    EXPECT_TRUE(amount.ends_with(" 250")) << amount << ": the 300 that a purchase grants is 250 and the bonus's 50";
    Step(2);
    const Rect panel = Testing::WorldRectOf(Find(card + "/Panel"));
    const Rect figure = Testing::WorldRectOf(Find(card + "/Quantity/Amount"));
    const Rect bonus = Testing::WorldRectOf(Find(card + "/Quantity/Bonus"));
    EXPECT_TRUE(Testing::Encloses(panel, bonus)) << "not over the card's border";
    EXPECT_GT(bonus.Min().x, figure.Max().x) << "clear of the amount";
    EXPECT_NEAR(bonus.Center().y, figure.Center().y, 1.0f) << "on the amount's row, under the picture";
}

TEST_F(MarketSceneTest, APurchaseThatWaitsReleasesItsClickAndTurnsAwayTheNextUntilItIsOver) {
    OpenWithStore("gems", Platform::LocalStoreOutcome::DeferredThenPaid);
    int requests = 0;
    const Subscription counted = MarketEventBroadcaster::Subscribe<OnTryPurchaseMarketEventData>(
        this, [&requests](const OnTryPurchaseMarketEventData&) { ++requests; });
    Testing::Hand(*this).Tap("Gem.Pouch_Listing_50/Buy");
    Testing::Hand(*this).Tap("Gem.Pouch_Listing_50/Buy");
    EXPECT_EQ(requests, 1) << "a cell that holds its click asks once";
    StepSeconds(1.0f);
    EXPECT_EQ(Header(), "Purchase pending");
    EXPECT_FALSE(Holds("Gem.Pouch_Listing_50")) << "the player may go on while the store waits";

    Tap("InfoBox/Panel/Close");
    Tap("Gem.Casket_Listing_300/Buy");
    EXPECT_EQ(Header(), "Purchase pending") << "the store would only queue a second purchase behind the first";
    EXPECT_FALSE(Holds("Gem.Casket_Listing_300"));
    EXPECT_EQ(Store().BuyCount(), 1);
}

TEST_F(MarketSceneTest, APaidCardTakesNoTapUntilItsClaimIsSavedAndThenSellsAgain) {
    OpenWithStore("gems", Platform::LocalStoreOutcome::Success);
    const int gems = Gems();
    Testing::Hand(*this).Tap("Gem.Pouch_Listing_50/Buy");
    ASSERT_TRUE(StepUntil([&] { return Gems() == gems + 50; }));
    ASSERT_EQ(Store().FinishCount(), 0) << "granted, and the claim still to be saved";
    // The second tap of one hurried gesture.
    Tap("Gem.Pouch_Listing_50/Buy");
    EXPECT_EQ(Store().BuyCount(), 1);
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_FALSE(Holds("Gem.Pouch_Listing_50")) << "released once the claim is saved";

    Tap("Gem.Pouch_Listing_50/Buy");
    EXPECT_EQ(Store().BuyCount(), 2) << "a tap after the purchase is over buys again";
    EXPECT_EQ(Gems(), gems + 100);
}

TEST_F(MarketSceneTest, WithoutAnInfoBoxAFailedPurchaseStillReleasesItsClick) {
    OpenWithStore("gems", Platform::LocalStoreOutcome::Cancel);
    Destroy(Find<MarketInfoBoxController>("InfoBox")->GetObject());
    Step();
    Tap("Gem.Pouch_Listing_50/Buy");
    EXPECT_FALSE(Holds("Gem.Pouch_Listing_50"));
    Tap("Gem.Pouch_Listing_50/Buy");
    EXPECT_EQ(Store().BuyCount(), 2) << "the next purchase starts";
}

TEST_F(MarketSceneTest, EachFailureSaysWhyByItsCode) {
    Open("gems");
    const Handle<MarketInfoBoxController> box = Find<MarketInfoBoxController>("InfoBox");
    using Code = Constants::BillingErrorCode;
    const std::tuple<Code, const char*, const char*> cases[] = {
        {Code::NetworkError, "No connection", "The store could not be reached"},
        {Code::BillingNotAvailable, "Purchase failed", "Purchases are not available"},
        {Code::FeatureNotAvailable, "Purchase failed", "Purchases are not available"},
        {Code::UserCancelled, "Purchase cancelled", "Nothing was charged."},
        {Code::OfferNotValid, "Purchase failed", "This offer is no longer valid."},
        {Code::ProductNotAvailable, "Purchase failed", "This item is not for sale"},
        {Code::ProductOwned, "Purchase failed", "The purchase did not go through"},
        {static_cast<Code>(40), "Purchase failed", "The purchase did not go through"},
    };
    for (const auto& [code, header, body] : cases) {
        EXPECT_TRUE(box->ShowInfoBoxOnPurchaseFailure(code, {}, {}));
        EXPECT_FALSE(box->ShowInfoBoxOnPurchaseFailure(Code::NetworkError, {}, {})) << "one request at a time";
        box->OnInfoBoxShown();
        EXPECT_EQ(Header(), header) << static_cast<int>(code);
        EXPECT_THAT(Find<Text>("InfoBox/Panel/Body")->GetText(), testing::StartsWith(body));
    }
}

TEST_F(MarketSceneTest, CoinsCostGemsOnlyOnceTheBoxIsShownAndConfirmed) {
    OpenWithStore("coins", Platform::LocalStoreOutcome::Success);
    const int gems = Gems();
    const int coins = Coins();
    Testing::Hand(*this).Tap("Coin.Purse_Listing_500/Buy");
    Step(2);
    // Pressed while the box is still showing, confirm only takes the click.
    Testing::Hand(*this).Tap("InfoBox/Panel/Confirm");
    StepSeconds(1.0f);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Find<Text>("InfoBox/Panel/Confirm/Row/Label")->GetText(), "10");
    Tap("InfoBox/Panel/Close");
    EXPECT_EQ(Gems(), gems) << "closing never spends";

    Tap("Coin.Purse_Listing_500/Buy");
    Tap("InfoBox/Panel/Confirm");
    StepSeconds(1.0f);
    EXPECT_EQ(std::pair(Gems(), Coins()), std::pair(gems - 10, coins + 500));
    EXPECT_EQ(Find<Text>("Top/Coins/Amount")->GetText(), std::to_string(coins + 500)) << "once they have landed";
    EXPECT_FALSE(Holds("Coin.Purse_Listing_500"));
}

TEST_F(MarketSceneTest, ShortOfGemsThePlayerIsShownTheGemsPage) {
    OpenWithStore("coins", Platform::LocalStoreOutcome::Success);
    Save()->Inventory()->SetResource(Config()->Content()->UniversalGem(), 5);
    const int coins = Coins();
    Tap("Coin.Purse_Listing_500/Buy");
    Tap("InfoBox/Panel/Confirm");
    StepSeconds(1.0f);
    EXPECT_EQ(std::pair(Gems(), Coins()), std::pair(5, coins));
    EXPECT_TRUE(Find<MarketNavigationButton>("Tabs/Gems")->Current());
}

TEST_F(MarketSceneTest, APooledCardShowsAndSellsTheListingOfTheCellItIsGiven) {
    OpenWithStore("gems", Platform::LocalStoreOutcome::Success);
    const UICellList cells = Find<MarketCellDataProvider>("Logic/GemCells")->Cells();
    const Handle<MarketListingCellContainer> card = Find<MarketListingCellContainer>("Gem.Pouch_Listing_50");
    card->SetCell(At(cells, 1));
    StepSeconds(1.0f);
    EXPECT_EQ(card->GetObject()->Name(), "Gem.Casket_Listing_300");
    EXPECT_EQ(card->GetComponent<MarketStoreListingView>()->StoreListingDefinition(),
              cells[1].Cast<MarketListingCell>()->Data()->StoreListing());
    const int gems = Gems();
    Testing::Hand(*this).Tap(card->GetObject()->FindChild("Buy"));
    StepSeconds(3.0f);
    EXPECT_EQ(Gems(), gems + 300) << "the casket, bonus included, as the card shows";
}

TEST_F(MarketSceneTest, PricesAreWrittenAsTheGamesLanguageWritesThem) {
    // The store's own texts are "$0.99", "$2.99" and "$4.99" whatever the game speaks.
    OpenWithStore("gems", Platform::LocalStoreOutcome::Success, "fr");
    StepSeconds(1.0f);
    EXPECT_EQ(Find<Text>("Gem.Pouch_Listing_50/Buy/Prices/Price")->GetText(), "0,99\u00a0$");
    EXPECT_EQ(Find<Text>("Gem.Casket_Listing_300/Buy/Prices/Price")->GetText(), "2,99\u00a0$");
    EXPECT_EQ(Find<Text>("Gem.Casket_Listing_300/Was/Label")->GetText(), "4,99\u00a0$") << "the struck-out price too";
}

TEST_F(MarketSceneTest, APooledCardHandedAnotherListingShowsOnlyThatListingsPrice) {
    OpenWithStore("gems", Platform::LocalStoreOutcome::Success);
    const UICellList cells = Find<MarketCellDataProvider>("Logic/GemCells")->Cells();
    const Handle<MarketListingCellContainer> card = Find<MarketListingCellContainer>("Gem.Casket_Listing_300");
    const auto shown = [&](const char* part) { return card->GetObject()->FindChild(part)->IsActiveSelf(); };
    const auto price = [&] {
        return card->GetObject()->FindChild("Buy/Prices/Price")->GetComponent<Text>()->GetText();
    };
    ASSERT_TRUE(shown("Was")) << "the casket is on sale";
    ASSERT_EQ(price(), "$2.99");

    card->SetCell(At(cells, 0));
    StepSeconds(1.0f);
    EXPECT_EQ(card->GetObject()->Name(), "Gem.Pouch_Listing_50");
    EXPECT_EQ(price(), "$0.99");
    EXPECT_FALSE(shown("Was")) << "the pouch has no price before a discount";
    EXPECT_FALSE(shown("Discount"));

    card->SetCell(At(cells, 1));
    StepSeconds(1.0f);
    EXPECT_TRUE(shown("Was")) << "handed the casket again, the card shows its sale again";
}

TEST_F(MarketSceneTest, EachPageListsItsSectionsListings) {
    Open("gems");
    EXPECT_EQ(Names("Market/Logic/GemCells"), "Gem.Pouch_Listing_50 Gem.Casket_Listing_300 Starter_Listing_1");
    EXPECT_EQ(Names("Market/Logic/CoinCells"), "Coin.Purse_Listing_500");
    EXPECT_TRUE(Find<MarketListingCellContainer>("Pager/Content/Gems/Gem.Pouch_Listing_50"));
}

} // namespace
} // namespace Quill::FW2
