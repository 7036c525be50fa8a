#include "Engine/Core/Json.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Onboarding/Tutorial/LinearTutorialSceneLoader.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialLoading.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialSceneController.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialSequenceController.h"
#include "FW2/Core/Onboarding/Tutorial/UICellTutorialObject.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

#include <map>
#include <optional>

namespace Quill::FW2 {

namespace {

using Testing::Hand;

/// The game's own hub and tutorial screen, with the hub's first lesson opened over the hub.
class HubTutorialSceneTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        Testing::PassTodaysLoginCalendar();
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive, {})->Owner();
        ASSERT_TRUE(StepUntil([&] { return hub->IsInitialized(); }));
        StepSeconds(1.0f);
        _coins = Coins();
    }

    void OpenLesson() {
        const Ref<TutorialSequenceDefinition> lesson =
            ReadJson<Ref<TutorialSequenceDefinition>>(Json::Parse(R"({"config": "@config/tutorials/hub_welcome"})"));
        lesson->Initialize();
        TutorialSceneController::LoadAndPresentTutorialScene(TutorialLoading::OptionsFor(lesson, false));
        ASSERT_TRUE(StepUntil([this] { return !Line().empty(); })) << "The first line never showed.";
        StepSeconds(0.8f);
    }

    std::string Line() const {
        const Handle<GameSceneInstance> tutorial = GameSceneUtility::GetGameSceneInstance(GameScene::Tutorial);
        return tutorial && tutorial->IsInitialized() ? Find<Text>("Box/Panel/Line")->GetText() : std::string();
    }

    int StepCount() const { return Find<TutorialSequenceController>("Logic")->StepCount(); }

    /// Taps the workers that the lesson's hand shows, which open their choice while the lesson stands.
    void OpenTheWorkersThroughTheLesson(const Handle<SceneObject>& workers) {
        ASSERT_TRUE(workers) << "the list's workers are lifted over the dimming";
        Hand(*this).Tap(workers);
        ASSERT_TRUE(StepUntil([] {
            const Handle<GameSceneInstance> choice = GameSceneUtility::GetGameSceneInstance(GameScene::SummonWorkers);
            return choice && choice->IsInitialized();
        })) << "The workers that the hand shows take the tap, and open their choice.";
        StepSeconds(2.0f);
        EXPECT_EQ(StepCount(), 4) << "The lesson goes on from the tap.";
        EXPECT_EQ(workers->Parent()->Name(), "Panel") << "The workers went back into their list.";
        EXPECT_TRUE(TutorialActiveState::IsTutorialActive()) << "The lesson stands while the player chooses.";
        EXPECT_LT(Hand::Target(Find("Screen/Hand/Pointer")).ScreenPoint().y, 0.0f)
            << "The hand has gone to rest below the screen, pointing at nothing of the choice.";
        EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted("hub_welcome"));
    }

    int Coins() const {
        return Save()->Inventory()->GetCoinsForSeason(
            Config()->Content()->Seasons()->GetDefinition(Testing::SampleSeasonKey));
    }

    int _coins = 0;
};

