#include "Engine/Core/Strings/Format.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/IPatience.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Core/Onboarding/GameplayUI/TutorialGameplayUIController.h"
#include "FW2/Core/Onboarding/Tutorial/ContextualTutorialSceneLoader.h"
#include "FW2/Core/Onboarding/Tutorial/GameplayContextualTutorialController.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/LevelPlayer.h"
#include "Support/Hand.h"
#include "Support/Placement.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

#include <algorithm>
#include <optional>

namespace Quill::FW2 {

namespace {

/// The game's own level scene, on levels with and without what its contextual lessons speak of.
class ContextualTutorialLevelTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        TutorialActiveState::Toggle(false, "");
    }

    /// Opens the level and waits until play has begun, past its opening sign.
    void Begin(const std::string& level, const std::string& variant, const std::string& chapter = "c01") {
        ASSERT_TRUE(OpenSampleLevel(level, variant, chapter)->IsInitialized());
        const Handle<VenueGameplayController> gameplay = Find<VenueGameplayController>("Gameplay");
        ASSERT_TRUE(StepUntil([&] { return gameplay->State() == GameplayState::Started; }, 400));
        Step(2);
        runner = Find<TutorialGameplayUIController>("Tutorial/Runner");
        GameSessionEventBroadcaster::Subscribe<Ref<ITutorialQueueEventData>>(
            this, [this](const Ref<ITutorialQueueEventData>& queue) { heard.push_back(queue->Key()); });
    }

    static std::string ActiveTutorial() {
        std::string key;
        TutorialActiveState::Instance()->TryGetActiveTutorialState(key);
        return key;
    }

    /// Has the level's lessons past the first shift behind the player, but for the one under test.
    void PassLessonsBut(const std::string& lesson) {
        for (const char* key : {"first_shift", "first_elixir", "first_pest", "first_golden_hearts", "first_head_start",
                                "first_hearts", "first_appetizer", "first_bogbelly", "first_potions"}) {
            if (key != lesson) {
                Save()->Onboarding()->TryCompleteTutorial(key);
            }
        }
    }

    /// Waits for the line, and reads it for a second.
    void ExpectLine(const std::string& expected) {
        EXPECT_TRUE(StepUntil([&] { return Find<Text>("Lesson/Box/Panel/Line")->GetText() == expected; }, 1200))
            << Find<Text>("Lesson/Box/Panel/Line")->GetText();
        StepSeconds(1.0f);
    }

    /// The lessons handed to the runner in the next seconds of the attempt, in order; a tap ends each of their lines.
    std::vector<std::string> LessonsHeard(float seconds) {
        heard.clear();
        for (float waited = 0.0f; waited < seconds; waited += 0.5f) {
            StepSeconds(0.5f);
            if (runner->IsRunning()) {
                runner->OnScreenTap(nullptr);
            }
        }
        return heard;
    }

    /// The fewest hearts of a patron at the counter, or none there.
    std::optional<float> FewestHearts() const {
        std::optional<float> fewest;
        for (const char* counter : {"Shop/Left", "Shop/Right"}) {
            const Handle<IPatron> patron = Find<VisitorSlotBehaviour>(counter)->Occupant().As<IPatron>();
            if (patron && patron->Patience()) {
                fewest = std::min(fewest.value_or(5.0f), patron->Patience()->CurrentHearts());
            }
        }
        return fewest;
    }

    bool IsAThiefAtTheCounter() const {
        return Find<VisitorSlotBehaviour>("BesideLeft")->Occupant().Is<PestBehaviour>();
    }

    /// The fourth level's hard variant, which sends thieves, for a player past the first shift and the elixir.
    void BeginTheLevelOfThieves() {
        Save()->Onboarding()->TryCompleteTutorial("first_shift");
        Save()->Onboarding()->TryCompleteTutorial("first_elixir");
        Begin("l04", "h3");
    }

    /// Plays on until a thief stands at the counter, or no longer does, within that many moves.
    bool PlayUntil(Testing::LevelPlayer& player, bool isAThiefAtTheCounter, int moves = 2000) {
        for (int move = 0; move < moves && IsAThiefAtTheCounter() != isAThiefAtTheCounter; ++move) {
            player.Move();
        }
        return IsAThiefAtTheCounter() == isAThiefAtTheCounter;
    }

    Handle<TutorialGameplayUIController> runner;
    std::vector<std::string> heard;
};

