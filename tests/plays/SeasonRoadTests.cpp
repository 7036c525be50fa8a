/*
 * Plays a season through from a new game, once for each of three starting points, then reads the
 * save slot back from disk and looks there for the levels that were played. SetUp hands the
 * parameter to the SeasonRoad base, and the test asks that base for both the play and the list of
 * played levels. The read must follow the play, as the slot's file is what is judged.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/SeasonRoad.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// The season's road from each way a new game can begin.
class SeasonRoadTest : public SeasonRoad, public testing::WithParamInterface<NewGame> {
protected:
    void SetUp() override {
        SeasonRoad::SetUp();
        SetNewGame(GetParam());
    }
};

TEST_P(SeasonRoadTest, ANewPlayerWinsEveryLevelOfTheSeasonByTheScreensAlone) {
    // A fatal failure inside PlayTheRoad returns from that function alone; the wrapper ends the
    // test too, before a half-played save is read.
    ASSERT_NO_FATAL_FAILURE(PlayTheRoad());

    // The save on disk holds the whole season.
    const Ref<IPlayerSaveData> onDisk =
        Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(GetParam().slot));
    ASSERT_TRUE(onDisk);
    const Ref<ISeasonSaveData> saved = onDisk->Progress()->GetSeason(std::string(SampleSeasonKey));
    ASSERT_TRUE(saved);
    for (const PlayedLevel& played : Played()) {
        Ref<IChapterSaveData> chapterData;
        ASSERT_TRUE(saved->TryGetChapter(played.chapter, chapterData)) << played.chapter;
        const Ref<IChapterStandardLevelData> level = chapterData->GetLevel(played.level);
        // The null check comes first, so a missing level is reported by name and the loop goes on
        // to the next.
        EXPECT_TRUE(level && level->TotalStars() > 0) << played.ToString() << " is not in the save";
    }
}

INSTANTIATE_TEST_SUITE_P(NewGames, SeasonRoadTest,
                         testing::Values(NewGame{0, "Title"}, NewGame{1, "Overworld"}, NewGame{2, "VenueHub"}),
                         [](const testing::TestParamInfo<NewGame>& info) {
                             // Test names must be unique and free of punctuation: slot 1 gives
                             // "Slot1AfterOverworld".
                             return "Slot" + std::to_string(info.param.slot) + "After" + info.param.lastScreen;
                         });

} // namespace

} // namespace Quill::Testing