TEST_F(HubTutorialSceneTest, TheHubsLessonGoesOnOnlyByItsOwnTaps) {
    OpenLesson();
    EXPECT_EQ(Line().find("Welcome to your own potion shop"), 0u) << Line();
    EXPECT_TRUE(Find("Screen/Dim")->IsActiveSelf());
    EXPECT_GT(Find<CanvasGroup>("Screen/Dim")->Alpha(), 0.6f);
    Hand(*this).Tap(Vec2(100, 1200));
    StepSeconds(1.0f);
    ASSERT_EQ(StepCount(), 1);
    EXPECT_EQ(Line(), "Patrons are waiting. Tap Play to choose your next shift!");

    Hand(*this).Tap(Vec2(100, 1200));
    StepSeconds(1.0f);
    EXPECT_EQ(StepCount(), 1) << "A tap anywhere but on Play does nothing.";
    Hand(*this).Tap("Hub/View/Buttons/Decorate");
    StepSeconds(1.0f);
    EXPECT_EQ(StepCount(), 1) << "Nor does a tap on another button.";
    EXPECT_FALSE(Find("Hub/View/Picker")->IsActiveSelf()) << "The dimming keeps the hub's buttons from the tap.";

    Hand(*this).Tap("Layer/Play(Clone)");
    ASSERT_TRUE(StepUntil([this] { return StepCount() == 2; }));
    StepSeconds(1.0f);
    EXPECT_TRUE(GameSceneUtility::GetGameSceneInstance(GameScene::LevelList)) << "The copy opened the level list.";
    EXPECT_EQ(Coins(), _coins + 50);

    Hand(*this).Tap(Vec2(100, 1200));
    StepSeconds(1.0f);
    EXPECT_EQ(StepCount(), 2) << "The third step waits for the cell of the level to play next.";
    const Handle<SceneObject> cell = Find("Layer/VenueLevelCell(Clone)");
    EXPECT_EQ(cell->GetComponent<UICellTutorialObject>()->InputKey(), "level1") << "the second, once the first is won";

    // The worker who joined with the first win, and those who come with the shop, help only once chosen: the lesson
    // shows where they are chosen, and the tap on them opens the choice.
    Hand(*this).Tap(cell);
    ASSERT_TRUE(StepUntil([this] { return StepCount() == 3; }));
    StepSeconds(1.0f);
    EXPECT_EQ(Line(),
              "Workers can lend you a hand in your shifts, for a little mana. Choose them here, before you tap Play!");
    EXPECT_EQ(cell->Parent()->Name(), "Section") << "The cell went back into its list.";
    const Handle<SceneObject> workers = Find("Layer/Workers");
    ASSERT_TRUE(workers) << "the list's workers are lifted over the dimming";
    EXPECT_EQ(Find("Screen/Hand/Pointer")->GetTransform()->Position(),
              workers->GetTransform()->Position() + Vec3(0.0f, -65.0f, 0.0f))
        << "the hand points at them";
    EXPECT_FALSE(GameSceneUtility::GetGameSceneInstance(GameScene::SummonWorkers)) << "nothing opened by itself";

    Hand(*this).Tap(Vec2(100, 1200));
    StepSeconds(1.0f);
    EXPECT_EQ(StepCount(), 3) << "A tap beside the workers does not go on.";
    OpenTheWorkersThroughTheLesson(workers);
    // A card tapped there ends the lesson, which the road's own test follows through.
    Find<UIButton>("Section/WorkerSelectionCell(Clone)")->Click();
    ASSERT_TRUE(StepUntil([] { return !GameSceneUtility::GetGameSceneInstance(GameScene::Tutorial); }))
        << "The screen closes once the lesson is done.";
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("hub_welcome"));
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
    EXPECT_FALSE(GameSessionUtility::GetSavingSuspendedStatus());
}

TEST_F(HubTutorialSceneTest, TheNextLevelIsLitAsTheOpenListShowsItOnASlowDevice) {
    OpenLesson();
    Hand(*this).Tap(Vec2(100, 1200));
    StepSeconds(1.0f);
    Hand(*this).Tap("Layer/Play(Clone)");
    // Frames of a tenth of a second: the lesson's last step comes while the list is still growing open.
    for (int frame = 0; frame < 20 && StepCount() < 2; ++frame) {
        Step(1, 0.1f);
    }
    ASSERT_EQ(StepCount(), 2);
    Step(10, 0.1f);
    const Handle<SceneObject> cell = Find("Layer/VenueLevelCell(Clone)");
    EXPECT_EQ(cell->GetTransform()->WorldScale(), Find("List/Frame")->GetTransform()->WorldScale())
        << "The lit cell stands at the size that the open list gives its cells.";
    const Vec3 first = Find("Section/VenueLevelCell(Clone)")->GetTransform()->Position();
    EXPECT_EQ(cell->GetTransform()->Position() - first, Vec3(220.0f, 0.0f, 0.0f))
        << "It stands where the open list shows it, a cell and a gap right of the first level.";
    const Vec3 offset(20.0f, -10.0f, 0.0f);
    EXPECT_EQ(Find("Screen/Hand/Pointer")->GetTransform()->Position(), cell->GetTransform()->Position() + offset)
        << "The hand points at the cell.";

    Hand(*this).Tap(cell);
    ASSERT_TRUE(StepUntil([this] { return StepCount() == 3; })) << "A tap on the lit cell goes on to the workers.";
    StepSeconds(1.0f);
    OpenTheWorkersThroughTheLesson(Find("Layer/Workers"));
}

