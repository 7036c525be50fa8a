/*
 * Plays through the appetizer shop as a player would, by tapping a tier and then its confirmation,
 * and checks balances, stock and signals afterwards. Coins are kept per season, gems in the
 * inventory and appetizers in the chapter's save, so a purchase is checked in three places. Coin
 * signals and purchase events go into one shared call log, which shows their order as well as
 * their number. When money is short, a popup opens among the shop's children, and the tests look
 * it up there.
 */
#include "Engine/Core/Json.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/InLevel/Appetizers/BuyAppetizerButton.h"
#include "FW2/Core/InLevel/Appetizers/BuyAppetizerView.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Core/Widgets/Popups/NotEnoughCoinsController.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Support/Placement.h"

namespace Quill::Testing {

namespace {

// The sample shop sells 3 appetizers for 50 coins, and 10 for 12 gems at 10 percent off. 50 coins make one gem.
class BuyAppetizerViewTest : public WithGame<WidgetTest> {
protected:
    // The shop needs its chapter and season before its tiers can be used, so they are set right
    // after loading. The balances start at zero, which makes each test state the money it relies
    // on.
    void SetUp() override {
        Screen::SetSize(540, 960);
        BootGame();
        ChapterSave();
        LoadGameScene(GameScene::Market, R"json({
          "/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "background": "#6b4f7a"}},
          "/Events": {"EventSystem": {}},
          "/Screen": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [1080, 1920]}, "GraphicRaycaster": {},
            "/Shop": {"template": "@templates/hub/panels/AppetizerShop"}}})json");
        _view = Find<BuyAppetizerView>("Shop");
        _view->SetOptionsData(Chapter(), Season());
        Watch(_view->OnAppetizerPurchasedAsObservable(), "purchased");
        // This writes to the same log as the watched purchase event, so a test can tell that the
        // payment was announced before the purchase.
        GameSessionEventBroadcaster::Subscribe<IOnCoinSpent>(
            this, [](const IOnCoinSpent& spent) { Note("spent " + std::to_string(spent.coinAmount)); });
        SetCoins(0);
        SetGems(0);
        StepSeconds(0.3f);
    }

    static Ref<ISeasonDefinition> Season() { return Config()->Content()->Seasons()->GetSeason(SampleSeasonKey); }
    static void SetCoins(int quantity) { Save()->Inventory()->SetCoinsForSeason(Season(), quantity); }
    static int Coins() { return Save()->Inventory()->GetCoinsForSeason(Season()); }
    static void SetGems(int quantity) {
        Ref<CountableResourceData> gems;
        // A quantity can only be set on an existing record, so a missing one is created first. The
        // reference is used straight away and must be filled in both cases.
        Save()->Inventory()->TryInitializeResourceIfNotExists(Config()->Content()->UniversalGem(), gems);
        gems->SetQuantity(quantity);
    }
    static int Gems() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }
    static int Appetizers() { return ChapterSave()->CountResource(Chapter()->Config()->Appetizer()); }

    std::string TextOf(const std::string& path) const { return Find<Text>("Shop/Frame/" + path)->GetText(); }
    // Looks at the whole hierarchy, so a visible element under a hidden parent counts as not
    // shown.
    bool IsShown(const std::string& path) const { return Find("Shop/Frame/" + path)->IsActiveInHierarchy(); }

    /// Taps a tier, then the confirmation's buy or cancel button.
    void Buy(const std::string& tier, bool confirm = true) {
        // The price button opens the confirmation and takes no money yet. The waits let the panel
        // open before it is tapped, and close before the caller looks at it.
        Hand(*this).Tap("Shop/Frame/Tiers/" + tier + "/Price");
        StepSeconds(0.3f);
        // A failed assertion here leaves this helper alone; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(IsShown("Confirm"));
        Hand(*this).Tap(std::string("Shop/Frame/Confirm/Panel/") + (confirm ? "Buy" : "Cancel"));
        StepSeconds(0.4f);
    }

    /// The not-enough popup, which opens inside the shop.
    Handle<NotEnoughCoinsController> Shortage() const {
        // Looks at direct children and returns null when no popup is open, so the result doubles
        // as the test for whether one is there.
        for (const Handle<SceneObject>& child : Find("Shop")->Children()) {
            if (const Handle<NotEnoughCoinsController> controller = child->GetComponent<NotEnoughCoinsController>()) {
                return controller;
            }
        }
        return nullptr;
    }
    bool ShortageShows(const std::string& panel) const {
        // Dereferences the popup without a check, so a test asserts that the shortage exists
        // before asking about its panels.
        return Shortage()->GetObject()->FindChild(panel)->IsActiveSelf();
    }

    Handle<BuyAppetizerView> _view;
};

