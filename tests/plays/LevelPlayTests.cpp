/*
 * Boots the game, opens single levels of it and checks how they play. A test first arranges the
 * save, so that workers, stock and controls are in place when the level starts. It then opens a
 * level by its keys, and a play file drives it frame by frame until a quit is requested. That
 * request only ends the stepping, so both the text that the play printed and the objects left in
 * the scene can be checked afterwards. Where the moment to act depends on what a patron or a pest
 * does, a simulated player or stepping up to a condition goes before the play file or takes its
 * place.
 */
#include "Engine/Graphics/Renderer.h"
#include "Engine/IO/Files.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/LevelPlayer.h"
#include "Host/Play/PlayDriver.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"
#include "Support/SourceTree.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

namespace Quill::Testing {

namespace {

/// A level of the game as it ships, opened as the level list would open it, and then played from a play file with
/// the mouse alone: whatever the file taps is found on screen, through the level's own camera and hit tests.
class LevelPlayTest : public WithGame<DrawingTest> {
protected:
    void SetUp() override {
        // Upright, as the game is played.
        Screen::SetSize(360, 640);
        BootGame();
        // The chapter's record, as the hub makes it on the first visit.
        ChapterSave();
        // Names the first chapter as the one last visited. A test of another venue must name its
        // own before it opens a level, since Open does not change this.
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    }

    /// A sample worker, owned and equipped in the first place for the first chapter.
    void EquipWorker(const std::string& key) {
        Ref<WorkerDefinition> worker;
        // A key without a definition stops here, before the empty definition is handed on. The
        // assertion leaves this helper alone; the test that called it goes on.
        ASSERT_TRUE(Config()->Content()->Workers()->TryGetDefinition(key, worker));
        Ref<IWorkerSaveData> record;
        // Owned first, equipped after: acquiring takes the definition, while the loadout takes
        // only the key and the place, 0 being the first.
        Save()->Inventory()->TryAcquireWorker(Config()->Progression(), worker, &IAcquisitionChannel::Default, record);
        ChapterSave()->Loadout()->EquipWorker(key, 0);
    }

    // Level keys belong to a chapter: "l02" is one level in "c01" and another in "c02", so the
    // chapter chosen here serves both the lookup and the options. The season is the first in
    // either case. The scene may not be up yet when this returns; the steps that follow bring it
    // in.
    void Open(const std::string& levelKey, const std::string& variantKey, const std::string& chapterKey = "c01") {
        const Ref<ISeasonDefinition> season = Config()->Content()->Seasons()->GetSeason(1);
        const Ref<ILevelDefinition> level = Chapter(chapterKey)->Config()->GetLevel(levelKey);
        const Ref<ILevelVariant> variant =
            level->Config()->GetVariant(Constants::LevelVariantType::VariantForKey(variantKey));
        const Ref<VenueGameplayOptions> options =
            New<VenueGameplayOptions>(season, Chapter(chapterKey), level, variant);
        // The options travel as a scene parameter under their own key, so the season, chapter,
        // level and variant are settled before the gameplay scene starts.
        GameSceneManager::Instance()->LoadGameScene(GameScene::VenueGameplay, GameSceneLoadMode::Additive,
                                                    {{std::string(VenueGameplayOptions::ParamKey), AnyValue(options)}});
    }