// On a slow machine the list that Play opens takes long frames to load, while the lesson leaves the tapped step
// through its delay and the window's hiding: the copy of Play, gone once tapped, does not end the lesson.
TEST_F(HubTutorialSceneTest, TheHubsLessonGoesOnThroughTheSlowFramesAsItsPlayOpensTheList) {
    OpenLesson();
    Hand(*this).Tap(Vec2(100, 1200));
    StepSeconds(1.0f);
    ASSERT_EQ(StepCount(), 1);
    const Handle<SceneObject> copy = Find("Layer/Play(Clone)");
    Hand(*this).Tap(copy);
    ASSERT_TRUE(StepUntil([&] { return !copy; })) << "The tapped copy goes.";
    Step(2, 1.2f);
    ASSERT_TRUE(GameSceneUtility::GetGameSceneInstance(GameScene::Tutorial)) << "The lesson goes on.";
    ASSERT_TRUE(StepUntil([this] { return StepCount() == 2; }));
    StepSeconds(1.0f);
    Hand(*this).Tap(Find("Layer/VenueLevelCell(Clone)"));
    EXPECT_TRUE(StepUntil([this] { return StepCount() == 3; })) << "The level's cell comes lifted and takes the tap.";
}

// A target laid out again over a few slow frames is still there for its step when they are over.
TEST_F(HubTutorialSceneTest, AStepsTargetGoneForAFewSlowFramesKeepsTheLesson) {
    OpenLesson();
    Hand(*this).Tap(Vec2(100, 1200));
    StepSeconds(1.0f);
    ASSERT_EQ(StepCount(), 1);
    const Handle<SceneObject> copy = Find("Layer/Play(Clone)");
    copy->SetActive(false);
    Step(5, 0.3f);
    ASSERT_TRUE(GameSceneUtility::GetGameSceneInstance(GameScene::Tutorial)) << "The lesson goes on.";
    copy->SetActive(true);
    StepSeconds(1.0f);
    Hand(*this).Tap(copy);
    EXPECT_TRUE(StepUntil([this] { return StepCount() == 2; })) << "Play, back on its screen, takes the tap.";
}

/// The hub of a player past the first session, where nothing else comes, and its loader of lessons.
class HubLessonOverAScreenTest : public HubTutorialSceneTest {
protected:
    void SetUp() override {
        BootGame();
        Testing::PassTodaysLoginCalendar();
        Save()->Onboarding()->TryCompleteTutorial("first_shift");
        Save()->Onboarding()->TryCompleteTutorial("hub_welcome");
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
        level->SetTotalStars(1);
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive, {})->Owner();
        ASSERT_TRUE(StepUntil([&] { return hub->IsInitialized(); }));
        StepSeconds(1.0f);
    }
};

// A lesson begun over another screen would lift the hub's Play above it, and a tap there would open the list behind
// that screen: the lesson waits for the screen to close, and begins over the hub itself.
TEST_F(HubLessonOverAScreenTest, TheHubsLessonWaitsForAScreenOverTheHubToClose) {
    Hand(*this).Tap("Hub/View/Buttons/Play");
    ASSERT_TRUE(
        StepUntil([] { return static_cast<bool>(GameSceneUtility::GetGameSceneInstance(GameScene::LevelList)); }));
    StepSeconds(1.0f);
    const Ref<TutorialSequenceDefinition> lesson =
        ReadJson<Ref<TutorialSequenceDefinition>>(Json::Parse(R"({"config": "@config/tutorials/hub_welcome"})"));
    lesson->Initialize();
    Find<LinearTutorialSceneLoader>("Loaders/Tutorial")->TestTutorialScene(lesson);
    StepSeconds(5.0f);
    EXPECT_FALSE(GameSceneUtility::GetGameSceneInstance(GameScene::Tutorial)) << "nothing begins over the level list";

    Hand(*this).Tap("List/Frame/Panel/Back");
    ASSERT_TRUE(StepUntil([this] { return !Line().empty(); }, 600)) << "the lesson begins once the list has gone";
    EXPECT_FALSE(GameSceneUtility::GetGameSceneInstance(GameScene::LevelList));
    EXPECT_TRUE(Line().starts_with("Welcome to your own potion shop")) << Line();
}

