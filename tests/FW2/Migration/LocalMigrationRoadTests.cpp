/*
 * Takes a legacy save file on the device through the whole migration and checks what ends up in
 * the save slots. A template object carries the loader, summarizer, migrator and controller,
 * joined by events: loading leads to a summary kept by the migrator, migrating leads to a
 * converted save kept by the controller, and OverwritePlayerSaveData puts that save into a free
 * slot. The steps must run in this order, each waiting for the result of the one before. The last
 * test repeats the road while file openings fail.
 */
#include "Engine/Assets/AssetReference.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Migration/LegacyPlayerSaveDataSummarizer.h"
#include "FW2/Migration/PlayerSaveDataMigrationController.h"
#include "FW2/Migration/PlayerSaveDataMigrator.h"
#include "FW2/Support/FolderRoads.h"
#include "FW2/Support/GameTest.h"
#include "Support/FailingOpenings.h"
#include "Support/HangingFileSystem.h"
#include "Support/SourceTree.h"
#include "Trellis/IO/DiskUtility.h"

#include <gmock/gmock.h>

#include <cstring>

namespace Quill::FW2 {

namespace {

/// The whole road from the device: the legacy file is read, summed up, converted and applied, and the slot is saved.
class LocalMigrationRoadTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Testing::GameTest::SetUp();
        // The parts find each other through these strings, where a leading dot means the same
        // object. A loaded save goes to SummarizeLegacyPlayerSaveData, its summary to
        // StorePlayerSaveDataSummary, and the migrated save to StoreMigratedPlayerSaveData. If one
        // link is missing, the tests wait for a Summary or MigratedPlayerSaveData that never
        // comes.
        AddFile("templates/MigrationRoad.json", R"json({
            "LegacyPlayerSaveDataStreamSerializerBehaviour": {},
            "LegacyPlayerSaveDataLoader": {"deserializer": "."},
            "LegacyPlayerSaveDataSummarizer": {"migrationMap": "@config/migration/map",
                                               "conversionBalance": "@config/migration/balance",
                                               "onSummaryUpdated": [".:PlayerSaveDataMigrator.StorePlayerSaveDataSummary",
                                                                    ".:ResolvePendingSummaryResolvable"]},
            "PlayerSaveDataMigrator": {"legacyPlayerDataLoader": ".",
                                       "onLegacyPlayerSaveDataLoaded": ".:SummarizeLegacyPlayerSaveData",
                                       "onLegacyPlayerSaveDataLoadFailed": ".:OnFailedLoadSaveData",
                                       "onLegacyPlayerSaveDataMigrated": ".:StoreMigratedPlayerSaveData"},
            "PlayerSaveDataMigrationController": {}})json");
        StartTheRoad();
    }

    // Kept apart from SetUp so that the failing-opening test can boot the game and build the
    // object again. The assertion leaves only this function, in which case _road is not set.
    void StartTheRoad() {
        BootGame();
        const AssetOperationOf<SceneObject> made = AssetReference("templates/MigrationRoad").InstantiateAsync({});
        ASSERT_TRUE(StepUntil([&] { return made.IsDone(); }));
        _road = made.Result();
    }

    /// The previous version's game read, summed up, converted and applied, as "From This Device" and the player's
    /// confirmation do.
    void CarryOver() {
        const auto migrator = _road->GetComponent<PlayerSaveDataMigrator>();
        const auto controller = _road->GetComponent<PlayerSaveDataMigrationController>();
        migrator->InvokeLoadLegacyPlayerDataAsync();
        // Giving up quietly is intended: when an opening fails there may be no summary, and the
        // caller then judges the state of the folder. An assertion here would fail a run that is
        // allowed to carry nothing over.
        if (!StepUntil([&] {
                WaitForWorkerThread();
                return static_cast<bool>(migrator->Summary());
            })) {
            return;
        }
        migrator->InvokeMigrateLegacyPlayerDataAsync();
        if (!StepUntil([&] {
                WaitForWorkerThread();
                return static_cast<bool>(controller->MigratedPlayerSaveData());
            })) {
            return;
        }
        controller->OverwritePlayerSaveData();
        // Frames for the slot change and its save. There is no condition to wait for, because
        // under a failing opening the change may not happen.
        Step(30);
    }

    void PlaceLegacyFile(const std::string& fixture) {
        // The loader looks for the legacy file at this place in the persistent data folder, so the
        // fixture is copied there before loading is invoked.
        const std::string path = DiskUtility::CombinePath(DirectoryType::PersistentData, "PlayerData1/PlayerData1.dat");
        Files::WriteBytes(path, Files::ReadBytes(Testing::SourcePath("tests/data/legacy/" + fixture)));
    }

    static int Gems(const Ref<IPlayerSaveData>& save) {
        Ref<IGameConfig> gameConfig;
        // The balance of the universal gem is looked up through the game's config, so the game
        // must be booted when this is called.
        GameSessionUtility::GetAndInitialize(gameConfig);
        return save->Inventory()->CountResource(gameConfig->Content()->UniversalGem());
    }

    Handle<SceneObject> _road;
};

