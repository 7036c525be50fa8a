/*
 * Checks which failures of reading or saving player data are told to the player, in which words
 * and how often. The popup tests damage files before the game boots or make the disk fail
 * afterwards, then read the texts of the popups under the player-data object. A cause is told
 * once, while a different one adds a second popup. The last test needs no game: it feeds save
 * results straight to the function that sorts them into troubles.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataTrouble.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/FaultyFileSystem.h"
#include "Support/Hand.h"
#include "Trellis/IO/DirectoryType.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

using namespace FW2;

/// The game on a real user folder, and the popups that the player-data service's troubles have put up.
class PlayerDataTroublePopupTest : public GameTest {
protected:
    // Gives the file of a save slot in the persistent data folder, so slot 0 is Data/save_0.dat
    // there. The tests write damaged saves to it and derive the folder named in the popups from
    // it.
    static std::string SlotPath(int slot) {
        return FileLocation(DirectoryType::PersistentData, Format("Data/save_{0}.dat", slot)).Path();
    }

    /// The title and the text of each popup that is up, oldest first.
    std::vector<std::string> Popups() {
        // Steps first, so that a trouble reported just before the call has a frame in which to put
        // up its popup.
        Step();
        std::vector<std::string> shown;
        for (const Handle<SceneObject>& popup : Find("PlayerData")->Children()) {
            shown.push_back(popup->FindChild("Panel/Title")->RequireComponent<Text>()->GetText() + " | " +
                            popup->FindChild("Panel/Description")->RequireComponent<Text>()->GetText());
        }
        return shown;
    }

    // Waits for the save to finish and gives its outcome, so a test can look at the popups
    // straight afterwards.
    bool SaveNow() { return Await(PlayerDataController::GetInstance()->SaveToDiskAsync()); }
};

TEST_F(PlayerDataTroublePopupTest, ASaveThatCannotBeReadIsToldOnceNamingTheFolderItsFilesAreKeptIn) {
    // Both slots are damaged before the boot. The boot reads slot 0 and tells of it, while slot 1
    // is met later, when it is made active, and gives the same cause a second time.
    Files::WriteText(SlotPath(0), "damaged");
    Files::WriteText(SlotPath(1), "damaged");
    BootGame();
    EXPECT_TRUE(TookError("Creating a new one."));
    const std::string folder = Paths::Folder(SlotPath(0));
    EXPECT_THAT(Popups(), testing::ElementsAre("Saved game unreadable | Your saved game could not be read, so a new "
                                               "game has begun. Its files are kept aside in " +
                                               folder + "."));
    // The unreadable file stays beside the slot under an added ending, as the popup's text
    // promises.
    EXPECT_TRUE(Files::Exists(SlotPath(0) + ".damaged"));

    Await(PlayerDataController::GetInstance()->SetActiveSlotAsync(1));
    EXPECT_TRUE(TookError("Creating a new one."));
    EXPECT_EQ(Popups().size(), 1u) << "the same cause is told once a sitting";

    // The popup is an instance of a template, hence the "(Clone)" in its name.
    Hand(*this).Tap("SaveTroublePopup(Clone)/Panel/Close");
    EXPECT_THAT(Popups(), testing::IsEmpty()) << "its button closes it";
}

TEST_F(PlayerDataTroublePopupTest, SettingsLostWithAFileKeptAsideAreToldOnceNamingTheFile) {
    const std::string settings = FileLocation(DirectoryType::PersistentData, "settings.json").Path();
    // Writing a file beneath settings.json makes that path a folder, so the game cannot read it as
    // its settings file.
    Files::WriteText(settings + "/inside", "a person's file");
    BootGame();
    EXPECT_TRUE(TookError("settings.json.damaged"));
    EXPECT_THAT(Popups(), testing::ElementsAre("Files kept aside | The game could not read " + settings +
                                               ", so it keeps it aside and starts it anew: what it held, a setting or "
                                               "a purchase not yet granted, may be lost."));
}

TEST_F(PlayerDataTroublePopupTest, ProgressThatCannotBeSavedIsToldOnceForEachCause) {
    BootGame();
    // The faults begin after the boot, so the game starts on a working disk. Two saves then fail
    // for the same reason, and one popup is expected.
    FaultyFileSystem disk(FileFault::FullDisk, 0);
    EXPECT_FALSE(SaveNow());
    EXPECT_FALSE(SaveNow());
    EXPECT_THAT(Popups(), testing::ElementsAre("Progress not saved | Your progress cannot be saved now: the device's "
                                               "storage is full. Free some space, and the game saves again."));

    // One operation that the device refuses, in turn from the save's first until one fails the save: a read is tried
    // again, and what a save writes beside the slot, such as the stored settings, only logs its failure.
    bool isSaved = true;
    // Each pass moves the fault one operation further, because many single faults do not fail a
    // save. The limit of 200 ends the loop if none does.
    for (int operation = 0; isSaved && operation < 200; ++operation) {
        disk.FailAt(FileFault::Error, operation);
        isSaved = SaveNow();
        // Clears the errors that a pass has logged, so the expected failures do not count against
        // the test.
        TakeErrors();
    }
    // Tells the two ways out of the loop apart: a save that failed, or the limit reached with
    // every save good.
    EXPECT_FALSE(isSaved);
    // The full-disk popup is still up and comes first, being the older; the refused write is a new
    // cause and adds its own.
    EXPECT_THAT(Popups(), testing::ElementsAre(testing::HasSubstr("storage is full"),
                                               "Progress not saved | Your progress cannot be saved now: the device "
                                               "would not write it in " +
                                                   Paths::Folder(SlotPath(0)) + "."));
    disk.Heal();
    EXPECT_TRUE(SaveNow());
    EXPECT_EQ(Popups().size(), 2u) << "a good save says nothing";
}

TEST(PlayerDataTroubleTest, AFailedSaveIsToldByWhatThePlayerCanDoAboutIt) {
    struct Case {
        SaveFileResultCode code;
        std::string message;
        std::string cause;
        std::string trouble;
    };
    // The result code alone does not decide. IOException appears with four different troubles,
    // told apart by the text of the cause, and a SerializationException caused by a denied
    // permission counts as an unwritable folder. A save that was merely locked out by another is
    // no trouble at all.
    const Case cases[] = {
        {SaveFileResultCode::IOException, "", "Cannot write \"a/save_0.dat.tmp\": No space left on device", "DiskFull"},
        {SaveFileResultCode::IOException, "",
         "\"save_0.dat.tmp\" could not be copied over it: Cannot write \"a/save_0.dat\": Disk quota exceeded",
         "DiskFull"},
        {SaveFileResultCode::SerializationException, "Permission denied while writing data of type (x) at: a",
         "Cannot open \"a/save_0.dat.tmp\": Permission denied", "FolderNotWritable"},
        {SaveFileResultCode::IOException, "", "Cannot open \"a/save_0.dat.tmp\": Read-only file system",
         "FolderNotWritable"},
        {SaveFileResultCode::IOException, "", "\"a/save_0.dat\" is a folder, so nothing can be saved there",
         "SaveRefused"},
        {SaveFileResultCode::IOException, "",
         "Cannot write \"a/save_0.dat.tmp\": The user folder was moved or replaced while the game ran", "FolderLost"},
        {SaveFileResultCode::IOException, "",
         "Cannot write \"a/save_0.dat.tmp\": The user folder's lock was taken away while the game ran", "FolderLost"},
        {SaveFileResultCode::CryptographicException, "", "", "SaveRefused"},
        {SaveFileResultCode::ConcurrencyLocked, "", "", "none"},
    };
    for (const Case& failure : cases) {
        SaveFileResult result;
        result.ResultCode = failure.code;
        result.ErrorMessage = failure.message;
        result.Cause = failure.cause;
        PlayerDataTrouble trouble{};
        const bool isTrouble = TryGetSavingTrouble(result, trouble);
        // The trouble is read only when the function reports one; otherwise "none" stands in for
        // it, so both outcomes fit the same column of the table.
        EXPECT_EQ(isTrouble ? std::string(EnumName(trouble)) : "none", failure.trouble) << failure.cause;
    }
}

} // namespace

} // namespace Quill::Testing
