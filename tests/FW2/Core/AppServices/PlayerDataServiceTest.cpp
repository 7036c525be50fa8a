#include "Engine/IO/Files.h"
#include "Engine/Text/Format.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataFiles.h"
#include "FW2/Core/Events/ServiceEventPublishers.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataPreset.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "FW2/Support/GameTest.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/IO/DirectoryType.h"

namespace Quill::Testing {

namespace {

using EventLog = std::vector<std::string>;

class PlayerDataServiceTest : public GameTest {
public:
    static constexpr const char* AbortsOnError =
        R"({"/GameSystem": {"/PlayerData": {"PlayerDataService": {"loadErrorResolution": "AbortRevert"}}}})";

    /// Boots, and notes what the publisher relays.
    void Start(const std::string& overrides = "{}") {
        Note<OnPlayerDataLoadedEvent>("loaded");
        Note<OnPlayerDataCreatedEvent>("created");
        Note<OnPlayerDataSavingEvent>("saving");
        Note<OnPlayerDataSavedEvent>("saved");
        Note<OnPlayerDataReplacedEvent>("replaced");
        Note<OnPlayerDataDeletedEvent>("deleted");
        Note<OnPlayerDataLoadAbortedEvent>("aborted");
        Note<OnPlayerDataSavingSuspendedEvent>("suspended");
        BootGame(overrides);
    }

    void StartAgain(const std::string& overrides = "{}") {
        Restart();
        _events.clear();
        Start(overrides);
    }

    static Ref<PlayerDataController> Slots() { return PlayerDataController::GetInstance(); }
    EventLog TakeEvents() { return std::exchange(_events, {}); }

    static std::string SlotPath(int slot) {
        return FileLocation(DirectoryType::PersistentData, Format("Data/save_{0}.dat", slot)).Path();
    }

    Ref<PlayerSaveData> NewSave(int level) {
        const Ref<PlayerSaveData> save = Await(Slots()->CreateNewPlayerSaveData());
        save->SetLevel(level);
        return save;
    }

    int LevelOnDisk(int slot) { return Await(Slots()->GetPlayerSaveDataFromDiskAsync(slot))->Level(); }

private:
    template <class Signal>
    void Note(const std::string& name) {
        PlayerDataEventBroadcaster::Subscribe<Signal>(this, [this, name](const Signal& signal) {
            _events.push_back(Format("{0} {1}", name, signal.slotNumber));
        });
    }