// The hub can go while its lesson waits behind a screen over it, before the lesson's own screen is there to hold it:
// the loader gives back what it marked, and the next lesson can start.
TEST_F(HubLessonOverAScreenTest, AHubThatGoesWhileItsLessonWaitsLeavesNoTutorialRunning) {
    Hand(*this).Tap("Hub/View/Buttons/Play");
    ASSERT_TRUE(
        StepUntil([] { return static_cast<bool>(GameSceneUtility::GetGameSceneInstance(GameScene::LevelList)); }));
    StepSeconds(1.0f);
    const Ref<TutorialSequenceDefinition> lesson =
        ReadJson<Ref<TutorialSequenceDefinition>>(Json::Parse(R"({"config": "@config/tutorials/hub_welcome"})"));
    lesson->Initialize();
    Find<LinearTutorialSceneLoader>("Loaders/Tutorial")->TestTutorialScene(lesson);
    Step(2);
    ASSERT_TRUE(TutorialActiveState::IsTutorialActive()) << "marked as on its way";
    GameSceneManager::Instance()->UnloadGameScene(GameSceneUtility::GetGameSceneInstance(GameScene::VenueHub));
    ASSERT_TRUE(StepUntil([] { return !GameSceneUtility::GetGameSceneInstance(GameScene::VenueHub); }));
    Step(2);
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
    EXPECT_FALSE(GameSceneUtility::GetGameSceneInstance(GameScene::Tutorial));
}

// The lesson's screen can go as soon as it is there, before its first line: its lesson holds the mark that the loader
// made from the screen's load on, and gives it back as it goes, so that the next lesson can start.
TEST_F(HubLessonOverAScreenTest, ALessonScreenThatGoesAsItComesLeavesNoTutorialRunning) {
    const Ref<TutorialSequenceDefinition> lesson =
        ReadJson<Ref<TutorialSequenceDefinition>>(Json::Parse(R"({"config": "@config/tutorials/hub_welcome"})"));
    lesson->Initialize();
    const Handle<LinearTutorialSceneLoader> loader = Find<LinearTutorialSceneLoader>("Loaders/Tutorial");
    bool unloaded = false;
    loader->OnSceneLoadedAsObservable().Subscribe(loader, [&](const auto& loaded) {
        unloaded = true;
        GameSceneManager::Instance()->UnloadGameScene(loaded.gameSceneInstance);
    });
    loader->TestTutorialScene(lesson);
    ASSERT_TRUE(StepUntil([&] { return unloaded; }));
    ASSERT_TRUE(StepUntil([] { return !GameSceneUtility::GetGameSceneInstance(GameScene::Tutorial); }));
    Step(2);
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
}

// The second tap of a double tap that ends a story, or any tap as the lesson's screen comes: it opens nothing under
// the lesson, which then begins over the hub.
TEST_F(HubLessonOverAScreenTest, ATapOnTheHubAsTheLessonComesOpensNothingUnderIt) {
    const Ref<TutorialSequenceDefinition> lesson =
        ReadJson<Ref<TutorialSequenceDefinition>>(Json::Parse(R"({"config": "@config/tutorials/hub_welcome"})"));
    lesson->Initialize();
    Find<LinearTutorialSceneLoader>("Loaders/Tutorial")->TestTutorialScene(lesson);
    ASSERT_TRUE(
        StepUntil([] { return static_cast<bool>(Global<SceneManager>().FindObject("Screen/Box/Panel/Line")); }));
    ASSERT_TRUE(Line().empty()) << "before the first line";
    Hand(*this).Tap("Hub/View/Buttons/Play");
    ASSERT_TRUE(StepUntil([this] { return !Line().empty(); }, 600));
    StepSeconds(1.0f);
    EXPECT_FALSE(GameSceneUtility::GetGameSceneInstance(GameScene::LevelList)) << "no list opened under the lesson";
    EXPECT_TRUE(Line().starts_with("Welcome to your own potion shop")) << Line();
}

/// A tap on a hub button or a key, given in one of the frames after the hub's lesson is on its way and before its
/// screen is there to take the taps.
class HubLessonOnItsWayTest : public HubLessonOverAScreenTest,
                              public testing::WithParamInterface<std::tuple<int, const char*>> {};

