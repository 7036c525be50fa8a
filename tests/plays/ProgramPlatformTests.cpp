/*
 * Runs the game as a child process, with a folder standing for its cloud, and checks the files
 * that the run leaves. SetUp builds a save in the test's own process and writes it to disk, which
 * is how the child gets it. Play starts the program on a named play and waits for it to end, so
 * what is read afterwards is final. Plays within one test share the user folder and the cloud, so
 * a later one meets what an earlier one left.
 */
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// The game itself with the local games services, whose cloud is a folder beside the user folder, on a save in which
/// Ember is the first chapter's worker.
class ProgramPlatformTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        Ref<WorkerDefinition> ember;
        ASSERT_TRUE(Config()->Content()->Workers()->TryGetDefinition("ember", ember));
        Ref<IWorkerSaveData> record;
        Save()->Inventory()->TryAcquireWorker(Config()->Progression(), ember, &IAcquisitionChannel::Default, record);
        ChapterSave()->Loadout()->EquipWorker("ember", 0);
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        // The save must come last and be awaited: the child sees none of this process's memory, so
        // a change made below this line would not reach the game.
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    /// Plays the file of that name, signed in as `account` unless it is empty.
    int Play(const std::string& name, const std::string& account = {}) {
        std::vector<std::string> arguments{ProgramPath(),
                                           "--content-dir",
                                           SourcePath("content"),
                                           "--user-dir",
                                           UserFolder(),
                                           "--cloud-dir",
                                           Cloud(),
                                           "--size",
                                           "540x960",
                                           "--seed",
                                           "1",
                                           "--now",
                                           "2030-03-04T09:00:00Z",
                                           "--play",
                                           SourcePath("tests/plays/platform/" + name + ".play"),
                                           "--headless"};
        // With no account the flag is left out altogether, rather than passed with an empty value.
        if (!account.empty()) {
            arguments.insert(arguments.end(), {"--account", account});
        }
        // The output path carries the play's name, so that two plays in one test, such as
        // achievements-level and achievements-list, do not write to the same place.
        ChildProcess process(arguments, UserFolder() + "/output-" + name);
        const int exitCode = process.Wait();
        EXPECT_EQ(exitCode, 0) << process.Output();
        return exitCode;
    }

    std::string Cloud() const { return UserFolder() + "/cloud"; }

    /// Each file of the account's folder with its bytes.
    std::map<std::string, Bytes> AccountFiles(const std::string& account) const {
        std::map<std::string, Bytes> files;
        for (const std::string& path : Files::List(Cloud() + "/" + account)) {
            // Keyed by file name and holding the whole contents, so comparing two of these maps
            // finds a file that was added, removed or altered.
            files[Paths::FileName(path)] = Files::ReadBytes(path);
        }
        return files;
    }
};

TEST_F(ProgramPlatformTest, TheTitleSignsInNamesTheAccountAndNeverWaitsForAnAnswer) {
    EXPECT_EQ(Play("sign-in"), 0);
}

TEST_F(ProgramPlatformTest, AnotherAccountNeverChangesTheFirstAccountsSaves) {
    ASSERT_EQ(Play("achievements-list", "alice"), 0);
    const std::map<std::string, Bytes> alices = AccountFiles("alice");
    // Two empty maps would be equal, so the comparison below proves something only if alice has
    // files.
    ASSERT_FALSE(alices.empty());
    ASSERT_EQ(Play("signed-in-as-bob", "bob"), 0);
    EXPECT_EQ(AccountFiles("alice"), alices);
    EXPECT_FALSE(AccountFiles("bob").empty());
}

TEST_F(ProgramPlatformTest, TheStarsOfALevelReachTheirAchievementAndItsList) {
    ASSERT_EQ(Play("achievements-level", "alice"), 0);
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    Ref<IEpicSaveData> stars;
    ASSERT_TRUE(onDisk->Progress()->TryGetEpic("stars", stars));
    ASSERT_GT(stars->TotalProgress(), 0) << "the level was won with stars";
    // The share of the season's 21 stars that the stars epic's tiers sum to, in whole per cent.
    const std::string achievements = Files::ReadText(Cloud() + "/alice/achievements.txt");
    // Multiplying before dividing keeps the share from being cut to 0: 3 stars give 300 / 21 = 14,
    // where 3 / 21 would be 0. The space at the end closes the number, so that 14 does not match
    // 142.
    EXPECT_THAT(achievements, testing::StartsWith("star_collector " + ToText(stars->TotalProgress() * 100 / 21) + " "));

    EXPECT_EQ(Play("achievements-list", "alice"), 0);
}

} // namespace

} // namespace Quill::Testing