TEST_F(ContextualTutorialLevelTest, APlayerPastAFirstLessonHearsOfTheThiefOnceItStandsAtTheCounter) {
    Save()->Onboarding()->TryCompleteTutorial("first_shift");
    Save()->Onboarding()->TryCompleteTutorial("first_elixir");
    Begin("l04", "h3");
    EXPECT_FALSE(runner->IsRunning()) << "no thief has come yet, so the lesson waits";
    // A player who leaves the coins on the counter a while, which brings the thief.
    Testing::LevelPlayer player(*this);
    player.SetCoinsLeftFor(30.0f);
    for (int move = 0; move < 2000 && !IsAThiefAtTheCounter(); ++move) {
        EXPECT_FALSE(runner->IsRunning()) << "no word of a thief before one stands at the counter";
        player.Move();
    }
    ASSERT_TRUE(IsAThiefAtTheCounter()) << player.Log();
    StepSeconds(1.0f);
    ASSERT_TRUE(runner->IsRunning()) << "the lesson comes as the thief stands there";
    EXPECT_TRUE(IsAThiefAtTheCounter()) << "the line points at a thief who is there, held by the lesson";
    EXPECT_EQ(ActiveTutorial(), "first_pest");
    ASSERT_TRUE(StepUntil([&] { return Find<Text>("Lesson/Box/Panel/Line")->GetText() != ""; }, 60));
    EXPECT_EQ(Find<Text>("Lesson/Box/Panel/Line")->GetText(), "That one is after your coins. Tap it until it leaves!");
    const Handle<LevelDirector> director = Find<VenueGameplayController>("Gameplay")->LevelDirector();
    const float clock = director->DurationTimer()->ElapsedTime();
    StepSeconds(20.0f);
    EXPECT_EQ(director->DurationTimer()->ElapsedTime(), clock) << "the level's clock waits for the player too";
    Testing::Hand(*this).Tap("Tutorial/Overlay");
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(ActiveTutorial(), "");
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_pest"));
}

// The thief's line comes in the middle of play, as the player taps away at the shop: a tap as it comes was aimed at
// the shop before the line was there, and leaves it standing; a tap once it has been read ends it.
TEST_F(ContextualTutorialLevelTest, ALineThatComesInTheMiddleOfPlayTakesOnlyATapAfterItIsShown) {
    BeginTheLevelOfThieves();
    Testing::LevelPlayer player(*this);
    player.SetCoinsLeftFor(30.0f);
    ASSERT_TRUE(PlayUntil(player, true)) << player.Log();
    ASSERT_TRUE(StepUntil([&] { return Find<Text>("Lesson/Box/Panel/Line")->GetText() != ""; }, 600));
    // The moment that the box is shown and its overlay would take a tap.
    ASSERT_TRUE(StepUntil([&] { return Find<UIButton>("Tutorial/Overlay")->IsInteractable(); }, 600));
    Testing::Hand(*this).Tap("Tutorial/Overlay");
    StepSeconds(0.2f);
    EXPECT_TRUE(runner->IsRunning()) << "the line stays for the player to read";
    EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted("first_pest"));
    StepSeconds(1.0f);
    Testing::Hand(*this).Tap("Tutorial/Overlay");
    EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted("first_pest")) << "eleven words are not read in a second";
    StepSeconds(2.5f);
    Testing::Hand(*this).Tap("Tutorial/Overlay");
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_pest"));
    EXPECT_EQ(Find<VenueGameplayController>("Gameplay")->GetTransform()->Position().z, 0.0f)
        << "the floor, in reach as the thief came, is in reach again";
}

// The fourth level sends a second thief half-way: the condition that brought the lesson holds again, and its trigger
// fires again, but the lesson was completed with the first.
TEST_F(ContextualTutorialLevelTest, ASecondThiefInTheSameAttemptBringsNoSecondLesson) {
    BeginTheLevelOfThieves();
    Testing::LevelPlayer player(*this);
    player.SetCoinsLeftFor(30.0f);
    ASSERT_TRUE(PlayUntil(player, true)) << player.Log();
    StepSeconds(1.0f);
    ASSERT_TRUE(runner->IsRunning());
    ASSERT_TRUE(StepUntil([&] { return Find<Text>("Lesson/Box/Panel/Line")->GetText() != ""; }, 60));
    // Once the line has been read: a tap sooner was meant for the shop.
    StepSeconds(3.5f);
    Testing::Hand(*this).Tap("Tutorial/Overlay");
    ASSERT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_pest"));
    PlayUntil(player, false);
    heard.clear();
    ASSERT_TRUE(PlayUntil(player, true, 4000)) << "the second thief came\n" << player.Log();
    StepSeconds(1.0f);
    EXPECT_EQ(heard, std::vector<std::string>{});
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(ActiveTutorial(), "");
}

