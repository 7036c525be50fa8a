#include "Engine/Input/InputFeed.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Onboarding/Tutorial/UICellTutorialObject.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

#include <map>

namespace Quill::FW2 {

namespace {

using Testing::Hand;

constexpr const char* WhatTheKeysDo =
    "Every shift you win gives you keys, and this chest now has all the keys it needs!";
constexpr const char* WhatTheChestDoes = "A gift waits inside, and behind it your next shifts, which open once the "
                                         "shifts before them are won. Tap the chest to open it!";

/// The hub of a player who has won the first venue's first level, and the second too where a test says so, and its
/// level list, where the chest's keys are those that the levels' stars gave.
class LockChestLessonTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        Testing::PassTodaysLoginCalendar();
        Save()->Onboarding()->TryCompleteTutorial("first_shift");
        Save()->Onboarding()->TryCompleteTutorial("hub_welcome");
        for (const char* key : {"l01", "l02"}) {
            ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(key), _levels[key]);
        }
        _levels["l01"]->SetTotalStars(1);
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive, {})->Owner();
        ASSERT_TRUE(StepUntil([&] { return hub->IsInitialized(); }));
        StepSeconds(1.0f);
    }

    void WinTheSecondLevel() { _levels["l02"]->SetTotalStars(1); }

    void OpenTheList() {
        Hand(*this).Tap("Hub/View/Buttons/Play");
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Screen(GameScene::LevelList)); }));
    }

    static Handle<GameSceneInstance> Screen(const GameScene& screen) {
        return GameSceneUtility::GetGameSceneInstance(screen);
    }

    std::string Line() const {
        const Handle<GameSceneInstance> tutorial = Screen(GameScene::Tutorial);
        return tutorial && tutorial->IsInitialized() ? Find<Text>("Screen/Box/Panel/Line")->GetText() : std::string();
    }

    /// Waits for the line, and reads it for a second.
    void ExpectLine(const std::string& expected) {
        EXPECT_TRUE(StepUntil([&] { return Line() == expected; }, 900)) << Line();
        StepSeconds(1.0f);
    }

    std::map<std::string, Ref<IChapterStandardLevelData>> _levels;
};

TEST_F(LockChestLessonTest, TheFirstChestWithAllItsKeysBringsVeskasLessonOnceAndItsTapOpensTheChest) {
    WinTheSecondLevel();
    OpenTheList();
    ExpectLine(WhatTheKeysDo);
    const Handle<SceneObject> cell = Find("Screen/Layer/VenueLevelCell(Clone)");
    ASSERT_TRUE(cell) << "the chest's cell is lifted above the dimming";
    EXPECT_TRUE(cell->GetComponent<VenueLevelContainer>()->LevelCell()->IsChest());
    EXPECT_EQ(cell->GetComponent<UICellTutorialObject>()->InputKey(), "level2") << "the third cell, before 3-1";
    EXPECT_EQ(Find<Text>("Screen/Layer/VenueLevelCell(Clone)/Chest/Keys/Label")->GetText(), "2/2");
    EXPECT_TRUE(Find("Screen/Hand/Pointer")->IsActiveInHierarchy()) << "the hand is on the chest";

    Hand(*this).Tap(Vec2(100, 1200));
    ExpectLine(WhatTheChestDoes);
    Hand(*this).Tap(Vec2(100, 1200));
    StepSeconds(1.0f);
    EXPECT_EQ(Line(), WhatTheChestDoes) << "only the chest ends the lesson";

    Hand(*this).Tap(cell);
    ASSERT_TRUE(StepUntil([] { return !Screen(GameScene::Tutorial); }, 300)) << "the screen closes with the lesson";
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_chest"));
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
    EXPECT_TRUE(StepUntil([&] { return Find("List/RewardPopup/Content/Chest/Button")->IsActiveInHierarchy(); }, 300))
        << "the tap opened the chest, whose rewards come";

    InputFeed::PressKey(Key::Back);
    StepSeconds(1.0f);
    Hand(*this).Tap("List/RewardPopup/Content/Chest/Button");
    ASSERT_TRUE(StepUntil([&] { return Find("List/RewardPopup/Content/Collect")->IsActiveInHierarchy(); }, 600));
    StepSeconds(1.0f);
    Hand(*this).Tap("List/RewardPopup/Content/Collect");
    StepSeconds(2.0f);
    EXPECT_EQ(Find<Text>("List/Frame/Panel/Stars/Name")->GetText(), "3-1") << "the chest opened the next level";
}

// The hand on the chest shows the player what to tap from the lesson's first line on: the chest takes the tap and
// opens, and the line that would ask for that tap goes on at once.
TEST_F(LockChestLessonTest, TheChestThatTheHandShowsTakesTheTapAndTheLessonGoesOnFromIt) {
    WinTheSecondLevel();
    OpenTheList();
    ExpectLine(WhatTheKeysDo);
    Hand(*this).Tap(Find("Screen/Layer/VenueLevelCell(Clone)"));
    ASSERT_TRUE(StepUntil([] { return !Screen(GameScene::Tutorial); }, 300))
        << "the lesson asks no more for a tap that is done: " << Line();
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_chest"));
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
    EXPECT_TRUE(StepUntil([&] { return Find("List/RewardPopup/Content/Chest/Button")->IsActiveInHierarchy(); }, 300))
        << "the tap opened the chest";
}

