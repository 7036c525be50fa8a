/*
 * Runs the real program as a child process on a user folder that the test's own process has
 * prepared, then checks the save and the pictures it left behind. SetUp plays through the first
 * session and writes the result to disk, Play starts the program on that same folder, and OnDisk
 * reads slot 0 back afterwards. The two processes share nothing but files, so the save must be
 * finished before Play, and the disk read again after it.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <filesystem>

namespace Quill::Testing {

namespace {

/// The venue's decorations in the game itself, built from the title by a play file.
class ProgramDecorationTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    // Waits for the program to end. A non-zero exit code fails the test with the program's output,
    // but as an EXPECT it lets the checks of the save still run. The fixed seed and clock keep
    // runs alike.
    void Play(const std::string& name) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/program/" + name + ".play"), "--headless"},
                             UserFolder() + "/output");
        EXPECT_EQ(process.Wait(), 0) << name << "\n" << process.Output();
    }

    // Save() is this process's own copy, which the child cannot change, so the result is read from
    // the file.
    Ref<IPlayerSaveData> OnDisk() {
        return Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    }
};

TEST_F(ProgramDecorationTest, TheLanternIsBuiltWithGemsForTheMissingCoinsAndPlaysItsBonusInTheNextLevel) {
    Play("lantern-built");
    const Ref<IPlayerSaveData> save = OnDisk();
    ASSERT_TRUE(save);
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    // The && looks for the chapter only once the season is found.
    ASSERT_TRUE(save->Progress()->TryGetSeason(SampleSeasonKey, season) && season->TryGetChapter("c01", chapter));
    Ref<IDecorationSaveData> lantern;
    EXPECT_TRUE(chapter->TryGetDecoration("glow_lantern", lantern)) << "the lantern is the player's";
    Ref<IDecorationSaveData> tipJar;
    EXPECT_FALSE(chapter->TryGetDecoration("tip_jar", tipJar));
    Ref<CountableResourceData> fame;
    ASSERT_TRUE(chapter->TryGetResource(Chapter()->Config()->Fame(), fame));
    EXPECT_EQ(fame->Quantity(), 500) << "its fame was granted once";
    EXPECT_EQ(chapter->SeenDecorations(), chapter->AvailableDecorations()) << "decoration mode saw the lantern";
    EXPECT_EQ(save->Level(), 2) << "its experience made the player's second level";
    for (const char* shot : {"lantern-04-card.png", "lantern-09-moonlit.png", "lantern-11-level.png"}) {
        EXPECT_TRUE(std::filesystem::exists(UserFolder() + "/output.folder/screenshots/" + shot)) << shot;
    }
}

} // namespace

} // namespace Quill::Testing
