/*
 * Places the scene loaders of a venue in scenes built from JSON and checks which options each one
 * prepares and which scene is loaded in the end. The first two tests just read the options that
 * the loaders hold once the scene around them runs. The third opens a scene through a controller's
 * own static call and closes it through its view. The last two play a level from a list: the test
 * loads the list additively, hands the loader the loaded event itself, presses play on the view,
 * waits for the list to go and then hands over the unloaded event. Both events carry the same
 * options object, which links the list to the loader.
 */
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsChapterTabs.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Hub/Overworld/OverworldSceneController.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Scenes/VenueProgressSceneController.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::Testing {

namespace {

// Boots the game before each test body, so that the bodies can read the config and change the save
// before they load a scene of their own.
class VenueSceneLoaderTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
    }

    // Looked up anew on each call. The tests compare a loader's season with a fresh lookup, which
    // works because the same key gives an equal reference each time.
    static Ref<ISeasonDefinition> Season() { return Config()->Content()->Seasons()->GetSeason(SampleSeasonKey); }
};

// Covers the three outcomes for a hub loader in one scene: a known chapter number, an unknown one,
// and a loader that is told it has no number.
TEST_F(VenueSceneLoaderTest, InTheOverworldTheLoadersTakeItsSeasonAndTheHubTheChapterOfItsNumber) {
    Save()->Session()->SetLastVisitedSeason("");
    int saves = 0;
    // Subscribed before the scene loads, so that a save made during the load is counted too. The
    // wait below asks for exactly one: two saves within a single step would carry the count past 1
    // and fail it.
    PlayerDataController::GetInstance()->OnPlayerDataSavedAsObservable().Subscribe(this, [&] { ++saves; });
    // The object Seen starts inactive, so it can only be found active if the controller's event
    // ran. Chapter number 2 resolves to c02, while 9 matches no chapter.
    LoadGameScene(GameScene::Overworld, R"json({
        "/Controller": {"OverworldSceneController": {"gameSceneKey": "Overworld",
                                                     "initializationSequence": ["OnObjectsLoaded"],
                                                     "onLoadingWithSeason": "/Seen:SetActive(true)"}},
        "/Seen": {"active": false},
        "/Hub": {"VenueHubSceneLoader": {"chapterNumber": 2}},
        "/Missing": {"VenueHubSceneLoader": {"chapterNumber": 9}},
        "/Kept": {"VenueHubSceneLoader": {"hasChapterNumber": false}},
        "/List": {"LevelListSceneLoader": {}},
        "/Gameplay": {"VenueGameplaySceneLoader": {}}})json",
                  {{std::string(OverworldSceneOptions::ParamKey), AnyValue(New<OverworldSceneOptions>(Season()))}});
    Step(2);

    EXPECT_TRUE(Find("Seen")->IsActiveSelf()) << "content is told the season as the scene loads";
    EXPECT_EQ(Save()->Session()->LastVisitedSeason(), SampleSeasonKey);
    EXPECT_TRUE(StepUntil([&] { return saves == 1; }));

    const Ref<VenueHubSceneOptions> hub = Find<VenueHubSceneLoader>("Hub")->Options();
    // An assertion that ends the test, because the lines below dereference the options.
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->Season(), Season());
    EXPECT_EQ(hub->Chapter(), Chapter("c02"));
    EXPECT_FALSE(hub->LoadLevel());
    // An unknown chapter number still yields options, just without a chapter. That differs from a
    // loader without a number, whose options stay null.
    ASSERT_TRUE(Find<VenueHubSceneLoader>("Missing")->Options());
    EXPECT_FALSE(Find<VenueHubSceneLoader>("Missing")->Options()->Chapter()) << "no chapter has that number";
    EXPECT_FALSE(Find<VenueHubSceneLoader>("Kept")->Options());

    const Ref<LevelListSceneOptions> list = Find<LevelListSceneLoader>("List")->Options();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Season(), Season());
    EXPECT_FALSE(list->Chapter()) << "the overworld's list shows every chapter";

    // From the overworld a gameplay loader learns the season alone; the chapter and the level have
    // to come from a list later.
    const Ref<VenueGameplayOptions> gameplay = Find<VenueGameplaySceneLoader>("Gameplay")->Options();
    ASSERT_TRUE(gameplay);
    EXPECT_EQ(gameplay->Season(), Season());
    EXPECT_FALSE(gameplay->Chapter());
    EXPECT_FALSE(gameplay->Level());
}