TEST_F(LockChestLessonTest, TheLessonIsHadOnce) {
    WinTheSecondLevel();
    Save()->Onboarding()->TryCompleteTutorial("first_chest");
    OpenTheList();
    StepSeconds(5.0f);
    EXPECT_FALSE(Screen(GameScene::Tutorial));
}

TEST_F(LockChestLessonTest, AChestThatWantsAKeyMoreBringsNoLesson) {
    OpenTheList();
    StepSeconds(5.0f);
    EXPECT_EQ(Find<Text>("Chest/Keys/Label")->GetText(), "1/2");
    EXPECT_FALSE(Screen(GameScene::Tutorial)) << "the chest does not open yet, so Veska keeps her words for later";
    EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted("first_chest"));
}

TEST_F(LockChestLessonTest, ALaterChestOfAVenueWhoseFirstChestWasOpenedBringsNoLesson) {
    WinTheSecondLevel();
    Ref<IChapterStandardLevelData> third;
    ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l03"), third);
    third->SetTotalStars(2);
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    OpenTheList();
    StepSeconds(5.0f);
    EXPECT_EQ(Find<Text>("Chest/Keys/Label")->GetText(), "2/2") << "the second chest, before 4-1, with its keys";
    EXPECT_FALSE(Screen(GameScene::Tutorial)) << "a player who opened a chest knows what one is for";
}

// The chest that the lesson points at goes from the screen, as the list lays its grid out anew under the lesson: the
// lesson ends undone, rather than leave its dimming over a list that it would hold for good, and the list answers.
TEST_F(LockChestLessonTest, ALessonWhoseChestGoesEndsUndoneAndTheListAnswers) {
    WinTheSecondLevel();
    OpenTheList();
    ExpectLine(WhatTheKeysDo);
    Hand(*this).Tap(Vec2(100, 1200));
    ExpectLine(WhatTheChestDoes);
    const Handle<SceneObject> cell = Find("Screen/Layer/VenueLevelCell(Clone)");
    ASSERT_TRUE(cell);
    cell->SetActive(false);
    StepSeconds(0.5f);
    EXPECT_TRUE(Screen(GameScene::Tutorial)) << "a target laid out again is given a moment";
    ASSERT_TRUE(StepUntil([] { return !Screen(GameScene::Tutorial); }, 300)) << "no chest, no lesson";
    EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted("first_chest")) << "it comes again with its chest";
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
    StepSeconds(1.0f);
    InputFeed::PressKey(Key::Back);
    EXPECT_TRUE(StepUntil([] { return !Screen(GameScene::LevelList); }, 300)) << "the list answers again";
}

// A lesson begun over the screen of the chapter's workers would lift the chest above that screen: the lesson waits
// for it to close.
TEST_F(LockChestLessonTest, TheLessonWaitsForAScreenOverTheListToClose) {
    WinTheSecondLevel();
    OpenTheList();
    // As the list grows open, before the chest's lesson is on its way. A tap there is taken by nothing, the list not
    // standing where it is drawn yet, so the screen comes by the button's own click.
    StepSeconds(0.15f);
    Find<UIButton>("List/Frame/Panel/Workers")->Click();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Screen(GameScene::SummonWorkers)); }, 300));
    StepSeconds(5.0f);
    EXPECT_FALSE(Screen(GameScene::Tutorial)) << "nothing begins over the workers";

    InputFeed::PressKey(Key::Back);
    ExpectLine(WhatTheKeysDo);
    EXPECT_FALSE(Screen(GameScene::SummonWorkers));
    EXPECT_TRUE(Find("Screen/Layer/VenueLevelCell(Clone)")) << "the chest is lifted over the list";
}

// A level started from the list as it opens, before the chest's lesson could begin: the lesson goes with the list,
// leaving nothing marked as running for the level's own lessons, and comes the next time the list opens.
TEST_F(LockChestLessonTest, ALessonWhoseListGoesAsItComesGoesWithTheList) {
    WinTheSecondLevel();
    OpenTheList();
    StepSeconds(0.15f);
    Find<UIButton>("List/Frame/Panel/Stars/Play")->Click();
    ASSERT_TRUE(StepUntil([] { return !Screen(GameScene::LevelList); }, 600));
    StepSeconds(2.0f);
    EXPECT_FALSE(Screen(GameScene::Tutorial))
        << "no lesson stands over the level, pointing at a chest that is not there";
    std::string running;
    TutorialActiveState::Instance()->TryGetActiveTutorialState(running);
    EXPECT_NE(running, "first_chest");
    EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted("first_chest"));
}

} // namespace

} // namespace Quill::FW2
