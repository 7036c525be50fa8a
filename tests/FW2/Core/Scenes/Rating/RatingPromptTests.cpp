/*
 * Follows the question whether the player would rate the game, from counting completed levels to
 * the answer. Levels are published as events and lower a count; once it is 0, an online return to
 * the hub opens the window. The count and the versions live both in the slot's preferences and in
 * the device's settings, and many checks compare the two. Tests reach the window by calling the
 * handler through ReturnAndAsk, or by loading and unloading a real gameplay scene. Answers are
 * given by taps or the back key, and each leads to its own new count.
 */
#include "Engine/IO/Settings.h"
#include "FW2/Core/AppServices/Screens/ScreenLoaders.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Scenes/Rating/RatingPromptTriggers.h"
#include "FW2/Core/Widgets/Rating/RateUsPopupHandler.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalUrlOpener.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The hub's part of the rating question: the handler, its window and the trigger that counts levels.
class RatingPromptTest : public WithGame<WidgetTest> {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::VenueHub, R"json({
          "/Canvas": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}},
          "/Gameplay": {"VenueGameplaySceneLoader": {"gameSceneKey": "VenueGameplay",
                        "loadingMechanism": {"$type": "StandardLoadingMechanism", "loadMode": "Additive"}}},
          "/Rating": {"RateUsPopupHandler": {"parent": "/Canvas", "rateUsPopupWindow": "@templates/widgets/RateUsWindow"},
                      "TriggerRateUsPopupHandlerOnReturnToVenueHub": {"rateUsPopupHandler": ".",
                                                                      "gameplaySceneLoader": "/Gameplay"},
                      "RatingPromptDataPropertyChangedResponder": {}}})json");
        // The tests begin online, because the handler asks nothing while offline.
        SetOnline(true);
        Step();
    }

    // The assertion ends this helper alone and not the test that called it.
    static void SetOnline(bool isOnline) {
        Handle<ReachabilityVerifier> verifier;
        ASSERT_TRUE(ReachabilityVerifier::TryGetRegisteredInstance(verifier));
        verifier->SetStatus(isOnline ? ReachabilityStatus::NetVerified : ReachabilityStatus::Offline);
    }

    static Ref<IPlayerPreferenceData> Preferences() { return Save()->Preferences(); }
    // Reads the device's copy of the count, whereas Preferences() gives the slot's.
    static int StoredCount() { return Global<Settings>().GetInt(RateUsPopupHandler::LEVELS_TO_NEXT_RATING_PROMPT); }
    Handle<RateUsPopupHandler> Handler() const { return Find<RateUsPopupHandler>("Rating"); }

    // Publishes the event that a finished level would, so no level has to be played.
    static void CompleteLevels(int count) {
        for (int level = 0; level < count; ++level) {
            GameSessionEventBroadcaster::Publish(OnLevelCompletedEventData{});
        }
    }

    /// Returns to the hub and waits for the window, if one comes.
    bool ReturnAndAsk() {
        // A false result means that no window came within the limit of 30, not that the handler
        // has refused for good.
        Handler()->OnReturnToVenueHub();
        return StepUntil([this] { return static_cast<bool>(Handler()->Instance()); }, 30);
    }

    // The window's object is named at run time, so the path is put together from the instance.
    // Call this only while the window is open.
    void Tap(const std::string& button) {
        Hand(*this).Tap("Canvas/" + Handler()->Instance()->GetObject()->Name() + "/Panel/" + button);
    }
};

