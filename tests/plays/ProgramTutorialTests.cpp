#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Quill::Testing {

namespace {

/// A first-session road of the lesson alone, put into the hub beside its tutorial publisher, so that the hub sends its
/// player straight to the lesson. Its objects have names of their own, apart from those of the hub. The game's own
/// road is switched off: it would open the opening story as the lesson came, and the lesson would wait for it.
constexpr const char* HubMarker = R"("/Tutorials": {"TutorialEventPublisher": {}},)";
constexpr const char* GameRoad = R"("/FirstSession": {)";
constexpr const char* LessonRoad = R"(
  "/LessonRoad": {"TutorialInterruptHandler": {"ftueSeason": "s01", "ftueChapter": "c01",
    "forcedTutorialSequence": [{"tutorial": {"config": "@config/tutorials/hub_welcome"}}],
    "loadVenueHubTutorialEvent": "/LessonLoader:TestTutorialScene"}},
  "/LessonLoader": {"LinearTutorialSceneLoader": {"gameSceneKey": "Tutorial",
    "loadingMechanism": {"$type": "StandardLoadingMechanism", "loadMode": "Additive"}, "testEvent": ".:Load"}},)";

/// The game itself, from its title, for a player named Tester whose hub starts its first lesson as the hub comes up.
/// The game's content is copied, with the hub given that road.
class ProgramTutorialTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassTodaysLoginCalendar();
        Save()->Profile()->SetNickname("Tester");
        _coins = Coins(Save());
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
        CopyContentWithLessonRoad();
    }

    void CopyContentWithLessonRoad() {
        namespace fs = std::filesystem;
        _content = UserFolder() + "/content";
        fs::copy(SourcePath("content"), _content, fs::copy_options::recursive);
        const std::string hubPath = _content + "/scenes/GoogleMobileVenueHub.json";
        std::stringstream read;
        read << std::ifstream(hubPath).rdbuf();
        std::string hub = read.str();
        const std::size_t at = hub.find(HubMarker);
        ASSERT_NE(at, std::string::npos) << "The hub no longer has its tutorial publisher.";
        hub.insert(at + std::string(HubMarker).size(), LessonRoad);
        const std::size_t road = hub.find(GameRoad);
        ASSERT_NE(road, std::string::npos) << "The hub no longer has its first-session road.";
        hub.insert(road + std::string(GameRoad).size(), R"("active": false,)");
        std::ofstream(hubPath) << hub;
    }

    ChildProcess Start(const std::string& play) const {
        return ChildProcess({ProgramPath(), "--content-dir", _content, "--user-dir", UserFolder(), "--size", "540x960",
                             "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                             SourcePath("tests/plays/program/" + play), "--headless"},
                            UserFolder() + "/" + play + ".output");
    }

    Ref<IPlayerSaveData> OnDisk() {
        return Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    }

    static int Coins(const Ref<IPlayerSaveData>& save) {
        return save->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    }

    std::string _content;
    int _coins = 0;
};

TEST_F(ProgramTutorialTest, TheHubsFirstLessonGoesOnOnlyByItsOwnTapsAndIsSavedAsDone) {
    ChildProcess game = Start("hub-lesson.play");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    const Ref<IPlayerSaveData> onDisk = OnDisk();
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->Onboarding()->IsTutorialCompleted("hub_welcome"));
    EXPECT_EQ(Coins(onDisk), _coins + 50);
}

TEST_F(ProgramTutorialTest, ALessonCutByAKillIsOfferedAgainAndItsCoinsArePaidOnce) {
    {
        ChildProcess game = Start("hub-lesson-halfway.play");
        ASSERT_TRUE(game.WaitForOutput("Layer/Play(Clone)")) << game.Output();
        ASSERT_TRUE(game.Kill());
    }
    const Ref<IPlayerSaveData> killed = OnDisk();
    ASSERT_TRUE(killed) << "The save still loads.";
    EXPECT_FALSE(killed->Onboarding()->IsTutorialCompleted("hub_welcome"));

    ChildProcess again = Start("hub-lesson.play");
    ASSERT_EQ(again.Wait(), 0) << "The lesson starts again from its welcome.\n" << again.Output();
    const Ref<IPlayerSaveData> onDisk = OnDisk();
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->Onboarding()->IsTutorialCompleted("hub_welcome"));
    EXPECT_EQ(Coins(onDisk), _coins + 50);
}

} // namespace

} // namespace Quill::Testing