// The hub's own options are the source here: the list loader copies both season and chapter from
// them, where in the overworld it got no chapter.
TEST_F(VenueSceneLoaderTest, InTheHubTheListTakesItsChapterAndAnotherScreenLeavesTheirOptionsAlone) {
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(Season());
    options->SetChapter(Chapter("c02"));
    LoadGameScene(GameScene::VenueHub, R"({
        "/Controller": {"VenueHubSceneController": {"gameSceneKey": "VenueHub", "initializationSequence": ["OnObjectsLoaded"]}},
        "/List": {"LevelListSceneLoader": {}},
        "/Hub": {"VenueHubSceneLoader": {}}})",
                  {{std::string(VenueHubSceneOptions::ParamKey), AnyValue(options)}});
    Step(2);
    const Ref<LevelListSceneOptions> list = Find<LevelListSceneLoader>("List")->Options();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Season(), Season());
    EXPECT_EQ(list->Chapter(), Chapter("c02"));
    EXPECT_FALSE(Find<VenueHubSceneLoader>("Hub")->Options()) << "a hub does not set the hub loader's options";
}

// The controller names the object Progress as its view, and dismissing that view is what takes the
// whole scene down.
TEST_F(VenueSceneLoaderTest, VenueProgressOpensForTheChapterOfItsKeysAndClosesWithItsWindow) {
    // Adding a scene makes it available without loading it. The static call below is what loads
    // it, by its kind.
    AddGameScene(GameScene::VenueProgress, R"({"/Controller": {"VenueProgressSceneController": {
        "gameSceneKey": "VenueProgress", "view": "/Progress", "initializationSequence": ["OnObjectsLoaded"]}},
        "/Progress": {"UIView": {}}})");
    int called = 0;
    VenueProgressSceneController::LoadVenueProgressScene(SampleSeasonKey, "c02", [&] { ++called; });
    Handle<VenueProgressSceneController> progress;
    // The scene comes up over several frames, so the controller is searched for again on each
    // step. The callback is part of the condition, so the test goes on only once it has run.
    ASSERT_TRUE(StepUntil([&] {
        progress = Global<SceneManager>().FindComponent<VenueProgressSceneController>();
        return progress && progress->IsInitialized() && called == 1;
    }));
    Ref<VenueProgressSceneOptions> options;
    ASSERT_TRUE(progress->TryGetVenueProgressOptions(options));
    EXPECT_EQ(options->Season(), Season());
    EXPECT_EQ(options->Chapter(), Chapter("c02"));

    progress->View()->Dismiss(progress->View());
    // The handle turns false when its controller is destroyed, which is how the test sees that the
    // scene has closed.
    ASSERT_TRUE(StepUntil([&] { return !progress; }));
    // Still 1 after closing: the callback belongs to the opening and is not run a second time by
    // the dismissal.
    EXPECT_EQ(called, 1);
}

// The loader is first preset with c01 by the loaded event, then follows the list to c02 when the
// second tab is selected. The hub that opens at the end must carry c02, not the chapter the list
// was opened for.
TEST_F(VenueSceneLoaderTest, PlayFromAnotherChaptersTabReplacesEverythingByThatChaptersHubWhichStartsTheLevel) {
    ChapterSave("c01");
    ChapterSave("c02");
    // Even free workers need a record of mana to pay from.
    Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), 5);
    AddGameScene(GameScene::VenueHub, R"({"/Controller": {"VenueHubSceneController": {
        "gameSceneKey": "VenueHub", "initializationSequence": ["OnObjectsLoaded"]}}})");
    // This scene holds nothing but the loader, with no controller to take a season or chapter
    // from, so the options checked below come from the list's event.
    LoadGameScene(GameScene::DialogueTester, R"({"/Gameplay": {"VenueGameplaySceneLoader": {}}})");
    const Handle<VenueGameplaySceneLoader> loader = Find<VenueGameplaySceneLoader>("Gameplay");

    const Ref<LevelListSceneOptions> options = New<LevelListSceneOptions>(Season(), Chapter("c01"));
    // Loaded additively, so that the scene with the loader stays alive beneath the list. The
    // instance is at hand at once, but its controller and view are used only after the wait for
    // its initialization.
    const Handle<GameSceneInstance> list =
        GameSceneManager::Instance()
            ->LoadGameScene(GameScene::LevelList, GameSceneLoadMode::Additive,
                            {{std::string(LevelListSceneOptions::ParamKey), AnyValue(options)}})
            ->Owner();
    ASSERT_TRUE(StepUntil([&] { return list->IsInitialized(); }));
    const Handle<LevelListSceneController> controller = list->GetGameSceneController().As<LevelListSceneController>();
    loader->OnSceneLoaded(LevelListSceneEventData{list, controller, options});
    ASSERT_TRUE(loader->Options());
    EXPECT_EQ(loader->Options()->Chapter(), Chapter("c01")) << "the list's selection presets the level";

    const Handle<VenueLevelsView> view = controller->View().As<VenueLevelsView>();
    // Tabs are counted from 0, so index 1 is the tab of c02.
    view->OnVenueChapterTabSelected(view->ChapterTabs()[1]);
    // The tab's grid makes its cells as it comes into view, and selects the chapter's next level.
    Step(3);
    EXPECT_EQ(loader->Options()->Chapter(), Chapter("c02"));
    // The handler is called directly and has to cope with a null click event. Pressing play closes
    // the list, which the next line waits for.
    view->HandleOnPlayEvent(nullptr);
    ASSERT_TRUE(StepUntil([&] { return !list; }));
    // The list and its controller are gone by now, so the event carries null for both, and the
    // options are all that tells the loader what was played.
    loader->OnSceneUnloaded(LevelListSceneEventData{nullptr, nullptr, options});

    Handle<VenueHubSceneController> hub;
    ASSERT_TRUE(StepUntil([&] {
        hub = Global<SceneManager>().FindComponent<VenueHubSceneController>();
        return hub && hub->IsInitialized();
    })) << "the hub of the played level's chapter replaces the scenes";
    // The level is not opened by the gameplay loader itself: the hub comes first, and its
    // LoadLevel flag tells it to start the level.
    EXPECT_FALSE(Global<SceneManager>().FindComponent<VenueGameplaySceneController>()) << "never loaded directly";
    const Ref<VenueHubSceneOptions> played = hub->GetOptions();
    ASSERT_TRUE(played);
    EXPECT_TRUE(played->LoadLevel());
    EXPECT_EQ(played->Chapter(), Chapter("c02"));
    EXPECT_EQ(played->Level()->Key(), "l01");
    EXPECT_EQ(played->LevelVariant()->Key(), "v1");
}

