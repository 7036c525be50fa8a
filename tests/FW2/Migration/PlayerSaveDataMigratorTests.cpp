/*
 * Covers the conversion of a legacy player into a new save record, from the file on disk to the
 * finished inventory and progress. One group of tests skips the file: Migrate turns a SummaryParts
 * into a summary and runs the conversion directly. Another group writes a legacy file to the
 * persistent data folder and lets the migrator load it on a worker thread, which ends in either a
 * loaded or a failed event. The fixture logs events as letters in one string, so their number and
 * order can be checked. The last test checks the sample map and balance against the content.
 */
#include "Engine/Assets/AssetReference.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Legacy/PlayerInfoSaveData.h"
#include "FW2/Legacy/ResourcesSaveData.h"
#include "FW2/Migration/LegacyPlayerSaveDataMapper.h"
#include "FW2/Migration/LegacyPlayerSaveDataSummary.h"
#include "FW2/Migration/PlayerSaveDataConversionBalanceAsset.h"
#include "FW2/Migration/PlayerSaveDataMigrationMapAsset.h"
#include "FW2/Migration/PlayerSaveDataMigrator.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/HostileLegacyFiles.h"
#include "Support/SourceTree.h"
#include "Trellis/IO/DiskUtility.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

using PatronSkin = LegacyPatronInfo::PatronSkinConfig;
using WorkerSkin = LegacyWorkerInfo::WorkerSkinConfig;

/// The parts of a legacy summary that a test sets; the rest is empty.
struct SummaryParts {
    std::string playerId = "legacy-1";
    std::string playerName = "Old Hand";
    int inAppWeight = 0;
    LegacyResourcesSummary::Amounts gems;
    std::vector<Ref<LegacyPatronInfo>> patrons;
    std::vector<Ref<LegacyWorkerInfo>> workers;
    std::vector<Ref<LegacyAvatarInfo>> avatars;
    std::vector<Ref<LegacyVenueInfo>> venues;
};

// The legacy amounts stay empty, because the parts carry amounts that are already converted to
// gems. The conversion can thus be tested without any exchange rate.
Ref<LegacyPlayerSaveDataSummary> Summary(SummaryParts parts) {
    return New<LegacyPlayerSaveDataSummary>(
        New<LegacyPlayerInfoSummary>(LegacyPlayerInfoSummary::Values{
            .playerId = parts.playerId, .playerName = parts.playerName, .inAppWeight = parts.inAppWeight}),
        New<LegacyResourcesSummary>(LegacyResourcesSummary::Amounts(), parts.gems),
        New<LegacyInventorySummary>(parts.patrons, parts.workers, parts.avatars),
        New<LegacyProgressSummary>(parts.venues));
}

class PlayerSaveDataMigratorTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Testing::GameTest::SetUp();
        // Serializer, loader and migrator sit on one object, so their references are "." and the
        // whole chain can be set up from a single template.
        AddFile("templates/Migrator.json", R"({
            "LegacyPlayerSaveDataStreamSerializerBehaviour": {},
            "LegacyPlayerSaveDataLoader": {"deserializer": "."},
            "PlayerSaveDataMigrator": {"legacyPlayerDataLoader": "."}})");
        BootGame();
        const AssetOperationOf<SceneObject> made = AssetReference("templates/Migrator").InstantiateAsync({});
        ASSERT_TRUE(StepUntil([&] { return made.IsDone(); }));
        _migrator = made.Result()->GetComponent<PlayerSaveDataMigrator>();
        // L stands for loaded, F with the result code for failed, and M for migrated. The string
        // is never cleared, so comparing it with a single entry also proves that the event came
        // once.
        _migrator->OnLegacyPlayerSaveDataLoadedAsObservable().Subscribe(_migrator, [this](auto root) {
            _events += "L";
            _loaded = root;
        });
        _migrator->OnLegacyPlayerSaveDataLoadFailedAsObservable().Subscribe(
            _migrator, [this](LoadFileResultCode code) { _events += "F" + std::to_string(static_cast<int>(code)); });
        _migrator->OnLegacyPlayerSaveDataMigratedAsObservable().Subscribe(_migrator, [this](auto) { _events += "M"; });
    }

    // Runs one conversion to its end and returns the record. The level switch is set on each call,
    // because the migrator keeps it from one conversion to the next.
    Ref<IPlayerSaveData> Migrate(SummaryParts parts, bool levels = false) {
        _migrator->ToggleSkipLevelDataMigration(levels);
        Task<Ref<IPlayerSaveData>> task = _migrator->MigrateLegacyPlayerDataAsync(Summary(std::move(parts)));
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    static Ref<IPatronDefinitionBridge> Patron(const std::string& key) {
        return Config()->Content()->Patrons()->GetDefinition(key);
    }
    // The patron must exist in the content, since its definition is used without a check. A skin
    // key that is not found leaves the result null.
    static Ref<PatronSkin> PatronSkinOf(const std::string& patron, const std::string& skin) {
        Ref<PatronSkin> config;
        Patron(patron)->Config()->TryGetSkin(skin, config);
        return config;
    }
    static Ref<IWorkerDefinition> Worker(const std::string& key) {
        Ref<IWorkerDefinition> worker;
        Config()->Content()->Workers()->TryGetDefinition(key, worker);
        return worker;
    }
    static Ref<WorkerSkin> WorkerSkinOf(const std::string& worker, const std::string& skin) {
        Ref<WorkerSkin> config;
        Worker(worker)->Config()->TryGetSkin(skin, config);
        return config;
    }
    static Ref<IPlayerAvatarDefinition> Avatar(const std::string& key) {
        Ref<IPlayerAvatarDefinition> avatar;
        Config()->Content()->Avatars()->TryGetDefinition(key, avatar);
        return avatar;
    }
    // The season is filled in either way. Without a chapter the venue stands for one that maps to
    // a season but to no chapter in it.
    static Ref<LegacyVenueInfo> Venue(int completed, int total, bool withChapter = true) {
        Ref<ISeasonDefinition> season;
        Config()->Content()->Seasons()->TryGetSeason("s01", season);
        return New<LegacyVenueInfo>(
            LegacyVenueInfo::Values{.highestLevelCompleted = completed,
                                    .totalLevels = total,
                                    .seasonDefinition = season,
                                    .chapterDefinition = withChapter ? Testing::FindSampleChapter("c01") : nullptr});
    }
    /// The stars of each level of the migrated c01, and its lock number: "3330/1".
    static std::string ChapterOf(const Ref<IPlayerSaveData>& save) {
        Ref<ISeasonSaveData> season;
        Ref<IChapterSaveData> chapter;
        // Season, chapter and level are looked up in turn, and each miss gives a text of its own,
        // so a failed row tells how far the progress got. A level without a record prints as "-",
        // which differs from a record with 0 stars.
        if (!save->Progress()->TryGetSeason("s01", season)) {
            return "no season";
        }
        if (!season->TryGetChapter("c01", chapter)) {
            return "no chapter";
        }
        std::string text;
        for (const char* key : {"l01", "l02", "l03", "l04"}) {
            Ref<IChapterStandardLevelData> level;
            text += chapter->TryGetLevel(key, level) ? std::to_string(level->TotalStars()) : "-";
        }
        return text + "/" + std::to_string(chapter->HighestUnlockedLevelLockNumber());
    }

    Handle<PlayerSaveDataMigrator> _migrator;
    std::string _events;
    Ref<Legacy::PlayerSaveData> _loaded;
};

