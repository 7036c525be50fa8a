/*
 * Tests what happens when the player is short of a resource: the panel that trades gems for
 * missing coins, the offer that runs its caller's own exchange, and the responder to the market's
 * closing. Most tests start from a save with 20 gems, open the panel with an owned amount, a
 * shortage and a gem price, then check which child panel shows and what was spent. Events are
 * noted as short strings, so their order and number can be compared along with the balances. The
 * last test draws the coins panel and samples its pixels.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Core/Widgets/Popups/NotEnoughCoinsController.h"
#include "FW2/Core/Widgets/Popups/NotEnoughPopupView.h"
#include "FW2/Core/Widgets/Popups/NotEnoughSignalResponders.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::Testing {

namespace {

class NotEnoughTest : public WithGame<WidgetTest> {
protected:
    // The save and its gems are set before the scene loads. The final TakeCalls drops whatever was
    // noted during loading, so each test compares only its own calls.
    void SetUp() override {
        BootGame();
        ChapterSave();
        SetGems(20);
        LoadGameScene(GameScene::Market, R"json({
          "/Screen": {"Canvas": {}, "GraphicRaycaster": {}, "UICanvasView": {}, "UINavigationStack": {"viewStack": ["."]},
            "/Closed": {"OnNotEnoughPopupClosedEvent": {"onNotEnoughPopupClosed": "/Screen/Closed:NoteTaker.Note('closed')"},
                        "NoteTaker": {}},
            "/Shortage": {"template": "@templates/widgets/NotEnoughCoins"},
            "/Offer": {"template": "@templates/widgets/NotEnoughPopup", "active": false}}})json");
        Step();
        TakeCalls();
    }

    // The result of the initializing call is not looked at: the reference it fills in is used
    // straight away, so it has to be filled whether or not the save already had a gem entry.
    static void SetGems(int quantity) {
        Ref<CountableResourceData> gems;
        Save()->Inventory()->TryInitializeResourceIfNotExists(Config()->Content()->Resources()->GetResource("gem"),
                                                              gems);
        gems->SetQuantity(quantity);
    }

    static int Gems() { return Save()->Inventory()->Resources().GetData("gem")->Quantity(); }
    static int Coins() {
        return Save()->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    }

    Handle<NotEnoughCoinsController> Controller() const { return Find<NotEnoughCoinsController>("Shortage"); }
    bool Shows(const std::string& panel) const { return Find("Shortage/" + panel)->IsActiveSelf(); }

    // Sets the keys before the amounts, as the tests that skip this helper do too. The gem
    // exchange is watched only after that, and it is noted as "retry purchase".
    void Open(int owned, int coinNeeded, int gemNeeded, PopUpType type = PopUpType::COIN) {
        Controller()->SetOptionKeys(SampleSeasonKey, "c01");
        Controller()->SetPopUpValues(owned, coinNeeded, gemNeeded, type);
        Watch(Controller()->OnGemExchangeAsObservable(), "retry purchase");
        Step();
    }
};

TEST_F(NotEnoughTest, TheCoinsPanelExchangesTheGemsOnceAndCloses) {
    const int coinsBefore = Coins();
    // Taken before the panel closes, since the handle turns false once its object is destroyed and
    // can then be tested without another lookup by path.
    const Handle<NotEnoughCoinsController> controller = Controller();
    Open(0, 40, 20);
    ASSERT_TRUE(Shows("Coins"));
    EXPECT_FALSE(Shows("Gems"));
    EXPECT_EQ(Find<Text>("Shortage/Coins/Message")->GetText(), "You need 40 <sprite index=0> more.");
    EXPECT_EQ(Find<Text>("Shortage/Coins/Exchange/Gems")->GetText(), "<sprite index=1> 20");
    EXPECT_FALSE(Find("Shortage/Coins/Exchange/Coins")->IsActiveSelf()) << "nothing owned, nothing to show";
    EXPECT_FALSE(Find("Shortage/Coins/Exchange/Plus")->IsActiveSelf());

    // However fast the taps, the gems go once.
    Hand(*this).Tap("Shortage/Coins/Exchange").Tap("Shortage/Coins/Exchange");
    Step(3);
    EXPECT_EQ(Gems(), 0) << "gems equal to the price are enough";
    EXPECT_EQ(Coins(), coinsBefore + 40);
    EXPECT_EQ(TakeCalls(), (Calls{"retry purchase", "closed", "closed"})) << "once from the close, once on disable";
    EXPECT_FALSE(controller);
}

TEST_F(NotEnoughTest, GemsThatANewPlayerHasNeverUsedMakeUpTheCoins) {
    // With the entry gone, the balance counts as the 25 gems a new player starts with. The price
    // of 20 is covered and 5 are left.
    Save()->Inventory()->TryRemoveResource("gem");
    const int coinsBefore = Coins();
    Open(0, 40, 20);
    ASSERT_TRUE(Shows("Coins")) << "25 gems to start with, as the counters show";
    Controller()->ExchangeGemsForCoins(nullptr);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Coins(), coinsBefore + 40);
}

TEST_F(NotEnoughTest, AnExchangeThatCannotCloseItsPanelIsNotMadeTwice) {
    // The price is 10 of the 20 gems, so a second exchange could be paid for. A balance of 10
    // therefore shows that the repeat was refused, not that the gems ran out.
    Open(0, 40, 10);
    const int coinsBefore = Coins();
    Controller()->ExchangeGemsForCoins(nullptr);
    Controller()->ExchangeGemsForCoins(nullptr);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Coins(), coinsBefore + 40);
    EXPECT_FALSE(Shows("PlayLevel"));
    EXPECT_EQ(TakeCalls(), Calls{"retry purchase"});
}

TEST_F(NotEnoughTest, TooFewGemsShowTheGemsPanelAndTheExchangeFallsBackToPlayingALevel) {
    const Handle<NotEnoughCoinsController> controller = Controller();
    // A price of 21 is one more than the 20 gems held, which picks the gems panel. With 15 coins
    // owned, the exchange button also shows the coin amount and the plus sign, both hidden when
    // nothing is owned.
    Open(15, 40, 21);
    EXPECT_TRUE(Shows("Gems"));
    EXPECT_FALSE(Shows("Coins"));
    EXPECT_EQ(Find<Text>("Shortage/Coins/Exchange/Coins")->GetText(), "<sprite index=0> 15");
    EXPECT_TRUE(Find("Shortage/Coins/Exchange/Plus")->IsActiveSelf());

    // Should the gems go in the meantime, the exchange button of the coins panel only explains.
    Controller()->ExchangeGemsForCoins(nullptr);
    // The refused exchange switches to the level panel, spends nothing and notes no "retry
    // purchase".
    EXPECT_TRUE(Shows("PlayLevel"));
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(TakeCalls(), Calls{});

    Hand(*this).Tap("Shortage/Gems/Close");
    Step();
    EXPECT_FALSE(controller);
    EXPECT_EQ(TakeCalls(), Calls{"closed"});
}

// One row of the table below: the shortage, gem price and type passed to the popup, and the child
// panel expected to show for them.
struct Shortage {
    int coinNeeded;
    int gemNeeded;
    PopUpType type;
    const char* panel;
};

class NotEnoughAmountTest : public NotEnoughTest, public testing::WithParamInterface<Shortage> {};

// Each price in the table is below the 20 gems held, so a refusal comes from the amounts or the
// type and not from the balance. A shortage of 0 coins at 5 gems, for example, could be paid, yet
// it shows the gems panel and the direct exchange call changes neither gems nor coins.
TEST_P(NotEnoughAmountTest, OnlyACoinShortageOfRealAmountsIsEverExchanged) {
    const Shortage& shortage = GetParam();
    const int coinsBefore = Coins();
    Open(10, shortage.coinNeeded, shortage.gemNeeded, shortage.type);
    EXPECT_TRUE(Shows(shortage.panel));
    EXPECT_FALSE(Shows("Coins"));
    Controller()->ExchangeGemsForCoins(nullptr);
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(Coins(), coinsBefore);
}

// A gem price passes its cost less the season's coins, which can come out at zero or below.
INSTANTIATE_TEST_SUITE_P(Amounts, NotEnoughAmountTest,
                         testing::Values(Shortage{-30, -2, PopUpType::COIN, "Gems"},
                                         Shortage{0, 5, PopUpType::COIN, "Gems"},
                                         Shortage{40, 0, PopUpType::COIN, "Gems"},
                                         Shortage{40, 2, PopUpType::OTHER_RESOURCE, "Gems"},
                                         Shortage{40, 2, PopUpType::VOUCHER, "Vouchers"}));

TEST_F(NotEnoughTest, WithoutTheChapterInTheSaveNothingIsSpent) {
    // The amounts alone would allow the exchange, as 20 gems cover a price of 20. What stops it is
    // the chapter key, which the save does not have.
    Controller()->SetOptionKeys(SampleSeasonKey, "c99");
    Controller()->SetPopUpValues(0, 40, 20, PopUpType::COIN);
    Hand(*this).Tap("Shortage/Coins/Exchange");
    Step(2);
    EXPECT_EQ(Gems(), 20);
    EXPECT_TRUE(Shows("PlayLevel"));
    // A click that was never finished would leave the group blocked, and the player could not
    // press anything else on the panel.
    EXPECT_TRUE(Find<CanvasGroup>("Shortage")->IsInteractable()) << "the click was finished";
}

TEST_F(NotEnoughTest, TheOfferRunsTheCallersExchangeOnceAndFadesOffItsStack) {
    // Disabling the coins panel publishes "closed" as well, so the notes are emptied before the
    // offer is opened.
    Find("Shortage")->SetActive(false);
    TakeCalls();
    Find("Offer")->SetActive(true);
    const Handle<NotEnoughPopupView> offer = Find<NotEnoughPopupView>("Offer");
    Find<UINavigationStack>("Screen")->Push(Find<UIStackableContainer>("Offer"));
    // The arguments are the icon, the 3 missing, the 0 owned, the 6 gems and the caller's
    // exchange. The texts below show where each goes: the message names 3 and 6, and the label
    // leaves out the owned part at zero.
    offer->SetResourceRequirement("<sprite index=4>", 3, 0, 6, [] { Note("exchange"); });
    Step();
    EXPECT_EQ(Find<Text>("Offer/Panel/Confirm/Label")->GetText(), " <sprite index=1>6") << "no coins owned";
    EXPECT_EQ(Find<Text>("Offer/Panel/Message")->GetText(),
              "You need 3 <sprite index=4> more. Make them up for 6 <sprite index=1>?");

    Hand(*this).Tap("Offer/Panel/Confirm").Tap("Offer/Panel/Confirm");
    // Checked before time moves on: the closing is published ahead of the caller's exchange, and
    // the second tap adds neither.
    EXPECT_EQ(TakeCalls(), (Calls{"closed", "exchange"}));
    // Half a second outlasts the fade, after which the popup is gone.
    StepSeconds(0.5f);
    EXPECT_FALSE(offer) << "destroyed once it has faded";
}

TEST_F(NotEnoughTest, TheOfferNamesTheOwnedCoinsAndItsCloseButtonPublishesNothing) {
    Find("Shortage")->SetActive(false);
    TakeCalls();
    Find("Offer")->SetActive(true);
    const Handle<NotEnoughPopupView> offer = Find<NotEnoughPopupView>("Offer");
    Find<UINavigationStack>("Screen")->Push(Find<UIStackableContainer>("Offer"));
    // Owning 2 puts "2 +" ahead of the gem price in the label. The texts are read without a step,
    // so they must be set within this call.
    offer->SetResourceRequirement("<sprite index=4>", 3, 2, 6, [] { Note("exchange"); });
    EXPECT_EQ(Find<Text>("Offer/Panel/Confirm/Label")->GetText(), "<sprite index=4> 2 + <sprite index=1>6");
    Hand(*this).Tap("Offer/Panel/Close");
    StepSeconds(0.5f);
    // Neither "closed" nor "exchange" may be noted, although the popup fades and is destroyed just
    // as after a confirm.
    EXPECT_EQ(TakeCalls(), Calls{});
    EXPECT_FALSE(offer);
}

TEST_F(NotEnoughTest, TheMarketsClosingReachesItsResponder) {
    Find("Screen")->AddComponent<MarketClosedEventPublisher>();
    Find("Screen/Closed")->AddComponent<OnMarketSceneClosedEvent>();
    int heard = 0;
    // Subscribes with the screen object as owner, next to the responder component on its child,
    // and counts how often the data arrives for one closing.
    GameSessionEventBroadcaster::Subscribe<OnMarketSceneClosedEventData>(
        Find("Screen").Get(), [&heard](const OnMarketSceneClosedEventData&) { ++heard; });
    Find<MarketClosedEventPublisher>("Screen")->OnMarketClosed();
    EXPECT_EQ(heard, 1);
}

class NotEnoughDrawingTest : public WithGame<DrawingTest> {};

TEST_F(NotEnoughDrawingTest, DrawsTheCoinsPanelWithItsExchange) {
    // The size is set before the scene loads, and the sampled points below are pixels of this 540
    // by 960 screen.
    Screen::SetSize(540, 960);
    BootGame();
    ChapterSave();
    Ref<CountableResourceData> gems;
    Save()->Inventory()->TryInitializeResourceIfNotExists(Config()->Content()->Resources()->GetResource("gem"), gems);
    gems->SetQuantity(20);
    LoadGameScene(GameScene::Market, R"json({"/Camera": {"Camera": {"main": true, "background": "#20242c"}},
      "/Screen": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {},
        "/Shortage": {"template": "@templates/widgets/NotEnoughCoins"}}})json");
    const Handle<NotEnoughCoinsController> controller = Find<NotEnoughCoinsController>("Shortage");
    controller->SetOptionKeys(SampleSeasonKey, "c01");
    // 15 coins are owned and the 20 gems cover the price of 2, so the coins panel is the one
    // drawn, with the owned coins on its button.
    controller->SetPopUpValues(15, 40, 2, PopUpType::COIN);
    Step(2);
    const Frame frame = Frame::Draw();
    frame.Save("not-enough-coins");
    // Rows count from the bottom.
    EXPECT_THAT(frame.At(140, 410), IsColor("#6a994e", 8)) << "the exchange button";
    EXPECT_THAT(frame.At(270, 455), IsColor("#fbf1dc", 8)) << "room between the question and the button";
    EXPECT_THAT(frame.At(270, 800), IsColor("#1e1b31", 8)) << "the shop behind, dimmed";
}

} // namespace

} // namespace Quill::Testing
