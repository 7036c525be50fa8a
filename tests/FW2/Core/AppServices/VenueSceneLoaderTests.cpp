/*
 * Loads the overworld, hub and venue progress scenes with options as parameters, then checks which
 * season and chapter the loaders and controllers in them end up with. Loaders take their options
 * from the controller of the screen they stand in, so the same loader gives different results in
 * the overworld and in the hub. SetUp boots the game first, since the season and chapters come
 * from its configuration.
 */
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/OverworldSceneController.h"
#include "FW2/Core/AppServices/Screens/VenueProgressSceneController.h"
#include "FW2/Core/AppServices/Screens/VenueSceneLoaders.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Progression/SeasonConfig.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::Testing {

namespace {

class VenueSceneLoaderTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
    }

    static Ref<ISeasonDefinition> Season() { return Config()->Content()->Seasons()->GetSeason(SampleSeasonKey); }
};

TEST_F(VenueSceneLoaderTest, InTheOverworldTheLoadersTakeItsSeasonAndTheHubTheChapterOfItsNumber) {
    // Cleared so that the check after loading proves that the scene itself stored the season.
    Save()->Session()->SetLastVisitedSeason("");
    int saves = 0;
    // Subscribed after boot and before the scene loads, so the count covers just the saves that
    // follow.
    PlayerDataController::GetInstance()->OnPlayerDataSavedAsObservable().Subscribe(this, [&] { ++saves; });
    LoadGameScene(GameScene::Overworld, R"json({
        "/Controller": {"OverworldSceneController": {"gameSceneKey": "Overworld",
                                                     "initializationSequence": ["OnSceneLoaded", "OnObjectsLoaded"],
                                                     "onLoadingWithSeason": "/Seen:SetActive(true)"}},
        "/Seen": {"active": false},
        "/Hub": {"VenueHubSceneLoader": {"chapterNumber": 2}},
        "/Missing": {"VenueHubSceneLoader": {"chapterNumber": 9}},
        "/Kept": {"VenueHubSceneLoader": {"hasChapterNumber": false}},
        "/List": {"LevelListSceneLoader": {}},
        "/Gameplay": {"VenueGameplaySceneLoader": {}}})json",
                  {{std::string(OverworldSceneOptions::ParamKey), AnyValue(New<OverworldSceneOptions>(Season()))}});
    // The options are read only after two frames, once the controller's initialization sequence
    // has had time to reach the loaders.
    Step(2);

    EXPECT_TRUE(Find("Seen")->IsActiveSelf()) << "content is told the season as the scene loads";
    EXPECT_EQ(Save()->Session()->LastVisitedSeason(), SampleSeasonKey);
    // The save may finish some frames after the season is set, so it is waited for instead of
    // checked at once.
    EXPECT_TRUE(StepUntil([&] { return saves == 1; }));

    const Ref<VenueHubSceneOptions> hub = Find<VenueHubSceneLoader>("Hub")->Options();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->Season(), Season());
    // chapterNumber 2 resolves to the chapter with the key "c02" within the season.
    EXPECT_EQ(hub->Chapter(), Chapter("c02"));
    EXPECT_FALSE(hub->LoadLevel());
    // An unknown number still yields options, only without a chapter; a loader with
    // hasChapterNumber false, below, gets no options at all.
    ASSERT_TRUE(Find<VenueHubSceneLoader>("Missing")->Options());
    EXPECT_FALSE(Find<VenueHubSceneLoader>("Missing")->Options()->Chapter()) << "no chapter has that number";
    EXPECT_FALSE(Find<VenueHubSceneLoader>("Kept")->Options());

    const Ref<LevelListSceneOptions> list = Find<LevelListSceneLoader>("List")->Options();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Season(), Season());
    EXPECT_FALSE(list->Chapter()) << "the overworld's list shows every chapter";

    const Ref<VenueGameplayOptions> gameplay = Find<VenueGameplaySceneLoader>("Gameplay")->Options();
    // Options must exist before they are read; the overworld fills in the season and leaves
    // chapter and level for a later choice.
    ASSERT_TRUE(gameplay);
    EXPECT_EQ(gameplay->Season(), Season());
    EXPECT_FALSE(gameplay->Chapter());
    EXPECT_FALSE(gameplay->Level());
}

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
    // Here the list inherits the hub's chapter, where in the overworld it had none.
    EXPECT_EQ(list->Chapter(), Chapter("c02"));
    EXPECT_FALSE(Find<VenueHubSceneLoader>("Hub")->Options()) << "a hub does not set the hub loader's options";
}

TEST_F(VenueSceneLoaderTest, VenueProgressOpensForTheChapterOfItsKeysAndClosesWithItsWindow) {
    // The scene must be added before LoadVenueProgressScene asks for it. Its controller names the
    // view by path, which is how View() below finds the window to dismiss.
    AddGameScene(GameScene::VenueProgress, R"({"/Controller": {"VenueProgressSceneController": {
        "gameSceneKey": "VenueProgress", "view": "/Progress", "initializationSequence": ["OnObjectsLoaded"]}},
        "/Progress": {"UIView": {}}})");
    int called = 0;
    VenueProgressSceneController::LoadVenueProgressScene(SampleSeasonKey, "c02", [&] { ++called; });
    Handle<VenueProgressSceneController> progress;
    // The controller appears some frames after the request, so it is looked up anew at each step.
    // Waiting for the callback as well fixes its count at one before the window closes.
    ASSERT_TRUE(StepUntil([&] {
        progress = Global<SceneManager>().FindComponent<VenueProgressSceneController>();
        return progress && progress->IsInitialized() && called == 1;
    }));
    Ref<VenueProgressSceneOptions> options;
    ASSERT_TRUE(progress->TryGetVenueProgressOptions(options));
    EXPECT_EQ(options->Season(), Season());
    // The plain keys passed in have been resolved to the season and chapter objects themselves.
    EXPECT_EQ(options->Chapter(), Chapter("c02"));

    progress->View()->Dismiss(progress->View());
    // The handle turns false once the controller is destroyed, which shows that dismissing the
    // view unloads its scene.
    ASSERT_TRUE(StepUntil([&] { return !progress; }));
    // Closing must not run the load callback a second time.
    EXPECT_EQ(called, 1);
}

} // namespace

} // namespace Quill::Testing