    /// Plays "tests/plays/level/NAME.play" to its end, and gives what it printed.
    std::string Play(const std::string& name) {
        // The driver prints into this stream, so the stream is declared first and outlives the
        // local reference to the driver.
        std::ostringstream output;
        const Ref<Host::PlayDriver> driver =
            New<Host::PlayDriver>(SourcePath("tests/plays/level/" + name + ".play"), output);
        FrameLoop& frameLoop = Global<FrameLoop>();
        // At most 30 * 600 = 18000 frames of a thirtieth of a second, ten minutes of game time, so
        // a play that gets stuck fails instead of hanging the run. A quit that was already
        // requested would end the loop before its first frame.
        for (int frame = 0; frame < 30 * 600 && !frameLoop.IsQuitRequested(); ++frame) {
            // The frame runs before the driver moves on, so each command meets a scene that has
            // been updated, the first one included.
            Step(1, 1.0f / 30.0f);
            driver->Advance();
        }
        // An EXPECT, since a fatal assertion cannot stand in a function that returns a value. What
        // was printed up to the limit is still returned, and the caller's own checks run on it.
        EXPECT_TRUE(frameLoop.IsQuitRequested()) << "the play did not end";
        return output.str();
    }
};

TEST_F(LevelPlayTest, ThreePatronsAreServedByTapAndByDragWithACombo) {
    Open("l01", "v1");
    const std::string output = Play("first-level");
    EXPECT_THAT(output, testing::HasSubstr("HUD/Top/Limit/Closed")) << "the shop closes at its limit";
    const Handle<VenueGameplayController> gameplay = Find<VenueGameplayController>("Gameplay");
    EXPECT_EQ(gameplay->State(), GameplayState::Ended);
    EXPECT_TRUE(gameplay->LevelDirector()->RootSession()->Result()->IsSuccess()) << "its goal of 12 coins is met";
    // The attempt's record is made as it is saved.
    ASSERT_TRUE(ChapterSave()->GetLevel("l01"));
    EXPECT_EQ(ChapterSave()->GetLevel("l01")->TotalStars(), 1)
        << "the coins left on the counter are counted before it is saved";
    // Asks the disk, where the checks above ask the record in memory: the save has to be written
    // as well as made.
    EXPECT_TRUE(Files::Exists(UserFolder() + "/Data/save_0.dat"));
}

TEST_F(LevelPlayTest, ThePauseMenuResumesRetriesAndQuits) {
    // The first variant's lesson holds the shop while it waits.
    Open("l01", "v2");
    Play("pause-retry-quit");
    // Here the lookup is meant to fail: it throws when there is no controller, which shows that
    // the scene was taken down.
    EXPECT_ANY_THROW(Find<VenueGameplayController>("Gameplay")) << "quitting closes the level";
}

TEST_F(LevelPlayTest, EscapePausesDeclinesTheQuestionAndResumes) {
    Open("l01", "v2");
    Play("escape");
    EXPECT_EQ(Find<VenueGameplayController>("Gameplay")->State(), GameplayState::Resumed)
        << "each Escape went to the window in front: the menu, its question, the menu again";
}

TEST_F(LevelPlayTest, AThiefBesideTheCounterStandsWhollyInsideTheShopsPicture) {
    Open("l02", "v1");
    Play("thief-beside-the-counter");
    const Handle<SceneObject> thief = Find("BesideLeft/Pinchling(Clone)");
    // The path alone proves nothing if the play ended without the thief there, and the bounds
    // below need an object to read.
    ASSERT_TRUE(thief);
    // The camera keeps the shop's 9:16 picture, 13 units high, in view on every screen: its edges are the least a
    // screen shows.
    const float pictureEdge = 13.0f * 9.0f / 16.0f / 2.0f;
    // Counts the parts looked at, since a thief without renderers would pass the loop without one
    // comparison.
    int parts = 0;
    for (const Handle<Renderer>& part : thief->GetComponentsInChildren<Renderer>()) {
        const Rect bounds = part->LocalBounds();
        // Both corners are held against both edges, because a mirrored part has its local minimum
        // on the right. The edges lie at 13 * 9 / 16 / 2 = 3.65625 units to either side of the
        // middle, x = 0.
        for (const Vec2 corner : {bounds.Min(), bounds.Max()}) {
            const float x = part->GetTransform()->TransformPoint(Vec3(corner, 0.0f)).x;
            EXPECT_GE(x, -pictureEdge) << part->GetObject()->Name() << " reaches past the picture's left edge";
            EXPECT_LE(x, pictureEdge) << part->GetObject()->Name() << " reaches past the picture's right edge";
        }
        ++parts;
    }
    EXPECT_GT(parts, 0) << "the thief is drawn";
}

TEST_F(LevelPlayTest, AThiefAtTheCounterIsChasedOffByThreeTaps) {
    Open("l02", "v1");
    const std::string output = Play("thief");
    // The output holds everything printed during the play, not just its last state, so the play
    // may print the scene only once the thief has gone.
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("Pinchling"))) << "it is gone";
    // The line break ends the path, so this speaks of the pile itself and not of a longer name
    // that begins the same way.
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("Shop/Left/Coins/Pile\n"))) << "the coins were collected";
}

