/*
 * Saves, loads and deletes records while chosen file operations fail, then checks which record
 * loads, what the result and warnings say, and which files remain. Depending on the mechanism a
 * save goes through a `.tmp` file; the `.lss` copy holds the record that a save replaced, and the
 * `.lsl` copy is renewed by a good load. Coins tell the records apart, so the number that loads
 * shows which file served. The file systems that refuse work act while their object lives, so the
 * blocks around them decide which calls they hit.
 */
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Files.h"
#include "Support/FailingOpenings.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/GameSkeleton/Serialization/SaveSlotsTest.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileBackupProvider.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

namespace Quill::Testing {
namespace {

/// The disk, but for one path that nothing can be renamed from or onto while it lives, as a folder that the system
/// holds on to.
class StuckPathFileSystem final : public IFileSystem {
public:
    explicit StuckPathFileSystem(std::string path) : _path(std::move(path)) {}

    std::optional<FileStatus> Status(const std::string& path) override { return _disk.Status(path); }
    std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) override { return _disk.Open(path, mode); }
    void Rename(const std::string& from, const std::string& to, IfExists ifExists) override {
        if (from == _path || to == _path) {
            throw IOError("Cannot replace \"" + to + "\": Device or resource busy");
        }
        _disk.Rename(from, to, ifExists);
    }
    void Remove(const std::string& path) override { _disk.Remove(path); }
    void CreateFolder(const std::string& path) override { _disk.CreateFolder(path); }
    std::vector<FolderEntry> ReadFolder(const std::string& path) override { return _disk.ReadFolder(path); }
    void SyncFolder(const std::string& path) override { _disk.SyncFolder(path); }

private:
    std::string _path;
    // Must stay declared above `_override`: members are set up in order of declaration, so this
    // takes the file system in use before this object replaces it. Otherwise each call would be
    // forwarded to this object again.
    IFileSystem& _disk = FileSystem();
    FileSystemOverride _override{*this};
};

class SaverAndBackupsTest : public SaveSlotsTest {
protected:
    Handle<UniversalFileBackupProvider> Backups() const { return Find<UniversalFileBackupProvider>("Files"); }
    // Makes the file if there is none, as the test of the cut-off first save needs.
    void Damage(const std::string& name) const { Files::WriteText(PathOf(name), std::string(80, 'x')); }

    /// Every copy onto that file fails from now on, since its unfinished form cannot be written.
    void BlockCopiesTo(const std::string& name) { _refusing.Refuse(PathOf(name + ".partial")); }

    std::vector<std::string> WarningsWith(const std::string& text) const {
        return Where(Warnings(), [&](const std::string& warning) { return ContainsText(warning, text); });
    }

    // Asks the file loader for that very path, whereas LoadCoins asks the service for a slot and
    // may be served by a copy. A file that does not load gives -1.
    int CoinsIn(const std::string& name) const {
        const LoadFileResultOf<Purse> result = Find<FileLoader>("Files")->LoadFile<Purse>(PathOf(name));
        return result.Success() ? result.Data()->coins : NoSave;
    }

    /// Fails only after the file was opened and its key replaced: there is no formatter for this type.
    SaveFileResultCode FailToSave() const {
        return Find<FileSaver>("Files")->SaveFile<int>(PathOf("save_0.dat"), 9).ResultCode;
    }