// A screen opened then would lie under the lesson: the lesson stands aside while that screen is open, and begins over
// the hub once it has closed, taking its own taps.
TEST_P(HubLessonOnItsWayTest, AScreenOpenedAsTheLessonComesIsLeftToThePlayerAndTheLessonBeginsOnceItCloses) {
    const auto [frame, action] = GetParam();
    const Ref<TutorialSequenceDefinition> lesson =
        ReadJson<Ref<TutorialSequenceDefinition>>(Json::Parse(R"({"config": "@config/tutorials/hub_welcome"})"));
    lesson->Initialize();
    Find<LinearTutorialSceneLoader>("Loaders/Tutorial")->TestTutorialScene(lesson);
    Step(frame);
    const std::map<std::string_view, Key> keys = {{"Back", Key::Back}, {"Enter", Key::Enter}, {"Space", Key::Space}};
    if (keys.contains(action)) {
        InputFeed::PressKey(keys.at(action));
    } else {
        Hand(*this).Tap(action);
    }
    StepSeconds(1.0f);
    for (const GameScene& screen : {GameScene::LevelList, GameScene::VenueQuest}) {
        if (GameSceneUtility::GetGameSceneInstance(screen)) {
            EXPECT_TRUE(Line().empty()) << "nothing begins over the " << screen.Key();
            InputFeed::PressKey(Key::Back);
        }
    }
    ASSERT_TRUE(StepUntil([this] { return !Line().empty(); }, 600)) << "the lesson begins";
    const Handle<GameSceneManager> manager = GameSceneManager::Instance();
    const int count = manager->GetLoadedGameSceneInstanceCount();
    EXPECT_EQ(manager->LeafGameSceneInstance()->GameSceneType().Key(), "Tutorial");
    EXPECT_EQ(manager->GetLoadedGameSceneInstanceAtIndex(count - 2)->GameSceneType().Key(), "VenueHub");
    EXPECT_TRUE(Line().starts_with("Welcome to your own potion shop")) << Line();
    StepSeconds(0.8f);
    Hand(*this).Tap(Vec2(100, 1200));
    StepSeconds(1.0f);
    EXPECT_EQ(Line(), "Patrons are waiting. Tap Play to choose your next shift!") << "the lesson takes its taps";
}

INSTANTIATE_TEST_SUITE_P(Frames, HubLessonOnItsWayTest,
                         testing::Combine(testing::Range(0, 4),
                                          testing::Values("Hub/View/Buttons/Play", "Hub/View/Buttons/Quests", "Back",
                                                          "Enter", "Space")));

/// The hub's Play tapped in one of the frames in which it still opens the level list under the lesson on its way.
class HubLessonLeftForALevelTest : public HubLessonOverAScreenTest, public testing::WithParamInterface<int> {};

// A level started from a list that the player opened as the lesson came takes the player away from the hub: the
// lesson, never begun, leaves no tutorial running there, so that the level's own lessons come and the game saves.
TEST_P(HubLessonLeftForALevelTest, ALevelStartedFromAListOpenedAsTheLessonComesIsPlayedWithItsOwnLessons) {
    const int frame = GetParam();
    const Ref<TutorialSequenceDefinition> lesson =
        ReadJson<Ref<TutorialSequenceDefinition>>(Json::Parse(R"({"config": "@config/tutorials/hub_welcome"})"));
    lesson->Initialize();
    Find<LinearTutorialSceneLoader>("Loaders/Tutorial")->TestTutorialScene(lesson);
    Step(frame);
    Hand(*this).Tap("Hub/View/Buttons/Play");
    ASSERT_TRUE(StepUntil([] {
        const Handle<GameSceneInstance> list = GameSceneUtility::GetGameSceneInstance(GameScene::LevelList);
        return list && list->IsInitialized();
    }));
    StepSeconds(1.0f);
    // The level's own lessons ask whether a tutorial runs as its scene comes, before the hub and its loader are gone.
    std::optional<bool> runningAsTheLevelCame;
    GameSceneManager::Instance()->GameSceneInstanceLoaded().Subscribe(
        Find<LinearTutorialSceneLoader>("Loaders/Tutorial"), [&](const Handle<GameSceneInstance>& loaded) {
            if (loaded && loaded->GameSceneType() == GameScene::VenueGameplay && !runningAsTheLevelCame) {
                runningAsTheLevelCame = TutorialActiveState::IsTutorialActive();
            }
        });
    Hand(*this).Tap("List/Frame/Panel/Stars/Play");
    Handle<VenueGameplaySceneController> level;
    ASSERT_TRUE(StepUntil(
        [&] {
            level = Global<SceneManager>().FindComponent<VenueGameplaySceneController>();
            return level && level->IsInitialized();
        },
        600));
    EXPECT_EQ(level->GetOptions()->Level()->Key(), "l02") << "the list's Play starts the second level";
    EXPECT_EQ(runningAsTheLevelCame, false) << "the hub's mark is given back as the level's scene is there";
    StepSeconds(1.0f);
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive()) << "the hub's lesson never began";
    EXPECT_FALSE(GameSessionUtility::GetSavingSuspendedStatus()) << "the game saves as it did";
    EXPECT_FALSE(GameSceneUtility::GetGameSceneInstance(GameScene::Tutorial)) << "no lesson waits behind the level";
    ASSERT_TRUE(StepUntil([] { return TutorialActiveState::IsTutorialActive(); }, 1200))
        << "the lesson of the level's goal comes as the first patron orders";
    std::string key;
    TutorialActiveState::Instance()->TryGetActiveTutorialState(key);
    EXPECT_EQ(key, "first_potions");
}