TEST_F(RatingPromptTest, ANewPlayerIsAskedOnTheFirstOnlineReturnAfterTenLevelsAndAgainTenAfterClosing) {
    EXPECT_EQ(Preferences()->LevelsToNextRatingPrompt(), 10) << "the slot's 10 beats the device's 20";
    EXPECT_EQ(StoredCount(), 10);

    // Nine levels bring the count from 10 to 1, which is still too early to ask. The three that
    // follow would make it -2, and it stops at 0.
    CompleteLevels(9);
    EXPECT_FALSE(ReturnAndAsk());
    CompleteLevels(3);
    EXPECT_EQ(Preferences()->LevelsToNextRatingPrompt(), 0) << "never below 0";
    SetOnline(false);
    EXPECT_FALSE(ReturnAndAsk()) << "only online";
    SetOnline(true);
    ASSERT_TRUE(ReturnAndAsk());

    // No leads on to the feedback panel, and its Later closes the window and sets the count back
    // to 10.
    Tap("Question/No");
    Tap("Feedback/Later");
    Step();
    EXPECT_FALSE(Handler()->Instance()) << "the window closes itself";
    EXPECT_EQ(Preferences()->LevelsToNextRatingPrompt(), 10);
    EXPECT_EQ(StoredCount(), 10);
    // The handler stays active after a postponement, so it can ask again; after feedback is sent
    // it is switched off.
    EXPECT_TRUE(Handler()->GetObject()->IsActiveSelf());
}

TEST_F(RatingPromptTest, TheBackKeyAnswersTheQuestionNoAndThenPutsTheFeedbackOff) {
    CompleteLevels(10);
    ASSERT_TRUE(ReturnAndAsk());
    // One press answers one panel, so the first must leave the window open on the feedback and the
    // second must close it.
    Hand(*this).PressKey(Key::Back);
    Step(2);
    ASSERT_TRUE(Handler()->Instance()) << "No leads to the feedback's question";
    Hand(*this).PressKey(Key::Back);
    Step(2);
    EXPECT_FALSE(Handler()->Instance()) << "its Later closes the window";
    EXPECT_EQ(Preferences()->LevelsToNextRatingPrompt(), 10) << "as a tap on No and then Later leaves it";
}

TEST_F(RatingPromptTest, FeedbackIsMailedWithItsBlanksEscapedAndKeepsThirtyLevelsInBothPlaces) {
    // Setting the count to 0 stands in for the levels, so the next online return asks.
    Preferences()->SetLevelsToNextRatingPrompt(0);
    ASSERT_TRUE(ReturnAndAsk());
    Tap("Question/No");
    Tap("Feedback/Send");
    Step();
    // The game opens links through a port. Here that port is the local opener, which keeps the
    // addresses it was given.
    const Handle<Platform::LocalUrlOpener> opener = FindPort<IUrlOpener>().Cast<Platform::LocalUrlOpener>();
    ASSERT_FALSE(opener->OpenedUrls().empty());
    // In the address %20 is a blank, and %28 and %29 are the round brackets about the version.
    EXPECT_EQ(opener->OpenedUrls().back(),
              "mailto:feedback@fizzwick.example?subject=Fizzwick%202%20feedback%20%28" + RunningAppVersion() + "%29");
    EXPECT_EQ(Preferences()->LastPromptedRateVersion(), RunningAppVersion());
    // Writing the version first would have carried the old count of 0 over both.
    EXPECT_EQ(Preferences()->LevelsToNextRatingPrompt(), 30);
    EXPECT_EQ(StoredCount(), 30);
    EXPECT_FALSE(Handler()->GetObject()->IsActiveSelf());
    EXPECT_FALSE(RateUsPopupHandler::IsEligible(Config(), Preferences())) << "not again in this version";
}

// A tap on Review records the running version as rated and sets the count to 20, in the slot as
// well as on the device, and the player is then no longer eligible.
TEST_F(RatingPromptTest, ARatingCountsEvenWhereThePlatformCannotAskTheStore) {
    Preferences()->SetLevelsToNextRatingPrompt(0);
    ASSERT_TRUE(ReturnAndAsk());
    Tap("Question/Yes");
    Tap("Rate/Review");
    Step();
    EXPECT_EQ(Preferences()->LastRatedVersion(), RunningAppVersion());
    EXPECT_EQ(Preferences()->LevelsToNextRatingPrompt(), 20);
    EXPECT_EQ(StoredCount(), 20);
    EXPECT_EQ(Global<Settings>().GetString(RateUsPopupHandler::LAST_RATED_VERSION), RunningAppVersion());
    EXPECT_FALSE(RateUsPopupHandler::IsEligible(Config(), Preferences()));
}