TEST_F(ContextualTutorialLevelTest, TheFirstPatronToAskForAnElixirBringsVeskasLessonOfHowOneIsMadeAndKept) {
    Save()->Onboarding()->TryCompleteTutorial("first_shift");
    Save()->Onboarding()->TryCompleteTutorial("first_potions");
    Begin("l02", "v1");
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 1200)) << "the second patron asks for an elixir";
    EXPECT_EQ(ActiveTutorial(), "first_elixir");
    const auto line = [&](const std::string& expected) {
        EXPECT_TRUE(StepUntil([&] { return Find<Text>("Lesson/Box/Panel/Line")->GetText() == expected; }, 1200))
            << Find<Text>("Lesson/Box/Panel/Line")->GetText();
        StepSeconds(1.0f);
    };
    Testing::Hand hand(*this);
    line("An elixir! That is a tonic brewed in the cauldron.");
    hand.Tap("Lesson/Box");
    line("Make a tonic, then drag it into the cauldron to brew.");
    hand.Tap("Table/Herbs");
    StepSeconds(0.5f);
    hand.Tap("Table/Water");
    StepSeconds(0.5f);
    hand.Drag("Slot1/tonic", "Cauldron/Slot");
    line("It brews while the ring fills; then the elixir is ready.");
    line("Take it out soon, or it spoils into sludge that only the bin takes: tap it to hand it over.");
    StepSeconds(30.0f);
    EXPECT_TRUE(Find("Cauldron/Slot/elixir")) << "the elixir waits while Veska speaks of its spoiling";
    hand.Tap("Cauldron/Slot/elixir");
    EXPECT_TRUE(StepUntil([&] { return !runner->IsRunning(); }, 120)) << "served, the lesson is over";
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_elixir"));
}

TEST_F(ContextualTutorialLevelTest, TheFirstPatronOfALevelThatCountsGoldenHeartsBringsVeskasWordOfThemOnce) {
    PassLessonsBut("first_golden_hearts");
    // The second venue's second level counts golden hearts; its first patron comes in a second after the sign.
    Begin("l02", "v1", "c02");
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 600)) << "the first patron waits";
    EXPECT_EQ(ActiveTutorial(), "first_golden_hearts");
    const Handle<LevelDirector> director = Find<VenueGameplayController>("Gameplay")->LevelDirector();
    ExpectLine("Golden hearts! Here only the gold hearts on a patron's row count towards the goal.");
    const float patience = director->PatienceTimer()->ElapsedTime();
    StepSeconds(20.0f);
    EXPECT_EQ(director->PatienceTimer()->ElapsedTime(), patience) << "her gold stays while Veska speaks";
    Testing::Hand hand(*this);
    hand.Tap("Lesson/Box");
    ExpectLine("Gold hearts fade first, as soon as a patron reaches the counter, and no biscuit brings them back!");
    hand.Tap("Lesson/Box");
    EXPECT_TRUE(StepUntil([&] { return !runner->IsRunning(); }, 120));
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_golden_hearts"));
    EXPECT_EQ(LessonsHeard(20.0f), std::vector<std::string>{}) << "said once, not again for the next patrons";
}

// A player who gave a biscuit as the hearts ran low knows the button: the lesson says what a biscuit does, and asks
// for none, which given at once to the patron just fed would be wasted.
TEST_F(ContextualTutorialLevelTest, TheAppetizersLessonAsksForNoBiscuitAfterOneWasGiven) {
    PassLessonsBut("first_appetizer");
    Begin("l02", "v1");
    const Handle<Text> biscuits = Find<Text>("Appetizer/Button/Count/Label");
    ASSERT_TRUE(StepUntil([&] { return FewestHearts() && *FewestHearts() <= 2.5f; }, 3000)) << "nobody runs low";
    Testing::Hand hand(*this);
    hand.Tap("Appetizer/Button");
    Step(2);
    ASSERT_EQ(biscuits->GetText(), "2") << "a biscuit is given as her hearts run low";
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 3000)) << "nobody has run low on hearts";
    ExpectLine("A patron is running low on hearts! A honey biscuit wins back some of her patience.");
    hand.Tap("Lesson/Box");
    EXPECT_TRUE(StepUntil([&] { return !runner->IsRunning(); }, 120))
        << "no line asks for the biscuit given: " << Find<Text>("Lesson/Box/Panel/Line")->GetText();
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_appetizer"));
    EXPECT_EQ(biscuits->GetText(), "2") << "no second biscuit went";
}