TEST_F(BuyAppetizerViewTest, EachTierShowsItsAmountPriceAndDiscount) {
    EXPECT_EQ(TextOf("Tiers/Small/Quantity"), "X3");
    EXPECT_EQ(TextOf("Tiers/Small/Price/Cost"), "<sprite index=0> 50") << "a universal coin shows as the season's";
    EXPECT_FALSE(IsShown("Tiers/Small/Discount")) << "no discount, no badge";
    EXPECT_EQ(TextOf("Tiers/Large/Quantity"), "X10");
    EXPECT_EQ(TextOf("Tiers/Large/Price/Cost"), "<sprite index=1> 12");
    EXPECT_TRUE(IsShown("Tiers/Large/Discount"));
    EXPECT_EQ(TextOf("Tiers/Large/Discount/Label"), "-10%");
    // Naming the type as a string turns the literals into strings, which the path concatenation
    // below needs.
    for (const std::string tier : {"Small", "Large"}) {
        const Rect plate = WorldRectOf(Find("Shop/Frame/Tiers/" + tier + "/Icon"));
        const Rect count = WorldRectOf(Find("Shop/Frame/Tiers/" + tier + "/Quantity"));
        // World y grows upwards, so the top edge of the count has to be lower than the bottom edge
        // of the plate.
        EXPECT_LT(count.Max().y, plate.Min().y) << "The " << tier << " count stands clear below its plate.";
    }
}

TEST_F(BuyAppetizerViewTest, AConfirmedPurchasePaysAddsAndTellsEachTime) {
    SetCoins(120);
    SetGems(15);
    const int before = Appetizers();
    // Small costs 50 coins: 120 - 50 = 70, and the second one leaves 20. Large costs 12 gems: 15 -
    // 12 = 3. The stock grows by 3 + 3 + 10 = 16.
    Buy("Small");
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(Appetizers(), before + 3);
    EXPECT_FALSE(IsShown("Confirm")) << "the confirmation closes after its buy";
    Buy("Small");
    Buy("Large");
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Gems(), 3);
    EXPECT_EQ(Appetizers(), before + 16);
    EXPECT_EQ(TakeCalls(), (Calls{"spent 50", "purchased", "spent 50", "purchased", "purchased"}))
        << "gems are spent without a coin signal";
}

TEST_F(BuyAppetizerViewTest, GemsThatANewPlayerHasNeverUsedPayAtTheirStartingQuantity) {
    // The setup has already created a gem record holding zero. Left in place, it would make the
    // purchase open the shortage; with it removed, the purchase has to create the record at its
    // starting quantity.
    Save()->Inventory()->TryRemoveResource(Config()->Content()->UniversalGem());
    const int before = Appetizers();
    Buy("Large");
    EXPECT_EQ(Gems(), 25 - 12) << "a new save starts with 25 gems";
    EXPECT_EQ(Appetizers(), before + 10);
    EXPECT_FALSE(Shortage());
}

TEST_F(BuyAppetizerViewTest, ACancelledConfirmationLeavesNoListenerForTheNextTier) {
    SetCoins(100);
    SetGems(20);
    const int before = Appetizers();
    Buy("Small", false);
    EXPECT_EQ(Coins(), 100);
    // If the cancelled tier were still listening, this confirmation would buy both: coins would
    // fall to 50 and the stock would rise by 13 instead of 10.
    Buy("Large");
    EXPECT_EQ(Coins(), 100) << "only the confirmed tier is bought";
    EXPECT_EQ(Gems(), 8);
    EXPECT_EQ(Appetizers(), before + 10);
}