INSTANTIATE_TEST_SUITE_P(Frames, HubLessonLeftForALevelTest, testing::Range(0, 2));

/// The hub of a new player back from the first won level and its stories, whose day of the login calendar waits:
/// the road opens the hub's first lesson.
class HubLessonOnTheRoadTest : public HubTutorialSceneTest {
protected:
    void SetUp() override {
        BootGame();
        Save()->Onboarding()->TryCompleteTutorial("first_shift");
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
        level->SetTotalStars(1);
        for (const Ref<StorySceneDefinition>& story : Chapter()->Config()->Episodes()->StoryScenes()) {
            Ref<IChapterStoryData> seen;
            ChapterSave()->InitializeStoryScene(story, seen);
        }
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive, {})->Owner();
        ASSERT_TRUE(StepUntil([&] { return hub->IsInitialized(); }));
        ASSERT_TRUE(StepUntil([this] { return !Line().empty(); }, 600)) << "the road opens the hub's lesson";
        StepSeconds(1.0f);
    }

    /// Follows the lesson's hand from Veska's greeting to the choice of workers that it leaves to the player.
    void FollowTheLessonToTheChoice() {
        Hand(*this).Tap(Vec2(100, 1200));
        ASSERT_TRUE(StepUntil([this] { return StepCount() == 1; }));
        StepSeconds(1.0f);
        Hand(*this).Tap("Layer/Play(Clone)");
        ASSERT_TRUE(StepUntil([this] { return StepCount() == 2; }, 600));
        StepSeconds(1.5f);
        Hand(*this).Tap("Layer/VenueLevelCell(Clone)");
        ASSERT_TRUE(StepUntil([this] { return StepCount() == 3; }, 600));
        StepSeconds(1.5f);
        OpenTheWorkersThroughTheLesson(Find("Layer/Workers"));
    }

    static bool IsTheCalendarShown() {
        const Handle<SceneObject> calendar = Global<SceneManager>().FindObject("DailyLoginPopup(Clone)");
        return calendar && calendar->IsActiveInHierarchy();
    }
};

// The lesson's last word is over the list's workers, and the calendar waits for the lesson: it stands until a worker is
// chosen, and the calendar comes only then, never over the lesson nor in place of the choice.
TEST_F(HubLessonOnTheRoadTest, TheLessonStandsUntilAWorkerIsChosenAndTheCalendarComesAfterIt) {
    EXPECT_FALSE(IsTheCalendarShown());
    FollowTheLessonToTheChoice();
    StepSeconds(5.0f);
    EXPECT_FALSE(IsTheCalendarShown()) << "nothing comes over the choice while the lesson stands";

    Hand(*this).Tap("Section/WorkerSelectionCell(Clone)");
    ASSERT_TRUE(StepUntil([] { return !GameSceneUtility::GetGameSceneInstance(GameScene::Tutorial); }))
        << "the tap on a worker's card ends the lesson";
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("hub_welcome"));
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
    EXPECT_TRUE(StepUntil([] { return IsTheCalendarShown(); }, 600)) << "the day is offered once the lesson is over";
}

// A player may leave the choice without choosing. The lesson has said all it had to, and ends there: standing on, it
// would keep every save from the disk through the next level, and the hub, made again under it, would take no tap.
TEST_F(HubLessonOnTheRoadTest, TheChoiceLeftWithoutAWorkerEndsTheLessonAsDone) {
    FollowTheLessonToTheChoice();
    StepSeconds(1.0f);
    Hand(*this).Tap("Screen/Panel/Back");
    ASSERT_TRUE(StepUntil([] { return !GameSceneUtility::GetGameSceneInstance(GameScene::SummonWorkers); }));
    ASSERT_TRUE(StepUntil([] { return !GameSceneUtility::GetGameSceneInstance(GameScene::Tutorial); }))
        << "the lesson ends as its choice goes";
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("hub_welcome")) << "and is not offered again";
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
    EXPECT_FALSE(GameSessionUtility::GetSavingSuspendedStatus()) << "the game saves again";
}

} // namespace

} // namespace Quill::FW2