TEST_F(ContextualTutorialLevelTest, APatronWhoRunsLowOnHeartsBringsTheWordOfTheAppetizersOnce) {
    PassLessonsBut("first_appetizer");
    // The second level's patrons, left waiting.
    Begin("l02", "v1");
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 3000)) << "nobody has run low on hearts";
    EXPECT_EQ(ActiveTutorial(), "first_appetizer");
    ASSERT_TRUE(FewestHearts());
    EXPECT_LE(*FewestHearts(), 2.0f) << "not before her hearts run low";
    EXPECT_GT(*FewestHearts(), 1.8f) << "as soon as they have";
    const float held = *FewestHearts();
    ExpectLine("A patron is running low on hearts! A honey biscuit wins back some of her patience.");
    StepSeconds(20.0f);
    EXPECT_EQ(*FewestHearts(), held) << "her hearts wait while Veska speaks";
    Testing::Hand hand(*this);
    hand.Tap("Lesson/Box");
    ExpectLine("Tap the biscuits at the bottom left: one goes to the waiting patron with the fewest hearts.");
    hand.Tap("Lesson/Box");
    EXPECT_TRUE(StepUntil([&] { return !runner->IsRunning(); }, 120));
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_appetizer"));
    // Her row goes on warning that her hearts are low.
    EXPECT_EQ(LessonsHeard(10.0f), std::vector<std::string>{}) << "said once";
    const Handle<Text> biscuits = Find<Text>("Appetizer/Button/Count/Label");
    EXPECT_EQ(biscuits->GetText(), "3");
    hand.Tap("Appetizer/Button");
    Step(2);
    EXPECT_EQ(biscuits->GetText(), "2") << "the button is the player's once the lesson is over";
}

TEST_F(ContextualTutorialLevelTest, AHeadStartOnTheTableIsExplainedAsTheFirstPatronWaits) {
    PassLessonsBut("first_head_start");
    // The first venue's fourth level at its second star lays two tonics on the table as it begins.
    Begin("l04", "v2");
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 600)) << "the first patron waits";
    EXPECT_EQ(ActiveTutorial(), "first_head_start");
    EXPECT_TRUE(Find("Slot1/tonic") && Find("Slot2/tonic")) << "what the line speaks of is there";
    ExpectLine("A head start: two tonics are ready on the table! Hand them to the first patrons who ask.");
    Testing::Hand(*this).Tap("Lesson/Box");
    EXPECT_TRUE(StepUntil([&] { return !runner->IsRunning(); }, 120));
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_head_start"));
    EXPECT_EQ(LessonsHeard(20.0f), std::vector<std::string>{}) << "said once";
}

/// The player's loadout of the first venue, which was visited last, with those workers owned.
void TakeAlong(const std::vector<std::string>& workers) {
    GameSessionUtility::SetLastVisitedSeasonChapter(Testing::SampleSeasonKey, "c01");
    for (int place = 0; place < static_cast<int>(workers.size()); ++place) {
        ASSERT_TRUE(Testing::AcquireSampleWorker(workers[static_cast<std::size_t>(place)]));
        Testing::GameTest::ChapterSave()->Loadout()->EquipWorker(workers[static_cast<std::size_t>(place)], place);
    }
}

TEST_F(ContextualTutorialLevelTest, TheFirstLevelThatAWorkerWithAnAbilityComesIntoTeachesItOnce) {
    PassLessonsBut("first_worker");
    TakeAlong({"tansy"});
    Begin("l02", "v1");
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 600)) << "as her spirit leaves for the bar";
    EXPECT_EQ(ActiveTutorial(), "first_worker");
    EXPECT_TRUE(Find("Spirit0/TansySpirit(Clone)")) << "what the line speaks of is there";
    const Handle<LevelDirector> director = Find<VenueGameplayController>("Gameplay")->LevelDirector();
    ExpectLine("A worker came along! Her spirit waits in the bar at the top right, with an ability to lend you.");
    const float clock = director->DurationTimer()->ElapsedTime();
    StepSeconds(20.0f);
    EXPECT_EQ(director->DurationTimer()->ElapsedTime(), clock) << "the shop waits while Veska speaks";
    Testing::Hand hand(*this);
    hand.Tap("Lesson/Box");
    ExpectLine("Tap her spirit when patrons are waiting: her ability works for a while, and its sign shows where.");
    hand.Tap("Lesson/Box");
    ExpectLine("While it works, the ring around her spirit empties. Once it is full, tap her again!");
    hand.Tap("Lesson/Box");
    EXPECT_TRUE(StepUntil([&] { return !runner->IsRunning(); }, 120));
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_worker"));
    EXPECT_EQ(LessonsHeard(10.0f), std::vector<std::string>{}) << "said once";
}

