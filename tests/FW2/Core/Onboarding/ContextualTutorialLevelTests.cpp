#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Core/Onboarding/TutorialGameplayUIController.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/LevelPlayer.h"
#include "Support/Hand.h"

namespace Quill::FW2 {

namespace {

/// The game's own level scene, on levels with and without a thief: its contextual lesson about the thief.
class ContextualTutorialLevelTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        TutorialActiveState::Toggle(false, "");
    }

    /// Opens the level and waits until play has begun, past its opening sign.
    void Begin(const std::string& level, const std::string& variant) {
        ASSERT_TRUE(OpenSampleLevel(level, variant)->IsInitialized());
        const Handle<VenueGameplayController> gameplay = Find<VenueGameplayController>("Gameplay");
        ASSERT_TRUE(StepUntil([&] { return gameplay->State() == GameplayState::Started; }, 400));
        Step(2);
        runner = Find<TutorialGameplayUIController>("Tutorial/Runner");
    }

    static std::string ActiveTutorial() {
        std::string key;
        TutorialActiveState::Instance()->TryGetActiveTutorialState(key);
        return key;
    }

    bool IsAThiefAtTheCounter() const {
        return Find<VisitorSlotBehaviour>("BesideLeft")->Occupant().Is<PestBehaviour>();
    }

    Handle<TutorialGameplayUIController> runner;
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

TEST_F(ContextualTutorialLevelTest, TheFirstPatronToAskForAnElixirBringsVeskasLessonOfHowOneIsMadeAndKept) {
    Save()->Onboarding()->TryCompleteTutorial("first_shift");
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

TEST_F(ContextualTutorialLevelTest, ALevelThatNoThiefComesToHasNoWordOfOne) {
    Save()->Onboarding()->TryCompleteTutorial("first_shift");
    Save()->Onboarding()->TryCompleteTutorial("first_elixir");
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

} // namespace

} // namespace Quill::FW2
