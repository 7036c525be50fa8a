/*
 * Drives the buy-mana popup as a player does, by taps on a drawn screen, and compares what the
 * player holds before and after. The fixture boots the game, loads a screen with a navigation
 * stack and its popup handler, waits for a rewarded advertisement and sets known quantities. An
 * event with the handler's key opens the popup; a purchase then goes through coins, through gems
 * that make up missing coins, or through a ticket and a watched advertisement. The local
 * advertisement SDK stands at the far end, so a test can choose how a showing ends and count the
 * showings. Holdings, network status and configuration that a test needs are set before the popup
 * opens, unless the change itself is being tested.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Ads/AdMediationService.h"
#include "FW2/Ads/AdPresenter.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Rewards/BuyMana/BuyManaPopupHandler.h"
#include "FW2/Core/Rewards/BuyMana/BuyManaPopupView.h"
#include "FW2/Core/Rewards/Panels/ManaIndicator.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterLoadoutData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Widgets/Popups/NotEnoughPopupView.h"
#include "FW2/Core/Widgets/Popups/SimplePopup.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"
#include "Platform/LocalAdMediationSdk.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"

namespace Quill::Testing {

namespace {

using Platform::LocalAdMediationSdk;
using Platform::LocalAdOutcome;

/// A screen with a navigation stack and the handler that opens the buy-mana popup on it, on a phone's screen.
class BuyManaPopupTest : public WithGame<DrawingTest> {
protected:
    void SetUp() override {
        // Set before anything is loaded, so that the canvas is laid out for the phone's size and
        // taps land on the buttons.
        Screen::SetSize(360, 640);
        BootGame();
        ChapterSave();
        LoadGameScene(GameScene::Market, R"json({"/Events": {"EventSystem": {}},
          "/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "background": "#6b4f7a"}},
          "/Screen": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [1080, 1920]}, "GraphicRaycaster": {},
            "UICanvasView": {}, "UINavigationStack": {"viewStack": ["."]},
            "BuyManaPopupHandler": {"defaultNavigationStack": ".", "handlerKey": "hub",
              "buyManaPopupViewTemplate": "@templates/rewards/buy_mana/BuyManaPopup"}},
          "/Overrider": {"active": false, "BuyManaPopupHandler": {"overrideHandler": "/Screen",
              "buyManaPopupViewTemplate": "@templates/rewards/buy_mana/BuyManaPopup",
              "onPopupClose": "/Overrider/Closed:SetActive(true)"},
            "/Closed": {"active": false}}})json");
        // Without a loaded advertisement a tap on Watch would have nothing to show, so the tests
        // start once one is ready.
        ASSERT_TRUE(StepUntil([] { return Sdk().IsReady(AdFormat::Rewarded, "rewarded_main"); }));
        // The counts in the tests start from these holdings. For example, one purchase of five
        // mana ends at 1 + 5 = 6, and one watched video at 1 + 2 = 3 with two tickets left.
        Hold("coin", 0);
        Hold("gem", 25);
        Hold("mana_global", 1);
        Hold("ad_ticket", 3);
    }

    static LocalAdMediationSdk& Sdk() { return *FindPort<IAdMediationSdk>().Cast<LocalAdMediationSdk>(); }

    // Sets the quantity outright and does not add to it, making the record first where there is
    // none. A test can therefore call it again to replace what SetUp gave.
    static void Hold(const std::string& key, int quantity) {
        Ref<CountableResourceData> record;
        Save()->Inventory()->TryInitializeResourceIfNotExists(Config()->Content()->Resources()->GetResource(key),
                                                              record);
        record->SetQuantity(quantity);
    }

    // Reads through the record, so the key must have one. A test that removes a resource asks
    // HasResource instead.
    static int Owned(const std::string& key) { return Save()->Inventory()->GetResource(key)->Quantity(); }

    /// As a tap on the mana counter asks for it.
    void Open() {
        // The key must equal the handlerKey of the screen's handler. The half second lets the
        // popup load and come to rest on the stack. A failed assertion here leaves this helper
        // only, and the test that called it runs on.
        GameSessionEventBroadcaster::Publish(
            OnSpawnBuyManaPopupEventData{.popupHandlerKey = "hub", .chapterKey = "c01"});
        StepSeconds(0.5f);
        ASSERT_TRUE(Popup());
    }

    // Looks through the whole stack, so it also finds the popup while a dialog lies over it. An
    // empty handle means that it has closed.
    Handle<BuyManaPopupView> Popup() {
        const std::vector<Handle<IUIStackableContainer>> stack = Find<UINavigationStack>("Screen")->ContainerStack();
        for (const Handle<IUIStackableContainer>& container : stack) {
            if (const auto popup = container.As<UIStackableContainer>()->GetComponent<BuyManaPopupView>()) {
                return popup;
            }
        }
        return nullptr;
    }

    /// The top of the stack, if it is a `T`.
    template <class T>
    Handle<T> Top() {
        const std::vector<Handle<IUIStackableContainer>> stack = Find<UINavigationStack>("Screen")->ContainerStack();
        return stack.empty() ? nullptr : stack.back().As<UIStackableContainer>()->GetComponent<T>();
    }

    void TapWatch() {
        Hand(*this).Tap("Buttons/Watch/Button");
        StepSeconds(0.2f);
    }

    // Waits for the advertisement's placeholder, then presses the button of that name on its
    // panel. It gives false if no placeholder appears within the limit, so callers assert the
    // result. The pauses let the panel take the tap and the popup take the outcome.
    bool TapPlaceholder(const char* button) {
        if (!StepUntil([] { return Sdk().IsShowing(); }, 400)) {
            return false;
        }
        StepSeconds(0.3f);
        Hand(*this).Tap(std::string("Panel/") + button);
        StepSeconds(0.5f);
        return true;
    }
};

TEST_F(BuyManaPopupTest, CoinsBuyTheListingOnceHoweverFastTheTaps) {
    // Enough for two listings at 100 coins. A second tap that got through would leave 50 coins and
    // 11 mana, where one purchase leaves 150 and 6.
    Hold("coin", 250);
    Open();
    EXPECT_EQ(Find<Text>("Buttons/Buy/Title/Quantity")->GetText(), "+5");
    EXPECT_EQ(Find<Text>("Buttons/Watch/Title/Quantity")->GetText(), "+2");
    // The number shown is the count of tickets held.
    EXPECT_EQ(Find<Text>("Buttons/Watch/Remaining")->GetText(), "Videos left: 3")
        << "the number and its colon as English writes them";
    Frame::Draw().Save("buy-mana-popup");

    Hand(*this).Tap("Buttons/Buy/Button").Tap("Buttons/Buy/Button").Tap("Buttons/Buy/Button");
    StepSeconds(1.0f);
    EXPECT_EQ(Owned("coin"), 150);
    EXPECT_EQ(Owned("mana_global"), 6);
    EXPECT_FALSE(Popup()) << "The popup closes after a purchase.";
}

TEST_F(BuyManaPopupTest, OnlyAShiftThatCannotStartIsOutOfMana) {
    Open();
    EXPECT_EQ(Find<Text>("Panel/Title")->GetText(), "More mana") << "Opened from the counter, with mana to spare.";
    Hand(*this).Tap("Panel/Close");
    StepSeconds(1.0f);
    ASSERT_FALSE(Popup());

    // Called directly with true as its first argument, which the event from the counter does not
    // lead to. This is the case whose title says that the mana has run out.
    Find<BuyManaPopupHandler>("Screen")->GetManaPopup(true, nullptr, "c01", nullptr, nullptr, nullptr);
    StepSeconds(0.5f);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Find<Text>("Panel/Title")->GetText(), "Out of mana");
}

TEST_F(BuyManaPopupTest, TheBoughtManaCountsUpOnTheIndicatorThatAskedForThePopup) {
    Hold("coin", 250);
    const int before = Owned("mana_global");
    // Loaded beside the popup's screen, which must stay, since Open still publishes to the handler
    // there.
    LoadGameScene(GameScene::DialogueTester, R"({"/Mana": {
        "ManaIndicator": {"manaCountText": "Count", "updateResourceAmountAnimation": "Count"},
        "/Count": {"Text": {}, "FeedbackPlayer": {"effects": [{"$type": "CountToEffect", "format": "{0}"}]}}}})");
    Open();
    // The event in Open names no indicator, so it is handed over once the popup exists and before
    // the purchase that it has to show.
    Popup()->SetManaIndicator(Find<ManaIndicator>("Mana"));
    Hand(*this).Tap("Buttons/Buy/Button");
    StepSeconds(1.0f);
    EXPECT_EQ(Owned("mana_global"), before + 5);
    EXPECT_EQ(Find<Text>("Mana/Count")->GetText(), std::to_string(before + 5)) << "It counts from what there was.";
}

TEST_F(BuyManaPopupTest, WithoutUniversalManaTheChaptersOwnIsToppedUp) {
    // Exactly the price, so this also shows that a purchase may take the last coin.
    Hold("coin", 100);
    Save()->Inventory()->TryRemoveResource("mana_global");
    const Ref<ManaDefinition> chapterMana = Chapter()->Config()->Mana();
    ASSERT_TRUE(chapterMana);
    // The chapter's own record is removed as well, so the purchase has to make it before it can
    // add to it.
    ChapterSave()->TryRemoveResource(chapterMana);
    Open();
    Hand(*this).Tap("Buttons/Buy/Button");
    StepSeconds(1.0f);
    EXPECT_EQ(Owned("coin"), 0);
    EXPECT_EQ(ChapterSave()->CountResource(chapterMana), 5) << "The chapter's record is made, and the mana added.";
    EXPECT_FALSE(Save()->Inventory()->HasResource("mana_global"));
}

TEST_F(BuyManaPopupTest, MissingCoinsAreMadeUpWithGemsOnlyWhenThereAreMoreThanNeeded) {
    // 70 coins short at 50 coins a gem: 2 gems, and the player must hold more than 2.
    Hold("coin", 30);
    // Just the two gems needed. The rule asks for more than that, so the refusal comes instead of
    // the offer.
    Hold("gem", 2);
    Open();
    Hand(*this).Tap("Buttons/Buy/Button");
    StepSeconds(0.5f);
    EXPECT_TRUE(Top<SimplePopup>()) << "As many gems as needed are not enough.";
    EXPECT_FALSE(Popup()->IsBuying()) << "The click is let go with the purchase.";
    Hand(*this).Tap("NotEnoughCoinsAndGems(Clone)/Panel/Close");
    StepSeconds(0.5f);

    // One gem above the need brings the offer. Two gems give 100 coins, so 30 + 100 - 100 leaves
    // 30 coins, and 3 - 2 leaves one gem.
    Hold("gem", 3);
    Hand(*this).Tap("Buttons/Buy/Button");
    StepSeconds(0.5f);
    ASSERT_TRUE(Top<NotEnoughPopupView>());
    EXPECT_EQ(Find<Text>("NotEnoughPopup(Clone)/Panel/Message")->GetText(),
              "You need 70 <sprite index=0> more. Make them up for 2 <sprite index=1>?");
    Frame::Draw().Save("buy-mana-not-enough");
    // The second tap must not pay again: the exchange and the purchase each happen once.
    Hand(*this).Tap("NotEnoughPopup(Clone)/Panel/Confirm").Tap("NotEnoughPopup(Clone)/Panel/Confirm");
    StepSeconds(1.0f);
    EXPECT_EQ(Owned("gem"), 1);
    EXPECT_EQ(Owned("coin"), 30) << "The gems made up 100 coins, and the vial took them.";
    EXPECT_EQ(Owned("mana_global"), 6) << "Accepting the exchange buys the vial it was offered for.";
    EXPECT_FALSE(Popup()) << "It closes the buy-mana popup, as a purchase does.";
    // The sample game has no pictures for icons within a text.
    for (const std::string& error : TakeErrors()) {
        EXPECT_THAT(error, testing::HasSubstr("has no sprite with the index"));
    }
}

TEST_F(BuyManaPopupTest, AWatchedAdvertisementPaysOneTicketForTheMana) {
    Open();
    // Both taps come before any time passes, so the second meets the button while the first still
    // holds it.
    Hand(*this).Tap("Buttons/Watch/Button").Tap("Buttons/Watch/Button");
    StepSeconds(0.2f);
    EXPECT_EQ(Sdk().ShowCount(), 1) << "A second tap finds the button held.";
    Frame::Draw().Save("ad-placeholder");
    ASSERT_TRUE(TapPlaceholder("Watch"));
    // One ticket of three is spent, and the mana goes from 1 to 3 by the +2 on the button.
    EXPECT_EQ(Owned("ad_ticket"), 2);
    EXPECT_EQ(Owned("mana_global"), 3);
    EXPECT_FALSE(Popup());
}

// A tap that the hold lets through, as one does on a phone whose advertisement takes its time to come, while the
// first tap's advertisement is on its way: it puts no second advertisement on the screen after the first, for a
// popup that has closed or for a second vial.
TEST_F(BuyManaPopupTest, ATapWhileTheAdvertisementComesPlaysNoSecondOne) {
    Open();
    Hand(*this).Tap("Buttons/Watch/Button");
    StepSeconds(2.5f);
    ASSERT_TRUE(Sdk().IsShowing());
    // Clicks the button itself, so the advertisement on the screen cannot take the tap in its
    // place.
    Find<UIButton>("Buttons/Watch/Button")->Click();
    StepSeconds(0.5f);
    Sdk().FinishShow(true);
    StepSeconds(3.0f);
    const bool second = Sdk().IsShowing();
    // A second advertisement, if one came, is finished too, so that the counts below are taken
    // when all is settled and show what it cost.
    if (second) {
        Sdk().FinishShow(true);
        StepSeconds(1.0f);
    }
    EXPECT_FALSE(second) << "no second advertisement";
    EXPECT_EQ(Sdk().ShowCount(), 1);
    EXPECT_EQ(Owned("ad_ticket"), 2);
    EXPECT_EQ(Owned("mana_global"), 3);
    EXPECT_FALSE(Popup());
}

// Three ways to end with nothing: skipping, a cancelled showing although Watch is pressed, and a
// failure to display. After each one the ticket and the mana are untouched, the popup stays open,
// and the next tap must start a new showing.
TEST_F(BuyManaPopupTest, AnAdvertisementThatEndsWithoutARewardLeavesTheButtonFree) {
    struct Case {
        LocalAdOutcome outcome;
        // Null when no placeholder is expected, as with a display failure; a dialog is then looked
        // for instead.
        const char* button;
        const char* title;
    };
    const Case cases[] = {
        {LocalAdOutcome::Reward, "Skip", nullptr},
        {LocalAdOutcome::Cancel, "Watch", nullptr},
        {LocalAdOutcome::DisplayFailure, nullptr, "label.failed.ad"},
    };
    Open();
    for (const Case& each : cases) {
        Sdk().SetOutcome(each.outcome);
        // The count is taken before the tap and has to grow, which proves that the button was free
        // again after the case before.
        const int shows = Sdk().ShowCount();
        TapWatch();
        ASSERT_GT(Sdk().ShowCount(), shows) << "The button was still held by the last advertisement.";
        if (each.button) {
            ASSERT_TRUE(TapPlaceholder(each.button));
        } else {
            StepSeconds(0.5f);
            ASSERT_TRUE(Top<SimplePopup>());
            Hand(*this).Tap("SimplePopup(Clone)/Panel/Close");
        }
        StepSeconds(0.5f);
        // Nothing is reset between the cases, so a ticket or mana taken in one of them would also
        // fail those that follow.
        EXPECT_EQ(Owned("ad_ticket"), 3);
        EXPECT_EQ(Owned("mana_global"), 1);
        ASSERT_TRUE(Popup());
        Sdk().SetOutcome(LocalAdOutcome::Reward);
        // The next case needs an advertisement that is ready, and the last showing used up the one
        // before. The limit is longer here because loading takes its time.
        ASSERT_TRUE(StepUntil([] { return Sdk().IsReady(AdFormat::Rewarded, "rewarded_main"); }, 1200));
    }
}

TEST_F(BuyManaPopupTest, WithNoTicketLeftTheAdvertisementGrantsNothing) {
    // One ticket is needed at the opening, since without any the Watch button is replaced by the
    // cooldown.
    Hold("ad_ticket", 1);
    Open();
    TapWatch();
    // The last ticket goes elsewhere while the advertisement runs.
    Hold("ad_ticket", 0);
    // The video is watched to its end, yet the ticket is looked for when the reward comes. With
    // none to pay, no mana is given and the popup stays.
    ASSERT_TRUE(TapPlaceholder("Watch"));
    EXPECT_EQ(Owned("ad_ticket"), 0);
    EXPECT_EQ(Owned("mana_global"), 1);
    ASSERT_TRUE(Popup());
    ASSERT_TRUE(StepUntil([] { return Sdk().IsReady(AdFormat::Rewarded, "rewarded_main"); }, 1200));
    // With a ticket back and a new advertisement loaded, the button must work in the popup that
    // stayed open.
    Hold("ad_ticket", 1);
    TapWatch();
    EXPECT_TRUE(Sdk().IsShowing()) << "The button is free again.";
}

TEST_F(BuyManaPopupTest, WithoutATicketTheVideoWaitsForTheAllowance) {
    Hold("ad_ticket", 0);
    const Ref<ITriggerDefinition> allowance = Config()->Triggers()->Triggers()->GetTrigger("ad_allowance");
    Ref<ITriggerData> record;
    ASSERT_TRUE(Save()->Triggers()->InitializeTrigger(allowance, record));
    // A refresh just now puts the next one in the future, so the allowance is on cooldown and not
    // available.
    record->SetLastRefreshUTC(DateTime::UtcNow());
    // The allowance is checked only while online, so this has to come before the popup opens.
    ReachabilityVerifier::Instance()->SetStatus(ReachabilityStatus::NetVerified);
    Open();
    EXPECT_FALSE(Find("Buttons/Watch/Button")->IsActiveSelf());
    EXPECT_TRUE(Find("Buttons/Watch/Cooldown")->IsActiveSelf());
    Frame::Draw().Save("buy-mana-no-tickets");
}

TEST_F(BuyManaPopupTest, OfflineTheVideoButtonOnlySaysSo) {
    // Set before the opening, so that the popup comes up with the offline button in place of the
    // Watch button.
    ReachabilityVerifier::Instance()->SetStatus(ReachabilityStatus::Offline);
    Open();
    EXPECT_FALSE(Find("Buttons/Watch/Button")->IsActiveSelf());
    Hand(*this).Tap("Buttons/Watch/Offline");
    StepSeconds(0.5f);
    ASSERT_TRUE(Top<SimplePopup>());
    EXPECT_EQ(Find<Text>("SimplePopup(Clone)/Panel/Title")->GetText(), "No connection");
    EXPECT_EQ(Sdk().ShowCount(), 0);
    Hand(*this).Tap("SimplePopup(Clone)/Panel/Close");
    StepSeconds(0.5f);
    // The second tap proves that closing the message freed the button; if it were still held, no
    // message would come again.
    Hand(*this).Tap("Buttons/Watch/Offline");
    StepSeconds(0.5f);
    EXPECT_TRUE(Top<SimplePopup>()) << "Its click was let go.";
}

TEST_F(BuyManaPopupTest, AnErrorNamesItsCause) {
    Open();
    const std::pair<Constants::AdErrorCode, std::string> cases[] = {
        {Constants::AdErrorCode::NetworkError, "No connection"},
        {Constants::AdErrorCode::AdLoadFailed, "Video unavailable"},
        {Constants::AdErrorCode::NoFill, "No video right now"},
    };
    for (const auto& [code, title] : cases) {
        // The failure is reported straight to the popup, so no advertisement has to run. Each
        // message is closed before the next code, so that the title read belongs to the case at
        // hand.
        Popup()->OnAdFailed(code);
        StepSeconds(0.3f);
        ASSERT_TRUE(Top<SimplePopup>());
        EXPECT_EQ(Find<Text>("SimplePopup(Clone)/Panel/Title")->GetText(), title);
        Hand(*this).Tap("SimplePopup(Clone)/Panel/Close");
        StepSeconds(0.5f);
    }
}

TEST_F(BuyManaPopupTest, OnlyItsOwnKeyOpensTheHandlersPopupAndAnOverriderOpensItInstead) {
    int shown = 0;
    int closed = 0;
    // No handler in the scene has this key, so nothing may open.
    GameSessionEventBroadcaster::Publish(OnSpawnBuyManaPopupEventData{.popupHandlerKey = "market"});
    Step(2);
    EXPECT_FALSE(Popup());

    // Once active, the overrider takes over for the handler of the screen, though the event still
    // carries that handler's key.
    Find("Overrider")->SetActive(true);
    GameSessionEventBroadcaster::Publish(OnSpawnBuyManaPopupEventData{.popupHandlerKey = "hub",
                                                                      .chapterKey = "c01",
                                                                      .onShowCallback = [&shown] { ++shown; },
                                                                      .onCloseCallback = [&closed] { ++closed; }});
    StepSeconds(0.5f);
    ASSERT_TRUE(Popup());
    // Each callback runs once for one opening and one closing, also when the overrider opened the
    // popup.
    EXPECT_EQ(shown, 1);
    Hand(*this).Tap("Panel/Close");
    StepSeconds(1.0f);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Find("Overrider/Closed")->IsActiveSelf()) << "The overrider opened it, and tells of its close.";

    Find("Overrider")->SetActive(false);
    // Switching the overrider off must take its delegate back, or the screen's handler would go on
    // asking an inactive object.
    EXPECT_FALSE(Find<BuyManaPopupHandler>("Screen")->GetManaPopupDelegate);
}

/// The coins vial costs gems besides.
class BuyManaTwoPriceTest : public BuyManaPopupTest {
protected:
    // The changed shop file has to be in place before the base class boots the game, which reads
    // it. The price is found by its exact text: if the wording or spacing in the shop file
    // changes, find gives npos and replace throws std::out_of_range.
    void SetUp() override {
        std::string shop = Global<AssetStore>().ReadFile("config/shop/resources.json").value_or("");
        const std::string coinsOnly = R"("prices": [{"CoinPriceConfig": "@config/resources/coin", "quantity": 100}])";
        shop.replace(shop.find(coinsOnly), coinsOnly.size(),
                     R"("prices": [{"CoinPriceConfig": "@config/resources/coin", "quantity": 100},
                                   {"GemPriceConfig": "@config/resources/gem", "quantity": 30}])");
        AddFile("config/shop/resources.json", shop);
        BuyManaPopupTest::SetUp();
    }
};

TEST_F(BuyManaTwoPriceTest, WhenTheCoinsAreCoveredNoExchangeIsOffered) {
    // 150 coins cover the 100, but 10 gems do not cover the 30. The purchase is refused with a
    // plain message, and nothing is taken.
    Hold("coin", 150);
    Hold("gem", 10);
    Open();
    Hand(*this).Tap("Buttons/Buy/Button");
    StepSeconds(0.5f);
    EXPECT_FALSE(Top<NotEnoughPopupView>()) << "An exchange of coins that are not short would buy coins with gems.";
    EXPECT_TRUE(Top<SimplePopup>());
    EXPECT_EQ(std::pair(Owned("coin"), Owned("gem")), std::pair(150, 10));
}

TEST_F(BuyManaTwoPriceTest, AnExchangeThatCannotPayTheRestOfThePriceTakesNothing) {
    // 70 coins short: 2 gems make them up, but the vial's 30 gems are not there after them.
    Hold("coin", 30);
    Hold("gem", 10);
    Open();
    Hand(*this).Tap("Buttons/Buy/Button");
    StepSeconds(0.5f);
    ASSERT_TRUE(Top<NotEnoughPopupView>());
    // The offer looks only at the coins, so it appears and can be accepted. Two gems would leave 8
    // of the 30 needed, so the exchange has to be turned down together with the purchase.
    Hand(*this).Tap("NotEnoughPopup(Clone)/Panel/Confirm");
    StepSeconds(1.0f);
    EXPECT_EQ(std::tuple(Owned("coin"), Owned("gem"), Owned("mana_global")), std::tuple(30, 10, 1))
        << "Neither the exchange nor the purchase happens alone.";
    EXPECT_TRUE(Top<SimplePopup>()) << "The player is told that the vial cannot be paid.";
    for (const std::string& error : TakeErrors()) {
        EXPECT_THAT(error, testing::HasSubstr("has no sprite with the index"));
    }
}

TEST_F(BuyManaPopupTest, PlayingOnTakesTheChaptersWorkersOff) {
    const Ref<IChapterLoadoutData> loadout = ChapterSave()->Loadout();
    // Two places are filled with a gap between them, so clearing only the first, or stopping at
    // the empty one, would be noticed.
    loadout->EquipWorker("ember", 0);
    loadout->EquipWorker("ember", 2);
    Open();
    Hand(*this).Tap("Panel/Continue");
    StepSeconds(1.0f);
    EXPECT_FALSE(loadout->HasEquippedWorkers());
    EXPECT_FALSE(Popup());
}

} // namespace
} // namespace Quill::Testing