TEST_F(ContextualTutorialLevelTest, ATapOnHerSpiritWhileVeskaSpeaksLandsOnTheLineAndSetsHerGoingOnlyOnceSheHasSpoken) {
    PassLessonsBut("first_worker");
    TakeAlong({"tansy"});
    Begin("l02", "v1");
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 600));
    ExpectLine("A worker came along! Her spirit waits in the bar at the top right, with an ability to lend you.");
    const Handle<WorkerAbilityBehaviour> hum = Find<WorkerAbilityBehaviour>("calming_hum(Clone)");
    Testing::Hand hand(*this);
    // A player who does what the next line says before it has come, and before this one can have been read.
    hand.Tap("Spirit0/TansySpirit(Clone)/Touch");
    EXPECT_FALSE(hum->IsActive()) << "the spirit lies under the dimming while Veska speaks";
    EXPECT_EQ(Find<Text>("Lesson/Box/Panel/Line")->GetText(),
              "A worker came along! Her spirit waits in the bar at the top right, with an ability to lend you.")
        << "the line stays to be read";
    // Each line of hers is read in under six seconds.
    StepSeconds(6.0f);
    hand.Tap("Spirit0/TansySpirit(Clone)/Touch");
    EXPECT_FALSE(hum->IsActive());
    ExpectLine("Tap her spirit when patrons are waiting: her ability works for a while, and its sign shows where.");
    StepSeconds(6.0f);
    hand.Tap("Spirit0/TansySpirit(Clone)/Touch");
    EXPECT_FALSE(hum->IsActive());
    ExpectLine("While it works, the ring around her spirit empties. Once it is full, tap her again!");
    StepSeconds(6.0f);
    hand.Tap("Spirit0/TansySpirit(Clone)/Touch");
    ASSERT_TRUE(StepUntil([&] { return !runner->IsRunning(); }, 120)) << "each tap went on to the next line";
    EXPECT_FALSE(hum->IsActive());
    StepSeconds(1.0f);
    hand.Tap("Spirit0/TansySpirit(Clone)/Touch");
    EXPECT_TRUE(hum->IsActive()) << "once the lesson is over her spirit takes the tap";
}

TEST_F(ContextualTutorialLevelTest, AHumSetGoingBeforeALessonRestsWithTheShopWhileVeskaSpeaks) {
    PassLessonsBut("first_elixir");
    TakeAlong({"tansy"});
    Begin("l02", "v1");
    ASSERT_TRUE(StepUntil([&] { return Find("Spirit0/TansySpirit(Clone)")->IsActiveInHierarchy(); }, 600));
    ASSERT_FALSE(runner->IsRunning()) << ActiveTutorial();
    const Handle<WorkerAbilityBehaviour> hum = Find<WorkerAbilityBehaviour>("calming_hum(Clone)");
    // As the spirit pops out, before the lesson: a tap lands on nothing until the spirit stands in its place, and the
    // lesson comes about then, so its button's own click sets the hum going.
    Find<UIButton>("Spirit0/TansySpirit(Clone)/Touch")->Click();
    ASSERT_TRUE(hum->IsActive());
    const Handle<WorkerAbilityTimer> rest = hum->GetComponent<WorkerAbilityTimer>();
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 1200)) << "as a patron asks for an elixir";
    ASSERT_TRUE(StepUntil([&] { return Find<Text>("Lesson/Box/Panel/Line")->GetText() != ""; }, 60));
    const float spent = rest->Progress();
    StepSeconds(20.0f);
    EXPECT_EQ(rest->Progress(), spent) << "the hum's time waits with the patrons' hearts";
    EXPECT_TRUE(hum->IsActive());
}

TEST_F(ContextualTutorialLevelTest, ALevelWithoutAWorkerWhoHasAnAbilityHasNoWordOfOne) {
    PassLessonsBut("first_worker");
    // Bram comes along, and has none.
    TakeAlong({"bram"});
    Begin("l02", "v1");
    EXPECT_EQ(LessonsHeard(20.0f), std::vector<std::string>{});
    EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted("first_worker"));
}