TEST_F(LevelPlayTest, AnAppetizerFeedsAPatronAnAngryOneLosesTheLevelAndRetryStartsItAfresh) {
    Open("l03", "v2");
    // Only a lost level offers the Retry that the play taps.
    Play("angry-patron");
    const Handle<VenueGameplayController> gameplay = Find<VenueGameplayController>("Gameplay");
    EXPECT_NE(gameplay->State(), GameplayState::Ended) << "Retry began it again";
    // The stock belongs to the chapter's record and not to the attempt, so Retry does not give the
    // spent one back.
    EXPECT_EQ(ChapterSave()->GetResource("appetizer")->Quantity(), 2) << "the one given is spent";
    // The marker stays in the scene and is only switched off, so it is looked up and asked for its
    // own switch rather than expected to be missing.
    EXPECT_FALSE(Find("FailCondition/Marker")->IsActiveSelf()) << "the angry patron's counter is marked no more";
}

TEST_F(LevelPlayTest, TheCauldronBrewsAnElixirAndTheBinTakesAHerb) {
    Open("l02", "v1");
    const std::string output = Play("brew");
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("Cauldron/Slot/elixir"))) << "the elixir was served";
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("Table/Slot1/herb"))) << "the herb was thrown away";
}

/// The second level with its script reduced to one patron at the left counter who wants two elixirs.
class TwoElixirsLevelPlayTest : public LevelPlayTest {
protected:
    void SetUp() override {
        // Added before the base setup boots the game, so that the game finds this timeline in
        // place of the shipped one. The order names two items, which "maxItemsPerOrder" has to
        // allow.
        AddFile("config/chapters/c01/l02_timeline.json", R"({
          "$type": "LevelTimeline", "maxItemsPerOrder": 2,
          "tracks": [{"$type": "PatronQueueTrack", "name": "Patrons", "queueId": 0, "useAssets": true,
                      "patronCatalogAsset": "@config/patrons/all", "itemCatalogAsset": "@config/items/all",
                      "markers": [{"$type": "QueuePatronMarker", "time": 1, "setSlot": true, "slotId": 0,
                                   "setOrder": true, "itemKeys": ["elixir", "elixir"]}]}]})");
        LevelPlayTest::SetUp();
    }
};

TEST_F(TwoElixirsLevelPlayTest, ATapOnTheCauldronsElixirServesOneOfTwoThatAPatronWants) {
    Open("l02", "v1");
    const std::string output = Play("two-elixirs");
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("Cauldron/Slot/elixir\n"))) << "it left the cauldron";
    // The parentheses are escaped because a regular expression would take them for a group, and
    // [^\n]* keeps the match within one printed line. The doubled name at the end is an elixir
    // lying in the order's place for an elixir.
    EXPECT_THAT(output, testing::ContainsRegex("Shop/Left/Patron\\(Clone\\)/[^\n]*/elixir/elixir\n"))
        << "it went to her order";
}

TEST_F(LevelPlayTest, AnElixirLeftInTheCauldronIsRuinedAndThrownAway) {
    Open("l02", "v1");
    const std::string output = Play("ruin");
    // The path ends in a slash, so anything at all in the slot fails the check, a ruined brew
    // under another name included, while the empty slot may still be printed.
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("Cauldron/Slot/"))) << "the cauldron is empty again";
}

