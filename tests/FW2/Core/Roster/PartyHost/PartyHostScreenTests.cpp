/*
 * Drives the party screen inside a booted game and checks what the ways to pay take, what they
 * open and when they refuse. The fixture loads the screen, opens a party's details by a tap, and a
 * test then either taps a button there or calls the handler of the details directly, which reaches
 * cases where a button is hidden or tapped twice. Outcomes are read from the player's save and
 * from the components found in the scene. The last tests pay nothing: they hand made-up draws to
 * the reveal, or click a copied party button in a tutorial scene.
 */
#include "Engine/Assets/AssetReference.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Parties/PartyCatalog.h"
#include "FW2/Core/Config/Parties/PartyConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"
#include "FW2/Core/Onboarding/Tutorial/UITutorialObject.h"
#include "FW2/Core/Roster/PartyHost/PartyHostDetails.h"
#include "FW2/Core/Roster/PartyHost/PartyHostSequenceController.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Widgets/Popups/NotEnoughPopupView.h"
#include "FW2/Core/Widgets/Popups/SimplePopup.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"
#include "Support/Hand.h"
#include "Support/Placement.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"

#include <string>

namespace Quill::Testing {

namespace {

/// The party screen as the game ships it, over nothing: the shindig of 5 draws costs a voucher, an advertisement's
/// ticket or 500 coins, and every party hosted here also brings Maple.
class PartyHostScreenTest : public GameTest {
protected:
    // Steps frames until the screen reports itself initialized, because the tests look up its
    // buttons by path at once. A fatal assertion in SetUp keeps GoogleTest from running the test
    // body, so a screen that does not load gives one clear failure instead of many.
    void SetUp() override {
        BootGame();
        const Handle<GameSceneInstance> screen =
            GameSceneManager::Instance()->LoadGameScene(GameScene::PartyHost, GameSceneLoadMode::Additive, {})->Owner();
        ASSERT_TRUE(StepUntil([&] { return screen->IsInitialized(); })) << "The party screen did not load.";
    }

    Handle<PartyHostDetails> OpenShindig() { return Open("Shindig"); }

    // The argument is the name of the button's object, such as "Shindig", not the catalog key
    // "shindig". The search returns whichever details the scene holds, so those of an earlier
    // party must be gone before another is opened, or they would be taken for the new ones. The
    // check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value; after a timeout the handle comes back empty.
    Handle<PartyHostDetails> Open(const std::string& party) {
        Hand(*this).Tap("Screen/Panel/Parties/" + party);
        Handle<PartyHostDetails> details;
        EXPECT_TRUE(StepUntil([&] {
            details = Global<SceneManager>().FindComponent<PartyHostDetails>();
            return static_cast<bool>(details);
        })) << "The details of the "
            << party << " did not open.";
        Step(2);
        return details;
    }

    static Ref<IResourceDefinition> Resource(const std::string& key) {
        return Config()->Content()->Resources()->GetResource(key);
    }

    // Reads the save at the time of the call, so a test that compares must keep the earlier count
    // in a local.
    static int Count(const std::string& key) { return Save()->Inventory()->CountResource(Resource(key)); }

    /// The day's record of free parties, made as the hub would make it.
    static Ref<DailyPartyTriggerData> DailyParty() {
        // A record already held is returned as it is, and only a player without one gets it made
        // from the config's definition. That is what lets a test set the free uses through one
        // call and read them back through another.
        if (const Ref<ITriggerData> held = Save()->Triggers()->GetTrigger("daily_party")) {
            return held.Cast<DailyPartyTriggerData>();
        }
        Ref<ITriggerDefinition> definition;
        Ref<ITriggerData> trigger;
        EXPECT_TRUE(Config()->Triggers()->Triggers()->TryGetTrigger("daily_party", definition));
        EXPECT_TRUE(Save()->Triggers()->InitializeTrigger(definition, trigger));
        return trigger.Cast<DailyPartyTriggerData>();
    }