TEST_F(ContextualTutorialLevelTest, TheFirstLevelThatCountsHeartsSaysWhatItCountsAsItsFirstPatronWaits) {
    PassLessonsBut("first_hearts");
    // The first venue's third level is the first whose goal is hearts; its first patron comes in a second after the
    // sign.
    Begin("l03", "v1");
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 600)) << "the first patron waits";
    EXPECT_EQ(ActiveTutorial(), "first_hearts");
    EXPECT_TRUE(Find("Shop/Left/Bubble/Root/Back")->IsActiveSelf()) << "the hearts spoken of are those of a patron who "
                                                                       "has ordered, at the counter the hand points at";
    const Handle<LevelDirector> director = Find<VenueGameplayController>("Gameplay")->LevelDirector();
    ExpectLine("This shift counts hearts: each patron you serve gives you the hearts they have left.");
    const float patience = director->PatienceTimer()->ElapsedTime();
    StepSeconds(20.0f);
    EXPECT_EQ(director->PatienceTimer()->ElapsedTime(), patience) << "her hearts stand while Veska speaks of them";
    Testing::Hand hand(*this);
    hand.Tap("Lesson/Box");
    ExpectLine("Hearts fade while patrons wait: serve them quickly to reach the goal at the top!");
    hand.Tap("Lesson/Box");
    EXPECT_TRUE(StepUntil([&] { return !runner->IsRunning(); }, 120));
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_hearts"));
    EXPECT_EQ(LessonsHeard(20.0f), std::vector<std::string>{}) << "said once, not again for the next patrons";
}

// The first venue's second level is the first that counts potions: Veska says so as its first patron waits, the shop
// waiting on her line, which a tap on the shop ends only once it can have been read.
TEST_F(ContextualTutorialLevelTest, TheFirstLevelThatCountsPotionsSaysWhatItCountsAsItsFirstPatronWaits) {
    PassLessonsBut("first_potions");
    Begin("l02", "v1");
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 600)) << "the first patron waits";
    EXPECT_EQ(ActiveTutorial(), "first_potions");
    EXPECT_TRUE(Find("Shop/Left/Bubble/Root/Back")->IsActiveSelf()) << "a patron has ordered";
    const Handle<LevelDirector> director = Find<VenueGameplayController>("Gameplay")->LevelDirector();
    const std::string line = "This shift counts potions: each one served counts at the top.";
    ExpectLine(line);
    Testing::Hand hand(*this);
    hand.Tap("Tutorial/Overlay");
    StepSeconds(0.5f);
    EXPECT_TRUE(runner->IsRunning()) << "eleven words are not read in a second and a half";
    const float clock = director->DurationTimer()->ElapsedTime();
    StepSeconds(20.0f);
    EXPECT_EQ(director->DurationTimer()->ElapsedTime(), clock) << "the minute of the shift waits on her line";
    hand.Tap("Lesson/Box");
    EXPECT_TRUE(StepUntil([&] { return !runner->IsRunning(); }, 120));
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_potions"));
    EXPECT_EQ(LessonsHeard(20.0f), std::vector<std::string>{}) << "said once, not again for the next patrons";
}

/// A lesson, and a level like the one that brings it, but without what it speaks of.
struct LevelWithout {
    const char* lesson;
    const char* level;
    const char* variant;
    const char* chapter;
};

class ContextualTutorialAbsentTest : public ContextualTutorialLevelTest,
                                     public testing::WithParamInterface<LevelWithout> {};

TEST_P(ContextualTutorialAbsentTest, ALevelThatDoesNotBringItHasNoWordOfIt) {
    PassLessonsBut(GetParam().lesson);
    Begin(GetParam().level, GetParam().variant, GetParam().chapter);
    EXPECT_EQ(LessonsHeard(20.0f), std::vector<std::string>{});
    EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted(GetParam().lesson));
}

// The second venue's second level for coins, with the same patrons; the first venue's fourth level at its first star,
// with an empty table; the second level with no worker taken along; the first venue's first level at its second star,
// for coins, and its second level, for potions; and for the lesson of potions, the first level's second star and the
// third level, for coins and hearts.
INSTANTIATE_TEST_SUITE_P(Lessons, ContextualTutorialAbsentTest,
                         testing::Values(LevelWithout{"first_golden_hearts", "l02", "v2", "c02"},
                                         LevelWithout{"first_head_start", "l04", "v1", "c01"},
                                         LevelWithout{"first_worker", "l02", "v1", "c01"},
                                         LevelWithout{"first_hearts", "l01", "v2", "c01"},
                                         LevelWithout{"first_hearts", "l02", "v1", "c01"},
                                         LevelWithout{"first_potions", "l01", "v2", "c01"},
                                         LevelWithout{"first_potions", "l03", "v1", "c01"}),
                         [](const testing::TestParamInfo<LevelWithout>& info) {
                             return std::string(info.param.lesson) + "_" + info.param.level + info.param.variant;
                         });

