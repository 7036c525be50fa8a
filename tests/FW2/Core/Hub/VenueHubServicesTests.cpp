/*
 * Tests the services that run alongside the hub on a booted game with a real save: the login
 * calendar, forced advertisements, the rating question, mana refills and the dots on buttons. Time
 * is driven in two ways: the wall clock is skipped by hours or days to make things due, and frames
 * are then stepped so that the hub notices. Tests not about the first day's calendar use a second
 * fixture, which passes that day and waits for an advertisement to be ready. Many of them open a
 * level from the hub and leave it, since several services act on that return.
 */
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Settings.h"
#include "Engine/Net/IAdMediationSdk.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameAdModuleConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Rewards/BuyMana/BuyManaPopupView.h"
#include "FW2/Core/Rewards/DailyLogin/DailyLoginUIView.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Ledger/PlayerTransactionData.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Widgets/Dots/NotificationDot.h"
#include "FW2/Core/Widgets/Rating/RateUsPopupHandler.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalAdMediationSdk.h"
#include "Support/Hand.h"
#include "Support/Placement.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

constexpr const char* CalendarPath = "DailyLoginPopup(Clone)";

/// The hub as the game ships it, with the services that come with it: the login calendar, forced advertisements,
/// the rating prompt, the buy-mana popup and the dots on its buttons.
class VenueHubServicesTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The hub of a player past the first session, which sends a new player down its road.
        PassFirstSession();
    }

    // The hub is loaded with no options, so the venue and level come from the save and not from
    // the test.
    Handle<GameSceneInstance> OpenHub() {
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive, {})->Owner();
        EXPECT_TRUE(StepUntil([&] { return hub->IsInitialized(); })) << "The hub did not load.";
        return hub;
    }

    /// The calendar once its cards are made, or none when no day came due within a few frames.
    Handle<DailyLoginUIView> Calendar() {
        Handle<DailyLoginUIView> calendar;
        const bool shown = StepUntil(
            [&] {
                calendar = Global<SceneManager>().FindComponent<DailyLoginUIView>();
                return calendar && calendar->IsReady();
            },
            30);
        return shown ? calendar : nullptr;
    }

    static Ref<DailyLoginTriggerData> Login() {
        return Save()->Triggers()->GetTrigger("daily_login").Cast<DailyLoginTriggerData>();
    }

    static int UniversalMana() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalMana()); }

    // Tests steer advertisements through the local implementation behind the SDK port, which can
    // be asked whether one is showing and told to finish it.
    static Platform::LocalAdMediationSdk& Ads() {
        return *FindPort<IAdMediationSdk>().Cast<Platform::LocalAdMediationSdk>();
    }

    /// Opens the chapter's next level from the hub's level list.
    Handle<VenueGameplaySceneController> PlayFromTheList() {
        Hand(*this).Tap("Hub/View/Buttons/Play");
        EXPECT_TRUE(StepUntil([&] {
            const Handle<LevelListSceneController> list =
                Global<SceneManager>().FindComponent<LevelListSceneController>();
            return list && list->IsInitialized();
        }));
        // The list grows into view.
        StepSeconds(0.5f);
        Hand(*this).Tap("List/Frame/Panel/Stars/Play");
        Handle<VenueGameplaySceneController> level;
        EXPECT_TRUE(StepUntil([&] {
            level = Global<SceneManager>().FindComponent<VenueGameplaySceneController>();
            return level && level->IsInitialized();
        }));
        return level;
    }

    /// Plays that level and leaves it at once, back to the hub.
    void PlayAndReturn() {
        Handle<VenueGameplaySceneController> level = PlayFromTheList();
        ASSERT_TRUE(level);
        level->OnHome();
        ASSERT_TRUE(StepUntil([&] { return !level; }));
    }

    /// Whether an advertisement is up within a second or so.
    bool AdShows() {
        return StepUntil([] { return Ads().IsShowing(); }, 90);
    }
};

/// The same hub on a day whose calendar the player has already seen.
class VenueHubAfterLoginTest : public VenueHubServicesTest {
protected:
    void SetUp() override {
        VenueHubServicesTest::SetUp();
        PassTodaysLoginCalendar();
        // A return to the hub can show an advertisement only if one is loaded. Waiting here means
        // that a test which sees none can put it down to the rule it checks.
        ASSERT_TRUE(StepUntil([] { return Ads().IsReady(AdFormat::Interstitial, "interstitial_main"); }));
    }
};