// The slots' files are looked at in file jobs for the free slot: no frame reaches them.
TEST_F(LocalMigrationRoadTest, TheFreeSlotIsLookedForFromNoFrame) {
    PlaceLegacyFile("full.dat");
    const auto migrator = _road->GetComponent<PlayerSaveDataMigrator>();
    const auto controller = _road->GetComponent<PlayerSaveDataMigrationController>();
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    // Puts the game in play on disk first, so that slot 0 is taken and the migrated game is
    // expected in slot 1.
    ASSERT_TRUE(Await(players->SaveToDiskAsync()));
    migrator->InvokeLoadLegacyPlayerDataAsync();
    ASSERT_TRUE(StepUntil([&] {
        WaitForWorkerThread();
        return static_cast<bool>(migrator->Summary());
    }));
    migrator->InvokeMigrateLegacyPlayerDataAsync();
    ASSERT_TRUE(StepUntil([&] {
        WaitForWorkerThread();
        return static_cast<bool>(controller->MigratedPlayerSaveData());
    }));
    // Watching starts only now, so that reading and converting the legacy file are not recorded,
    // and stops once slot 1 is active. The loop between does not wait for the worker thread, as
    // the slot search is to finish while frames go on.
    Testing::HangingFileSystem disk;
    disk.Watch(true);
    controller->OverwritePlayerSaveData();
    ASSERT_TRUE(StepUntil([&] { return players->ActiveSlot() == 1; }));
    disk.Watch(false);
    std::vector<std::string> calls = disk.GameThreadCalls();
    // Other files may be touched from the game's thread; only calls whose path names a slot's save
    // file matter here.
    std::erase_if(calls, [](const std::string& call) { return call.find("/Data/save_") == std::string::npos; });
    EXPECT_THAT(calls, testing::IsEmpty()) << "the game's thread looked at the slots' files";
}