/// A contextual lesson and the loader under `/Loaders` that plays it.
struct LessonLoader {
    const char* lesson;
    const char* loader;
};

class ContextualTutorialFiredAgainTest : public ContextualTutorialLevelTest,
                                         public testing::WithParamInterface<LessonLoader> {};

// A trigger can fire again in the attempt in which its lesson was completed (a second thief at the counter, a second
// patron): the loader's options were made as the level began, and only its checks at each firing keep the lesson from
// being played again.
TEST_P(ContextualTutorialFiredAgainTest, ALessonCompletedSinceTheLevelBeganIsNotPlayedWhenItsTriggerFiresAgain) {
    PassLessonsBut(GetParam().lesson);
    Begin("l02", "v1");
    const Handle<ContextualTutorialSceneLoader> loader =
        Find<ContextualTutorialSceneLoader>(std::string("Loaders/") + GetParam().loader);
    ASSERT_TRUE(loader->GetOptions()) << "the lesson was due as the level began";
    Save()->Onboarding()->TryCompleteTutorial(GetParam().lesson);
    heard.clear();
    loader->TestTutorialScene();
    EXPECT_EQ(heard, std::vector<std::string>{});
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(ActiveTutorial(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, ContextualTutorialFiredAgainTest,
    testing::Values(LessonLoader{"first_pest", "Contextual"}, LessonLoader{"first_elixir", "Elixir"},
                    LessonLoader{"first_golden_hearts", "GoldenHearts"}, LessonLoader{"first_worker", "Worker"},
                    LessonLoader{"first_head_start", "HeadStart"}, LessonLoader{"first_hearts", "Hearts"},
                    LessonLoader{"first_appetizer", "Appetizer"}, LessonLoader{"first_bogbelly", "Bogbelly"},
                    LessonLoader{"first_potions", "Potions"}),
    [](const testing::TestParamInfo<LessonLoader>& info) { return info.param.loader; });

/// The worker's lesson on an upright phone and in a wide window.
class WorkerLessonOnAScreenTest : public ContextualTutorialLevelTest, public testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override {
        Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
        ContextualTutorialLevelTest::SetUp();
    }
};

TEST_P(WorkerLessonOnAScreenTest, EachLineStandsClearOfTheSpiritItSpeaksOf) {
    PassLessonsBut("first_worker");
    TakeAlong({"tansy"});
    Begin("l02", "v1");
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 600));
    // The ring drawn around the spirit reaches past her place in the bar.
    const Rect ring = Testing::WorldRectOf(Find("Spirit0/Timer"));
    const Rect spirit = Testing::WorldRectOf(Find("HUD/Spirits/Spirit0"));
    const float left = std::min(ring.Min().x, spirit.Min().x);
    Testing::Hand hand(*this);
    for (const char* line : {"A worker came along! Her spirit waits in the bar at the top right, with an ability to "
                             "lend you.",
                             "Tap her spirit when patrons are waiting: her ability works for a while, and its sign "
                             "shows where.",
                             "While it works, the ring around her spirit empties. Once it is full, tap her again!"}) {
        SCOPED_TRACE(line);
        ExpectLine(line);
        const Rect box = Testing::WorldRectOf(Find("Lesson/Box/Panel"));
        // Room for the eye between the line and what it speaks of, at the lesson's own scale.
        const float room = box.size.x / 25.0f;
        EXPECT_GE(left - box.Max().x, room) << "the box ends " << left - box.Max().x << " px from her ring";
        EXPECT_TRUE(Testing::Encloses(Rect::FromCorners({0.0f, 0.0f}, {static_cast<float>(Screen::Width()),
                                                                       static_cast<float>(Screen::Height())}),
                                      box));
        hand.Tap("Lesson/Box");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WorkerLessonOnAScreenTest, testing::Values(Vec2(540, 960), Vec2(1280, 720)),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             return Format("{0}x{1}", static_cast<int>(info.param.x), static_cast<int>(info.param.y));
                         });