TEST_F(VenueHubServicesTest, TheHubOffersEachNewDayOfTheLoginCalendarOnceAndItIsClaimedOnce) {
    OpenHub();
    Handle<DailyLoginUIView> calendar = Calendar();
    ASSERT_TRUE(calendar) << "a new save's first visit to the hub is a new day";
    const int mana = UniversalMana();
    Hand(*this).Tap(std::string(CalendarPath) + "/Holder/Panel/Claim");
    Step(2);
    // A second claim on the same open calendar, made directly after the tap. The index and the
    // mana below show that it gives nothing more.
    calendar->OnClaim(nullptr);
    // The index counts from zero, so 0 means that the first day is claimed, and after the next
    // day's claim it is 1.
    EXPECT_EQ(Login()->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), 0);
    EXPECT_EQ(UniversalMana(), mana + 3) << "the first day gives three mana, once";
    // Mana alone goes to its counter, with no list to collect.
    StepSeconds(1.0f);
    Hand(*this).Tap(std::string(CalendarPath) + "/Close");
    ASSERT_TRUE(StepUntil([&] { return !calendar; }));

    Global<WallClock>().Skip(TimeSpan::FromHours(2));
    // The hub looks for a new day from time to time rather than at the moment that the clock
    // changes, so it is given two seconds to do so.
    StepSeconds(2.0f);
    EXPECT_FALSE(Calendar()) << "nothing more on the same day";

    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    StepSeconds(2.0f);
    calendar = Calendar();
    ASSERT_TRUE(calendar) << "the hub's refresher found the next day while the hub was open";
    Hand(*this).Tap(std::string(CalendarPath) + "/Holder/Panel/Claim");
    Step(2);
    EXPECT_EQ(Login()->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), 1);
}

TEST_F(VenueHubServicesTest, ADayThatComesWhileTheCalendarIsOpenIsOfferedOnceThatCalendarHasClosed) {
    OpenHub();
    Handle<DailyLoginUIView> calendar = Calendar();
    ASSERT_TRUE(calendar);
    // The day turns as the player looks at the first day's calendar.
    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    StepSeconds(2.0f);
    // Inactive objects are counted as well, because a second calendar could be made and kept
    // hidden behind the first.
    EXPECT_EQ(Global<SceneManager>().FindComponents<DailyLoginUIView>(Inactive::Include).size(), 1u)
        << "no second calendar, made before the first day's claim, under or over the one shown";
    const int mana = UniversalMana();
    Hand(*this).Tap(std::string(CalendarPath) + "/Holder/Panel/Claim");
    StepSeconds(1.0f);
    Hand(*this).Tap(std::string(CalendarPath) + "/Close");
    ASSERT_TRUE(StepUntil([&] { return !calendar; }));
    // The clock already stands on the second day, yet the claim counts for the calendar on show:
    // index 0 and the first day's three mana.
    EXPECT_EQ(Login()->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), 0);
    EXPECT_EQ(UniversalMana(), mana + 3) << "the day shown, the first, was claimed";

    // The next day comes once the first day's calendar has gone, filled after that claim.
    calendar = Calendar();
    ASSERT_TRUE(calendar) << "the day that turned is offered";
    // The second day pays in gems and not in mana, so the gem count is noted before its claim.
    const int gems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
    Hand(*this).Tap(std::string(CalendarPath) + "/Holder/Panel/Claim");
    Step(2);
    EXPECT_EQ(Login()->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), 1);
    EXPECT_EQ(Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()), gems + 5)
        << "the second day's five gems";
    EXPECT_EQ(Global<SceneManager>().FindComponents<DailyLoginUIView>(Inactive::Include).size(), 1u);
}

TEST_F(VenueHubServicesTest, ADayLeftUnclaimedAsTheGameQuitsIsOfferedAgainAtTheNextStartOfThatDay) {
    OpenHub();
    ASSERT_TRUE(Calendar());
    // Quit with the calendar open: the day's refresh is saved, and the day is not claimed.
    Restart();
    BootGame();
    OpenHub();
    ASSERT_TRUE(Calendar()) << "the same day, the day is offered again";
    Hand(*this).Tap(std::string(CalendarPath) + "/Holder/Panel/Claim");
    Step(2);
    EXPECT_EQ(Login()->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), 0);

    Restart();
    BootGame();
    OpenHub();
    EXPECT_FALSE(Calendar()) << "a claimed day is not offered again";
}

