#include "Engine/IO/Files.h"
#include "Engine/IO/Settings.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Rewards/DailyLogin/DailyLoginUIView.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "FW2/Core/Save/ScheduledTriggerRefresher.h"
#include "FW2/Support/FolderRoads.h"
#include "Support/FailingOpenings.h"

#include <cstring>

namespace Quill::FW2 {
namespace {

using Testing::FolderRoad;

/// The roads of a player's on which the game stores what was done, each tried while one opening of the user folder
/// fails with an error of the system that passes, as a network disk that has gone stale, timed out or lost its
/// connection, or a full disk, answers. Whichever opening it strikes, the next start has all of what the road did or
/// none of it, and no file is set aside.
class UserFolderRoadTest : public Testing::GameTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    /// A player who has played a while, and chosen a name.
    void PrepareAPlayer() {
        BootGame();
        Testing::PassFirstSession();
        Save()->Profile()->SetNickname("Hazel");
        ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync()));
    }

    void StartWithTheCalendar() {
        BootGame(R"({"/Refresher": {"ScheduledTriggerRefresher": {}}})");
        LoadGameScene(GameScene::Market, R"({"/Events": {"EventSystem": {}}})");
        Find<ScheduledTriggerRefresher>("Refresher")
            ->OnScheduledTriggerRefreshAsObservable()
            .Subscribe(this, [](const OnScheduledTriggerRefreshEventData& e) {
                if (e.TriggerDefinition()->Key() == "daily_login") {
                    static_cast<void>(AssetReference("templates/rewards/DailyLoginItem").InstantiateAsync());
                }
            });
    }

    /// The day's calendar, as the hub shows it, claimed and left.
    void ClaimTheDay() {
        Find<ScheduledTriggerRefresher>("Refresher")->RefreshTriggers(false, false);
        Step(2);
        for (const Handle<DailyLoginUIView>& calendar :
             Global<SceneManager>().FindComponents<DailyLoginUIView>(Inactive::Include)) {
            if (!StepUntil([&calendar] { return calendar->IsReady(); })) {
                return;
            }
            calendar->OnClaim(nullptr);
            StepSeconds(2.0f);
        }
    }

    void StartWithALevel() {
        BootGame();
        LoadGameScene(GameScene::VenueGameplay, R"({"/Level": {"LevelDirector": {}}})");
    }

    /// The first level won, its payments collected, and its results saved as the level's end saves them.
    void WinTheFirstLevel() {
        const Handle<LevelDirector> director = Find<LevelDirector>("Level");
        director->InitLevel(Testing::LevelFixture::PathTo("l01", "v1"));
        director->StartLevel();
        director->RootSession()->Progress()->Earnings()->AddPaymentsCollected(12.0f);
        director->RootSession()->SaveProgress();
        Await(GameSessionUtility::SaveToDiskAsync());
    }

    /// French chosen in the settings, which store it and the game as the window closes.
    void ChooseFrench() {
        Handle<ApplicationManager> application;
        ASSERT_TRUE(ApplicationManager::TryGetRegisteredInstance(application));
        application->GameStateData()->SetLanguage("fr");
        Global<Settings>().SetString(Localization::LocaleSettingKey, "fr");
        application->SaveGameStateData();
        Await(PlayerDataController::GetInstance()->SaveToDiskAsync());
        Global<Settings>().Flush();
        Step(10);
    }

    /// The second slot's summary read on the save slots screen, and the slot deleted there.
    void DeleteTheSecondSlot() {
        const std::vector<Ref<PlayerSaveMeta>> summaries =
            Await(PlayerDataController::GetInstance()->LoadMetaFilesAsync());
        Await(PlayerDataController::GetInstance()->DeleteSlotAsync(1));
    }

    std::string SlotFigures() const {
        return Testing::GameFigures() + ", second slot " +
               (Files::Exists(UserFolder() + "/Data/save_1.dat") ? "kept" : "gone");
    }

    FolderRoad Road(int index) {
        const Function<std::string()> figures = [] { return Testing::GameFigures(); };
        switch (index) {
        case 0:
            return {"a new game's first save", [this] { BootGame(); },
                    [this] {
                        Save()->Profile()->SetNickname("Hazel");
                        Testing::PassFirstSession();
                        Await(PlayerDataController::GetInstance()->SaveToDiskAsync());
                    },
                    figures};
        case 1:
            PrepareAPlayer();
            return {"a level won", [this] { StartWithALevel(); }, [this] { WinTheFirstLevel(); }, figures};
        case 2:
            PrepareAPlayer();
            return {"the day's claim", [this] { StartWithTheCalendar(); }, [this] { ClaimTheDay(); }, figures};
        case 3:
            PrepareAPlayer();
            return {"the settings stored", [this] { BootGame(); }, [this] { ChooseFrench(); }, figures};
        default:
            PrepareAPlayer();
            Await(PlayerDataController::GetInstance()->SaveToDiskAsync(1, Save()));
            return {"a slot deleted", [this] { BootGame(); }, [this] { DeleteTheSecondSlot(); },
                    [this] { return SlotFigures(); }};
        }
    }
};

TEST_P(UserFolderRoadTest, KeepsAllOrNothingAndSetsNothingAside) {
    const auto [road, error] = GetParam();
    Testing::ExpectEachFailingOpeningToKeepAllOrNothing(*this, Road(road), error);
}

std::string RoadAndErrorName(const testing::TestParamInfo<std::tuple<int, int>>& info) {
    static const char* const roads[] = {"NewGame", "LevelWon", "DaysClaim", "Settings", "SlotDeleted"};
    return std::string(roads[std::get<0>(info.param)]) + "_" + strerrorname_np(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EachRoadAndError, UserFolderRoadTest,
                         testing::Combine(testing::Range(0, 5), testing::ValuesIn(Testing::PassingOpeningErrors)),
                         RoadAndErrorName);

} // namespace
} // namespace Quill::FW2