// A lesson whose steps nobody in the level takes leaves the tutorial as it found it, so that the level's other lessons
// can still come.
TEST_F(ContextualTutorialLevelTest, ALessonThatNothingInTheLevelPlaysLeavesNoTutorialRunning) {
    PassLessonsBut("first_elixir");
    Begin("l02", "v1");
    Find<GameplayContextualTutorialController>("Loaders/Elixir")->SetEnabled(false);
    heard.clear();
    Find<ContextualTutorialSceneLoader>("Loaders/Elixir")->TestTutorialScene();
    EXPECT_EQ(heard, std::vector<std::string>{});
    EXPECT_EQ(ActiveTutorial(), "");
    EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted("first_elixir"));
}

TEST_F(ContextualTutorialLevelTest, ALevelThatNoThiefComesToHasNoWordOfOne) {
    PassLessonsBut("first_pest");
    // The third level's second variant is lost by an angry patron, and no thief comes to it.
    Begin("l03", "v2");
    StepSeconds(30.0f);
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(ActiveTutorial(), "");
}

TEST_F(ContextualTutorialLevelTest, APlayerWhoHasCompletedNoLessonGetsNone) {
    Begin("l04", "h3");
    Testing::LevelPlayer player(*this);
    player.SetCoinsLeftFor(30.0f);
    for (int move = 0; move < 2000 && !IsAThiefAtTheCounter(); ++move) {
        player.Move();
    }
    ASSERT_TRUE(IsAThiefAtTheCounter()) << player.Log();
    StepSeconds(1.0f);
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(ActiveTutorial(), "");
}

/// The second venue's third level in each of the game's languages, with the line that Veska says of its bogbelly.
class BogbellyLessonTest : public ContextualTutorialLevelTest,
                           public testing::WithParamInterface<std::pair<std::string, std::string>> {};

// The first bogbelly comes twelve seconds in and walks to its place at the counter; once it squats there, Veska says
// what it does. The shop waits on her line, which stands to be read: a tap on the bogbelly meanwhile hits it, and the
// line stays.
TEST_P(BogbellyLessonTest, TheFirstBogbellyToSquatAtTheCounterBringsVeskasWordOfItOnce) {
    const auto& [locale, line] = GetParam();
    Global<Localization>().SelectLocale(locale);
    PassLessonsBut("first_bogbelly");
    Begin("l03", "v1", "c02");
    const auto bogbelly = [this]() -> Handle<PestBehaviour> {
        for (const char* counter : {"Shop/Left", "Shop/Right"}) {
            if (const Handle<PestBehaviour> pest =
                    Find<VisitorSlotBehaviour>(counter)->Occupant().As<PestBehaviour>()) {
                return pest;
            }
        }
        return nullptr;
    };
    // The patrons are served until a place comes free for it, and the player's hands are off it as it walks in.
    Testing::LevelPlayer player(*this);
    for (int move = 0; move < 4000 && !bogbelly(); ++move) {
        player.Move();
    }
    ASSERT_TRUE(bogbelly()) << "a bogbelly takes a place\n" << player.Log();
    EXPECT_FALSE(runner->IsRunning()) << "no word of it while it walks to its place";
    ASSERT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 600)) << "the word comes once it squats there";
    EXPECT_EQ(ActiveTutorial(), "first_bogbelly");
    const Handle<Text> shown = Find<Text>("Lesson/Box/Panel/Line");
    ASSERT_TRUE(StepUntil([&] { return shown->GetText() == line; }, 120)) << shown->GetText();
    const Vec3 place = bogbelly()->GetTransform()->Position();
    StepSeconds(1.0f);
    Testing::Hand(*this).Tap(bogbelly());
    Step(2);
    EXPECT_EQ(shown->GetText(), line) << "the line stays to be read";
    EXPECT_EQ(bogbelly()->GetTransform()->Position(), place) << "it waits where it squats while Veska speaks";
    StepSeconds(6.0f);
    Testing::Hand(*this).Tap("Tutorial/Overlay");
    EXPECT_TRUE(StepUntil([&] { return !runner->IsRunning(); }, 120));
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_bogbelly"));
    EXPECT_EQ(LessonsHeard(40.0f), std::vector<std::string>{}) << "said once, not again for the second bogbelly";
}

INSTANTIATE_TEST_SUITE_P(
    EachLanguage, BogbellyLessonTest,
    testing::Values(
        std::pair<std::string, std::string>(
            "en", "A bogbelly squats at your counter, and its whiff makes patrons restless. Tap it four times!"),
        std::pair<std::string, std::string>(
            "fr", "Un ventrevase s'installe au comptoir, et son odeur agite les clients. Touchez-le quatre fois !")),
    [](const testing::TestParamInfo<std::pair<std::string, std::string>>& info) { return info.param.first; });

} // namespace

} // namespace Quill::FW2