    RefusingFileSystem _refusing;
};

// With keys named after the path, each save replaces the file's key, so an old record outlives a
// failed save only if its key does too. Backups are off, or a copy would serve and hide the loss.
TEST_F(SaverAndBackupsTest, KeysFollowTheirFileThroughEverySafetyMechanism) {
    int coins = 0;
    for (const std::string mechanism : {"None", "TempStream", "TempBackup"}) {
        SCOPED_TRACE(mechanism);
        Restart();
        BootWithStreamKeys(mechanism);
        Backups()->SetEnabled(false);
        Save(++coins);
        EXPECT_EQ(LoadCoins(), coins);
        EXPECT_EQ(FailToSave(), SaveFileResultCode::SerializationException);
        // "None" writes straight onto the file, so the failed save has already spoilt the old
        // record. The other two still have it, along with the key that opens it.
        EXPECT_EQ(LoadCoins(), mechanism == "None" ? NoSave : coins);
        EXPECT_THAT(FileNames(), testing::ElementsAre("save_0.dat", "save_0.dat.meta"));
    }
}

// The record goes to `.tmp` first and is then copied over the real file. Only that last copy is
// blocked, so afterwards the real file holds 1 and `.tmp` holds 2.
TEST_F(SaverAndBackupsTest, AFailedCopyOverTheRealFileIsReportedInTheDisksWordsAndKeepsTheNewOne) {
    Boot();
    Save(1);
    BlockCopiesTo("save_0.dat");
    const SaveFileResult result = Await(Saves()->SaveDataFileToDiskAsync(New<Purse>(2), Slot(0)));
    EXPECT_EQ(result.ResultCode, SaveFileResultCode::IOException);
    EXPECT_THAT(result.Cause, testing::StartsWith("\"save_0.dat.tmp\" could not be copied over it: Cannot "))
        << "as a full disk says why, so that the player can be told";
    EXPECT_EQ(CoinsIn("save_0.dat"), 1);
    EXPECT_EQ(CoinsIn("save_0.dat.tmp"), 2);
}

// "TempBackup" copies the old file to `.tmp` before the real one is written. Slot 0 blocks the way
// back, slot 1 the way out, and the old record of 1 coin must outlive both.
TEST_F(SaverAndBackupsTest, TheOnlyGoodCopyIsNeverGivenUp) {
    BootWithStreamKeys("TempBackup");
    Backups()->SetEnabled(false);
    Save(1, 0);
    BlockCopiesTo("save_0.dat");
    EXPECT_EQ(FailToSave(), SaveFileResultCode::SerializationException);
    EXPECT_EQ(CoinsIn("save_0.dat.tmp"), 1);

    Save(1, 1);
    BlockCopiesTo("save_1.dat.tmp");
    // With no `.tmp` to fall back on, the save has to stop before it touches the real file, so 1
    // still loads.
    EXPECT_EQ(Save(2, 1), SaveFileResultCode::IOException);
    EXPECT_EQ(LoadCoins(1), 1);
    EXPECT_FALSE(TakeErrors().empty());
}

// Temporary files are kept here, so Save(2) leaves `.tmp` with 1. After the deletion there is no
// old file, and a failed save that put this 1 back would revive a deleted slot.
TEST_F(SaverAndBackupsTest, ALeftOverTempFileIsNotTakenForTheOldFile) {
    Boot(R"({"PlayerDataSaver": {"safetyMechanism": "TempBackup", "cleanUpTempFiles": false}})");
    Save(1);
    Save(2);
    EXPECT_EQ(CoinsIn("save_0.dat.tmp"), 1);
    Saves()->DeleteDataFileOnDisk<Purse>(Slot(0));
    FailToSave();
    EXPECT_EQ(LoadCoins(), NoSave);
}

TEST_F(SaverAndBackupsTest, ASaveCutOffBeforeTheFirstFileWasWrittenIsNoDamage) {
    Boot();
    Damage("save_0.dat.tmp");
    const LoadFileResultOf<Purse> result = Saves()->LoadDataFileFromDisk<Purse>(Slot(0));
    EXPECT_EQ(result.ResultCode, LoadFileResultCode::FileNotFound)
        << "a new player killed during the first save has nothing to lose, and nothing to be warned of";
}

// After the three saves the real file holds 3, `.lss` holds 2 and `.lsl` holds 1, from the load
// after the first save. They are then spoilt one by one, newest first, to see which serves next.
TEST_F(SaverAndBackupsTest, TheNewestCopyThatLoadsServesAndRestoresNothing) {
    BootWithStreamKeys("TempStream");
    Save(1);
    LoadCoins();
    Global<WallClock>().Skip(TimeSpan::FromMinutes(5));
    Save(2);
    Global<WallClock>().Skip(TimeSpan::FromMinutes(5));
    Save(3);
    Files::Delete(PathOf("save_0.dat"));
    EXPECT_EQ(LoadCoins(), 2) << "the second save of the sitting, not the state it started from";
    EXPECT_FALSE(Saves()->HasLoadableDataFileOnDisk<Purse>(Slot(0)));

    Damage("save_0.dat.lss");
    EXPECT_EQ(LoadCoins(), 1);

    Backups()->BackupOnOverwrite = false;
    Damage("save_0.dat.lsl");
    const LoadFileResultOf<Purse> failure = Saves()->LoadDataFileFromDisk<Purse>(Slot(0));
    EXPECT_FALSE(failure.Success());
    EXPECT_EQ(failure.FilePath, PathOf("save_0.dat.lsl"));
}

// The load backup of 1 bears a later time than everything after it, so choosing a copy by time
// alone would serve 1. The `.lss` copy, made when 3 replaced 2, has to win.
TEST_F(SaverAndBackupsTest, TheCopyOfTheLatestWriteServesAfterTheClockWasPutBack) {
    Boot();
    const DateTime today = DateTime::UtcNow();
    Global<WallClock>().Fix(today.AddDays(2));
    ASSERT_EQ(Save(1), SaveFileResultCode::Success);
    // The player comes back with the clock put right, and saves twice on the game that was loaded.
    Global<WallClock>().Fix(today);
    const Ref<Purse> purse = Await(Saves()->LoadDataFileFromDiskAsync<Purse>(Slot(0))).Data();
    ASSERT_TRUE(purse);
    for (const int coins : {2, 3}) {
        purse->coins = coins;
        ASSERT_EQ(Await(Saves()->SaveDataFileToDiskAsync(purse, Slot(0))).ResultCode, SaveFileResultCode::Success);
    }
    Damage("save_0.dat");
    EXPECT_EQ(LoadCoins(), 2) << "the first save of the sitting, not the copy from the start, stamped two days ahead";
}

// The copy has keys of its own here, and renewing those without the file would leave a copy that
// they no longer open. `.lss` holds 1 after Save(2), and Save(3) cannot renew it.
TEST_F(SaverAndBackupsTest, ABackupThatCouldNotBeRenewedKeepsItsKeys) {
    BootWithStreamKeys("TempStream");
    Save(1);
    Save(2);
    {
        // The folder cannot be moved aside, so its place cannot be taken either.
        Files::CreateFolder(PathOf("save_0.dat.lss.partial"));
        const StuckPathFileSystem stuck(PathOf("save_0.dat.lss.partial"));
        EXPECT_EQ(Save(3), SaveFileResultCode::Success);
    }
    EXPECT_EQ(WarningsWith("save_0.dat.lss.partial\" stands where a copy of the save goes").size(), 1u);
    // With the real file gone, Save(4) has no old record to copy, so `.lss` still holds the 1 from
    // Save(2) when the load falls back on it.
    Files::Delete(PathOf("save_0.dat"));
    Save(4);
    Damage("save_0.dat");
    EXPECT_EQ(LoadCoins(), 1);
}

// A file that cannot be read at the moment may be whole, so the load names it, sets nothing aside
// and serves nothing older. The real file holds 2 and `.lss` holds 1, so a wrong fallback would
// show.
TEST_F(SaverAndBackupsTest, AFileThatTheSystemWouldNotReadNowIsNoDamageAndNoStandInTakesItsPlace) {
    Boot();
    Save(1);
    LoadCoins();
    Save(2);
    // A key is kept twice, so both of its files must be unread for the save to be.
    const std::string key = UserFolder() + "/Keys/aes_vrdpweq_gjhleiqip_cwg.key";
    const std::string keyCopy = UserFolder() + "/Keys.copy/aes_vrdpweq_gjhleiqip_cwg.key";
    for (const auto& [path, alsoUnread] : {std::pair{PathOf("save_0.dat"), std::string()}, std::pair{key, keyCopy}}) {
        SCOPED_TRACE(path);
        {
            // Refuses one read fewer than the port attempts, so the last attempt gets through.
            const UnavailableFileSystem disk(path, Files::ReadAttempts - 1);
            EXPECT_EQ(LoadCoins(), 2) << "read again, and whole";
        }
        const UnavailableFileSystem disk(path, 1000);
        if (!alsoUnread.empty()) {
            EXPECT_EQ(LoadCoins(), 2) << "the key's other file serves";
        }
        std::optional<UnavailableFileSystem> other;
        if (!alsoUnread.empty()) {
            other.emplace(alsoUnread, 1000);
        }
        // In the round of the key, the load above has already met refusals, so only the difference
        // belongs to the next load.
        const int refusedBefore = disk.Refused();
        const LoadFileResultOf<Purse> result = Await(Saves()->LoadDataFileFromDiskAsync<Purse>(Slot(0)));
        EXPECT_EQ(result.ResultCode, LoadFileResultCode::IOException);
        EXPECT_EQ(result.UnavailableFile, path);
        EXPECT_FALSE(result.Data()) << "no older copy serves in its place";
        EXPECT_EQ(disk.Refused() - refusedBefore, Files::ReadAttempts)
            << "the port tries again, and nobody on top of it";
    }
    // The real file is damaged, and a copy that may be newer cannot be read now.
    Damage("save_0.dat");
    {
        const UnavailableFileSystem disk(PathOf("save_0.dat.lss"), 1000);
        // `.lsl` could serve 2 at this point, but the unread `.lss` might be newer, so the load
        // stops and names it.
        EXPECT_EQ(Await(Saves()->LoadDataFileFromDiskAsync<Purse>(Slot(0))).UnavailableFile, PathOf("save_0.dat.lss"));
        EXPECT_TRUE(Files::Exists(PathOf("save_0.dat"))) << "what may be whole is left where it is";
    }
    EXPECT_THAT(FileNames(), testing::Not(testing::Contains(testing::HasSubstr(".damaged"))));
    EXPECT_EQ(LoadCoins(), 2) << "from the load backup, which the good loads above renewed";
}

// The first round's damaged file is moved away, so in the second round Save(3) finds no old file
// to copy and the copies still hold 1. Hence both rounds load 1.
TEST_F(SaverAndBackupsTest, EachDamagedFileIsKeptUnderItsOwnName) {
    Boot();
    Save(1);
    for (const int coins : {2, 3}) {
        LoadCoins();
        Save(coins);
        Files::WriteText(PathOf("save_0.dat"), "damage " + std::to_string(coins));
        EXPECT_EQ(LoadCoins(), 1);
    }
    EXPECT_EQ(Files::ReadText(PathOf("save_0.dat.damaged")), "damage 2");
    EXPECT_EQ(Files::ReadText(PathOf("save_0.dat.2.damaged")), "damage 3") << "the first one is not written over";
}

TEST_F(SaverAndBackupsTest, WhatStandsInABackupsPlaceIsKeptAsideAndTheBackupIsWritten) {
    for (const std::string name :
         {"save_0.dat.lss", "save_0.dat.lsl", "save_0.dat.meta.lss", "save_0.dat.lss.partial"}) {
        SCOPED_TRACE(name);
        Restart();
        std::filesystem::remove_all(PathOf(""));
        Boot();
        Save(1);
        // Makes the folders on the way, so `name` itself becomes a folder where a file belongs. It
        // is moved as a whole and once: the second save finds the place free.
        Files::WriteText(PathOf(name + "/left/there"), "a person's file");
        LoadCoins();
        EXPECT_EQ(Save(2), SaveFileResultCode::Success);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the copy is made, with no error on this save or the next";
        EXPECT_EQ(Save(3), SaveFileResultCode::Success);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        EXPECT_EQ(
            WarningsWith("\" stood where a copy of the save goes, and is kept as \"" + name + ".damaged\".").size(),
            1u);
        EXPECT_EQ(Files::ReadText(PathOf(name + ".damaged/left/there")), "a person's file");
        // ".partial" has 8 characters, so "save_0.dat.lss.partial" is checked as "save_0.dat.lss",
        // the copy it was to become.
        const std::string backup = name.ends_with(".partial") ? name.substr(0, name.size() - 8) : name;
        EXPECT_TRUE(Files::Exists(PathOf(backup)));
        if (!ContainsText(backup, ".meta")) {
            // The load put 1 into `.lsl`; Save(2) put 1 into `.lss`, and Save(3) replaced that
            // with 2. A `.meta` copy holds no Purse, so it is only checked to exist.
            EXPECT_EQ(CoinsIn(backup), backup.ends_with(".lsl") ? 1 : 2);
        }
    }
}

TEST_F(SaverAndBackupsTest, WhatStandsInABackupsPlaceAndCannotBeMovedIsToldOfOnceASitting) {
    Boot();
    Save(1);
    Files::CreateFolder(PathOf("save_0.dat.lss"));
    const StuckPathFileSystem stuck(PathOf("save_0.dat.lss"));
    for (const int coins : {2, 3, 4}) {
        EXPECT_EQ(Save(coins), SaveFileResultCode::Success);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    const std::vector<std::string> told = WarningsWith("save_0.dat.lss\" stands where a copy of the save goes");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told.front(), testing::HasSubstr("cannot be moved aside, so no such copy is kept (Cannot replace"));
    EXPECT_EQ(CoinsIn("save_0.dat"), 4);
}

// The summary is written apart from the record, so its failure is logged while the save succeeds.
// Until the next save the two disagree: 2 coins in the record, 1 in the summary.
TEST_F(SaverAndBackupsTest, ASummaryThatCouldNotBeWrittenSaysWhyAndIsWrittenByTheNextSave) {
    Boot();
    Save(1);
    // Its temporary file cannot be made, while the record's can.
    _refusing.Refuse(PathOf("save_0.dat.meta.tmp"));
    const Ref<Purse> purse = New<Purse>(2);
    EXPECT_EQ(Await(Saves()->SaveDataFileToDiskAsync(purse, Slot(0))).ResultCode, SaveFileResultCode::Success);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"[IOException] Failed to save metadata at " +
                                                     PathOf("save_0.dat.meta") + ". Cannot open \"" +
                                                     PathOf("save_0.dat.meta.tmp") + "\": Device or resource busy."});
    EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, 1);

    _refusing.Allow(PathOf("save_0.dat.meta.tmp"));
    Await(Saves()->SaveDataFileToDiskAsync(purse, Slot(0)));
    EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, 2);
}