TEST_F(BuyAppetizerViewTest, TooFewCoinsOpenTheShortageWhoseExchangeRetriesThePurchase) {
    SetCoins(30);
    SetGems(5);
    const int before = Appetizers();
    Buy("Small");
    ASSERT_TRUE(Shortage());
    // 50 - 30 leaves 20 coins missing. At 50 coins to a gem that is less than one gem, and the
    // price is rounded up to 1.
    EXPECT_EQ(Shortage()->CoinNeeded(), 20);
    EXPECT_EQ(Shortage()->GemNeeded(), 1);
    EXPECT_EQ(Shortage()->Type(), PopUpType::COIN);
    EXPECT_EQ(Coins(), 30) << "nothing is taken";
    EXPECT_EQ(Appetizers(), before);

    ASSERT_TRUE(ShortageShows("Coins"));
    Hand(*this).Tap(Shortage()->GetObject()->FindChild("Coins/Exchange"));
    StepSeconds(0.3f);
    EXPECT_EQ(Gems(), 4);
    // The exchange adds just the missing 20 coins, not the 50 a gem is worth: 30 + 20 - 50 = 0.
    // The purchase then completes without a second confirmation.
    EXPECT_EQ(Coins(), 0) << "the exchanged coins pay at once";
    EXPECT_EQ(Appetizers(), before + 3);
    EXPECT_EQ(TakeCalls(), (Calls{"spent 50", "purchased"}));
}

TEST_F(BuyAppetizerViewTest, TooFewGemsOfferNoExchangeHoweverManyCoins) {
    SetCoins(5000);
    SetGems(5);
    Buy("Large");
    ASSERT_TRUE(Shortage());
    EXPECT_EQ(Shortage()->Type(), PopUpType::OTHER_RESOURCE);
    EXPECT_TRUE(ShortageShows("Gems"));
    EXPECT_FALSE(ShortageShows("Coins"));
    // The coin panel is hidden, so the exchange is called directly to show that it does nothing
    // for a gem shortage, even without a button to reach it.
    Shortage()->ExchangeGemsForCoins(nullptr);
    EXPECT_EQ(Coins(), 5000) << "coins are not turned into gems, nor gems handed out";
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(BuyAppetizerViewTest, APriceInNeitherCoinsNorGemsBuysNothing) {
    const Handle<BuyAppetizerButton> small = Find<BuyAppetizerButton>("Shop/Frame/Tiers/Small");
    // Keeps the tier's other options and swaps the price alone, so that the currency is the one
    // reason for the purchase to be refused.
    ShopRefillBuyButtonOptions options = small->Options();
    options.Price = ReadJson<Ref<MainPriceDefinition>>(
        Json::Parse(R"({"ManaPriceConfig": "@config/resources/mana_global", "quantity": 1})"));
    small->DrawForAppetizerView(_view, Season(), Chapter(), options);
    const int before = Appetizers();
    // Called directly, without the tap and confirmation, so the refusal has to come from the
    // purchase itself.
    small->PurchaseAppetizer();
    EXPECT_EQ(Appetizers(), before) << "appetizers are not given away for a price that nothing here can take";
    EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(BuyAppetizerViewTest, CloseDismissesAndDestroysTheShop) {
    int dismissed = 0;
    _view->OnDismissAsObservable().Subscribe(this, [&dismissed] { ++dismissed; });
    Hand(*this).Tap("Shop/Frame/Close");
    StepSeconds(0.2f);
    EXPECT_EQ(dismissed, 1);
    // The handle turns false once the object it points to is destroyed, so this checks more than
    // that the shop was hidden.
    EXPECT_FALSE(_view);
}

} // namespace

} // namespace Quill::Testing