TEST_F(RatingPromptTest, TheDeviceCarriesTheLaterVersionsAndTheSmallerCountIntoAnotherSlot) {
    Settings& settings = Global<Settings>();
    settings.SetString(RateUsPopupHandler::LAST_RATED_VERSION, "1.2.3");
    settings.SetString(RateUsPopupHandler::LAST_PROMPTED_RATE_VERSION, "0.9.0");
    settings.SetInt(RateUsPopupHandler::LEVELS_TO_NEXT_RATING_PROMPT, 4);
    // This write to the slot is what brings the two places together. For each version the later
    // one wins: 1.2.3 comes from the device, and 0.9.5 replaces its 0.9.0. Of the counts the
    // smaller wins, so the slot's 10 becomes 4.
    Preferences()->SetLastPromptedRateVersion("0.9.5");
    EXPECT_EQ(Preferences()->LastRatedVersion(), "1.2.3");
    EXPECT_EQ(Preferences()->LevelsToNextRatingPrompt(), 4);
    EXPECT_EQ(settings.GetString(RateUsPopupHandler::LAST_PROMPTED_RATE_VERSION), "0.9.5");
}

TEST_F(RatingPromptTest, LeavingALevelForTheHubAsksOnceTheCountIsDone) {
    Preferences()->SetLevelsToNextRatingPrompt(0);
    const Handle<VenueGameplaySceneLoader> loader = Find<VenueGameplaySceneLoader>("Gameplay");
    const Ref<IChapterDefinition> chapter = Chapter();
    const Ref<ILevelDefinition> level = chapter->Config()->GetLevel("l01");
    // The second variant: after the first one the hub's lesson comes, which no question interrupts.
    loader->SetOptions(New<VenueGameplayOptions>(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), chapter,
                                                 level, level->Config()->Variants()[1]));
    Handle<GameSceneInstance> instance;
    // Subscribing before Load keeps the event from being missed. The loaded instance is needed
    // later to unload the scene.
    loader->OnSceneLoadedAsObservable().Subscribe(
        this, [&instance](const VenueGameplaySceneLoader::OnSceneLoadedEventData& loaded) {
            instance = loaded.gameSceneInstance;
        });
    loader->Load();
    ASSERT_TRUE(StepUntil([&instance] { return static_cast<bool>(instance); }));
    // The count is already 0, yet nothing may be asked while the level is open.
    EXPECT_FALSE(Handler()->Instance());

    // Unloading the gameplay scene is the return to the hub. The test doesn't call the handler
    // here, so the window can come only through the trigger wired in the scene.
    GameSceneManager::Instance()->UnloadGameScene(instance);
    EXPECT_TRUE(StepUntil([this] { return static_cast<bool>(Handler()->Instance()); }))
        << "back in the hub, the question comes";
}

TEST_F(RatingPromptTest, AWindowTemplateWithoutItsControllerAsksNothing) {
    AddFile("templates/NotAWindow.json", R"({"anchor": "fill"})");
    LoadGameScene(GameScene::Overworld,
                  R"json({"/Other": {"RateUsPopupHandler": {"rateUsPopupWindow": "@templates/NotAWindow"}}})json");
    const Handle<RateUsPopupHandler> handler = Find<RateUsPopupHandler>("Other");
    Preferences()->SetLevelsToNextRatingPrompt(0);
    // Called directly, since ReturnAndAsk works on the handler named Rating and not on this one.
    handler->OnReturnToVenueHub();
    Step(10);
    EXPECT_FALSE(handler->Instance());
    // Without a parent in its configuration, a stray window would be looked for below the handler
    // itself; nothing may be left there.
    EXPECT_TRUE(handler->GetObject()->Children().empty());
}

} // namespace

} // namespace Quill::Testing