// Neither path exists, so this also shows that the hooks run when nothing was found to delete.
TEST_F(SaverAndBackupsTest, EachFormRunsOnlyItsOwnHook) {
    Boot();
    const Handle<UniversalFileSaver> saver = Find<UniversalFileSaver>("Files");
    std::vector<std::string> heard;
    saver->SetOnDeletedDelegate([&heard](const auto& event) { heard.push_back("blocking " + event.FilePath); });
    saver->SetOnDeletedAsyncDelegate([&heard](const auto& event) {
        heard.push_back("awaited " + event.FilePath);
        return CompletedTask();
    });
    EXPECT_EQ(saver->DeleteFile<Purse>("/a").ErrorMessage, "File of type (Quill.Testing.Purse) not found at: /a");
    Await(saver->DeleteFileAsync<Purse>("/b"));
    EXPECT_THAT(heard, testing::ElementsAre("blocking /a", "awaited /b"));
    EXPECT_THAT(Backups()->GetBackupFilePaths(""), testing::IsEmpty());
}

class SaveWhileAnOpeningFailsTest : public SaverAndBackupsTest, public testing::WithParamInterface<int> {
protected:
    /// Saves once for each opening of `names` (or of any file), failing that one; the openings tried.
    int SaveFailingEachOpening(const std::vector<std::string>& names, bool mustSucceed) {
        Boot();
        Save(1);
        EXPECT_EQ(LoadCoins(), 1);
        int coins = 1;
        int opening = 0;
        // Opening 0 fails in the first round, opening 1 in the second, and so on until a save ends
        // without reaching the chosen one: by then each opening has had its turn.
        for (bool hasStruck = true; hasStruck && !HasFailure(); ++opening) {
            SCOPED_TRACE(Format("{0} at opening {1}", std::strerror(GetParam()), opening));
            SaveFileResultCode code = SaveFileResultCode::Success;
            {
                FailingOpenings disk(UserFolder(), GetParam(), opening, names);
                EXPECT_NO_THROW(code = Save(coins + 1));
                hasStruck = disk.HasStruck();
            }
            TakeErrors();
            const int loaded = LoadCoins();
            if (mustSucceed) {
                EXPECT_EQ(code, SaveFileResultCode::Success);
            }
            if (code == SaveFileResultCode::Success) {
                EXPECT_EQ(loaded, coins + 1) << "What was saved is on the disk.";
            } else {
                EXPECT_THAT(loaded, testing::AnyOf(coins, coins + 1));
            }
            // The next round builds on what the disk holds: if saving 5 failed and 4 loads, 5 is
            // tried again.
            coins = loaded;
            EXPECT_THAT(FileNames(), testing::Not(testing::Contains(testing::HasSubstr(".damaged"))));
        }
        // The last round struck nothing but was counted: with 12 openings, rounds 0 to 12 leave
        // `opening` at 13, and 12 is returned.
        return opening - 1;
    }
};

