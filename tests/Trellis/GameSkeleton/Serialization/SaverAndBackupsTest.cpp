#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Files.h"
#include "Trellis/GameSkeleton/Serialization/SaveSlotsTest.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileBackupProvider.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Quill::Testing {
namespace {

class SaverAndBackupsTest : public SaveSlotsTest {
protected:
    Handle<UniversalFileBackupProvider> Backups() const { return Find<UniversalFileBackupProvider>("Files"); }
    void Damage(const std::string& name) const { Files::WriteText(PathOf(name), std::string(80, 'x')); }

    /// Every copy onto that file fails from now on, since its unfinished form cannot be written.
    void BlockCopiesTo(const std::string& name) const { Files::CreateFolder(PathOf(name + ".partial")); }

    int CoinsIn(const std::string& name) const {
        const LoadFileResultOf<Purse> result = Find<FileLoader>("Files")->LoadFile<Purse>(PathOf(name));
        return result.Success() ? result.Data()->coins : NoSave;
    }

    /// Fails only after the file was opened and its key replaced: there is no formatter for this type.
    SaveFileResultCode FailToSave() const {
        return Find<FileSaver>("Files")->SaveFile<int>(PathOf("save_0.dat"), 9).ResultCode;
    }
};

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
        EXPECT_EQ(LoadCoins(), mechanism == "None" ? NoSave : coins);
        EXPECT_THAT(FileNames(), testing::ElementsAre("save_0.dat", "save_0.dat.meta"));
    }
}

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

TEST_F(SaverAndBackupsTest, TheOnlyGoodCopyIsNeverGivenUp) {
    BootWithStreamKeys("TempBackup");
    Backups()->SetEnabled(false);
    Save(1, 0);
    BlockCopiesTo("save_0.dat");
    EXPECT_EQ(FailToSave(), SaveFileResultCode::SerializationException);
    EXPECT_EQ(CoinsIn("save_0.dat.tmp"), 1);

    Save(1, 1);
    BlockCopiesTo("save_1.dat.tmp");
    EXPECT_EQ(Save(2, 1), SaveFileResultCode::IOException);
    EXPECT_EQ(LoadCoins(1), 1);
    EXPECT_FALSE(TakeErrors().empty());
}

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

TEST_F(SaverAndBackupsTest, ABackupThatCouldNotBeRenewedKeepsItsKeys) {
    BootWithStreamKeys("TempStream");
    Save(1);
    Save(2);
    BlockCopiesTo("save_0.dat.lss");
    EXPECT_EQ(Save(3), SaveFileResultCode::Success);
    EXPECT_FALSE(TakeErrors().empty());
    Files::Delete(PathOf("save_0.dat"));
    Save(4);
    Damage("save_0.dat");
    EXPECT_EQ(LoadCoins(), 1);
}

TEST_F(SaverAndBackupsTest, ASummaryThatCouldNotBeWrittenSaysWhyAndIsWrittenByTheNextSave) {
    Boot();
    Save(1);
    // Its temporary file cannot be made, while the record's can.
    Files::CreateFolder(PathOf("save_0.dat.meta.tmp"));
    const Ref<Purse> purse = New<Purse>(2);
    EXPECT_EQ(Await(Saves()->SaveDataFileToDiskAsync(purse, Slot(0))).ResultCode, SaveFileResultCode::Success);
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>{"[IOException] Failed to save metadata at " + PathOf("save_0.dat.meta") +
                                       ". Cannot open \"" + PathOf("save_0.dat.meta.tmp") + "\": Is a directory."});
    EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, 1);

    std::filesystem::remove(PathOf("save_0.dat.meta.tmp"));
    Await(Saves()->SaveDataFileToDiskAsync(purse, Slot(0)));
    EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, 2);
}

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

} // namespace
} // namespace Quill::Testing
