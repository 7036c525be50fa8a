/*
 * Loads a hub screen with a season and a chapter handed over as scene options, and checks that the
 * session record takes both keys and that one save follows. The options travel in the parameter
 * map under ParamKey, and the JSON given to AddGameScene puts the controller into the scene before
 * it loads.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

using GameplaySceneControllerTest = GameTest;

TEST_F(GameplaySceneControllerTest, TheHubRemembersItsChapterAndSaves) {
    BootGame();
    AddGameScene(GameScene::VenueHub, R"({"/Controller": {"VenueHubSceneController": {"gameSceneKey": "VenueHub",
        "initializationSequence": ["OnObjectsLoaded"]}}})");
    int saves = 0;
    PlayerDataController::GetInstance()->OnPlayerDataSavedAsObservable().Subscribe(this, [&] { ++saves; });
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(Config()->Content()->Seasons()->GetSeason(1));
    options->SetChapter(Chapter("c02"));
    const Handle<GameSceneInstance> hub =
        GameSceneManager::Instance()
            ->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive,
                            {{std::string(VenueHubSceneOptions::ParamKey), AnyValue(options)}})
            ->Owner();
    // Waits for the screen and the save together, as either may come first. A count that has
    // passed 1 does not satisfy the wait, so two saves in one step fail here.
    ASSERT_TRUE(StepUntil([&] { return hub->IsInitialized() && saves == 1; }));
    EXPECT_EQ(Save()->Session()->LastVisitedSeason(), "s01");
    EXPECT_EQ(Save()->Session()->LastVisitedChapter(), "c02");
}

} // namespace

} // namespace Quill::Testing