TEST_F(VenueHubAfterLoginTest, ADayThatComesWhileALevelPlaysIsOfferedBackInTheHub) {
    // Forced advertisements are turned off so that none comes up on the return, where the calendar
    // is expected.
    Save()->AdModule()->SetDisableForcedAds(true);
    OpenHub();
    Handle<VenueGameplaySceneController> level = PlayFromTheList();
    ASSERT_TRUE(level);
    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    StepSeconds(2.0f);
    // The day is already due at this point. It is held back while the level plays and must not be
    // lost, as the check after the return shows.
    EXPECT_FALSE(Calendar()) << "not over the level";
    level->OnHome();
    ASSERT_TRUE(StepUntil([&] { return !level; }));
    EXPECT_TRUE(Calendar());
}

TEST_F(VenueHubAfterLoginTest, ComingBackFromALevelShowsAForcedAdvertisementThenWaitsTheConfiguredDelay) {
    OpenHub();
    PlayAndReturn();
    ASSERT_TRUE(AdShows()) << "a new save allows a forced advertisement at once";
    Ads().FinishShow(true);
    ASSERT_TRUE(StepUntil([] { return !Ads().IsShowing(); }));
    // The advertisement's closing is handled a little after it stops showing, so two steps pass
    // before the save is read.
    Step(2);
    // Both counters, levels and seconds, restart from the configured delays once an advertisement
    // has been shown.
    EXPECT_EQ(Save()->AdModule()->LevelsUntilNextForcedAd(), Config()->AdModule()->ForcedAdDelayLevels());
    EXPECT_EQ(Save()->AdModule()->SecondsUntilNextForcedAd(), Config()->AdModule()->ForcedAdDelaySeconds());

    PlayAndReturn();
    // The first return showed one under the same conditions, so its absence here comes from the
    // delay that was just started.
    EXPECT_FALSE(AdShows()) << "not before the delay has run down";
}

TEST_F(VenueHubAfterLoginTest, APlayerWhoHasBoughtSomethingIsShownNoForcedAdvertisement) {
    // The ledger hands out its transactions as read-only, hence the cast. A blank record is
    // enough, since what matters is that the ledger is no longer empty.
    const_cast<RecordList<PlayerTransactionData>&>(Save()->Ledger()->Transactions())
        .Append(New<PlayerTransactionData>());
    OpenHub();
    PlayAndReturn();
    EXPECT_FALSE(AdShows());
    // The purchase is also written down: the save's own flag against forced advertisements is on
    // after the return, although the test did not set it.
    EXPECT_TRUE(Save()->AdModule()->DisableForcedAds());
}

TEST_F(VenueHubAfterLoginTest, TheRatingQuestionComesOnAnOnlineReturnOnceTheLevelsHaveRunOut) {
    EXPECT_EQ(Global<Settings>().GetInt(RateUsPopupHandler::LEVELS_TO_NEXT_RATING_PROMPT), 10)
        << "the game keeps the slot's count and the device's in step from the start";
    Save()->AdModule()->SetDisableForcedAds(true);
    // The list goes on to the second level: the first one's first variant has the hub's lesson after it, which no
    // question interrupts.
    Ref<IChapterStandardLevelData> first;
    // The call fills first with the level's save record. One star on it makes the list offer the
    // second level.
    ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), first);
    first->SetTotalStars(1);
    Handle<ReachabilityVerifier> verifier;
    ASSERT_TRUE(ReachabilityVerifier::TryGetRegisteredInstance(verifier));
    // The question needs a verified connection, so the status is set by hand and does not depend
    // on the machine running the test.
    verifier->SetStatus(ReachabilityStatus::NetVerified);
    OpenHub();
    const Handle<RateUsPopupHandler> handler = Find<RateUsPopupHandler>("Rating");
    PlayAndReturn();
    Step(5);
    EXPECT_FALSE(handler->Instance()) << "ten levels to go";

    // Completions are published as events, with no level played. Ten of them take the count from
    // 10 to 0, and the return above took nothing off it because that level was left unfinished.
    for (int level = 0; level < 10; ++level) {
        GameSessionEventBroadcaster::Publish(OnLevelCompletedEventData{});
    }
    EXPECT_EQ(Save()->Preferences()->LevelsToNextRatingPrompt(), 0);
    // Reaching zero does not bring the question up by itself. It takes another return from a
    // level, so one more is made.
    PlayAndReturn();
    EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(handler->Instance()); }, 60));
}