TEST_F(LevelPlayTest, EmbersBellowsBrewTheSameTonicFasterOnceHerSpiritIsTapped) {
    // Equipped before the level opens, so that she is in the loadout when it starts.
    EquipWorker("ember");
    Open("l02", "v1");
    const std::string output = Play("bellows");
    EXPECT_THAT(output, testing::HasSubstr("Cauldron/Slot/elixir")) << "the fanned brew was done in time";
    const Handle<LevelSession> session = Find<VenueGameplayController>("Gameplay")->LevelDirector()->RootSession();
    // The scale is read from the live session, so the play has to end while the bellows blow. At
    // 1.2, a brew of 12 seconds on the tools' clock is done in 10.
    EXPECT_FLOAT_EQ(session->ToolTimer()->TimeScale(), 1.2f) << "the bellows are still at work";
}

TEST_F(LevelPlayTest, TansysHumSlowsThePatronsPatienceOnceHerSpiritIsTappedUntilItRests) {
    EquipWorker("tansy");
    Open("l02", "v1");
    const std::string output = Play("hum");
    EXPECT_THAT(output, testing::HasSubstr("tansy(Clone)/Abilities/calming_hum(Clone)/Humming"))
        << "the tap on her spirit began the hum";
    const Handle<LevelSession> session = Find<VenueGameplayController>("Gameplay")->LevelDirector()->RootSession();
    // At 0.8, ten seconds of waiting cost a patron eight seconds of patience. Patience and tools
    // run on separate timers, which is why the next check finds the tools at their full pace.
    EXPECT_FLOAT_EQ(session->PatienceTimer()->TimeScale(), 0.8f) << "patience runs a fifth slower at her first level";
    EXPECT_FLOAT_EQ(session->ToolTimer()->TimeScale(), 1.0f) << "the tools keep their pace";
}

TEST_F(LevelPlayTest, TheCasualControlsTakeADragForATap) {
    // The scheme is a preference in the save, set before the level opens so that it holds from the
    // first drag.
    Save()->Preferences()->SetControlScheme(Constants::ControlScheme::Casual);
    Open("l01", "v1");
    const std::string output = Play("casual");
    // A drag taken for what it is would leave the tonic in the cauldron; taken for a tap, it
    // serves the patron. The two checks together rule out both the cauldron and the table.
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("Cauldron/Slot/tonic"))) << "nothing is dropped";
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("Table/Slot1/tonic"))) << "the tonic went to the patron";
}

TEST_F(LevelPlayTest, WithNoAppetizersLeftTheButtonOpensTheShopUntilItIsClosed) {
    Ref<CountableResourceData> appetizers;
    ChapterSave()->TryInitializeResourceIfNotExists(Chapter()->Config()->Appetizer(), appetizers);
    // Set outright, because a chapter's record may already hold a stock or be given one when it is
    // made.
    appetizers->SetQuantity(0);
    // The first variant's lessons keep the display's buttons for themselves while they run.
    Open("l01", "v2");
    const std::string output = Play("appetizer-shop");
    EXPECT_THAT(output, testing::HasSubstr("HUD/Appetizer/Button/Count/Label \"0\""));
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("AppetizerShop(Clone)"))) << "the closed shop is gone";
    // The shop is gone from the scene by now; this asks whether the level runs on as well, since a
    // closed shop could still leave it paused.
    EXPECT_FALSE(Find<VenueGameplayController>("Gameplay")->Paused());
}

