/*
 * Player saves are read from MessagePack bytes and written back here, to check that nothing is
 * lost on the way and that bad input fails in one known manner. Most tests start from a small
 * generated save held by the fixture and pass it through Load and Save, whose resolvers the
 * fixture's constructor initialises. The census walks a loaded save and keeps a handle to the
 * records it meets; one test dirties them in turn to see the root react, another sees them vanish
 * with the save. Where exact fields matter, Wire builds the bytes by hand.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Save/Characters/KeeperSaveData.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Device/BugReportData.h"
#include "FW2/Core/Save/Format/GeneratedSerializationResolver.h"
#include "FW2/Core/Save/Format/RecordUnion.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/Player/PlayerEventsData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/Player/PlayerTrackingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "FW2/Core/Save/Progress/ChapterLoadoutData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/ChapterTrackingData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Progress/StorySaveData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Support/LateGameSave.h"
#include "FW2/Support/Wire.h"
#include "Support/EngineTest.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::FW2 {

namespace {

constexpr std::uint32_t TestClockSeconds = 1'714'564'800;

/// Every record below the root that reports to its parent. The session and settled purchases do not.
class RecordCensus {
public:
    // The walk asks for keys by name, so the generated save must hold them: trigger_5 of the daily
    // quest kind, season 1, patron_1, worker and keeper.
    explicit RecordCensus(const PlayerSaveData& save) {
        AddEach(save.Profile(), save.Onboarding(), save.Preferences(), save.Events(), save.Tracking(), save.AdModule());
        // Only the first transaction joins the census, and dereferencing begin() needs a ledger
        // that is not empty.
        AddEach(*save.Ledger()->Transactions().begin(), save.Triggers()->Triggers());
        AddTasks(save.Triggers()->Triggers().GetData("trigger_5").Cast<DailyQuestTriggerData>()->DailyQuests());
        AddInventory(*save.Inventory());
        AddTasks(save.Progress()->Epics());
        AddEach(save.Progress()->Leaderboards(), save.Progress()->Seasons());
        for (const Ref<ChapterSaveData>& chapter : save.Progress()->Seasons().GetData(1)->Chapters()) {
            AddChapter(chapter);
        }
    }

    // Handles rather than Refs, so that the census keeps no record alive. The test of a dropped
    // save depends on this.
    std::vector<Handle<MessagePackData>> records;

private:
    void AddInventory(const PlayerInventoryData& inventory) {
        AddEach(inventory.Resources(), inventory.Avatars(), inventory.Badges(), inventory.Titles(),
                inventory.Unpackables());
        AddSkinnables(inventory.Patrons());
        AddSkinnables(inventory.Workers());
        AddSkinnables(inventory.Keepers());
        // Lists peculiar to one kind of character are taken from a single named owner. What all
        // three kinds share has gone through AddSkinnables above.
        AddEach(inventory.GetPatron("patron_1")->Resources(), inventory.GetPatron("patron_1")->Perks());
        AddEach(inventory.GetWorker("worker")->Resources(), inventory.GetWorker("worker")->Abilities());
        AddEach(inventory.GetKeeper("keeper")->Talents());
    }

    void AddChapter(const Ref<ChapterSaveData>& chapter) {
        AddEach(chapter, chapter->Resources(), chapter->Levels(), chapter->Ranks(), chapter->Episodes());
        AddEach(chapter->Loadout(), chapter->Session(), chapter->Tracking());
        AddSkinnables(chapter->Tools());
        AddSkinnables(chapter->Decorations());
        AddSkinnables(chapter->Structures());
        AddTasks(chapter->Quests());
    }

    // Works for characters and chapter parts alike, as it asks of an owner only Skins() and
    // Loadout().
    void AddSkinnables(const auto& owners) {
        for (const auto& owner : owners) {
            AddEach(owner, owner->Skins(), owner->Loadout());
        }
    }

    void AddTasks(const auto& tasks) {
        for (const auto& task : tasks) {
            // Only the first tier is visited, and a task without tiers would break at(0).
            AddEach(task, task->Tiers().at(0));
        }
    }

    // Arguments may be single records or lists, since ChildVisitor accepts either and hands the
    // records to the lambda. The fold runs from left to right, so records keeps the order in which
    // they were named.
    void AddEach(const auto&... recordsAndLists) {
        const ChildVisitor add([this](const Ref<MessagePackData>& record) { records.emplace_back(record); });
        (add(recordsAndLists), ...);
    }
};

class WholeSaveTest : public Testing::EngineTest {
protected:
    // The file member is initialised before this body runs, so LateGameSave has built its bytes by
    // the time the resolvers are initialised here.
    WholeSaveTest() { RegisterMessagePackResolvers::Initialize(); }

    static Ref<PlayerSaveData> Load(ByteView bytes) {
        return MessagePackSerializer::Deserialize<PlayerSaveData>(bytes);
    }
    static Bytes Save(const Ref<PlayerSaveData>& save) {
        return MessagePackSerializer::Serialize<PlayerSaveData>(save);
    }

    /// Readable, for a failure's message.
    static std::string AsJson(ByteView bytes) { return MessagePackSerializer::Deserialize<Json>(bytes).Dump(); }

    // Two of each, so lists have more than one element. The size also sets the cost of the
    // truncation test, which loads a cut and a damaged copy for every seventh byte.
    const Bytes file =
        LateGameSave({.patrons = 2, .chapters = 2, .levelsPerChapter = 2, .transactions = 2}, TestClockSeconds);
};

TEST_F(WholeSaveTest, IsWrittenBackByteForByte) {
    // Compared as JSON, a failure shows which field differs, but JSON hides the encoding, such as
    // an integer stored wider than it needs. The raw comparison of the larger save catches that,
    // and EXPECT_TRUE keeps its bytes out of the message.
    EXPECT_EQ(AsJson(Save(Load(file))), AsJson(file));
    const Bytes largeFile = LateGameSave({}, TestClockSeconds);
    EXPECT_TRUE(Save(Load(largeFile)) == largeFile);
}

TEST_F(WholeSaveTest, ItsJsonFormLosesNothing) {
    // Dump and Parse force the fields through real text, so a value that survives only in a Json
    // tree in memory would be lost here.
    const Ref<PlayerSaveData> copy = ReadJson<Ref<PlayerSaveData>>(Json::Parse(WriteFields(*Load(file)).Dump()));
    EXPECT_EQ(AsJson(Save(copy)), AsJson(file));
}

TEST_F(WholeSaveTest, AChangeToAnyLoadedRecordReachesTheRootAndAWriteCleansIt) {
    const Ref<PlayerSaveData> save = Load(file);
    const RecordCensus census(*save);
    for (const Handle<MessagePackData>& record : census.records) {
        // On the first turn this shows that loading leaves a save clean, and on later turns that
        // the write did. A root already dirty would make the next check meaningless, hence the
        // ASSERT.
        ASSERT_FALSE(save->IsDirty());
        record->SetDirty(true);
        EXPECT_TRUE(save->IsDirty()) << record->GetType().Name();
        Save(save);
    }
}

TEST_F(WholeSaveTest, ADroppedSaveLeavesNoRecordBehind) {
    // The loaded save is a temporary and dies at the end of this statement, which leaves only the
    // handles.
    const std::vector<Handle<MessagePackData>> records = RecordCensus(*Load(file)).records;
    // Deletion is deferred, so the handles can be judged only after a collection. A record that a
    // cycle of Refs still held would test true below.
    DeferredDeletion::Collect();
    for (const Handle<MessagePackData>& record : records) {
        // The name is read only when the check fails, and then the record still exists.
        EXPECT_FALSE(record) << record->GetType().Name();
    }
}

TEST_F(WholeSaveTest, ATruncatedSaveFailsAndADamagedOneFailsOrLoads) {
    // Steps of 7 share no factor with the 8 bits of a byte, so the flipped bit changes each turn:
    // position 0 flips bit 0, 7 flips bit 7, 14 flips bit 6. Position 0 also tries an empty input.
    for (std::size_t position = 0; position < file.size(); position += 7) {
        EXPECT_THROW(Load(ByteView(file).first(position)), SerializationError) << position;

        Bytes damaged = file;
        damaged[position] ^= 1 << position % 8;
        try {
            // A flipped bit inside a number or a text can still give a valid save, so loading is
            // allowed. Whatever loads must then be writable too, or fail with the same error type;
            // any other exception fails the test.
            Save(Load(damaged));
        } catch (const SerializationError&) {
            // The one way in which bad bytes may fail.
        }
        DeferredDeletion::Collect();
    }
}

TEST_F(WholeSaveTest, ANilBranchIsReplacedByAFreshOne) {
    const Ref<PlayerSaveData> save = Load(Wire::Map({
        {"pid", Wire::Text("p")},
        {"level", Wire::Int(3)},
        {"session", Wire::Nil()},
        {"profile", Wire::Nil()},
        {"inventory", Wire::Nil()},
        {"progress", Wire::Nil()},
        {"triggers", Wire::Nil()},
        {"onboarding", Wire::Nil()},
        {"preferences", Wire::Nil()},
        {"events", Wire::Nil()},
        {"tracking", Wire::Nil()},
        {"ledger", Wire::Nil()},
        {"ads", Wire::Nil()},
    }));
    // Writing must cope with the replaced branches. It also cleans the save, so that the dirty
    // flag below can come only from the inventory, which shows that the fresh branch reports to
    // the root.
    Save(save);
    save->Inventory()->AddAsset(New<ChestData>());
    EXPECT_TRUE(save->IsDirty());
    EXPECT_EQ(save->Level(), 3);
}

TEST_F(WholeSaveTest, AMapWithoutAKeyThatEverySaveHasIsNoSave) {
    // All three are well-formed maps, so it is the absence of keys that gets them refused. A key
    // that is present with nil is accepted, as the test above shows.
    const std::vector<std::pair<std::string, Bytes>> notSaves = {
        {"an empty map", Wire::Map({})},
        {"an unknown key alone", Wire::Map({{"k", Wire::Int(1)}})},
        {"all but the ads", Wire::Map({{"pid", Wire::Text("p")}, {"level", Wire::Int(3)}})},
    };
    for (const auto& [name, bytes] : notSaves) {
        EXPECT_THROW(Load(bytes), SerializationError) << name << " would stand in for the game as a new one";
    }
}

TEST_F(WholeSaveTest, AsAUnionItIsCaseZero) {
    MessagePackWriter writer;
    // Write takes a plain pointer; the temporary Ref lives until the end of the statement and
    // keeps the save alive for the call.
    PlayerSaveUnion().Write(writer, Load(file).Get());
    EXPECT_EQ(writer.Written(), Wire::Case(0, file));
}

TEST_F(WholeSaveTest, ItsSummaryIsWrittenBackByteForByte) {
    // The app version comes from a loaded save, so the expected bytes follow whatever version that
    // save reports.
    const Bytes bytes = Wire::Versioned({
        {"name", Wire::Text("Wren")},
        {"level", Wire::Int(2)},
        {"xp", Wire::Int(3)},
        {"coins", Wire::Int(4)},
        {"coin_type", Wire::Int(5)},
        {"gems", Wire::Int(6)},
        {"avatar", Wire::Nil()},
        {"ts", Wire::Time(7)},
        {"d_path", Wire::Text("Data/save_0.dat")},
        {"d_type", Wire::Text("a type")},
        {"d_type_ver", Wire::Int(8)},
        {"d_app_ver", Wire::Text("0.9")},
        {"d_upd8_ts", Wire::Time(10)},
        {"d_cr8_ts", Wire::Time(9)},
        {"app_ver", Wire::Text(Load(file)->ApplicationVersion())},
    });
    const Ref<PlayerSaveMeta> meta = MessagePackSerializer::Deserialize<PlayerSaveMeta>(bytes);
    // Five different values, so two fields read from each other's keys could not pass.
    EXPECT_THAT((std::array{meta->Level(), meta->XP(), meta->Coins(), meta->CoinType(), meta->Gems()}),
                testing::ElementsAre(2, 3, 4, 5, 6));
    // Created is 9 and modified is 10, so swapping the two stamps would fail.
    EXPECT_LT(meta->SaveDataCreatedUTC(), meta->SaveDataModifiedUTC());
    EXPECT_EQ(MessagePackSerializer::Serialize<PlayerSaveMeta>(meta), bytes);
}

TEST_F(WholeSaveTest, ABugReportCarriesTheWholeSave) {
    // The save's bytes stand in the map as they are, not wrapped in a binary value, and the nil
    // message must come back as nil. The two languages differ, so reading the wrong key would
    // show.
    const Bytes bytes = Wire::Map({
        {"title", Wire::Text("Stuck")},
        {"message", Wire::Nil()},
        {"version", Wire::Text("1.0 b7")},
        {"model", Wire::Text("Desk")},
        {"os", Wire::Text("Linux")},
        {"glang", Wire::Text("en")},
        {"dlang", Wire::Text("fr")},
        {"data", file},
    });
    const Ref<BugReportData> report = MessagePackSerializer::Deserialize<BugReportData>(bytes);
    EXPECT_EQ(report->DeviceLanguage, "fr");
    EXPECT_EQ(report->PlayerData->Level(), 42);
    EXPECT_EQ(MessagePackSerializer::Serialize<BugReportData>(report), bytes);
}

} // namespace

} // namespace Quill::FW2