    EventLog _events;
};

TEST_F(PlayerDataServiceTest, StartsANewGameAndWritesItOnlyWhenAsked) {
    Start();
    EXPECT_EQ(TakeEvents(), EventLog{"created 0"});
    EXPECT_FALSE(Files::Exists(SlotPath(0)));
    EXPECT_EQ(Save()->Level(), 1);
    EXPECT_EQ(Save()->PlayerId().size(), 36u);

    Save()->SetLevel(2);
    const Ref<IPlayerDataSaveContext> context = New<IPlayerDataSaveContext>();
    Ref<IPlayerDataSaveContext> handedBack;
    Slots()->OnPlayerDataSavedAsObservable().First().Subscribe(
        this, [&](const OnPlayerDataSavedEvent& saved) { handedBack = saved.context; });
    EXPECT_TRUE(Await(Slots()->SaveToDiskAsync(context)));
    EXPECT_EQ(TakeEvents(), (EventLog{"saving 0", "saved 0"}));
    EXPECT_EQ(handedBack, context);
}

TEST_F(PlayerDataServiceTest, ComesBackToTheLastUsedSlot) {
    Start();
    Await(Slots()->SetActiveSlotAsync(2));
    const std::string playerId = Save()->PlayerId();
    GameSessionUtility::SaveToDiskAsync();
    ApplicationManager::Instance()->SaveGameStateData();

    StartAgain();
    EXPECT_EQ(TakeEvents(), EventLog{"loaded 2"});
    EXPECT_EQ(Save()->PlayerId(), playerId);
}

TEST_F(PlayerDataServiceTest, RefusesSlotsThatDoNotExist) {
    Start();
    for (const int slot : {-1, 3}) {
        EXPECT_THROW(Await(Slots()->SetActiveSlotAsync(slot)), OutOfRangeError);
        EXPECT_THROW(Await(Slots()->DeleteSlotAsync(slot)), OutOfRangeError);
        EXPECT_THROW(Await(Slots()->SaveToDiskAsync(slot, Save())), OutOfRangeError);
        EXPECT_FALSE(Await(Slots()->GetPlayerSaveDataAsync(slot)));

        ApplicationManager::Instance()->GameStateData()->SetLastUsedSaveSlotIndex(slot);
        ApplicationManager::Instance()->SaveGameStateData();
        StartAgain();
        EXPECT_EQ(Slots()->ActiveSlot(), 0);
    }
}

TEST_F(PlayerDataServiceTest, ASaveDuringASwitchGoesToTheSlotItBelongsTo) {
    Start();
    Await(Slots()->SaveToDiskAsync(1, NewSave(7)));
    Save()->SetLevel(2);

    const Task<> switching = Slots()->SetActiveSlotAsync(1);
    Await(Slots()->SaveToDiskAsync());
    Await(switching);

    EXPECT_EQ(Save()->Level(), 7);
    EXPECT_EQ(LevelOnDisk(0), 2);
    EXPECT_EQ(LevelOnDisk(1), 7);
}

TEST_F(PlayerDataServiceTest, AdoptsAnotherSaveWrittenToTheActiveSlotOnly) {
    Start();
    TakeEvents();
    Await(Slots()->SaveToDiskAsync(1, NewSave(5)));
    EXPECT_EQ(Save()->Level(), 1);
    Await(Slots()->SaveToDiskAsync(0, NewSave(6)));
    EXPECT_EQ(Save()->Level(), 6);
    EXPECT_EQ(TakeEvents(), (EventLog{"saving 1", "saved 1", "saving 0", "replaced 0", "saved 0"}));
}

TEST_F(PlayerDataServiceTest, AWriteInFlightDoesNotBringBackAReplacedSave) {
    Start();
    const Ref<PlayerSaveData> replacement = NewSave(9);
    const Task<bool> saving = Slots()->SaveToDiskAsync();
    Slots()->OverwritePlayerSaveData(replacement, false);
    EXPECT_TRUE(Await(saving));
    EXPECT_EQ(Save(), replacement);
}

TEST_F(PlayerDataServiceTest, DropsSavesWhileSuspended) {
    Start();
    TakeEvents();
    GameSessionUtility::SuspendSaving(true);
    GameSessionUtility::SuspendSaving(true);
    EXPECT_TRUE(GameSessionUtility::GetSavingSuspendedStatus());
    EXPECT_FALSE(Await(GameSessionUtility::SaveToDiskAsync()));
    GameSessionUtility::SuspendSaving(false);
    Step(3);
    EXPECT_FALSE(Files::Exists(SlotPath(0)));
    EXPECT_EQ(TakeEvents(), (EventLog{"suspended 0", "suspended 0"}));
}

TEST_F(PlayerDataServiceTest, DeletingTheActiveSlotLeavesANewGame) {
    Start();
    const std::string playerId = Save()->PlayerId();
    Await(Slots()->SaveToDiskAsync());
    Await(Slots()->SaveToDiskAsync(2, NewSave(4)));
    const std::vector<Ref<PlayerSaveMeta>> summaries = Await(Slots()->LoadMetaFilesAsync());
    ASSERT_EQ(summaries.size(), 3u);
    EXPECT_FALSE(summaries[1]);
    EXPECT_EQ(summaries[2]->Level(), 4);
    TakeEvents();

    Await(Slots()->DeleteAllSlotsAsync());
    EXPECT_EQ(TakeEvents(), (EventLog{"deleted 0", "deleted 1", "deleted 2"}));
    EXPECT_NE(Save()->PlayerId(), playerId);
    EXPECT_FALSE(Files::Exists(SlotPath(0)));
    EXPECT_FALSE(Await(Slots()->LoadMetaFilesAsync())[2]);
}

TEST_F(PlayerDataServiceTest, ADamagedSlotLoadsItsBackup) {
    Start();
    Save()->SetLevel(3);
    Await(Slots()->SaveToDiskAsync());
    Await(Slots()->SaveToDiskAsync());
    Files::WriteText(SlotPath(0), "damaged");

    StartAgain();
    EXPECT_EQ(Save()->Level(), 3);
}

TEST_F(PlayerDataServiceTest, AnUnreadableSlotStartsAfreshOrIsRefused) {
    Files::WriteText(SlotPath(1), "damaged");
    Start(AbortsOnError);
    const Handle<PlayerSaveData> before = Save();
    Await(Slots()->SetActiveSlotAsync(1));
    EXPECT_TRUE(TookError("PlayerDataService couldn't load the save data. Aborting. "));
    EXPECT_EQ(TakeEvents(), (EventLog{"created 0", "aborted 1"}));
    EXPECT_EQ(Save(), before);
    EXPECT_EQ(Slots()->ActiveSlot(), 0);
    EXPECT_EQ(ApplicationManager::Instance()->GameStateData()->LastUsedSaveSlotIndex(), 0);

    StartAgain();
    Await(Slots()->SetActiveSlotAsync(1));
    EXPECT_TRUE(TookError("PlayerDataService couldn't load the save data. Creating a new one. "));
    EXPECT_EQ(TakeEvents(), (EventLog{"created 0", "created 1"}));
}

TEST_F(PlayerDataServiceTest, AnAbandonedStartHasNoSaveAndWritesNone) {
    Files::WriteText(SlotPath(0), "damaged");
    Start(AbortsOnError);
    EXPECT_TRUE(TookError("Aborting."));
    Ref<ISeasonDefinition> season;
    EXPECT_FALSE(GameSessionUtility::GetLastVisitedSeasonDefinition(season));
    EXPECT_FALSE(Await(GameSessionUtility::SaveToDiskAsync()));
    EXPECT_EQ(Files::ReadText(SlotPath(0)), "damaged");
}

TEST_F(PlayerDataServiceTest, APresetKeepsThePlayerIdAndARecordBringsItsOwn) {
    Start();
    const std::string playerId = Save()->PlayerId();
    Save()->SetLevel(8);
    TakeEvents();
    Await(Slots()->OverwritePlayerSaveData(Global<AssetStore>().Load<PlayerSaveDataPresetAsset>("config/new_game"),
                                           true));
    EXPECT_EQ(Save()->Level(), 1);
    EXPECT_EQ(Save()->PlayerId(), playerId);

    Slots()->OverwritePlayerSaveData(NewSave(2), false);
    EXPECT_NE(Save()->PlayerId(), playerId);
    EXPECT_EQ(TakeEvents(), EventLog{"replaced 0"});
}

TEST_F(PlayerDataServiceTest, RelaysOnlyTheFlaggedEventsAndEachOnce) {
    Start(
        R"({"/GameSystem": {"/PlayerData": {"PlayerDataServiceEventPublisher": {"autoSubscribeFlags": "OnPlayerDataSaved"}}}})");
    const auto publisher = Find<PlayerDataServiceEventPublisher>("PlayerData");
    publisher->SetEnabled(false);
    publisher->SetEnabled(true);
    Await(Slots()->SaveToDiskAsync());
    EXPECT_EQ(TakeEvents(), EventLog{"saved 0"});
}

TEST_F(PlayerDataServiceTest, TheSlotFilesTakeNoOtherRecord) {
    Start();
    const auto saver = Find<PlayerDataSaver>("Files");
    const auto loader = Find<PlayerDataLoader>("Files");
    EXPECT_THROW(saver->SaveFileOfType(RecordType::Of<PlayerSaveMeta>(), SlotPath(0), Save()), NotSupportedError);
    EXPECT_THROW(Await(loader->LoadFileAsync<ApplicationGameStateData>(SlotPath(0))), NotSupportedError);
    EXPECT_EQ(loader->LoadFile<PlayerSaveMeta>(SlotPath(0)).ResultCode, LoadFileResultCode::FileNotFound);
}

} // namespace

} // namespace Quill::Testing
