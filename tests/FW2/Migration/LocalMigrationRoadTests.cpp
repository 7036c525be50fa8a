#include "Engine/Assets/AssetReference.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Migration/LegacyPlayerSaveDataSummarizer.h"
#include "FW2/Migration/PlayerSaveDataMigrationController.h"
#include "FW2/Migration/PlayerSaveDataMigrator.h"
#include "FW2/Support/GameTest.h"
#include "Support/SourceTree.h"
#include "Trellis/IO/DiskUtility.h"

namespace Quill::FW2 {

namespace {

/// The whole road from the device: the legacy file is read, summed up, converted and applied, and the slot is saved.
class LocalMigrationRoadTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Testing::GameTest::SetUp();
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
        BootGame();
        const AssetOperationOf<SceneObject> made = AssetReference("templates/MigrationRoad").InstantiateAsync({});
        ASSERT_TRUE(StepUntil([&] { return made.IsDone(); }));
        _road = made.Result();
    }

    void PlaceLegacyFile(const std::string& fixture) {
        const std::string path = DiskUtility::CombinePath(DirectoryType::PersistentData, "PlayerData1/PlayerData1.dat");
        Files::WriteBytes(path, Files::ReadBytes(Testing::SourcePath("tests/data/legacy/" + fixture)));
    }

    static int Gems(const Ref<IPlayerSaveData>& save) {
        Ref<IGameConfig> gameConfig;
        GameSessionUtility::GetAndInitialize(gameConfig);
        return save->Inventory()->CountResource(gameConfig->Content()->UniversalGem());
    }

    Handle<SceneObject> _road;
};

TEST_F(LocalMigrationRoadTest, ThePlayerOfTheDeviceLandsInAFreeSlotAndTheActiveOneIsKept) {
    PlaceLegacyFile("full.dat");
    const auto migrator = _road->GetComponent<PlayerSaveDataMigrator>();
    const auto controller = _road->GetComponent<PlayerSaveDataMigrationController>();
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    const Ref<IPlayerSaveData> before = players->PlayerSaveData();
    ASSERT_EQ(players->ActiveSlot(), 0);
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
    migrator->ToggleSkipLevelDataMigration(true);
    migrator->InvokeMigrateLegacyPlayerDataAsync();
    ASSERT_TRUE(StepUntil([&] {
        WaitForWorkerThread();
        return static_cast<bool>(controller->MigratedPlayerSaveData());
    }));
    EXPECT_EQ(players->PlayerSaveData(), before) << "Nothing is applied before confirming.";

    controller->OverwritePlayerSaveData();
    ASSERT_TRUE(StepUntil([&] { return players->ActiveSlot() == 1; }));
    const Ref<IPlayerSaveData> migrated = players->PlayerSaveData();
    EXPECT_EQ(migrated->PlayerId(), controller->MigratedPlayerSaveData()->PlayerId());
    EXPECT_EQ(migrated->PlayerId().front(), '~');
    const int gems = Gems(migrated);
    Ref<ISeasonSaveData> season;
    ASSERT_TRUE(migrated->Progress()->TryGetSeason("s01", season)) << "Venue 0 continues in the first season.";
    const Ref<IPlayerSaveData> slotZero = Await(players->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(slotZero);
    EXPECT_EQ(slotZero->PlayerId(), "slot-zero-player") << "The slot that was active keeps its game.";

    controller->OverwritePlayerSaveData();
    Step(10);
    EXPECT_EQ(players->ActiveSlot(), 1);
    EXPECT_FALSE(players->HasDataFileOnDisk(2)) << "Applying again makes no second slot.";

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

TEST_F(LocalMigrationRoadTest, WithoutALegacyFileTheActiveSlotIsUntouched) {
    const auto migrator = _road->GetComponent<PlayerSaveDataMigrator>();
    const Ref<IPlayerSaveData> before = PlayerDataController::GetInstance()->PlayerSaveData();
    migrator->InvokeLoadLegacyPlayerDataAsync();
    Step(10);
    EXPECT_EQ(migrator->Summary(), nullptr);
    EXPECT_EQ(PlayerDataController::GetInstance()->PlayerSaveData(), before);
}

} // namespace

} // namespace Quill::FW2
