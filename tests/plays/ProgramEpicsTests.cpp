/*
 * Prepares a save with three epics at different stages, runs the real program on it with a play
 * file, and reads the save back to see which tiers were claimed and what they paid. SetUp writes
 * the starting state through Epic and keeps the gem count, since the test checks the gain and not
 * a fixed total. The save has to be on disk before the child process starts, as the user folder is
 * all that the two share.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"

#include "Support/SourceTree.h"
#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a player who has opened the shop on 3 days ("login" reached its first
/// tier), won 8 stars with the first tier of "stars" claimed, and served 600 patrons with all of "serve" claimed.
class ProgramEpicsTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        Epic("login", 3, 0);
        Epic("stars", 8, 1);
        Epic("serve", 600, 3);
        // Counted before the program runs, as the base for the gems its claims add.
        _gems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    // Sets the epic's progress and marks its first claimedTiers tiers as claimed, from index 0 up.
    // For "stars" with 1, only tier 0 gets a record; for "login" with 0, the loop makes none.
    static void Epic(const std::string& key, std::int64_t total, int claimedTiers) {
        const Ref<EpicDefinition> definition = Config()->Content()->Epics()->GetEpic(key);
        Ref<IEpicSaveData> epic;
        Save()->Progress()->InitializeEpic(definition, epic);
        epic->SetTotalProgress(total);
        for (int index = 0; index < claimedTiers; ++index) {
            Ref<IEpicTierData> tier;
            epic->InitializeTier(definition->Config()->GetTier(index), tier);
            tier->SetIsClaimed(true);
        }
    }

    int _gems = 0;
};

TEST_F(ProgramEpicsTest, EpicsTiersAreClaimedFromTheProfileAndTheLeaderboardsShowTheirLists) {
    ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                          "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                          SourcePath("tests/plays/program/epics-and-leaderboards.play"), "--headless"},
                         UserFolder() + "/output");
    const int exitCode = process.Wait();
    // Stops here on failure, since the save would then tell nothing about the claims.
    ASSERT_EQ(exitCode, 0) << process.Output();
    for (const char* venue : {"The Tipsy Cauldron", "Lantern Wharf", "Frostcap Lodge"}) {
        // The closing quote makes the whole name match, not just its beginning.
        EXPECT_THAT(process.Output(), testing::HasSubstr(std::string("VenueRow(Clone)/Name \"") + venue + "\""))
            << "the leaderboards name the map's venues";
    }
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    const Ref<IEpicSaveData> login = onDisk->Progress()->GetEpic("login");
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->Tiers()[0]->IsClaimed()) << "the profile saves as it closes after a claim";
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), _gems + 3);
    const Ref<IEpicSaveData> stars = onDisk->Progress()->GetEpic("stars");
    // SetUp made one record and the run must bring them to three. The size is asserted first
    // because indices 1 and 2 are read next.
    ASSERT_EQ(stars->Tiers().size(), 3u) << "the list makes the next tier's record once one is claimed";
    EXPECT_TRUE(stars->Tiers()[1]->IsClaimed());
    EXPECT_FALSE(stars->Tiers()[2]->IsClaimed());
    Ref<IPlayerAvatarData> avatar;
    EXPECT_TRUE(onDisk->Inventory()->TryGetAvatar("night_owl", avatar)) << "the second tier's avatar";
}

} // namespace

} // namespace Quill::Testing