TEST_F(PlayerSaveDataMigratorTest, TheRecordTakesTheLegacyPlayersIdNameGemsAndAdChoice) {
    // A new record starts with some gems of its own, so the test measures the gain against this
    // count instead of an absolute number.
    const int startingGems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
    const Ref<IPlayerSaveData> save = Migrate({.playerId = " a b",
                                               .playerName = "Old Hand",
                                               .inAppWeight = 1,
                                               .gems = {.gems = 10, .prestigeMedals = 5, .shopItemSkins = 3}});
    EXPECT_EQ(save->PlayerId(), "~ a b") << "The legacy id is kept with its blanks.";
    EXPECT_EQ(save->Profile()->Nickname(), "Old Hand");
    // The converted amounts are added into one sum: 10 + 5 + 3 = 18 gems on top of the start.
    EXPECT_EQ(save->Inventory()->CountResource(Config()->Content()->UniversalGem()), startingGems + 18);
    // An in-app weight of 1 switches forced ads off; the second record, with a weight of 0, keeps
    // them.
    EXPECT_TRUE(save->AdModule()->DisableForcedAds());
    EXPECT_EQ(_events, "M");

    // Id and name consist of blanks. Both are treated as missing, so the new record keeps the
    // values it was created with. The "~" marks an id taken from a legacy player and must not
    // appear here.
    const Ref<IPlayerSaveData> blank = Migrate({.playerId = "   ", .playerName = "  ", .inAppWeight = 0});
    EXPECT_NE(blank->PlayerId(), "");
    EXPECT_NE(blank->PlayerId().front(), '~') << "A blank legacy id keeps the generated one.";
    EXPECT_NE(blank->Profile()->Nickname(), "  ");
    EXPECT_FALSE(blank->AdModule()->DisableForcedAds());
    EXPECT_EQ(blank->Inventory()->CountResource(Config()->Content()->UniversalGem()), startingGems);
    EXPECT_NE(Save(), save) << "The conversion never touches the active slot.";
}

TEST_F(PlayerSaveDataMigratorTest, PatronsComeOverWithTheirSkinsAndWorkersOnlyWithTheirs) {
    const Ref<IPlayerSaveData> save = Migrate({
        .patrons =
            {New<LegacyPatronInfo>(true, "aeon", std::vector<std::string>{"jade", "snow"}, Patron("maple"),
                                   std::vector{PatronSkinOf("maple", "harvest"), PatronSkinOf("maple", "default")}),
             New<LegacyPatronInfo>(false, "alfr", std::vector<std::string>{"plag"}, Patron("corvin"),
                                   std::vector<Ref<PatronSkin>>{}),
             New<LegacyPatronInfo>(true, "grof", std::vector<std::string>{}, nullptr, std::vector<Ref<PatronSkin>>{})},
        .workers = {New<LegacyWorkerInfo>(0, std::vector<std::string>{"jing"}, Worker("ember"),
                                          std::vector{WorkerSkinOf("ember", "blue_flame")}),
                    New<LegacyWorkerInfo>(4, std::vector<std::string>{"teat"}, Worker("bram"),
                                          std::vector<Ref<WorkerSkin>>{})},
        .avatars = {New<LegacyAvatarInfo>(true, 271, Avatar("night_owl")),
                    New<LegacyAvatarInfo>(false, 325, Avatar("ember_cat"))},
    });
    Ref<IPatronSaveData> maple;
    ASSERT_TRUE(save->Inventory()->TryGetPatron("maple", maple));
    // The channel tells later code where the patron came from: an unlocked one counts as acquired
    // through the migration, while a locked one that is merely registered for its skin stays
    // unacquired.
    EXPECT_EQ(maple->AcquisitionChannel(), &Constants::AcquisitionChannel::Migration);
    EXPECT_TRUE(maple->HasSkin("harvest"));
    EXPECT_FALSE(maple->HasSkin("default")) << "A skin that the content hands out itself is left alone.";
    Ref<IPatronSaveData> corvin;
    EXPECT_FALSE(save->Inventory()->TryGetPatron("corvin", corvin)) << "A locked patron without skins gets nothing.";

    Ref<IWorkerSaveData> worker;
    // Workers do not come over as owned. The record exists just to hold the skin, hence the level
    // 0 and the unacquired channel.
    ASSERT_TRUE(save->Inventory()->TryGetWorker("ember", worker)) << "A worker with a mapped skin is registered.";
    EXPECT_EQ(worker->AcquisitionChannel(), &Constants::AcquisitionChannel::Unacquired);
    EXPECT_EQ(worker->Level(), 0);
    EXPECT_TRUE(worker->HasSkin("blue_flame"));
    EXPECT_FALSE(save->Inventory()->TryGetWorker("bram", worker)) << "A worker without mapped skins is not added.";

    Ref<IPlayerAvatarData> avatar;
    // The first argument of an avatar entry decides whether it is carried over. Both avatars here
    // have a definition, so the flag is the one thing that sets them apart.
    EXPECT_TRUE(save->Inventory()->TryGetAvatar("night_owl", avatar));
    EXPECT_FALSE(save->Inventory()->TryGetAvatar("ember_cat", avatar)) << "The map said not to carry it.";
}

