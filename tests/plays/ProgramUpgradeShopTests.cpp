/*
 * Seeds a save in the test process, lets a separate headless run of the game play the upgrade shop
 * on it, then checks what that run left on disk. The two processes share nothing but the user
 * folder. The seeded save must therefore be on disk before the game starts, and the results must
 * be loaded afresh, since the fixture's own save in memory still holds the seeded values.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a player who has won the first level once and whose cauldron and mortar are at
/// their first level, who has fewer coins than the cauldron's next step costs and gems enough to make them up. (Before
/// that first win the hub takes the tools back to where a new venue starts them.)
class ProgramUpgradeShopTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        const Ref<IGameConfig> config = Config();
        // Stays null until InitializeLevel fills it in, so the stars can only be set after that
        // call.
        Ref<IChapterStandardLevelData> firstLevel;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), firstLevel);
        firstLevel->SetTotalStars(1);
        const Ref<ToolCatalog> tools = Chapter()->Config()->Tools();
        // Only these two tools get a record here; the alembic is left without one, and the test
        // later expects it still to have none.
        for (const char* key : {"cauldron", "mortar"}) {
            Ref<IToolSaveData> record;
            ChapterSave()->InitializeTool(tools->GetTool(key), record);
            record->SetLevel(1);
        }
        Save()->Inventory()->SetCoinsForSeason(config->Content()->Seasons()->GetSeason(SampleSeasonKey), 100);
        Save()->Inventory()->SetResource(config->Content()->UniversalGem(), 200);
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        // Comes last, because a change made after it would not reach the game. A failure here also
        // keeps the test body from running.
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    int Play(const std::string& play) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/program/" + play + ".play"), "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        // An ASSERT cannot be used in a function that returns a value, so the output is reported
        // here and the caller stops the test on the returned code.
        EXPECT_EQ(exitCode, 0) << process.Output();
        return exitCode;
    }

    Ref<IPlayerSaveData> OnDisk() {
        return Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    }
};

TEST_F(ProgramUpgradeShopTest, ToolsGoUpWithCoinsAndExchangedGemsAndEachStepIsPaidOnce) {
    ASSERT_EQ(Play("upgrade-shop"), 0);
    const Ref<IPlayerSaveData> onDisk = OnDisk();
    ASSERT_TRUE(onDisk);
    Ref<IChapterSaveData> chapter;
    ASSERT_TRUE(onDisk->Progress()->GetSeason(SampleSeasonKey)->TryGetChapter("c01", chapter));
    EXPECT_EQ(chapter->GetTool("mortar")->Level(), 2) << "two quick taps upgraded it once";
    // Two steps up from level 1, each needing its own exchange of gems.
    EXPECT_EQ(chapter->GetTool("cauldron")->Level(), 3);
    EXPECT_FALSE(chapter->GetTool("alembic")) << "the locked tool stays locked";
    EXPECT_EQ(onDisk->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey)), 0)
        << "80 for the mortar, and the 20 left with 100 bought for the cauldron's first step";
    // 200 at the start, less 2 and 8, leaves 190; a repeated exchange would leave fewer.
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), 190)
        << "2 gems and then 8, each exchange once however fast the taps";
}

} // namespace

} // namespace Quill::Testing