    static bool Knows(const std::string& patronKey) {
        return PatronDataUtility::IsPatronAcquired(Save()->Inventory(),
                                                   Config()->Content()->Patrons()->GetPatron(patronKey));
    }

    /// The reveal pushed over the screen as hosting pushes it, with those draws.
    Handle<PartyHostSequenceController> Reveal(const std::vector<PartyDrawInfo>& draws) {
        // Instantiation is asynchronous, so the result is used only once the operation is done.
        // The parent matters as well: the tests look for the cards under
        // Screen/PartySequence(Clone).
        const AssetOperationOf<SceneObject> loading =
            AssetReference("templates/party/PartySequence").InstantiateAsync({.parent = Find("Screen")});
        EXPECT_TRUE(StepUntil([&loading] { return loading.IsDone(); }, 10));
        Find<UINavigationStack>("Screen")->Push(loading.Result());
        const Handle<PartyHostSequenceController> reveal =
            loading.Result()->GetComponent<PartyHostSequenceController>();
        // The request is filled by hand and nothing is pulled, so the test alone decides the
        // draws, and they need not be ones that the shindig could roll.
        PartyDrawRequest request{.party = Config()->Content()->Parties()->GetParty("shindig")->Config()};
        request.result.drawInfos = draws;
        reveal->Initialize(request);
        // Callers read the drawn index and count the cards as soon as this returns, so the wait
        // belongs here and not in each test.
        EXPECT_TRUE(StepUntil([&reveal] { return reveal->AreSequenceAssetsLoaded(); })) << "The cards were not built.";
        return reveal;
    }

    // Gives the patron to the player without hosting a party or paying for one. The record handed
    // back through the last argument is not needed here.
    static void Acquire(const std::string& patronKey) {
        Ref<IPatronSaveData> record;
        PatronDataUtility::TryAcquirePatronIfNotAcquired(Config()->Progression(), Save()->Inventory(),
                                                         Config()->Content()->Patrons()->GetPatron(patronKey),
                                                         &Constants::AcquisitionChannel::Party, record);
    }