TEST_F(PlayerSaveDataMigratorTest, ALockedPatronWithAMappedSkinIsMetAndDressed) {
    // The same patron and skin as in the test before, but locked. The skin alone is enough to
    // create a record, so that it is not lost, yet the patron itself is not handed out.
    const Ref<IPlayerSaveData> save =
        Migrate({.patrons = {New<LegacyPatronInfo>(false, "aeon", std::vector<std::string>{"jade"}, Patron("maple"),
                                                   std::vector{PatronSkinOf("maple", "harvest")})}});
    Ref<IPatronSaveData> maple;
    ASSERT_TRUE(save->Inventory()->TryGetPatron("maple", maple));
    EXPECT_EQ(maple->AcquisitionChannel(), &Constants::AcquisitionChannel::Unacquired);
    EXPECT_EQ(maple->Level(), 0);
    EXPECT_TRUE(maple->HasSkin("harvest"));
}

TEST_F(PlayerSaveDataMigratorTest, LevelProgressScalesOntoTheChapterOnlyWhenAskedFor) {
    // The sample chapter has four levels; the third opens lock 1 and the fourth lock 2.
    const struct {
        int completed, total;
        bool levels, withChapter;
        std::string chapter;
    } cases[] = {
        {21, 40, true, true, "333-/1"},      {40, 40, true, true, "3333/2"}, {10, 40, true, true, "3---/0"},
        {0, 40, true, true, "----/0"},       {5, 0, true, true, "----/0"},   {40, 40, false, true, "no season"},
        {40, 40, true, false, "no chapter"},
    };
    for (const auto& row : cases) {
        const Ref<IPlayerSaveData> save =
            Migrate({.venues = {Venue(row.completed, row.total, row.withChapter)}}, row.levels);
        EXPECT_EQ(ChapterOf(save), row.chapter) << row.completed << " of " << row.total;
    }
}

TEST_F(PlayerSaveDataMigratorTest, WithoutASummaryNothingIsKeptOrRaised) {
    // No summary is stored, so the conversion has nothing to work on. It has to end with a logged
    // error, without an event and without a half-made record.
    _migrator->InvokeMigrateLegacyPlayerDataAsync();
    Step(3);
    EXPECT_FALSE(TakeErrors().empty()) << "The missing summary is an error in the log.";
    EXPECT_EQ(_migrator->NewPlayerSaveData(), nullptr);
    EXPECT_EQ(_events, "");

    // Two summaries are stored before one conversion. The single "M" shows that storing alone
    // converts nothing.
    _migrator->StorePlayerSaveDataSummary(Summary({.playerId = "first"}));
    _migrator->StorePlayerSaveDataSummary(Summary({.playerId = "second"}));
    _migrator->InvokeMigrateLegacyPlayerDataAsync();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(_migrator->NewPlayerSaveData()); }));
    EXPECT_EQ(_migrator->NewPlayerSaveData()->PlayerId(), "~second") << "The later summary is converted.";
    EXPECT_EQ(_events, "M");
}

TEST_F(PlayerSaveDataMigratorTest, AMissingFileFailsOnceWith404) {
    // No legacy file was written, so the load has to end in the failed event and not hang or raise
    // a loaded event.
    _migrator->InvokeLoadLegacyPlayerDataAsync();
    ASSERT_TRUE(StepUntil(
        [&] {
            // Reading happens on the worker thread, while events arrive with the frames. Waiting
            // for the thread in each round keeps the limit of 20 independent of the speed of the
            // disk.
            WaitForWorkerThread();
            return !_events.empty();
        },
        20));
    // Some further frames would bring out a second event; the exact comparison below then proves
    // that there was just one.
    Step(3);
    EXPECT_EQ(_events, "F" + std::to_string(static_cast<int>(LoadFileResultCode::FileNotFound)));
    EXPECT_EQ(_migrator->LegacyPlayerSaveData(), nullptr);
}