// Unlike the test before, the loader is a hub loader with no chapter number, so the chapter it
// opens can only come from the list.
TEST_F(VenueSceneLoaderTest, PlayOnAListOverTheMapForALevelOfItsOwnVenueReplacesEverythingByThatHubWhichStartsIt) {
    ChapterSave("c01");
    Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), 5);
    AddGameScene(GameScene::VenueHub, R"({"/Controller": {"VenueHubSceneController": {
        "gameSceneKey": "VenueHub", "initializationSequence": ["OnObjectsLoaded"]}}})");
    LoadGameScene(GameScene::Overworld, R"json({
        "/Controller": {"OverworldSceneController": {"gameSceneKey": "Overworld",
                                                     "initializationSequence": ["OnObjectsLoaded"]}},
        "/Hub": {"VenueHubSceneLoader": {"gameSceneKey": "VenueHub", "hasChapterNumber": false}}})json",
                  {{std::string(OverworldSceneOptions::ParamKey), AnyValue(New<OverworldSceneOptions>(Season()))}});
    Step(2);
    const Handle<VenueHubSceneLoader> loader = Find<VenueHubSceneLoader>("Hub");

    // Made without a chapter on purpose. The scene and both events share this one object, so what
    // the list writes into it reaches the loader.
    const Ref<LevelListSceneOptions> options = New<LevelListSceneOptions>(Season());
    const Handle<GameSceneInstance> list =
        GameSceneManager::Instance()
            ->LoadGameScene(GameScene::LevelList, GameSceneLoadMode::Additive,
                            {{std::string(LevelListSceneOptions::ParamKey), AnyValue(options)}})
            ->Owner();
    ASSERT_TRUE(StepUntil([&] { return list->IsInitialized(); }));
    const Handle<LevelListSceneController> controller = list->GetGameSceneController().As<LevelListSceneController>();
    loader->OnSceneLoaded(LevelListSceneEventData{list, controller, options});
    // Gives the list a few frames to settle on its venue and write that chapter into the shared
    // options before play is pressed.
    Step(3);
    EXPECT_EQ(options->Chapter(), Chapter("c01")) << "the list names the venue it opened on";
    controller->View().As<VenueLevelsView>()->HandleOnPlayEvent(nullptr);
    ASSERT_TRUE(StepUntil([&] { return !list; }));
    loader->OnSceneUnloaded(LevelListSceneEventData{nullptr, nullptr, options});

    Handle<VenueHubSceneController> hub;
    ASSERT_TRUE(StepUntil([&] {
        hub = Global<SceneManager>().FindComponent<VenueHubSceneController>();
        return hub && hub->IsInitialized();
    }));
    // The map was loaded before the list, so its missing controller shows that the hub replaced
    // the scenes rather than joining them.
    EXPECT_FALSE(Global<SceneManager>().FindComponent<OverworldSceneController>()) << "the map was replaced";
    const Ref<VenueHubSceneOptions> played = hub->GetOptions();
    ASSERT_TRUE(played);
    EXPECT_TRUE(played->LoadLevel()) << "the hub starts the level, whose mana the list has paid";
    EXPECT_EQ(played->Chapter(), Chapter("c01"));
    EXPECT_EQ(played->Level()->Key(), "l01");
}

} // namespace

} // namespace Quill::Testing
