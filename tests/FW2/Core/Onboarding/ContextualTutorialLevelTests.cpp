#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Onboarding/TutorialGameplayUIController.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"

namespace Quill::FW2 {

namespace {

/// The game's own level scene, with a variant that a thief can lose: its contextual lesson about the thief.
class ContextualTutorialLevelTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        TutorialActiveState::Toggle(false, "");
    }

    /// Opens the level and waits until play has begun, past its opening sign.
    void Begin() {
        ASSERT_TRUE(OpenSampleLevel("l04", "h3")->IsInitialized());
        const Handle<VenueGameplayController> gameplay = Find<VenueGameplayController>("Gameplay");
        ASSERT_TRUE(StepUntil([&] { return gameplay->State() == GameplayState::Started; }, 400));
        Step(2);
    }

    static std::string ActiveTutorial() {
        std::string key;
        TutorialActiveState::Instance()->TryGetActiveTutorialState(key);
        return key;
    }
};

TEST_F(ContextualTutorialLevelTest, APlayerPastAFirstLessonHearsOfTheThiefOnceAndTheTapEndsIt) {
    Save()->Onboarding()->TryCompleteTutorial("first_shift");
    Begin();
    const Handle<TutorialGameplayUIController> runner = Find<TutorialGameplayUIController>("Tutorial/Runner");
    ASSERT_TRUE(runner->IsRunning()) << "the level can be lost to a thief, so its lesson starts with play";
    EXPECT_EQ(ActiveTutorial(), "first_pest");
    ASSERT_TRUE(StepUntil([&] { return Find<Text>("Lesson/Box/Panel/Line")->GetText() != ""; }, 60));
    EXPECT_EQ(Find<Text>("Lesson/Box/Panel/Line")->GetText(), "That one is after your coins. Tap it until it leaves!");
    StepSeconds(1.0f);
    Testing::Hand(*this).Tap("Tutorial/Overlay");
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(ActiveTutorial(), "");
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_pest"));
}

TEST_F(ContextualTutorialLevelTest, APlayerWhoHasCompletedNoLessonGetsNone) {
    Begin();
    EXPECT_FALSE(Find<TutorialGameplayUIController>("Tutorial/Runner")->IsRunning());
    EXPECT_EQ(ActiveTutorial(), "");
}

} // namespace

} // namespace Quill::FW2