TEST_F(LocalMigrationRoadTest, ThePlayerOfTheDeviceLandsInAFreeSlotAndTheActiveOneIsKept) {
    PlaceLegacyFile("full.dat");
    const auto migrator = _road->GetComponent<PlayerSaveDataMigrator>();
    const auto controller = _road->GetComponent<PlayerSaveDataMigrationController>();
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    const Ref<IPlayerSaveData> before = players->PlayerSaveData();
    ASSERT_EQ(players->ActiveSlot(), 0);
    // A recognisable id, saved to disk, by which slot 0 can be told from the migrated game later,
    // also after the restart.
    before->SetPlayerId("slot-zero-player");
    ASSERT_TRUE(Await(players->SaveToDiskAsync()));

    migrator->InvokeLoadLegacyPlayerDataAsync();
    // The file is read on the worker thread: each frame waits for it, so that a busy machine only takes longer.
    ASSERT_TRUE(StepUntil(
        [&] {
            WaitForWorkerThread();
            return static_cast<bool>(migrator->Summary());
        },
        600));
    // Leaves out the level data, yet the season for venue 0 is still expected in the migrated save
    // below.
    migrator->ToggleSkipLevelDataMigration(true);
    migrator->InvokeMigrateLegacyPlayerDataAsync();
    ASSERT_TRUE(StepUntil([&] {
        WaitForWorkerThread();
        return static_cast<bool>(controller->MigratedPlayerSaveData());
    }));
    // Compares the object itself, not its contents: converting must not swap the save in play.
    EXPECT_EQ(players->PlayerSaveData(), before) << "Nothing is applied before confirming.";

    controller->OverwritePlayerSaveData();
    ASSERT_TRUE(StepUntil([&] { return players->ActiveSlot() == 1; }));
    const Ref<IPlayerSaveData> migrated = players->PlayerSaveData();
    EXPECT_EQ(migrated->PlayerId(), controller->MigratedPlayerSaveData()->PlayerId());
    EXPECT_EQ(migrated->PlayerId().front(), '~');
    const int gems = Gems(migrated);
    Ref<ISeasonSaveData> season;
    ASSERT_TRUE(migrated->Progress()->TryGetSeason("s01", season)) << "Venue 0 continues in the first season.";
    // Slot 1 is in play by now, so slot 0 is read back from its file, which shows that the
    // migration did not write over it.
    const Ref<IPlayerSaveData> slotZero = Await(players->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(slotZero);
    EXPECT_EQ(slotZero->PlayerId(), "slot-zero-player") << "The slot that was active keeps its game.";

    // A second confirmation of the same migrated save. No change is expected, so there is nothing
    // to wait for and a few frames are stepped instead; a repeated migration would show up as a
    // file for slot 2.
    controller->OverwritePlayerSaveData();
    Step(10);
    EXPECT_EQ(players->ActiveSlot(), 1);
    EXPECT_FALSE(players->HasDataFileOnDisk(2)) << "Applying again makes no second slot.";

    // After the restart the active slot and its game can only come from disk, so this shows that
    // both were saved without a further call from the test. The controller is fetched anew, while
    // the old migrated save is still held for comparison.
    Restart();
    BootGame();
    const Ref<PlayerDataController> restarted = PlayerDataController::GetInstance();
    EXPECT_EQ(restarted->ActiveSlot(), 1);
    const Ref<IPlayerSaveData> reloaded = restarted->PlayerSaveData();
    EXPECT_EQ(reloaded->PlayerId(), migrated->PlayerId());
    EXPECT_EQ(Gems(reloaded), gems);
    EXPECT_TRUE(reloaded->Progress()->TryGetSeason("s01", season));
    const Ref<IPlayerSaveData> keptZero = Await(restarted->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(keptZero);
    EXPECT_EQ(keptZero->PlayerId(), "slot-zero-player");
}

// Loading finds no file, so no summary appears and the chain stops at its first link. The save in
// play must remain the very same object.
TEST_F(LocalMigrationRoadTest, WithoutALegacyFileTheActiveSlotIsUntouched) {
    const auto migrator = _road->GetComponent<PlayerSaveDataMigrator>();
    const Ref<IPlayerSaveData> before = PlayerDataController::GetInstance()->PlayerSaveData();
    migrator->InvokeLoadLegacyPlayerDataAsync();
    Step(10);
    EXPECT_EQ(migrator->Summary(), nullptr);
    EXPECT_EQ(PlayerDataController::GetInstance()->PlayerSaveData(), before);
}

// The same road while one opening of the user folder, the previous version's file among them, fails with an error of
// the system that passes: the next start has the carried game in its own slot, with the slot that was in play kept,
// or the slot in play as it was and the previous version's file there to be carried over again; nothing is set aside.
class LocalMigrationRoadWhileAnOpeningFailsTest : public LocalMigrationRoadTest,
                                                  public testing::WithParamInterface<int> {};

// The nickname is saved in the first slot before the migration, so the figures can tell whether
// that slot survived. Each run takes one error number as its parameter.
TEST_P(LocalMigrationRoadWhileAnOpeningFailsTest, CarriesTheGameOverWholeOrNotAtAll) {
    PlaceLegacyFile("full.dat");
    Save()->Profile()->SetNickname("Hazel");
    ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync()));
    // The road is described as functions so that it can be started and walked more than once:
    // start builds the object, walk carries the game over, and figures puts the outcome into one
    // line of text that can be compared between runs.
    const Testing::FolderRoad road{
        .name = "a previous version's game carried over",
        .start = [this] { StartTheRoad(); },
        .walk = [this] { CarryOver(); },
        .figures =
            [this] {
                // Fetched on each call, because a controller from before a restart would not show
                // what the new start has read.
                const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
                const Ref<IPlayerSaveData> first = Await(players->GetPlayerSaveDataFromDiskAsync(0));
                // A free slot that cannot be looked at counts as taken, so the game may land in the next one.
                return Format("{0} in play with {1} gems, the first slot {2}, the previous version's file {3}",
                              players->ActiveSlot() == 0 ? "the first slot" : "another slot",
                              Gems(players->PlayerSaveData()), first ? first->Profile()->Nickname() : "empty",
                              Files::Exists(UserFolder() + "/PlayerData1/PlayerData1.dat") ? "kept" : "gone");
            }};
    // Accepts two outcomes, the game carried over whole or the folder left as it was, with the
    // legacy file still there to try again.
    Testing::ExpectEachFailingOpeningToKeepAllOrNothing(*this, road, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachError, LocalMigrationRoadWhileAnOpeningFailsTest,
                         testing::ValuesIn(Testing::PassingOpeningErrors),
                         [](const testing::TestParamInfo<int>& error) {
                             // Names each case after its error, such as EIO, which is made of
                             // letters and digits as GoogleTest requires. The glibc function
                             // returns null for a number it does not know, so the list must hold
                             // real errno values.
                             return std::string(strerrorname_np(error.param));
                         });

} // namespace

} // namespace Quill::FW2
