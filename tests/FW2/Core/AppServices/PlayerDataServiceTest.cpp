/*
 * Runs the booted game's player-data service against the files of the user folder and checks what
 * ends up in memory, on disk, in the log and among the events. Start subscribes to the relayed
 * events and boots; a test then saves, switches, replaces or deletes slots through Slots() and
 * compares the events, Save() and the slot's files. StartAgain ends the run and boots again over
 * the same files, which shows what really reached the disk. DamagedSlotTest prepares a slot with
 * backups, spoils some files and checks which copy is loaded and what is kept aside.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/Settings.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataFiles.h"
#include "FW2/Core/AppServices/ServiceEventPublishers.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataPreset.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "FW2/Support/GameTest.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/IO/DirectoryType.h"

#include <filesystem>
#include <functional>
#include <map>

namespace Quill::Testing {

namespace {

using EventLog = std::vector<std::string>;

// Records the relayed events as short strings, the name and the slot number, such as "saved 0", so
// that a test can compare a whole sequence and its order at once.
class PlayerDataServiceTest : public GameTest {
public:
    // With this override a slot that cannot be loaded ends the attempt and leaves the game in play
    // as it was; without it the service begins a new game in that slot.
    static constexpr const char* AbortsOnError =
        R"({"/GameSystem": {"/PlayerData": {"PlayerDataService": {"loadErrorResolution": "AbortRevert"}}}})";

    /// Boots, and notes what the publisher relays.
    void Start(const std::string& overrides = "{}") {
        // The subscriptions come before the boot, because the boot itself loads or creates a game
        // and its events would be missed otherwise.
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

    // Restart is also a quit, and a quit writes changes that were not saved yet unless saving is
    // suspended. The log is cleared between the two runs so that events of that last write are not
    // taken for events of the new run.
    void StartAgain(const std::string& overrides = "{}") {
        Restart();
        _events.clear();
        Start(overrides);
    }

    static Ref<PlayerDataController> Slots() { return PlayerDataController::GetInstance(); }
    // Empties the log as it hands it over, so the next comparison sees just what happened after
    // this one.
    EventLog TakeEvents() { return std::exchange(_events, {}); }

protected:
    EventLog _events;

    // For slot 2 the path ends in Data/save_2.dat. The slot's other files are this path with a
    // suffix: .lsl and .lss for the backups, .meta for the summary, .tmp for an unfinished write
    // and .damaged for what is kept aside.
    static std::string SlotPath(int slot) {
        return FileLocation(DirectoryType::PersistentData, Format("Data/save_{0}.dat", slot)).Path();
    }

    // Makes another game with a player ID of its own, which is neither in play nor on disk until a
    // test hands it to the service. The level is the mark by which the tests tell one game from
    // another.
    Ref<PlayerSaveData> NewSave(int level) {
        const Ref<PlayerSaveData> save = Await(Slots()->CreateNewPlayerSaveData());
        save->SetLevel(level);
        return save;
    }

    // Reads the slot's files rather than the game in play. The record is dereferenced at once, so
    // call this for a slot that holds a save that can be loaded.
    int LevelOnDisk(int slot) { return Await(Slots()->GetPlayerSaveDataFromDiskAsync(slot))->Level(); }

private:
    template <class Signal>
    void Note(const std::string& name) {
        // The name is captured by value because the callback outlives this call and its argument.
        PlayerDataEventBroadcaster::Subscribe<Signal>(this, [this, name](const Signal& signal) {
            _events.push_back(Format("{0} {1}", name, signal.slotNumber));
        });
    }
};

TEST_F(PlayerDataServiceTest, StartsANewGameAndWritesItOnlyWhenAsked) {
    Start();
    EXPECT_EQ(TakeEvents(), EventLog{"created 0"});
    EXPECT_FALSE(Files::Exists(SlotPath(0)));
    EXPECT_EQ(Save()->Level(), 1);
    EXPECT_EQ(Save()->PlayerId().size(), 36u);

    Save()->SetLevel(2);
    // The very object given to the save must come back in the saved event, which lets a caller
    // recognise its own save among others.
    const Ref<IPlayerDataSaveContext> context = New<IPlayerDataSaveContext>();
    Ref<IPlayerDataSaveContext> handedBack;
    Slots()->OnPlayerDataSavedAsObservable().First().Subscribe(
        this, [&](const OnPlayerDataSavedEvent& saved) { handedBack = saved.context; });
    EXPECT_TRUE(Await(Slots()->SaveToDiskAsync(context)));
    EXPECT_EQ(TakeEvents(), (EventLog{"saving 0", "saved 0"}));
    EXPECT_EQ(handedBack, context);
}

TEST_F(PlayerDataServiceTest, SavesAskedForDuringAWriteAreWrittenTogetherNextAndNoneIsRefused) {
    Start();
    TakeEvents();
    // As the end of a level asks for five in one frame, while the first is written on the worker thread.
    const Ref<IPlayerDataSaveContext> context = New<IPlayerDataSaveContext>();
    std::vector<Ref<IPlayerDataSaveContext>> handedBack;
    Slots()->OnPlayerDataSavedAsObservable().Subscribe(
        this, [&](const OnPlayerDataSavedEvent& saved) { handedBack.push_back(saved.context); });
    std::vector<Task<bool>> saves;
    // Level 2 is written at once. Levels 3 to 6 are asked for during that write and share the next
    // one, which takes the game as it is by then, at level 6. That second write is announced once
    // for the null context of levels 3, 5 and 6 and once for the context given at level 4, so the
    // three saved events hand back null, null and context.
    for (int level = 2; level <= 6; ++level) {
        Save()->SetLevel(level);
        saves.push_back(Slots()->SaveToDiskAsync(level == 4 ? context : nullptr));
    }
    for (const Task<bool>& save : saves) {
        EXPECT_TRUE(Await(save));
    }
    EXPECT_EQ(TakeEvents(), (EventLog{"saving 0", "saved 0", "saving 0", "saved 0", "saved 0"}))
        << "two writes, and the second is told of to each context it served";
    EXPECT_EQ(handedBack, (std::vector<Ref<IPlayerDataSaveContext>>{nullptr, nullptr, context}));
    EXPECT_THAT(Warnings(), testing::IsEmpty());
    EXPECT_EQ(LevelOnDisk(0), 6) << "the last state reaches the disk";
}

TEST_F(PlayerDataServiceTest, ComesBackToTheLastUsedSlot) {
    Start();
    Await(Slots()->SetActiveSlotAsync(2));
    const std::string playerId = Save()->PlayerId();
    // This save is not awaited, so the restart has to see it through. The game-state record
    // written next holds the index of the last used slot, from which the next boot picks slot 2.
    GameSessionUtility::SaveToDiskAsync();
    ApplicationManager::Instance()->SaveGameStateData();

    StartAgain();
    EXPECT_EQ(TakeEvents(), EventLog{"loaded 2"});
    EXPECT_EQ(Save()->PlayerId(), playerId);
}

TEST_F(PlayerDataServiceTest, RefusesSlotsThatDoNotExist) {
    Start();
    // The slots run from 0 to 2, so -1 and 3 are the nearest indexes outside. Calls that would
    // change such a slot throw, while a read of it answers with no record.
    for (const int slot : {-1, 3}) {
        EXPECT_THROW(Await(Slots()->SetActiveSlotAsync(slot)), OutOfRangeError);
        EXPECT_THROW(Await(Slots()->DeleteSlotAsync(slot)), OutOfRangeError);
        EXPECT_THROW(Await(Slots()->SaveToDiskAsync(slot, Save())), OutOfRangeError);
        EXPECT_FALSE(Await(Slots()->GetPlayerSaveDataAsync(slot)));

        // A stored index outside the range must not stop the boot either: the next start falls
        // back to slot 0.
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

    // The switch is started but not awaited, so the save below is asked for while it is under way.
    // Level 2 must land in slot 0, where its game belongs, and the switch must still bring level 7
    // into play from slot 1.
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
    // Slot 0 is the one in play, so a different game written there also becomes the current game,
    // and "replaced 0" is raised between saving and saved. The write to slot 1 above changes the
    // disk alone.
    Await(Slots()->SaveToDiskAsync(0, NewSave(6)));
    EXPECT_EQ(Save()->Level(), 6);
    EXPECT_EQ(TakeEvents(), (EventLog{"saving 1", "saved 1", "saving 0", "replaced 0", "saved 0"}));
}

TEST_F(PlayerDataServiceTest, AWriteInFlightDoesNotBringBackAReplacedSave) {
    Start();
    const Ref<PlayerSaveData> replacement = NewSave(9);
    // The first save is being written and the second waits its turn when the replacement comes.
    // The write under way still reports success, the waiting one answers false, and neither may
    // put the old game back into Save().
    const Task<bool> saving = Slots()->SaveToDiskAsync();
    const Task<bool> waiting = Slots()->SaveToDiskAsync();
    Slots()->OverwritePlayerSaveData(replacement, false);
    EXPECT_TRUE(Await(saving));
    EXPECT_FALSE(Await(waiting)) << "the save that waited was of the replaced game";
    EXPECT_EQ(Save(), replacement) << "also after the write that waited for the first";
}

TEST_F(PlayerDataServiceTest, ASaveOfTheGameInPlayWaitingBehindAnotherGamesWriteIsDropped) {
    Start();
    Save()->SetLevel(4);
    ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
    TakeEvents();
    // Another game is written into the slot in play, as a cloud copy is, and the player's save comes meanwhile.
    const Task<bool> other = Slots()->SaveToDiskAsync(0, NewSave(9));
    // The game of level 5 is still in play when its save is asked for, but by its turn the game of
    // level 9 has taken the slot. Writing it then would leave a replaced game on disk, so it
    // answers false and no second "saving 0" is heard.
    Save()->SetLevel(5);
    const Task<bool> player = Slots()->SaveToDiskAsync();
    EXPECT_TRUE(Await(other));
    EXPECT_FALSE(Await(player));
    EXPECT_EQ(Save()->Level(), 9);
    EXPECT_EQ(LevelOnDisk(0), 9) << "the disk holds the game in play, not the one that it replaced";
    EXPECT_EQ(TakeEvents(), (EventLog{"saving 0", "replaced 0", "saved 0"}));
}

TEST_F(PlayerDataServiceTest, DeletingASlotDropsTheSavesThatWaitToWriteIt) {
    Start();
    TakeEvents();
    Save()->SetLevel(3);
    const Task<bool> saving = Slots()->SaveToDiskAsync();
    const Task<bool> waiting = Slots()->SaveToDiskAsync();
    // The delete is asked for last, yet it must overtake the save that still waits. The order is:
    // the first write ends, the waiting save is dropped, then the files go.
    const Task<> deleting = Slots()->DeleteSlotAsync(0);
    EXPECT_TRUE(Await(saving));
    EXPECT_FALSE(Await(waiting));
    Await(deleting);
    // A few more steps give a stray write the time to show itself in the events before they are
    // compared.
    Step(3);
    EXPECT_EQ(TakeEvents(), (EventLog{"saving 0", "saved 0", "deleted 0"})) << "one write, the one under way";
    EXPECT_EQ(Save()->Level(), 1) << "the new game stays, where a later write of the old one would bring it back";
}

/// For each order, what a restart finds in slot 0: the level of its game, or "-" when it has none. 's' saves the active
/// game one level up (the old game is at 5, a new one at 1), 'o' saves another game of level 9 into the slot, 'd'
/// deletes the slot and 'a' every slot, '.' lets every write end, and 't' leaves the slot's save only in its unfinished
/// file, as a full disk does. Files that a delete leaves behind are named.
TEST_F(PlayerDataServiceTest, ADeletedSlotStaysDeletedWhicheverSavesOfItCameBefore) {
    std::string transcript;
    for (const std::string order : {"sd", "ssd", "od", "sa", "s.sd", "sds", "ds", "s.td"}) {
        // The previous run has to end before its folder is removed, since a quitting game may
        // still write its changes. In the other order those files could turn up in the next case.
        Restart();
        std::filesystem::remove_all(Paths::Folder(SlotPath(0)));
        Start();
        Save()->SetLevel(5);
        std::vector<Task<>> asked;
        for (const char step : order) {
            if (step == 's') {
                // The level tells whose game a restart finds. A new game begins at 1 and one save
                // lifts it to 2, so "sds" and "ds" both end at 2; a save of the old game that
                // survived its delete would show 6 or more.
                Save()->SetLevel(Save()->Level() + 1);
                asked.push_back(Slots()->SaveToDiskAsync());
            } else if (step == 'o') {
                asked.push_back(Slots()->SaveToDiskAsync(0, NewSave(9)));
            } else if (step == 'd') {
                asked.push_back(Slots()->DeleteSlotAsync(0));
            } else if (step == 'a') {
                asked.push_back(Slots()->DeleteAllSlotsAsync());
            } else if (step == '.') {
                // The list is emptied as it is awaited, so the wait after the loop covers just the
                // tasks asked for since.
                Await(WhenAll(std::exchange(asked, {})));
            } else if (step == 't') {
                // The rename throws when there is no finished file to move, which is why the order
                // "s.td" lets the write end before the 't'.
                std::filesystem::rename(SlotPath(0), SlotPath(0) + ".tmp");
                Files::Delete(SlotPath(0) + ".lss");
            }
        }
        Await(WhenAll(asked));
        Step(3);

        StartAgain();
        // An empty slot raises "created 0" at the restart, so the event, and not the level, tells
        // a game that was found from one that was just made.
        const bool isLoaded = TakeEvents() == EventLog{"loaded 0"};
        transcript += Format(" {0}:{1}", order, isLoaded ? std::to_string(Save()->Level()) : "-");
        for (const std::string& file : Files::List(Paths::Folder(SlotPath(0)))) {
            // Files of a loaded slot belong there and are passed over. Where nothing was loaded, a
            // leftover such as save_0.dat.lss is added behind the "-" and makes the comparison
            // below fail.
            if (!isLoaded && Paths::FileName(file).starts_with("save_0")) {
                transcript += " " + Paths::FileName(file);
            }
        }
    }
    EXPECT_EQ(transcript, " sd:- ssd:- od:- sa:- s.sd:- sds:2 ds:2 s.td:-");
}

TEST_F(PlayerDataServiceTest, DropsSavesWhileSuspended) {
    Start();
    TakeEvents();
    GameSessionUtility::SuspendSaving(true);
    GameSessionUtility::SuspendSaving(true);
    EXPECT_TRUE(GameSessionUtility::GetSavingSuspendedStatus());
    EXPECT_FALSE(Await(GameSessionUtility::SaveToDiskAsync()));
    // A save dropped during the suspension is not made up for afterwards: saving is allowed again,
    // three steps pass, and there is still no file.
    GameSessionUtility::SuspendSaving(false);
    Step(3);
    EXPECT_FALSE(Files::Exists(SlotPath(0)));
    EXPECT_EQ(TakeEvents(), (EventLog{"suspended 0", "suspended 0"}));
}

TEST_F(PlayerDataServiceTest, QuittingWritesChangesThatNoFeatureSavedYetAndOnlyThose) {
    Start();
    Await(Slots()->SaveToDiskAsync());
    const std::vector<std::uint8_t> clean = Files::ReadBytes(SlotPath(0));
    StartAgain();
    EXPECT_EQ(Files::ReadBytes(SlotPath(0)), clean) << "a slot without changes is not written again";

    // No save is asked for after this change, so the quit inside StartAgain is what has to write
    // level 5.
    Save()->SetLevel(5);
    StartAgain();
    EXPECT_EQ(Save()->Level(), 5) << "the change reached the disk as the game quit";

    GameSessionUtility::SuspendSaving(true);
    Save()->SetLevel(6);
    StartAgain();
    EXPECT_EQ(Save()->Level(), 5) << "saving suspended holds at the quit too";
}

// A save asked for while another is written waits for that one; the game ended in any frame after, as its window closed
// or a signal ends it, writes it before it goes, and the changes left unsaved with it.
TEST_F(PlayerDataServiceTest, EndedInAnyFrameAfterTwoSavesTheSecondsChangeIsOnDisk) {
    Start();
    int frames = 0;
    const auto saveTwice = [&] {
        Save()->SetLevel(2);
        Slots()->SaveToDiskAsync();
        Save()->SetLevel(3);
        return Slots()->SaveToDiskAsync();
    };
    // This first pair of saves measures how many steps both writes take. The loop below then ends
    // the game after 0, 1 and so on up to that many steps, so that the end falls at different
    // stages of the two writes.
    const Task<bool> whole = saveTwice();
    EXPECT_TRUE(StepUntil([&] {
        ++frames;
        return whole.IsCompleted();
    }));
    for (int ended = 0; ended <= frames && !HasFailure(); ++ended) {
        SCOPED_TRACE(Format("ended after {0} frames", ended));
        // Level 1 goes back to the disk first, so that the level 4 left by the previous round
        // cannot pass for the result of this one.
        Save()->SetLevel(1);
        Await(Slots()->SaveToDiskAsync());
        saveTwice();
        // Level 4 is set after both saves were asked for and belongs to neither request; the quit
        // has to write it along with what still waits.
        Save()->SetLevel(4);
        Step(ended);
        StartAgain();
        EXPECT_EQ(Save()->Level(), 4);
    }
    EXPECT_GT(frames, 1) << "the second save waited for the first one's write";
}

// The end judges what waits as its turn would have: the player's save behind another game's write into the slot in
// play, as a cloud copy's, is dropped however soon the game ends.
TEST_F(PlayerDataServiceTest, EndedInAnyFrameAfterAnotherGamesWriteTheGameInPlayDoesNotWriteOverIt) {
    Start();
    for (int ended = 0; ended <= 3 && !HasFailure(); ++ended) {
        SCOPED_TRACE(Format("ended after {0} frames", ended));
        // The game in play reaches the disk at level 4, then another game of level 9 is written
        // into its slot and a save at level 5 queues behind it. After the restart a level of 5
        // would mean that the queued save was written after all, and 4 that the other game's write
        // was lost at the end.
        Save()->SetLevel(4);
        Await(Slots()->SaveToDiskAsync());
        Slots()->SaveToDiskAsync(0, NewSave(9));
        Save()->SetLevel(5);
        Slots()->SaveToDiskAsync();
        Step(ended);
        StartAgain();
        EXPECT_EQ(Save()->Level(), 9);
    }
}

TEST_F(PlayerDataServiceTest, DeletingTheActiveSlotLeavesANewGame) {
    Start();
    const std::string playerId = Save()->PlayerId();
    Await(Slots()->SaveToDiskAsync());
    // Slots 0 and 2 now hold saves and slot 1 does not. The summaries are indexed by slot, so the
    // list has three places with an empty reference in the middle.
    Await(Slots()->SaveToDiskAsync(2, NewSave(4)));
    const std::vector<Ref<PlayerSaveMeta>> summaries = Await(Slots()->LoadMetaFilesAsync());
    ASSERT_EQ(summaries.size(), 3u);
    EXPECT_FALSE(summaries[1]);
    EXPECT_EQ(summaries[2]->Level(), 4);
    TakeEvents();

    // Slot 1 has no files, yet its deletion is announced like the others. The active slot gets a
    // new game with another player ID, which stays in memory until something saves it.
    Await(Slots()->DeleteAllSlotsAsync());
    // All at once, so each is heard of when its files are gone.
    EXPECT_THAT(TakeEvents(), testing::UnorderedElementsAre("deleted 0", "deleted 1", "deleted 2"));
    EXPECT_NE(Save()->PlayerId(), playerId);
    EXPECT_FALSE(Files::Exists(SlotPath(0)));
    EXPECT_FALSE(Await(Slots()->LoadMetaFilesAsync())[2]);
}

/// A player's slot 0 that has been saved at level 3 and loaded once, so that it has both backups, and then saved at
/// level 4. Its files are kept as they were, by name, to tell what became of each.
class DamagedSlotTest : public PlayerDataServiceTest {
protected:
    using Folder = std::map<std::string, Bytes>;

    // Two runs are needed: the first writes level 3, and the second loads it, which makes the load
    // backup, and then writes level 4. The main file thus holds 4 and save_0.dat.lsl holds 3,
    // which is how the tests tell which of them was read. The set-up ends with the game not
    // started, so that a test can spoil files before it calls Start.
    void SetUp() override {
        Start();
        Save()->SetLevel(3);
        Await(Slots()->SaveToDiskAsync());
        StartAgain();
        Save()->SetLevel(4);
        Await(Slots()->SaveToDiskAsync());
        Restart();
        _saved = ReadFolder();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to spoil
        // backups that were not made.
        ASSERT_THAT(Names(_saved), testing::IsSupersetOf({"save_0.dat", "save_0.dat.lsl", "save_0.dat.lss"}));
        for (const std::string& path : Files::List(UserFolder())) {
            _userFolder[path] = Files::ReadBytes(path);
        }
        TakeEvents();
    }

    /// The user folder as the set-up left it, in a run that has not started yet.
    void PutBackTheSavedFolder() {
        // The old run ends first, as its quit may still write into the folder. The warnings are
        // counted after that, and the folder is emptied before the files return, so that files a
        // former case added, such as .damaged ones, do not stay behind.
        Restart();
        _events.clear();
        _warningsBefore = Warnings().size();
        EmptyUserFolder();
        for (const auto& [path, content] : _userFolder) {
            Files::WriteBytes(path, content);
        }
    }

    static std::string DataPath(const std::string& name) { return Paths::Folder(SlotPath(0)) + "/" + name; }

    static Folder ReadFolder() {
        Folder folder;
        for (const std::string& path : Files::List(Paths::Folder(SlotPath(0)))) {
            folder[Paths::FileName(path)] = Files::ReadBytes(path);
        }
        return folder;
    }

    static std::vector<std::string> Names(const Folder& folder) {
        return Select(folder, [](const auto& file) { return file.first; });
    }

    std::vector<std::string> WarningsOfThisRun() const {
        return {Warnings().begin() + static_cast<std::ptrdiff_t>(_warningsBefore), Warnings().end()};
    }

    /// The warnings that name the slot's save, rather than its summary.
    std::vector<std::string> WarningsAboutTheSave() const {
        // The closing quote and the space are part of the search: in the summary's path the name
        // goes on with .meta before the quote, so its warnings do not match, and neither do those
        // that begin with a backup's path.
        return Where(WarningsOfThisRun(),
                     [](const std::string& warning) { return ContainsText(warning, "save_0.dat\" "); });
    }

    // The slot's folder after the set-up, by bare file name, which the tests compare with what
    // they find later.
    Folder _saved;
    // The whole user folder after the set-up, keys included, by full path, from which
    // PutBackTheSavedFolder writes it again.
    std::map<std::string, Bytes> _userFolder;
    // The number of warnings logged before the run under test. The log carries on over restarts,
    // so WarningsOfThisRun skips that many.
    std::size_t _warningsBefore = 0;
};

TEST_F(DamagedSlotTest, AMissingSaveLoadsItsNewestBackupAndKeepsEveryOne) {
    Files::Delete(SlotPath(0));
    Start();
    EXPECT_EQ(Save()->Level(), 3) << "the load backup holds the game as it was last loaded";
    EXPECT_EQ(TakeEvents(), EventLog{"loaded 0"});
    EXPECT_THAT(
        WarningsAboutTheSave(),
        testing::ElementsAre("\"" + SlotPath(0) + "\" is missing, so \"save_0.dat.lsl\" was loaded in its place."));

    // There is no good main file to turn into a backup here, so this save must leave both backups
    // byte for byte as they were.
    ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
    const Folder after = ReadFolder();
    EXPECT_EQ(after.at("save_0.dat.lsl"), _saved.at("save_0.dat.lsl"));
    EXPECT_EQ(after.at("save_0.dat.lss"), _saved.at("save_0.dat.lss")) << "no backup goes before a save has succeeded";
}

TEST_F(DamagedSlotTest, AMissingSaveIsToldOfOnceAStartHoweverOftenTheSlotIsRead) {
    Files::Delete(SlotPath(0));
    Start();
    // As the title and the cloud read the slot again after the start has loaded it.
    EXPECT_EQ(Await(Slots()->GetPlayerSaveDataFromDiskAsync(0))->Level(), 3);
    EXPECT_EQ(Await(Slots()->GetPlayerSaveDataFromDiskAsync(0))->Level(), 3);
    EXPECT_THAT(WarningsAboutTheSave(), testing::ElementsAre(testing::HasSubstr("is missing, so")));

    // Restart and Start are called apart, instead of StartAgain, because the warnings have to be
    // counted between them; otherwise the one from the first start would be found again.
    Restart();
    _warningsBefore = Warnings().size();
    Start();
    EXPECT_THAT(WarningsAboutTheSave(), testing::ElementsAre(testing::HasSubstr("is missing, so")))
        << "the next start says it again";
}

TEST_F(DamagedSlotTest, AFolderInThePlaceOfTheSaveIsKeptAsideABackupServesAndTheNextSaveLands) {
    Files::Delete(SlotPath(0));
    // Writing a file below the save's own path makes a folder of the name save_0.dat, where the
    // service expects a file.
    Files::WriteText(SlotPath(0) + "/notes.txt", "a person's notes");
    Start();
    EXPECT_EQ(Save()->Level(), 3);
    EXPECT_THAT(WarningsAboutTheSave(), testing::ElementsAre(testing::HasSubstr(
                                            "is a folder, so \"save_0.dat.lsl\" was loaded in its place, and "
                                            "the folder is kept as \"save_0.dat.damaged\".")));
    EXPECT_EQ(Files::ReadText(SlotPath(0) + ".damaged/notes.txt"), "a person's notes") << "kept as it was";

    EXPECT_TRUE(Await(Slots()->SaveToDiskAsync()));
    const Folder after = ReadFolder();
    EXPECT_TRUE(after.contains("save_0.dat")) << "the save is written in its place";
    EXPECT_FALSE(after.contains("save_0.dat.tmp")) << "and no temporary one is left";

    // A folder that comes while the game runs is kept aside by the save itself.
    Files::Delete(SlotPath(0));
    Files::WriteText(SlotPath(0) + "/notes.txt", "more notes");
    EXPECT_TRUE(Await(Slots()->SaveToDiskAsync()));
    // The name save_0.dat.damaged is taken by the first folder, so the second gets a number, and
    // what was kept earlier is not overwritten.
    EXPECT_EQ(Files::ReadText(SlotPath(0) + ".2.damaged/notes.txt"), "more notes");
    EXPECT_THAT(Warnings().back(), testing::HasSubstr("was a folder, which is kept as \"save_0.dat.2.damaged\""));
    EXPECT_TRUE(ReadFolder().contains("save_0.dat"));
}

TEST_F(DamagedSlotTest, AFolderInThePlaceOfASaveWithNoCopyIsKeptAsideAndTheSlotIsOneWhoseSaveCouldNotBeRead) {
    // The save and both backups go, but the summary save_0.dat.meta stays, so the slot still
    // describes a game that no file holds any more.
    for (const std::string name : {"save_0.dat", "save_0.dat.lsl", "save_0.dat.lss"}) {
        Files::Delete(DataPath(name));
    }
    Files::WriteText(SlotPath(0) + "/notes.txt", "a person's notes");
    Start();
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << "the player hears of it, where a new game began untold under the old summary";
    EXPECT_THAT(errors.front(), testing::StartsWith("PlayerDataService couldn't load the save data. Creating a new "
                                                    "one. IOException: \"" +
                                                    SlotPath(0) +
                                                    "\" is a folder, and no copy of the save is there; the folder is "
                                                    "kept as save_0.dat.damaged; the files of the slot are kept as "
                                                    "save_0.dat.meta.damaged"));
    EXPECT_EQ(Files::ReadText(SlotPath(0) + ".damaged/notes.txt"), "a person's notes") << "kept as it was";
    EXPECT_EQ(ReadFolder().at("save_0.dat.meta.damaged"), _saved.at("save_0.dat.meta"))
        << "the summary of the game that is gone goes aside with it";
    EXPECT_EQ(TakeEvents(), EventLog{"created 0"});
    EXPECT_EQ(Save()->Level(), 1);

    ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
    StartAgain();
    EXPECT_EQ(TakeEvents(), EventLog{"loaded 0"}) << "the new game is saved from then on";
}

TEST_F(DamagedSlotTest, ADamagedSaveLoadsABackupAndIsKeptAsideWhereNoSaveCanRotateIt) {
    const Bytes whole = _saved.at("save_0.dat");
    Bytes flipped = whole;
    // This flips a single bit in the middle of the file and keeps its length, so the damage has to
    // be found from the content and not from the size.
    flipped[whole.size() / 2] ^= 0x10;
    const std::pair<std::string, Bytes> damages[] = {
        {"cut short", Bytes(whole.begin(), whole.begin() + 40)},
        {"one byte flipped", flipped},
    };
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        PutBackTheSavedFolder();
        Files::WriteBytes(SlotPath(0), bytes);
        Start();
        EXPECT_EQ(Save()->Level(), 3);
        ASSERT_EQ(WarningsAboutTheSave().size(), 1u);
        EXPECT_THAT(WarningsAboutTheSave().front(),
                    testing::AllOf(testing::StartsWith("\"" + SlotPath(0) + "\" could not be read ("),
                                   testing::EndsWith("), so \"save_0.dat.lsl\" was loaded in its place, and the "
                                                     "damaged file is kept as \"save_0.dat.damaged\".")));

        Save()->SetLevel(5);
        // The first save writes level 5 to the place that the damaged file has left, and the
        // second turns that good file into the .lss backup. Had the damaged file stayed in its
        // place, a save could have rotated it over a good backup.
        ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
        ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
        const Folder after = ReadFolder();
        EXPECT_EQ(after.at("save_0.dat.damaged"), bytes) << "it is kept for a person to look at";
        EXPECT_EQ(after.at("save_0.dat.lsl"), _saved.at("save_0.dat.lsl"));
        // With the main file and the load backup gone, .lss is the backup left to read, so level 5
        // shows what the second save put there.
        Files::Delete(SlotPath(0));
        Files::Delete(DataPath("save_0.dat.lsl"));
        EXPECT_EQ(LevelOnDisk(0), 5) << "the last save rotated a good file into the backup";
    }
}

/// A key of the slots that can no longer be read, and the name by which the log must tell it.
struct LostKey {
    std::string damage;
    // Relative to the user folder, with forward slashes, as CopyOf expects it.
    std::string file;
    // True deletes both files of the key; false cuts the last byte off both.
    bool isDeleted;
    std::string name;
};

/// Where the copy of a key file lies.
std::string CopyOf(const std::string& keyFile) {
    // The 5 is the length of "Keys/". So Keys/a.key has its copy at Keys.copy/a.key, while a file
    // outside that folder takes a suffix: master.key becomes master.key.copy.
    return keyFile.starts_with("Keys/") ? "Keys.copy/" + keyFile.substr(5) : keyFile + ".copy";
}

TEST_F(DamagedSlotTest, FilesThatTheSystemWouldNotReadNowAreLeftAsTheyAreAndNothingIsSavedOverThem) {
    // A key is kept twice, so that its file and its copy must both be unread for the save to be; the save has copies
    // too, but those may be older, and serve only in place of a file that is damaged.
    const struct {
        std::string name;
        std::string alsoUnread;
    } cases[] = {
        {"Data/save_0.dat", ""},
        {"Keys/aes_vrdpweq_gjhleiqip_cwg.key", CopyOf("Keys/aes_vrdpweq_gjhleiqip_cwg.key")},
        {"master.key", CopyOf("master.key")},
    };
    for (const auto& [name, alsoUnread] : cases) {
        SCOPED_TRACE(name);
        const std::string file = UserFolder() + "/" + name;
        // With fewer refusals than read attempts one attempt is left that succeeds, so the boot
        // must load the game of level 4 as if nothing had happened. The folder is put back before
        // the disk starts to refuse.
        for (int refusals = 1; refusals < Files::ReadAttempts; ++refusals) {
            PutBackTheSavedFolder();
            const UnavailableFileSystem disk(file, refusals);
            Start();
            EXPECT_EQ(TakeEvents(), EventLog{"loaded 0"}) << "read again after " << refusals << ", and whole";
            EXPECT_EQ(Save()->Level(), 4);
        }
        if (!alsoUnread.empty()) {
            PutBackTheSavedFolder();
            {
                // The 1000 refusals have to outlast the reads of the boot, and they end with this
                // block, so the comparison below can read the key files again.
                const UnavailableFileSystem disk(file, 1000);
                Start();
                EXPECT_EQ(TakeEvents(), EventLog{"loaded 0"}) << "from the other file of the key";
                EXPECT_EQ(Save()->Level(), 4);
            }
            for (const std::string& path : {file, UserFolder() + "/" + alsoUnread}) {
                EXPECT_EQ(Files::ReadBytes(path), _userFolder.at(path)) << "neither file of the key is made again";
            }
            for (const std::string& path : Files::List(UserFolder())) {
                EXPECT_FALSE(path.ends_with(".damaged")) << path;
            }
        }

        PutBackTheSavedFolder();
        {
            const UnavailableFileSystem disk(file, 1000);
            // Optional, because the save file has no second file to refuse. When it is set, both
            // files refuse at the same time, and the two objects go in the reverse of the order in
            // which they were made.
            std::optional<UnavailableFileSystem> other;
            if (!alsoUnread.empty()) {
                other.emplace(UserFolder() + "/" + alsoUnread, 1000);
            }
            Start();
            const std::vector<std::string> errors = TakeErrors();
            ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
            EXPECT_EQ(errors.front(), "PlayerDataService couldn't read \"" + file + "\" now (Cannot open \"" + file +
                                          "\": Input/output error), so slot 0 plays on without saving and its files "
                                          "are left as they are.");
            EXPECT_EQ(TakeEvents(), EventLog{"created 0"});
            EXPECT_FALSE(Await(Slots()->SaveToDiskAsync())) << "the new game is not saved over the player's";
            // As the rating prompt counts the new game's first level.
            Global<Settings>().SetInt("thrown_away", 1);
            Global<Settings>().Flush();
            Step(3);
        }
        // Compared after the block, since ReadFolder needs to read the very file that was refused
        // within it.
        EXPECT_EQ(ReadFolder(), _saved) << "every file is as it was, the settings too, and none is kept aside";
        // This also quits the run whose new game was not allowed to save. An ordinary quit writes
        // unsaved changes; here it must not, and level 4 coming back shows that it did not.
        StartAgain();
        EXPECT_EQ(TakeEvents(), EventLog{"loaded 0"});
        EXPECT_EQ(Save()->Level(), 4);
    }
}

TEST_F(DamagedSlotTest, ASlotThatCouldNotBeReadAtTheStartAndIsReadLaterInTheSittingIsTheSlotOfAGameAgain) {
    PutBackTheSavedFolder();
    {
        const UnavailableFileSystem disk(SlotPath(0), 1000);
        Start();
        ASSERT_EQ(TakeErrors().size(), 1u) << "it plays on without saving";
        EXPECT_FALSE(Slots()->IsSlotReadableNow(0));
    }
    TakeEvents();
    // The disk is back, and the player takes the slot again from Save Slots.
    Await(Slots()->SetActiveSlotAsync(0));
    // Slot 0 was already the active one, so the request must not pass as no change: the loaded
    // event shows that the files were read anew, now that the refusals ended with the block above.
    EXPECT_EQ(TakeEvents(), EventLog{"loaded 0"});
    EXPECT_EQ(Save()->Level(), 4);
    EXPECT_TRUE(Slots()->IsSlotReadableNow(0)) << "Save Slots shows the game, not a slot that cannot be read now";
    const Ref<IPlayerSaveData> read = Await(Slots()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(read) << "the cloud's sync reads it as any slot";
    EXPECT_EQ(read->Level(), 4);
}

TEST_F(DamagedSlotTest, OneKeyFileLostOrDamagedIsMadeAgainFromItsCopyAndTheGameComesBack) {
    for (const std::string file :
         {"Keys/hmac_emyofnh_topknovdd_nuce.key", "Keys/aes_vrdpweq_gjhleiqip_cwg.key", "master.key"}) {
        // Three key files, either the file or its copy, deleted or cut by one byte: twelve cases.
        // The other of the two files stays whole in each case, and the lost one is made again from
        // it with the same bytes.
        for (const std::string damaged : {file, CopyOf(file)}) {
            for (const bool isDeleted : {true, false}) {
                SCOPED_TRACE(damaged + (isDeleted ? " deleted" : " cut"));
                PutBackTheSavedFolder();
                const std::string path = UserFolder() + "/" + damaged;
                if (isDeleted) {
                    Files::Delete(path);
                } else {
                    Bytes bytes = Files::ReadBytes(path);
                    bytes.pop_back();
                    Files::WriteBytes(path, bytes);
                }
                Start();
                EXPECT_EQ(TakeEvents(), EventLog{"loaded 0"});
                EXPECT_EQ(Save()->Level(), 4);
                EXPECT_THAT(WarningsOfThisRun(),
                            testing::Contains(testing::HasSubstr("\"" + path + "\" was missing or damaged")));
                EXPECT_EQ(Files::ReadBytes(path), _userFolder.at(path)) << "made again as it was";
                EXPECT_THAT(Names(ReadFolder()), testing::Not(testing::Contains(testing::HasSubstr(".damaged"))))
                    << "nothing of the slot is kept aside";
            }
        }
    }
}

TEST_F(DamagedSlotTest, FilesThatALostKeySealedAreKeptAsideAndANewGameBegins) {
    const LostKey keys[] = {
        {"HMAC key deleted", "Keys/hmac_emyofnh_topknovdd_nuce.key", true, "\"hmac_emyofnh_topknovdd_nuce\""},
        {"HMAC key damaged", "Keys/hmac_emyofnh_topknovdd_nuce.key", false, "\"hmac_emyofnh_topknovdd_nuce\""},
        {"AES key deleted", "Keys/aes_vrdpweq_gjhleiqip_cwg.key", true, "vrdpweq_gjhleiqip_cwg"},
        {"AES key damaged", "Keys/aes_vrdpweq_gjhleiqip_cwg.key", false, "\"aes_vrdpweq_gjhleiqip_cwg\""},
        {"master key deleted", "master.key", true, "master.key\" is missing"},
        {"master key damaged", "master.key", false, "master.key\" is missing or damaged"},
    };
    // Six files are named: the save and its summary, both with their two backups. All of them were
    // sealed under keys that are now lost, so no backup can serve and the whole set is put aside.
    const std::string keptFiles = "the files of the slot are kept as save_0.dat.damaged, save_0.dat.lsl.damaged, "
                                  "save_0.dat.lss.damaged, save_0.dat.meta.damaged, save_0.dat.meta.lsl.damaged, "
                                  "save_0.dat.meta.lss.damaged.";
    for (const LostKey& key : keys) {
        SCOPED_TRACE(key.damage);
        PutBackTheSavedFolder();
        const std::string keyPath = UserFolder() + "/" + key.file;
        // Both of its files, since either alone is made again from the other.
        for (const std::string& path : {keyPath, UserFolder() + "/" + CopyOf(key.file)}) {
            if (key.isDeleted) {
                Files::Delete(path);
            } else {
                Bytes bytes = Files::ReadBytes(path);
                bytes.pop_back();
                Files::WriteBytes(path, bytes);
            }
        }
        Start();
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_THAT(errors.front(), testing::StartsWith("PlayerDataService couldn't load the save data. Creating a new "
                                                        "one. CryptographicException: "));
        EXPECT_THAT(errors.front(), testing::EndsWith(keptFiles));
        // Some cases name the key in the error and others may do so in a warning, so both texts
        // are searched together.
        const std::string log = errors.front() + Join("\n", WarningsOfThisRun());
        EXPECT_THAT(log, testing::HasSubstr(key.name)) << "the log names the key";
        EXPECT_EQ(TakeEvents(), EventLog{"created 0"});
        EXPECT_EQ(Save()->Level(), 1);

        // Two saves make the backups rotate once for the new game; the files kept aside must come
        // through that unchanged.
        ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
        ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
        const Folder after = ReadFolder();
        for (const auto& [name, content] : _saved) {
            EXPECT_EQ(after.at(name + ".damaged"), content) << name << " is kept as it was";
        }
        for (const std::string name : {"Keys/aes_vrdpweq_gjhleiqip_cwg.key", "Keys/hmac_emyofnh_topknovdd_nuce.key"}) {
            const std::string path = UserFolder() + "/" + name;
            const Bytes& before = _userFolder.at(path);
            // A key file may be as it was or lie beside its old place as .damaged with the same
            // bytes. The file that this case spoiled is exempt, as its bytes were lost on purpose.
            EXPECT_TRUE(Files::ReadBytes(path) == before ||
                        (Files::Exists(path + ".damaged") && Files::ReadBytes(path + ".damaged") == before) ||
                        path == keyPath)
                << name << " is kept, as it is or aside";
        }
        StartAgain();
        EXPECT_EQ(TakeEvents(), EventLog{"loaded 0"}) << "the new game is saved from then on";
    }
}

TEST_F(PlayerDataServiceTest, AFirstSaveCutShortIsNoSave) {
    // Written before the first boot, with no main file and no backup beside it. Its text is no
    // save, so the start must neither load it nor report it as damage.
    Files::WriteText(SlotPath(0) + ".tmp", "cut short");
    Start();
    EXPECT_EQ(TakeEvents(), EventLog{"created 0"});
    EXPECT_FALSE(Slots()->HasDataFileOnDisk(0)) << "the slot is offered as empty, not as a save to restore";
    EXPECT_EQ(Files::ReadText(SlotPath(0) + ".tmp"), "cut short") << "and nothing is set aside";
}

TEST_F(PlayerDataServiceTest, AWholeSaveLeftOnlyInItsUnfinishedFileIsTheSlotsGame) {
    Start();
    Save()->SetLevel(4);
    ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
    // As a full disk leaves it, where the save could not be copied over the file, and a new player has no other copy.
    std::filesystem::rename(SlotPath(0), SlotPath(0) + ".tmp");
    Files::Delete(SlotPath(0) + ".lss");
    Files::Delete(SlotPath(0) + ".lsl");

    StartAgain();
    EXPECT_EQ(TakeEvents(), EventLog{"loaded 0"});
    EXPECT_EQ(Save()->Level(), 4);
    // Here the .tmp file holds a whole save and counts as the slot's data, in contrast to the one
    // cut short in the test before.
    EXPECT_TRUE(Slots()->HasDataFileOnDisk(0));
    ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
    StartAgain();
    EXPECT_EQ(Save()->Level(), 4) << "the next save writes it back in its place";
}

TEST_F(PlayerDataServiceTest, AGameWrittenInAnothersPlaceOutranksEveryCopyOfTheGameThatItReplaced) {
    const DateTime today = DateTime::UtcNow();
    using Replace = std::function<void(const Ref<PlayerSaveData>&)>;
    const std::pair<std::string, Replace> roads[] = {
        {"a cloud copy written into the slot",
         [this](const Ref<PlayerSaveData>& other) {
             // A failed ASSERT returns from the lambda and not from the test, and it needs a
             // function that returns void.
             ASSERT_TRUE(Await(Slots()->SaveToDiskAsync(0, other, New<IPlayerDataSaveContext>())));
         }},
        {"another game put in play, then saved",
         [this](const Ref<PlayerSaveData>& other) {
             Slots()->OverwritePlayerSaveData(other, true);
             ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
         }},
    };
    for (const auto& [road, replace] : roads) {
        SCOPED_TRACE(road);
        Restart();
        EmptyUserFolder();
        // The replaced game was played last with the clock three days ahead, so each of its copies says so.
        Start();
        Global<WallClock>().Fix(today.AddDays(3));
        Save()->SetLevel(3);
        ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
        StartAgain();
        Global<WallClock>().Fix(today.AddDays(3));
        Save()->SetLevel(4);
        ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));

        // With the clock right, another game takes the slot, and is saved once more.
        StartAgain();
        Global<WallClock>().Fix(today);
        // The game of level 7 is written under today's clock, three days behind the copies at
        // levels 3 and 4. Ranked by time alone, a copy of the replaced game would win. The save at
        // level 8 then makes level 7 the latest copy behind the main file.
        replace(NewSave(7));
        Save()->SetLevel(8);
        ASSERT_TRUE(Await(Slots()->SaveToDiskAsync()));
        Restart();
        // This spoils the newest save, at level 8, so that the next start has to choose among the
        // copies.
        Files::WriteText(SlotPath(0), "damaged");
        Start();
        EXPECT_EQ(Save()->Level(), 7) << "the copy of the latest write, not one of the replaced game";
    }
}

TEST_F(PlayerDataServiceTest, AnUnreadableSlotStartsAfreshOrIsRefused) {
    Files::WriteText(SlotPath(1), "damaged");
    Start(AbortsOnError);
    const Handle<PlayerSaveData> before = Save();
    // The boot took slot 0, so the damaged slot 1 is met by the switch. Under AbortRevert the game
    // in play, the active slot and the stored last used index must all stay with slot 0.
    Await(Slots()->SetActiveSlotAsync(1));
    EXPECT_TRUE(TookError("PlayerDataService couldn't load the save data. Aborting. "));
    EXPECT_EQ(TakeEvents(), (EventLog{"created 0", "aborted 1"}));
    EXPECT_EQ(Save(), before);
    EXPECT_EQ(Slots()->ActiveSlot(), 0);
    EXPECT_EQ(ApplicationManager::Instance()->GameStateData()->LastUsedSaveSlotIndex(), 0);

    // Without the override the same damaged file leads to a new game in slot 1. "created 0" is
    // heard again because the first run's game had no changes and was not written as it quit.
    StartAgain();
    Await(Slots()->SetActiveSlotAsync(1));
    EXPECT_TRUE(TookError("PlayerDataService couldn't load the save data. Creating a new one. "));
    EXPECT_EQ(TakeEvents(), (EventLog{"created 0", "created 1"}));
}

TEST_F(PlayerDataServiceTest, AnAbandonedStartHasNoSaveAndWritesNone) {
    Files::WriteText(SlotPath(0), "damaged");
    // There is no earlier game to go back to when the first load is abandoned, so the run has no
    // save at all. The calls below must answer false instead of failing, and the damaged file must
    // keep its bytes.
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
    // A preset resets the progress, here from level 8 to 1, but the player remains the same. A
    // whole record, as used below, brings its own player ID along.
    Await(Slots()->OverwritePlayerSaveData(Global<AssetStore>().Load<PlayerSaveDataPresetAsset>("config/new_game"),
                                           true));
    EXPECT_EQ(Save()->Level(), 1);
    EXPECT_EQ(Save()->PlayerId(), playerId);

    Slots()->OverwritePlayerSaveData(NewSave(2), false);
    EXPECT_NE(Save()->PlayerId(), playerId);
    // Two overwrites have come since the log was emptied, and one replaced event is expected from
    // them.
    EXPECT_EQ(TakeEvents(), EventLog{"replaced 0"});
}

TEST_F(PlayerDataServiceTest, RelaysOnlyTheFlaggedEventsAndEachOnce) {
    Start(
        R"({"/GameSystem": {"/PlayerData": {"PlayerDataServiceEventPublisher": {"autoSubscribeFlags": "OnPlayerDataSaved"}}}})");
    const auto publisher = Find<PlayerDataServiceEventPublisher>("PlayerData");
    // Switching the publisher off and on must leave it with one subscription; with a second one
    // "saved 0" would be heard twice. The created event of the boot and the saving event are not
    // flagged, so they are missing from the log.
    publisher->SetEnabled(false);
    publisher->SetEnabled(true);
    Await(Slots()->SaveToDiskAsync());
    EXPECT_EQ(TakeEvents(), EventLog{"saved 0"});
}

TEST_F(PlayerDataServiceTest, TheSlotFilesTakeNoOtherRecord) {
    Start();
    const auto saver = Find<PlayerDataSaver>("Files");
    const auto loader = Find<PlayerDataLoader>("Files");
    // The saver is told the record type apart from the record itself, and a type that it does not
    // handle is refused with an exception.
    EXPECT_THROW(saver->SaveFileOfType(RecordType::Of<PlayerSaveMeta>(), SlotPath(0), Save()), NotSupportedError);
    EXPECT_THROW(Await(loader->LoadFileAsync<ApplicationGameStateData>(SlotPath(0))), NotSupportedError);
    // The loader does take the summary's type, unlike the saver: a file that is not there comes
    // back as a result code and not as an exception.
    EXPECT_EQ(loader->LoadFile<PlayerSaveMeta>(SlotPath(0)).ResultCode, LoadFileResultCode::FileNotFound);
}

} // namespace

} // namespace Quill::Testing