TEST_F(LevelPlayTest, ABiscuitGivesBackRedHeartsAndNoGoldenOneThatIsGoneAsTheLessonOfGoldenHeartsSays) {
    // A player who comes to the second venue has had the first venue's lessons, the biscuits' among them.
    PassFirstSession();
    // With these marked as completed they do not come up in this level, so the lines read further
    // down belong to the lesson of golden hearts alone.
    for (const char* lesson : {"first_elixir", "first_pest", "first_appetizer", "first_hearts", "first_head_start"}) {
        Save()->Onboarding()->TryCompleteTutorial(lesson);
    }
    Ref<CountableResourceData> biscuits;
    ChapterSave("c02")->TryInitializeResourceIfNotExists(Chapter("c02")->Config()->Appetizer(), biscuits);
    // Three to start with, so that the one given shows as two left. The reference is to the save's
    // own record, and the same one is read again after the tap.
    biscuits->SetQuantity(3);
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c02");
    Open("l02", "v1", "c02");
    // Searches through the scene manager, which gives an empty handle while the level is still
    // loading; Find would throw.
    ASSERT_TRUE(StepUntil(
        [] { return static_cast<bool>(Global<SceneManager>().FindComponent<VenueGameplayController>()); }, 600));
    // The lesson comes as the first patron waits, and is read through at a person's pace.
    LevelPlayer player(*this);
    player.SetPace({});
    // Looked up anew at each call rather than kept, so it does not depend on a session found
    // earlier.
    const auto session = [this] { return Find<VenueGameplayController>("Gameplay")->LevelDirector()->RootSession(); };
    // Gives the first patron who is in the waiting phase, or an empty handle when there is none,
    // so the caller has to check it. Entries of the list that are empty themselves are passed
    // over.
    const auto waiting = [&] {
        for (const Handle<IPatron>& patron : session()->ActivePatrons()) {
            if (patron && patron->Phase() == Constants::PatronPhase::Waiting) {
                return patron;
            }
        }
        return Handle<IPatron>();
    };
    ASSERT_FALSE(player.IdleToEnd(30.0f));
    ASSERT_EQ(player.LinesRead().size(), 2u) << player.Log();
    EXPECT_THAT(player.LinesRead().back().first, testing::HasSubstr("no biscuit brings them back"))
        << "the lesson says what a biscuit does not do";

    // Left waiting until her gold is gone, with her last red hearts: a biscuit fills the row again, in red.
    const Handle<IPatron> patron = waiting();
    ASSERT_TRUE(patron);
    // Hearts run down in fractions. Stopping at the first step at or below 3, and then asking for
    // more than 2, places the tap within her third heart. The patron found above is kept, so the
    // checks before and after the biscuit speak of the same one.
    ASSERT_TRUE(StepUntil([&] { return patron->Patience()->CurrentHearts() <= 3.0f; }, 60 * 60));
    EXPECT_EQ(patron->Patience()->CurrentGoldenHeartsCount(), 0) << "her gold is gone";
    EXPECT_GT(patron->Patience()->CurrentHearts(), 2.0f) << "before the biscuits' own lesson comes";
    Hand::Mouse(*this).Tap("HUD/Appetizer/Button");
    // Lets the game handle the tap before the stock and the hearts are read.
    Step(2);
    EXPECT_EQ(biscuits->Quantity(), 2) << "one biscuit is given";
    EXPECT_EQ(patron->Patience()->CurrentHeartsCount(), 5) << "a biscuit gives all her patience back";
    EXPECT_EQ(patron->Patience()->CurrentGoldenHeartsCount(), 0) << "but no golden heart that was gone";
}

TEST_F(LevelPlayTest, ABogbellyAtTheCounterIsDrivenOffByFourTaps) {
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c02");
    Open("l03", "v1", "c02");
    // Played well until the first bogbelly has come in: it waits in the street behind the first patrons.
    LevelPlayer player(*this);
    // A bogbelly counts only once it is in its vulnerable phase; one that is merely present does
    // not end the wait.
    const auto squatting = [] {
        return std::ranges::any_of(Global<SceneManager>().FindComponents<PestBehaviour>(), [](const auto& pest) {
            return pest->Config()->Key() == "bogbelly" && pest->Phase() == Constants::PestPhase::Vulnerable;
        });
    };
    // Looks before each move, so the player stops as soon as the bogbelly can be tapped and leaves
    // it to the play file. The limit is 60 * 30 = 1800 moves.
    for (int move = 0; move < 60 * 30 && !squatting(); ++move) {
        player.Move();
    }
    // The loop also ends when its moves run out, so the pest is checked for again before the play;
    // the player's log tells how far it came.
    ASSERT_TRUE(squatting()) << player.Log();
    // The play takes over the level as the player left it, with the bogbelly already at the
    // counter.
    const std::string output = Play("bogbelly");
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("Bogbelly(Clone)"))) << "it is gone";
}

} // namespace

} // namespace Quill::Testing
