/*
 * Checks that a tool's level in the chapter save reaches the level being played. Each case writes
 * the cauldron's record, opens the first level and reads the durations of its brewing and ruin
 * timers.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

// The timer durations expected of a cauldron at the given level, in seconds.
struct CauldronCase {
    int level;
    float brewSeconds;
    float ruinSeconds;
};

/// The first level as the level list opens it, for a player whose cauldron the upgrade shop has taken to a level.
class UpgradedToolInLevelTest : public Testing::GameTest, public testing::WithParamInterface<CauldronCase> {};

TEST_P(UpgradedToolInLevelTest, TheLevelsCauldronBrewsAndSpoilsAtItsUpgradedLevelsTimes) {
    BootGame();
    GameSessionUtility::SetLastVisitedSeasonChapter(Testing::SampleSeasonKey, "c01");
    Ref<IToolSaveData> record;
    ChapterSave()->InitializeTool(Chapter()->Config()->Tools()->GetTool("cauldron"), record);
    // The level is set before the sample level opens, since the timers are read from the cauldron
    // that opening creates.
    record->SetLevel(GetParam().level);
    OpenSampleLevel("l01");
    Step(3);
    EXPECT_FLOAT_EQ(Find<ToolTimer>("Cauldron/Ring")->Duration(), GetParam().brewSeconds);
    EXPECT_FLOAT_EQ(Find<ToolTimer>("Cauldron/Ruin")->Duration(), GetParam().ruinSeconds);
}

// Each upgrade takes 1 second off the brewing and adds 2 to the time before ruin: 5 and 8, then 4
// and 10, then 3 and 12.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradedToolInLevelTest,
                         testing::Values(CauldronCase{1, 5.0f, 8.0f}, CauldronCase{2, 4.0f, 10.0f},
                                         CauldronCase{3, 3.0f, 12.0f}));

} // namespace

} // namespace Quill::FW2