    /// Whether a reveal is playing, a few frames after the way to pay was tapped.
    bool Hosted() {
        // The answer holds for this moment only: false says that no reveal was there after three
        // frames. The frames also move the rest of the game on, which the shortage test uses when
        // it looks for its popup right after this call.
        Step(3);
        return static_cast<bool>(Global<SceneManager>().FindComponent<PartyHostSequenceController>());
    }
};

// The handler is called directly because the voucher button is hidden while none is held, so a tap
// could not reach it. Maple is checked as well, since a party hosted without its reveal would
// still have brought that patron.
TEST_F(PartyHostScreenTest, VouchersThatAreNotTakenHostNothing) {
    const Handle<PartyHostDetails> details = OpenShindig();
    ASSERT_EQ(Count("vc_shindig"), 0);
    details->OnPayVoucher(nullptr);
    EXPECT_FALSE(Hosted()) << "Without a voucher to take, the party is not hosted.";
    EXPECT_FALSE(Knows("maple"));
}

// One free use is left, yet it shows no free way on a shindig, so with the voucher hidden too,
// Coins and Watch are the ways to lay out. The substr calls drop the trailing slash to name the
// Ways container itself.
TEST_F(PartyHostScreenTest, TheWaysToPayCloseUpOverTheHiddenVoucher) {
    DailyParty()->SetFreePotluckUsesSinceLastRefresh(1);
    OpenShindig();
    const std::string ways = "Screen/PartyDetails(Clone)/Panel/Ways/";
    ASSERT_FALSE(Find(ways + "Vouchers")->IsActiveSelf()) << "no voucher is held";
    // The coins stand first, where the hidden voucher would, and the panel closes up too, rather than leaving the
    // room of the hidden voucher above Close.
    EXPECT_NEAR(WorldRectOf(Find(ways + "Coins")).Max().y, WorldRectOf(Find(ways.substr(0, ways.size() - 1))).Max().y,
                1.0f);
    // Y grows upward, so Min().y is a bottom edge and Max().y a top edge. The gap from Watch down
    // to Close must equal the gap from Coins down to Watch: if Coins ended at 300 and Watch began
    // at 290, Close would have to begin 10 below Watch, within 1.
    const Rect coins = WorldRectOf(Find(ways + "Coins"));
    const Rect watch = WorldRectOf(Find(ways + "Watch"));
    const Rect close = WorldRectOf(Find("Screen/PartyDetails(Clone)/Panel/Close"));
    EXPECT_NEAR(watch.Min().y - close.Max().y, coins.Min().y - watch.Max().y, 1.0f);
}

// The free use is set to 1 first, so that a missing free way can only come from the party that is
// open and not from a day already used up.
TEST_F(PartyHostScreenTest, TheDaysFreePartyIsAPotluckAndAShindigCostsWhatItsCardSays) {
    DailyParty()->SetFreePotluckUsesSinceLastRefresh(1);
    OpenShindig();
    EXPECT_FALSE(Find("Screen/PartyDetails(Clone)/Panel/Ways/Free")->IsActiveSelf())
        << "the free party of the day is a potluck, whichever party is opened";
    EXPECT_TRUE(Find("Screen/PartyDetails(Clone)/Panel/Ways/Coins")->IsActiveSelf()) << "the card's 500 coins";
    Hand(*this).Tap("Screen/PartyDetails(Clone)/Panel/Close");
    ASSERT_TRUE(StepUntil([] { return !Global<SceneManager>().FindComponent<PartyHostDetails>(); }));

    Open("Potluck");
    // The potluck's details are an object of another name, with the same Panel/Ways paths and the
    // same PartyHostDetails component, which is why Open serves both parties.
    const std::string ways = "Screen/PotluckDetails(Clone)/Panel/Ways/";
    ASSERT_TRUE(Find(ways + "Free")->IsActiveSelf()) << "the potluck offers the day's free party";
    // Under the free way, the potluck's own way: the voucher that a player starts with.
    EXPECT_NEAR(WorldRectOf(Find(ways + "Free")).Max().y, WorldRectOf(Find(ways.substr(0, ways.size() - 1))).Max().y,
                1.0f);
    EXPECT_TRUE(Find(ways + "Vouchers")->IsActiveSelf());
    // The player holds a potluck voucher at this point, so a free party that charged one by
    // mistake would show as one less after the tap.
    const int potlucks = Count("vc_potluck");
    Hand(*this).Tap(ways + "Free");
    EXPECT_TRUE(Hosted());
    EXPECT_EQ(DailyParty()->FreePotluckUsesSinceLastRefresh(), 0);
    EXPECT_EQ(Count("vc_potluck"), potlucks) << "a free party takes no voucher, and leaves none";
}

// No voucher is set up here. The one that pays comes with a new player, and 1 held less the price
// of 1 gives the 0 checked at the end.
TEST_F(PartyHostScreenTest, APotluckIsHostedWithTheVoucherAPlayerStartsWithAndHasNoPriceInCoins) {
    EXPECT_EQ(Find<Text>("Screen/Panel/Parties/Potluck/Price/Amount")->GetText(), "1")
        << "the party's card shows its price in vouchers, its only price";
    EXPECT_EQ(Find<Text>("Screen/Panel/Parties/Shindig/Price/Amount")->GetText(), "500");
    Open("Potluck");
    const std::string ways = "Screen/PotluckDetails(Clone)/Panel/Ways/";
    EXPECT_FALSE(Find(ways + "Coins")->IsActiveSelf()) << "the potluck costs a voucher and nothing else";
    ASSERT_TRUE(Find(ways + "Vouchers")->IsActiveSelf()) << "the starting voucher counts before its record is written";
    EXPECT_EQ(Find<Text>(ways + "Vouchers/Price/Amount")->GetText(), "1") << "the button names its price";
    Hand(*this).Tap(ways + "Vouchers");
    EXPECT_TRUE(Hosted());
    EXPECT_EQ(Count("vc_potluck"), 0);
}

TEST_F(PartyHostScreenTest, AVoucherHostsOnceHoweverFastTheTaps) {
    // Two vouchers are given so that the second tap has one it could take. With a single voucher
    // the second tap would fail for want of it, and the test would prove nothing about repeated
    // taps.
    Save()->Inventory()->SetResource(Resource("vc_shindig"), 2);
    const int potlucks = Count("vc_potluck");
    const Handle<PartyHostDetails> details = OpenShindig();
    details->OnPayVoucher(nullptr);
    details->OnPayVoucher(nullptr);
    EXPECT_TRUE(Hosted());
    EXPECT_EQ(Count("vc_shindig"), 1) << "A second tap before the popup has gone pays for nothing.";
    EXPECT_EQ(Count("vc_potluck"), potlucks) << "Nor does a shindig leave a potluck's invitation.";
    EXPECT_TRUE(Knows("maple")) << "The screen's guaranteed patron comes with every party.";
    // Hosted has already stepped three frames; the details get three more to close before they are
    // looked for.
    Step(3);
    EXPECT_FALSE(Global<SceneManager>().FindComponent<PartyHostDetails>()) << "The details close as the reveal opens.";
}

// Both halves use the same open details. They are opened while the count is 0, and hosting works
// once the count is 1, so the handler must go by the record at the time of the tap and not by what
// it saw on opening.
TEST_F(PartyHostScreenTest, TheFreePartyNeedsAFreeUseLeft) {
    const Ref<DailyPartyTriggerData> daily = DailyParty();
    ASSERT_TRUE(daily);
    daily->SetFreePotluckUsesSinceLastRefresh(0);
    Handle<PartyHostDetails> details = Open("Potluck");
    details->OnFreeParty(nullptr);
    EXPECT_FALSE(Hosted()) << "With no free use left, the button is gone, and a tap that still comes hosts nothing.";
    EXPECT_EQ(daily->FreePotluckUsesSinceLastRefresh(), 0) << "The count never goes below 0.";

    daily->SetFreePotluckUsesSinceLastRefresh(1);
    details->OnFreeParty(nullptr);
    EXPECT_TRUE(Hosted());
    EXPECT_EQ(daily->FreePotluckUsesSinceLastRefresh(), 0);
}

// The gems are counted before the attempt, so an exchange made without asking would show. Hosted
// comes before the search for the popup because its three frames also give the popup time to
// appear.
TEST_F(PartyHostScreenTest, CoinsArePaidBeforeThePartyAndAShortageOffersTheExchange) {
    const Handle<PartyHostDetails> details = OpenShindig();
    const int gems = Count("gem");
    details->OnPayResource(nullptr);
    EXPECT_FALSE(Hosted()) << "A new player has no coins for it.";
    EXPECT_TRUE(Global<SceneManager>().FindComponent<NotEnoughPopupView>()) << "The gems can make up the coins.";
    EXPECT_EQ(Count("gem"), gems) << "Nothing is exchanged before the player agrees.";
}

TEST_F(PartyHostScreenTest, ShortCoinsAreMadeUpWithGemsOnlyWhenThereAreMoreGemsThanTheExchangeTakes) {
    // Coins are held per season. Setting the last visited chapter first makes the party charge the
    // coin of the sample season, where the 120 coins are put next.
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    const Ref<ISeasonDefinition> season = Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
    Save()->Inventory()->SetCoinsForSeason(season, 120);
    CurrencyExchangeUtility::CoinShortfall shortfall;
    // The price is 500 and 120 are held, so 380 are missing. The number of gems is taken from the
    // utility and not written here, so the test follows the configured rate.
    ASSERT_TRUE(CurrencyExchangeUtility::TryGetCoinShortfall(season->Config()->Coin()->Key(), 500, 120, shortfall));
    const Ref<IResourceDefinition> gem = Config()->Content()->UniversalGem();

    // First the boundary itself: a player with exactly the gems needed gets a plain popup and no
    // offer, because the rule asks for more gems than the exchange takes.
    Save()->Inventory()->SetResource(gem, shortfall.gemsNeeded);
    Handle<PartyHostDetails> details = OpenShindig();
    details->OnPayResource(nullptr);
    Step(3);
    EXPECT_FALSE(Global<SceneManager>().FindComponent<NotEnoughPopupView>()) << "as many gems as needed are not enough";
    EXPECT_TRUE(Global<SceneManager>().FindComponent<SimplePopup>());
    EXPECT_FALSE(Hosted());

    // One gem above the boundary brings the offer, on the same details that were refused a moment
    // ago. That extra gem is the 1 left at the end.
    Save()->Inventory()->SetResource(gem, shortfall.gemsNeeded + 1);
    details->OnPayResource(nullptr);
    Step(3);
    const Handle<NotEnoughPopupView> exchange = Global<SceneManager>().FindComponent<NotEnoughPopupView>();
    ASSERT_TRUE(exchange);
    exchange->OnConfirmClick(nullptr);
    exchange->OnConfirmClick(nullptr);
    EXPECT_TRUE(Hosted()) << "the exchange pays again, and now the price is taken";
    EXPECT_EQ(Count("gem"), 1) << "the gems are taken once, however fast the taps";
    // The exchange pays in whole gems, so some coins can be left over. If a gem gave 100 coins, 4
    // gems would cover the missing 380, and 120 + 400 - 500 would leave 20.
    EXPECT_EQ(Save()->Inventory()->GetCoinsForSeason(season), 120 + shortfall.gemsNeeded * shortfall.coinsPerGem - 500);
}

// The two closing callbacks are called directly, so no video has to play. The early close goes
// first, while the details are still open to receive the rewarded one, and the repeated rewarded
// close must not take a second ticket.
TEST_F(PartyHostScreenTest, AnAdvertisementWatchedToItsEndUsesOneTicketForOneParty) {
    const Handle<PartyHostDetails> details = OpenShindig();
    const int tickets = Count("ad_ticket");
    ASSERT_GE(tickets, 1);
    details->OnCloseNoRewardAd();
    EXPECT_FALSE(Hosted()) << "an advertisement closed early pays nothing";
    details->OnCloseRewardedAd();
    details->OnCloseRewardedAd();
    EXPECT_TRUE(Hosted());
    EXPECT_EQ(Count("ad_ticket"), tickets - 1);
}

// Watching pays a ticket, so an advertisement is offered only on a party priced in one: the potluck's would play to its
// end and host nothing.
TEST_F(PartyHostScreenTest, OnlyAPartyPricedInATicketOffersAnAdvertisement) {
    const int tickets = Count("ad_ticket");
    ASSERT_GE(tickets, 1) << "tickets are left, so the allowance offers a video wherever it is asked";
    Open("Potluck");
    // This asks about the whole hierarchy, so a way hidden through its parent counts as hidden
    // too. For the shindig the question goes down to the Button inside Watch, which is active only
    // if the objects above it are.
    EXPECT_FALSE(Find("Screen/PotluckDetails(Clone)/Panel/Ways/Watch")->IsActiveInHierarchy());
    Hand(*this).Tap("Screen/PotluckDetails(Clone)/Panel/Close");
    ASSERT_TRUE(StepUntil([] { return !Global<SceneManager>().FindComponent<PartyHostDetails>(); }));

    OpenShindig();
    EXPECT_TRUE(Find("Screen/PartyDetails(Clone)/Panel/Ways/Watch/Button")->IsActiveInHierarchy())
        << "the shindig is priced in a ticket";
    // Opening the details of either party only shows or hides the offer; a ticket goes when an
    // advertisement has been watched to its end.
    EXPECT_EQ(Count("ad_ticket"), tickets);
}

TEST_F(PartyHostScreenTest, TheRevealStepsOverADrawThatNamesNoPatron) {
    Acquire("maple");
    // Tokens rolled while no patron was known name nobody; without the step the reveal could never leave them.
    const Handle<PartyHostSequenceController> reveal =
        Reveal({{.patronKey = "", .rewardQuantity = 3}, {.patronKey = "maple", .rewardQuantity = -1}});
    // The reading is already 2 while the first door is open, because the nameless draw was counted
    // as it was passed over.
    EXPECT_EQ(reveal->PatronDrawnIndex(), 2) << "The door that opened is the second draw's.";
    EXPECT_FALSE(reveal->IsShowingResults());
    // One press is enough to leave Maple's door, the last one, and reach the results.
    reveal->OnBackgroundPressed(nullptr);
    Step(2);
    EXPECT_TRUE(reveal->IsShowingResults()) << "After the last draw, the cards.";
    EXPECT_EQ(Find("Screen/PartySequence(Clone)/Results/Cards")->ChildCount(), 1) << "No card for the nameless draw.";
}

// Covers both ways a draw can name nobody, an empty key and an absent one. No press is made: with
// no door to open, the results must show by themselves, and without cards.
TEST_F(PartyHostScreenTest, ARevealOfDrawsThatNameNoPatronGoesStraightToItsCards) {
    const Handle<PartyHostSequenceController> reveal =
        Reveal({{.patronKey = "", .rewardQuantity = 3}, {.patronKey = std::nullopt, .rewardQuantity = 0}});
    EXPECT_TRUE(reveal->IsShowingResults());
    EXPECT_EQ(Find("Screen/PartySequence(Clone)/Results/Cards")->ChildCount(), 0);
}

// Builds a scene with a real button that notes 'real' in the probe, and beside it a copy of the
// party button holding a lesson object. The probe tells which button's action ran.
TEST_F(PartyHostScreenTest, APartyButtonThatALessonCopiedOverTheScreenTapsTheButtonItStandsFor) {
    LoadGameScene(GameScene::Tutorial, R"json({"/Probe": {"ResponderProbe": {}},
      "/Controller": {"TutorialSceneController": {"gameSceneKey": "Tutorial", "view": "/Canvas",
        "initializationSequence": ["OnObjectsLoaded"]}},
      "/Canvas": {"anchor": "fill", "Canvas": {}, "GraphicRaycaster": {}, "UICanvasView": {},
        "/Real": {"size": [100, 40], "Image": {}, "Button": {},
          "UIButton": {"onClick": {"event": "/Probe:Note('real')"}},
          "UITutorialObject": {"key": "party", "objectButton": "."}},
        "/Copy": {"template": "@templates/party/PartyButton", "/Lesson": {"UITutorialObject": {"key": "party"}}}}})json");
    // This link is what sends the copy's click to the real button.
    Find<UITutorialObject>("Canvas/Copy/Lesson")->SetAsCloneOf(Find<UITutorialObject>("Canvas/Real"));
    // Clicked as a tap would, since the copy lies under the party screen here.
    Find<UIButton>("Canvas/Copy")->Click();
    Step(3);
    // The whole list is compared, so the real button must have been clicked exactly once, and
    // nothing else may have left a note.
    EXPECT_EQ(Find<ResponderProbe>("Probe")->TakeNotes(), std::vector<std::string>{"real"});
    EXPECT_FALSE(Global<SceneManager>().FindComponent<PartyHostDetails>()) << "The copy opens no details of its own.";
}

} // namespace

} // namespace Quill::Testing
