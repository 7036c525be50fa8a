/*
 * Opens screens in a booted game and checks how their controllers receive options and what follows
 * when a screen closes or hands over to another. Options arrive by a static load call, by a keyed
 * entry given to the scene manager, or from a loader configuration in the settings scene. Each
 * test first registers or loads a minimal scene, then steps the engine until the controller it
 * expects is initialized.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Settings/ScreenSceneControllers.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

class ScreenControllerTest : public GameTest {
protected:
    // Steps the engine until a TController exists and reports itself initialized, since loading
    // takes a number of frames. On a timeout the expectation fails but the handle is still
    // returned, perhaps empty, so callers assert on it before use.
    template <class TController>
    Handle<TController> WaitForController() {
        Handle<TController> controller;
        EXPECT_TRUE(StepUntil([&] {
            controller = Global<SceneManager>().FindComponent<TController>();
            return controller && controller->IsInitialized();
        }));
        return controller;
    }
};

TEST_F(ScreenControllerTest, TheQuestsCloseWithTheirWindowAndSave) {
    BootGame();
    AddGameScene(GameScene::VenueQuest, R"({"/Controller": {"VenueQuestSceneController": {"gameSceneKey": "VenueQuest",
        "view": "/Quests", "initializationSequence": ["OnObjectsLoaded"]}}, "/Quests": {"UIView": {}}})");
    int saves = 0;
    // Subscribed before the screen is loaded, so a save made while it opens would be counted too.
    PlayerDataController::GetInstance()->OnPlayerDataSavedAsObservable().Subscribe(this, [&] { ++saves; });
    const Ref<VenueQuestSceneOptions> options = New<VenueQuestSceneOptions>(nullptr, nullptr);
    VenueQuestSceneController::LoadVenueQuestScene(options);
    const Handle<VenueQuestSceneController> quests = WaitForController<VenueQuestSceneController>();
    ASSERT_TRUE(quests);
    EXPECT_EQ(quests->GetOptions(), options);

    const Handle<UIView> view = quests->View();
    // Only the view is dismissed; the controller has to notice this and close its scene by itself.
    view->Dismiss(view);
    // The handle tests false once the controller it refers to has been destroyed.
    ASSERT_TRUE(StepUntil([&] { return !quests; }));
    // Asks for exactly one save: if the count had already gone past 1, this would time out.
    ASSERT_TRUE(StepUntil([&] { return saves == 1; }));
}

TEST_F(ScreenControllerTest, TheProfileFindsItsOptionsUnderAnotherKey) {
    BootGame();
    AddGameScene(GameScene::Profile, R"({"/Controller": {"ProfileSceneController": {"gameSceneKey": "Profile",
        "view": "/Profile", "initializationSequence": ["OnObjectsLoaded"]}}, "/Profile": {"UIView": {}}})");
    const Ref<ProfileSceneOptions> options = New<ProfileSceneOptions>();
    // The key matches neither the scene's key nor anything else set up here, yet the controller
    // must end up with the same options object.
    GameSceneManager::Instance()->LoadGameScene(GameScene::Profile, GameSceneLoadMode::Additive,
                                                {{"elsewhere", AnyValue(Ref<ProfileSceneOptions>(options))}});
    const Handle<ProfileSceneController> profile = WaitForController<ProfileSceneController>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->GetOptions(), options);
}

TEST_F(ScreenControllerTest, TheSettingsReopenTheHubOfTheLastChapterAndPassOnTheSlotsChoice) {
    BootGame();
    // The hub options configured below name no chapter, so the one opened has to come from this
    // session data.
    Save()->Session()->SetLastVisitedSeason("s01");
    Save()->Session()->SetLastVisitedChapter("c02");
    // This only registers the hub; it is loaded later, when the settings pick the configuration
    // that names it.
    AddGameScene(GameScene::VenueHub, R"({"/Controller": {"VenueHubSceneController": {"gameSceneKey": "VenueHub",
        "initializationSequence": ["OnObjectsLoaded"]}}})");
    const auto settings = LoadGameScene(GameScene::Settings, R"json({"/Controller": {"SettingsSceneController": {
        "gameSceneKey": "Settings", "view": "/Window", "initializationSequence": ["OnObjectsLoaded"],
        "gameSceneLoader": "/Loader",
        "newGame": "/Heard/New:SetActive(true)"}},
      "/Loader": {"UniversalGameSceneLoader": {"configurations": [{"key": "hub", "loader": {
        "$type": "UniversalGameSceneLoader.GameSceneWithOptionLoader", "gameSceneKey": "VenueHub", "loadMode": "Additive",
        "options": {"$type": "VenueHubSceneOptions"}}}]}},
      "/Window": {"UIView": {}}, "/Heard": {"/New": {"active": false}}})json")
                              .Cast<SettingsSceneController>();
    // Raises the newGame event, which the scene wires to activate Heard/New.
    settings->OnNewGame();
    EXPECT_TRUE(Find("Heard/New")->IsActiveSelf());

    // No configuration has this key, so the call must do no harm to the valid choice after it,
    // which loads the hub.
    settings->SetSceneOptions("elsewhere");
    settings->SetSceneOptions("hub");
    Handle<VenueHubSceneController> hub;
    ASSERT_TRUE(StepUntil([&] {
        hub = Global<SceneManager>().FindComponent<VenueHubSceneController>();
        return hub && hub->IsInitialized();
    }));
    EXPECT_EQ(hub->GetOptions()->Chapter()->Key(), "c02");
}

} // namespace

} // namespace Quill::Testing
