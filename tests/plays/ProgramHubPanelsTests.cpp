#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a player whose first venue has 30 fame and whose season has 60 coins.
class ProgramHubPanelsTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        ChapterSave()->SetResource(Chapter()->Config()->Fame(), 30);
        Save()->Inventory()->SetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), 60);
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        _gems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
        _appetizers = ChapterSave()->CountResource(Chapter()->Config()->Appetizer());
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    int Play(const std::string& size) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", size, "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/program/hub-panels.play"), "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        _output = process.Output();
        EXPECT_EQ(exitCode, 0) << _output;
        return exitCode;
    }

    /// The texts of rank bubbles in the trees that the play prints.
    std::vector<std::string> RankBubbles() const {
        std::vector<std::string> bubbles = SplitLines(_output);
        std::erase_if(bubbles, [](const std::string& line) {
            return line.find("VenueProgressCell(Clone)/Reward/Tooltip/Container/Text") == std::string::npos;
        });
        return bubbles;
    }

    std::string _output;
    int _gems = 0;
    int _appetizers = 0;
};

TEST_F(ProgramHubPanelsTest, ARankPaysOnceAndTheShopSellsAppetizersForTheSeasonsCoins) {
    ASSERT_EQ(Play("540x960"), 0);
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    const Ref<IChapterSaveData> chapter =
        onDisk->Progress()->GetSeason(std::string(SampleSeasonKey))->GetChapter("c01");
    ASSERT_TRUE(chapter);
    ASSERT_TRUE(chapter->HasRank("rank_1") && chapter->HasRank("rank_2"));
    EXPECT_TRUE(chapter->GetRank("rank_1")->IsClaimed());
    EXPECT_FALSE(chapter->GetRank("rank_2")->IsClaimed());
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), _gems + 5)
        << "the second tap paid nothing";
    EXPECT_EQ(chapter->CountResource(Chapter()->Config()->Appetizer()), _appetizers + 3);
    EXPECT_EQ(chapter->Session()->LastSeenFame(), 30);
    // The play prints the tree after the claim, after the third rank's patron is tapped over the first rank's bubble,
    // and after a second tap on the patron: only the middle one has a bubble up, and only the patron's.
    EXPECT_THAT(RankBubbles(), testing::ElementsAre(testing::HasSubstr("Maple"))) << _output;
}

TEST_F(ProgramHubPanelsTest, TheSameMomentsFitALandscapeDisplay) {
    EXPECT_EQ(Play("1280x720"), 0);
}

} // namespace

} // namespace Quill::Testing