TEST_F(PlayerSaveDataMigratorTest, AFileWhoseCoinsWereKeptScrambledFailsAsOneThatCannotBeRead) {
    // The first counter of the sample, the first continent's coins, marked as scrambled: its flag follows the
    // counter class's member names, their kinds, the library and the counter's two numbers.
    Bytes bytes = Files::ReadBytes(Testing::SourcePath("tests/data/legacy/full.dat"));
    const std::string flagName = "isEncrypted";
    // Finds the first place in the file where the member name occurs; the counter's values follow
    // it at a fixed distance.
    const auto name = std::search(bytes.begin(), bytes.end(), flagName.begin(), flagName.end());
    ASSERT_NE(name, bytes.end());
    // From the end of the name it is 3 + 3 bytes for the kinds, 4 for the library and 4 + 4 for
    // the two numbers, 18 in all, and the next byte is the flag.
    const std::size_t flag = static_cast<std::size_t>(name - bytes.begin()) + flagName.size() + 3 + 3 + 4 + 4 + 4;
    // This guards the offset: if the sample file ever changes its layout, the test stops here
    // instead of altering some other byte and failing for an unrelated reason.
    ASSERT_EQ(bytes.at(flag), 0);
    bytes.at(flag) = 1;
    // The loader looks for the file under this path in the persistent data folder. It must be in
    // place before the load is started.
    Files::WriteBytes(DiskUtility::CombinePath(DirectoryType::PersistentData, "PlayerData1/PlayerData1.dat"), bytes);

    _migrator->InvokeLoadLegacyPlayerDataAsync();
    ASSERT_TRUE(StepUntil(
        [&] {
            WaitForWorkerThread();
            return !_events.empty();
        },
        20));
    Step(3);
    EXPECT_EQ(_events, "F" + std::to_string(static_cast<int>(LoadFileResultCode::SerializationException)))
        << "the popup of a failed read, and no summary of a wrong number of coins";
    // A failed load must not leave a partly read record behind that a later step could take for a
    // valid one.
    EXPECT_EQ(_migrator->LegacyPlayerSaveData(), nullptr);
}

TEST_F(PlayerSaveDataMigratorTest, AFileWhoseRepairFindsAValueThatNamesNothingFailsAsOneThatCannotBeRead) {
    // The day's level info in its older keyed form, under a key past every position of the list.
    Files::WriteBytes(DiskUtility::CombinePath(DirectoryType::PersistentData, "PlayerData1/PlayerData1.dat"),
                      Testing::LegacyPlayerWithDailyLevelInfoKey(-553648125));
    _migrator->InvokeLoadLegacyPlayerDataAsync();
    ASSERT_TRUE(StepUntil(
        [&] {
            WaitForWorkerThread();
            return !_events.empty();
        },
        20))
        << "the load ends, rather than failing as a task that nobody hears of";
    Step(3);
    EXPECT_EQ(_events, "F" + std::to_string(static_cast<int>(LoadFileResultCode::SerializationException)))
        << "the popup of a file that cannot be carried over";
    EXPECT_EQ(_migrator->LegacyPlayerSaveData(), nullptr);
}