TEST_F(VenueHubAfterLoginTest, TheManaCountersOfTheHubOpenTheBuyManaPopupOverIt) {
    OpenHub();
    // The event is published directly in place of a tap on a counter. Its handler key is the
    // hub's, and the popup is expected among the hub's own children.
    GameSessionEventBroadcaster::Publish(OnSpawnBuyManaPopupEventData{.popupHandlerKey = "hub", .chapterKey = "c01"});
    StepSeconds(0.5f);
    const Handle<BuyManaPopupView> popup = Global<SceneManager>().FindComponent<BuyManaPopupView>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsActiveAndEnabled());
    EXPECT_TRUE(popup->GetObject()->IsChildOf(Find("Hub")));
}

TEST_F(VenueHubAfterLoginTest, ANewSavesManaRefillsWhileTheHubIsOpenAndInfiniteManaHasItsRecord) {
    OpenHub();
    Step(2);
    EXPECT_TRUE(Save()->Triggers()->GetTrigger("mana_refill")) << "the hub's refresher makes the records";
    EXPECT_TRUE(Save()->Triggers()->GetTrigger("infinite_mana"));
    Ref<CountableResourceData> mana;
    ASSERT_TRUE(Save()->Inventory()->TryGetResource(Config()->Content()->UniversalMana(), mana));
    // Brought down below the refill threshold, since at or above it no time would add mana.
    mana->SetQuantity(1);
    // 601 seconds hold one refill interval and not two, so 1 mana becomes 2.
    Global<WallClock>().Skip(TimeSpan::FromSeconds(601));
    StepSeconds(1.5f);
    EXPECT_EQ(UniversalMana(), 2) << "one refill for one interval";
    // Two hours are 7200 seconds, room for at least eleven more such intervals. Counted without a
    // limit they would take 2 mana to 13 or more, so the 5 shows the threshold at work.
    Global<WallClock>().Skip(TimeSpan::FromHours(2));
    StepSeconds(1.5f);
    EXPECT_EQ(UniversalMana(), 5) << "up to the threshold, and no further";
}

TEST_F(VenueHubAfterLoginTest, TheFameBarsDotLightsForRanksNotYetClaimedAndDecoratesForDecorationsNotYetSeen) {
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    // The decorate dot compares what is available with what has been seen. With nothing seen, one
    // available decoration is enough to light it.
    ChapterSave()->SetSeenDecorations(0);
    OpenHub();
    ASSERT_GT(ChapterSave()->AvailableDecorations(), 0) << "the hub counts the chapter's decorations as it opens";
    ASSERT_FALSE(ChapterSave()->Ranks().empty()) << "the hub gives the venue its first rank";
    const Handle<SceneObject> fame = Find("Hub/View/Fame/Dot/Dot");
    EXPECT_TRUE(fame->IsActiveSelf()) << "the first rank's reward waits";
    EXPECT_TRUE(Find("Hub/View/Buttons/Decorate/Dot/Dot")->IsActiveSelf())
        << "the lantern may be built and has not been seen in decoration mode";
    // Positions are compared next, so the layout gets half a second to settle first.
    StepSeconds(0.5f);
    EXPECT_FALSE(WorldRectOf(fame).Overlaps(WorldRectOf(Find("Hub/View/Fame/Reward"))))
        << "the dot leaves the icon of the reward it tells of in view";

    for (const auto& rank : ChapterSave()->Ranks()) {
        rank->SetIsClaimed(true);
    }
    // The ranks were changed directly in the save data, which the dot does not watch. It is worked
    // out again when the save is written, so that write has to finish before the check.
    EXPECT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    EXPECT_FALSE(fame->IsActiveSelf()) << "a save refreshes the dots";
}

} // namespace

} // namespace Quill::Testing