// A save on a disk that fails one opening, a look included, ends with its result: a success that the disk holds, or a
// failure after which the disk holds the old record or the new one, and nothing is set aside. A backup is kept where
// it can be, and never fails the save that it follows.
TEST_P(SaveWhileAnOpeningFailsTest, EndsWithItsResultAndTheDiskHoldsWhatItSays) {
    // The lower bound proves that openings were struck; with none, the checks would pass on a disk
    // that never failed.
    EXPECT_GT(SaveFailingEachOpening({}, false), 10);
    Restart();
    EXPECT_GT(SaveFailingEachOpening({"Data/save_0.dat.lss", "Data/save_0.dat.meta.lss"}, true), 2);
}

// The summaries of the slots and a slot's deletion, on a disk that fails one opening, answer with their results: a
// file that may be there is told as not read now, never as missing, and one that was there is never told as not found.
TEST_P(SaveWhileAnOpeningFailsTest, SummariesAndDeletionsAnswerWithTheirResults) {
    Boot();
    Save(1);
    int opening = 0;
    for (bool hasStruck = true; hasStruck && !HasFailure(); ++opening) {
        SCOPED_TRACE(Format("{0} at opening {1} of the summaries", std::strerror(GetParam()), opening));
        FailingOpenings disk(UserFolder(), GetParam(), opening);
        std::vector<LoadFileResultOf<PurseMeta>> summaries;
        EXPECT_NO_THROW(
            summaries = Await(Saves()->LoadMetaFilesFromDiskAsync<PurseMeta>(SaveFileDescriptors{Slot(0), Slot(1)})));
        hasStruck = disk.HasStruck();
        if (summaries.size() == 2) {
            EXPECT_TRUE(summaries[0].Success() || summaries[0].IsUnavailable()) << summaries[0].ErrorMessage;
            EXPECT_TRUE(summaries[1].ResultCode == LoadFileResultCode::FileNotFound || summaries[1].IsUnavailable());
        }
    }
    EXPECT_GT(opening, 2);
    // Runs 40 rounds without asking whether an opening was struck; a round past the last one is a
    // plain deletion.
    for (opening = 0; opening < 40 && !HasFailure(); ++opening) {
        SCOPED_TRACE(Format("{0} at opening {1} of the deletion", std::strerror(GetParam()), opening));
        // The round before may have deleted the slot, and FileNotFound is a wrong answer only
        // while a save is there.
        Save(1);
        TakeErrors();
        DeleteFileResultCode code = DeleteFileResultCode::Success;
        {
            FailingOpenings disk(UserFolder(), GetParam(), opening);
            EXPECT_NO_THROW(code = Await(Saves()->DeleteDataFileOnDiskAsync<Purse>(Slot(0))).ResultCode);
        }
        TakeErrors();
        EXPECT_NE(code, DeleteFileResultCode::FileNotFound);
        if (code == DeleteFileResultCode::Success) {
            EXPECT_EQ(LoadCoins(), NoSave) << "What was deleted is gone.";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachError, SaveWhileAnOpeningFailsTest, testing::ValuesIn(PassingOpeningErrors),
                         [](const testing::TestParamInfo<int>& error) {
                             // Ends each test's name with the error's own, in the form of EIO.
                             // strerrorname_np is a GNU extension that returns null for an unknown
                             // number, from which no string can be made, so the list may hold only
                             // known errors.
                             return std::string(strerrorname_np(error.param));
                         });

} // namespace
} // namespace Quill::Testing