TEST_F(PlayerSaveDataMigratorTest, AnOlderFileIsRepairedBeforeItIsHandedOn) {
    const std::string path = DiskUtility::CombinePath(DirectoryType::PersistentData, "PlayerData1/PlayerData1.dat");
    Files::WriteBytes(path, Files::ReadBytes(Testing::SourcePath("tests/data/legacy/old.dat")));
    _migrator->InvokeLoadLegacyPlayerDataAsync();
    // The file is read off the main thread: each frame waits for it, as a busy machine may hold it up for any number
    // of frames.
    ASSERT_TRUE(StepUntil(
        [&] {
            WaitForWorkerThread();
            return static_cast<bool>(_migrator->LegacyPlayerSaveData());
        },
        20));
    // Repairing is part of the load: it raises no event of its own, and the record has its final
    // form by the time the loaded event is raised.
    EXPECT_EQ(_events, "L");
    // Observers receive the same object that the migrator keeps, not a copy, so a change made
    // through one is seen through the other.
    EXPECT_EQ(_loaded, _migrator->LegacyPlayerSaveData());
    ASSERT_TRUE(_loaded->Resources());
    EXPECT_GT(_loaded->Resources()->ContinentCoins(0), 0)
        << "The coins that an older file kept in its one field are carried into the first continent's.";
    // The old field has to be emptied when its coins are moved, or the same coins would be there
    // twice.
    EXPECT_EQ(_loaded->Resources()->Coins(), 0);
}

TEST_F(PlayerSaveDataMigratorTest, TheSampleMapFindsItsCharactersAndVenueInTheContent) {
    // The reference points into the loaded asset, not at a copy, and the handle it came from is a
    // temporary. It therefore relies on the asset staying loaded for the length of the test.
    const PlayerSaveDataMigrationMapAsset& map =
        *Global<AssetStore>().Load<PlayerSaveDataMigrationMapAsset>("config/migration/map");
    Ref<IPlayerAvatarDefinition> avatar;
    EXPECT_TRUE(LegacyPlayerSaveDataMapper::TryGetAvatarEquivalent(map, 271, avatar));
    EXPECT_TRUE(LegacyPlayerSaveDataMapper::TryGetAvatarEquivalent(map, 325, avatar));
    // The output still holds the avatar found for 325 when this lookup misses; the check below
    // shows that a miss clears it.
    EXPECT_FALSE(LegacyPlayerSaveDataMapper::TryGetAvatarEquivalent(map, 1, avatar));
    EXPECT_FALSE(avatar);
    Ref<PatronSkin> patronSkin;
    ASSERT_TRUE(LegacyPlayerSaveDataMapper::TryGetPatronSkinEquivalent(map, "aeon", "jade", patronSkin));
    EXPECT_EQ(patronSkin->Key(), "harvest");
    // The patron is mapped, but this skin is not. The miss is reported for the skin alone and does
    // not fall back to some other skin of the patron.
    EXPECT_FALSE(LegacyPlayerSaveDataMapper::TryGetPatronSkinEquivalent(map, "aeon", "snow", patronSkin));
    Ref<IPatronDefinitionBridge> patron;
    EXPECT_FALSE(LegacyPlayerSaveDataMapper::TryGetPatronEquivalent(map, "Aeon", patron));
    Ref<WorkerSkin> workerSkin;
    ASSERT_TRUE(LegacyPlayerSaveDataMapper::TryGetWorkerSkinEquivalent(map, 0, "jing", workerSkin));
    EXPECT_EQ(workerSkin->Key(), "blue_flame");
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    // A venue index leads to a season and a chapter together, because a chapter key is looked up
    // within its season.
    ASSERT_TRUE(LegacyPlayerSaveDataMapper::TryGetChapterEquivalent(map, 0, season, chapter));
    EXPECT_EQ(chapter->Key(), "c01");
    EXPECT_FALSE(LegacyPlayerSaveDataMapper::TryGetChapterEquivalent(map, 5, season, chapter));

    const Handle<PlayerSaveDataConversionBalanceAsset> balance =
        Global<AssetStore>().Load<PlayerSaveDataConversionBalanceAsset>("config/migration/balance");
    // These values pin the sample balance file, so they must be updated together with it. The 600
    // gems come out as 550, which also shows that the tiers were read from the asset: an empty
    // rate would give 0.
    EXPECT_EQ(balance->LegacyPatronTokensPerLevel(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(balance->LegacyUniversalFurnishingSkinKeys().size(), 1u);
    EXPECT_EQ(balance->LegacyGemsToGems().ExchangeAmount(600), 550.0f);
}

} // namespace

} // namespace Quill::FW2
