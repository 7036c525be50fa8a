/*
 * Plays the migration of a legacy player file or a backend account by starting the built program
 * as a child process over the test's own user folder, then reads the save slots to see what it
 * left. The fixture boots a game in the test process and saves it to slot 0; a test adds its input
 * to the folder and calls Play, whose script does the tapping. The two processes meet in that
 * folder, so what the program should find must be on disk before it starts. Slots are read from
 * disk at once, but the active slot is asked for only after Restart and BootGame.
 */
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Settings.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Scenes/Popups/DataMigrationAdvisoryUIView.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/HostileLegacyFiles.h"
#include "Platform/LocalBackendAccountService.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a player with a save in the first slot.
class ProgramMigrationTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The program is another process and can only load a slot that is on disk. A fatal failure
        // in SetUp also keeps the test body from running, so no test goes on without a saved slot
        // 0.
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
        // This game's state is written now, as a sitting's is by its end, so that the end of this game, after the
        // program's sitting, leaves what the program wrote.
        ApplicationManager::Instance()->SaveGameStateData();
        Step(2);
    }

    // Runs one script of tests/plays/program to its end and returns the program's exit code. A
    // nonzero code is recorded here together with the program's output, yet callers wrap the call
    // in ASSERT_EQ as well, so that they do not go on to judge slots after a failed run. Seed and
    // clock are fixed, so that runs can be compared. Either pointer may be null when the caller
    // has no use for its value.
    int Play(const std::string& name, std::string* output = nullptr, std::size_t* peakMemory = nullptr) {
        // The output goes into the user folder itself; the screenshots of the run are then found
        // under output.folder/screenshots beside it, which is where the tests look for them.
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/program/" + name + ".play"), "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        EXPECT_EQ(exitCode, 0) << process.Output();
        if (output) {
            *output = process.Output();
        }
        if (peakMemory) {
            *peakMemory = process.PeakMemory();
        }
        return exitCode;
    }

    void KillBeforeFileChanges(int share, int shares);

    // Copies a fixture to the path from which the program takes the player of the device. Tests
    // that change the bytes first write to the same path themselves, so the two ways must keep
    // naming the same file.
    void PlaceLegacyFile(const std::string& fixture) {
        Files::WriteBytes(UserFolder() + "/PlayerData1/PlayerData1.dat",
                          Files::ReadBytes(SourcePath("tests/data/legacy/" + fixture)));
    }
};

TEST_F(ProgramMigrationTest, TheSummaryListsTheSkippedLevelsOnlyWhileTheFinishedOnesAreSkipped) {
    PlaceLegacyFile("full.dat");
    std::string output;
    ASSERT_EQ(Play("migration-summary-with-and-without-levels", &output), 0);
    // The play prints the screen once, after the player chose to start over.
    EXPECT_EQ(output.find("Summary/List/Content/Levels"), std::string::npos) << output;
    EXPECT_NE(output.find("Summary/List/Content/Resources/cell_info_gem(Clone)/Gems \"1000\""), std::string::npos)
        << "what is not levels stays, first in the list now";
    for (const char* shot : {"migration-summary-01-with-levels.png", "migration-summary-07-without-levels.png"}) {
        EXPECT_TRUE(std::filesystem::exists(UserFolder() + "/output.folder/screenshots/" + shot)) << shot;
    }
    // Slots count from 0: the fixture's save is in slot 0, so a conversion would have filled slot
    // 1.
    EXPECT_FALSE(Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(1)))
        << "a summary converts nothing";
}

TEST_F(ProgramMigrationTest, BackAndCloseStepThroughTheDisplaysAndCloseTheScreenOnlyBeforeTheSummary) {
    PlaceLegacyFile("full.dat");
    std::string output;
    ASSERT_EQ(Play("migration-back-and-close", &output), 0);
    // The play prints the screen twice, each time once Close should have closed the migration screen.
    EXPECT_EQ(output.find("Migration/Panel"), std::string::npos) << output;
    EXPECT_NE(output.find("Slots/Panel/Migrate"), std::string::npos) << "the save slots are shown again";
}

TEST_F(ProgramMigrationTest, TheScreenOpensFromTheSaveSlotsAndClosingItLeavesTheSlotsAsTheyWere) {
    // No legacy file is placed in this test, so both plays run on a device without one, over the
    // same folder one after the other.
    ASSERT_EQ(Play("migration-from-the-save-slots"), 0);
    ASSERT_EQ(Play("migration-without-a-legacy-save"), 0) << "no legacy save: its popup, and nothing changes";
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    EXPECT_TRUE(Await(slots.GetPlayerSaveDataFromDiskAsync(0))) << "the slot in play is kept";
    EXPECT_FALSE(Await(slots.GetPlayerSaveDataFromDiskAsync(1))) << "and no other is filled";
}

TEST_F(ProgramMigrationTest, ThePlayerOfTheDeviceIsCarriedIntoANewSlotWithTheGemsTheSummaryShowed) {
    // Taken from the game in this process before the program runs, as the measure for slot 0
    // afterwards.
    const std::string inPlay = Save()->PlayerId();
    Files::WriteBytes(UserFolder() + "/PlayerData1/PlayerData1.dat",
                      Files::ReadBytes(SourcePath("tests/data/legacy/full.dat")));
    ASSERT_EQ(Play("migration-from-the-device"), 0);
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    const Ref<IPlayerSaveData> kept = Await(slots.GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->PlayerId(), inPlay) << "the slot in play before is as it was";
    // The game in this process was booted before the program wrote slot 1. The slot is still found
    // without a restart, because this call goes to the disk and not to the save that was loaded at
    // boot.
    const Ref<IPlayerSaveData> onDisk = Await(slots.GetPlayerSaveDataFromDiskAsync(1));
    ASSERT_TRUE(onDisk) << "the converted player has a slot of its own";
    EXPECT_GE(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), 1218)
        << "the new slot was saved with what came over";
    EXPECT_FALSE(Await(slots.GetPlayerSaveDataFromDiskAsync(2)));
}

// Proves that the second tap has no effect by counting file changes: a second slot, or a second
// save of the same one, would make the count of the double tap higher than that of the single one.
// Both runs begin from a copy of one folder, since a conversion left over from the first would
// change what the second has to write.
TEST_F(ProgramMigrationTest, ConvertTappedTwiceATenthOfASecondApartCarriesThePlayerOverOnce) {
    const std::string inPlay = Save()->PlayerId();
    PlaceLegacyFile("full.dat");
    const std::string start = UserFolder() + ".start";
    // Taken after the legacy file is in place, so that the copy holds both slot 0 and the file to
    // convert.
    CopyUserFolderTo(start);
    // What the game changes in the slots' folder from the same start, converting with one tap and then with two.
    const auto changesOf = [&](const std::string& play) {
        LayOutUserFolderFrom(start);
        // Play is not used here because the file changes have to be watched, and because the
        // output belongs beside the user folder, which is laid out anew for the next run.
        ChildProcess game({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                           "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                           SourcePath("tests/plays/program/" + play + ".play"), "--headless"},
                          UserFolder() + ".output", ChildProcess::Watch::FileChanges);
        // Only the slots' folder counts; whatever the program writes elsewhere in the user folder
        // stays out of the comparison.
        const int changes = game.CountFileChanges(UserFolder() + "/Data");
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        return changes;
    };
    const int once = changesOf("migration-from-the-device");
    const int twice = changesOf("migration-converted-twice");
    std::cout << "Converting with one tap changed the slots' folder " << once << " times, with two " << twice << ".\n";
    EXPECT_EQ(twice, once) << "the second tap wrote nothing";
    // The folder is now as the double tap left it, since that run came last; the checks below are
    // about that run alone.
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    const Ref<IPlayerSaveData> kept = Await(slots.GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->PlayerId(), inPlay) << "the slot in play before is as it was";
    const Ref<IPlayerSaveData> converted = Await(slots.GetPlayerSaveDataFromDiskAsync(1));
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->PlayerId(), "~A1B2C3D4E5");
    EXPECT_FALSE(slots.HasDataFileOnDisk(2)) << "and no other slot is filled";
    // These lie beside the user folder and not in it, so they are removed here by name.
    for (const std::string& leftover : {start, UserFolder() + ".output", UserFolder() + ".output.folder"}) {
        std::filesystem::remove_all(leftover);
    }
}

TEST_F(ProgramMigrationTest, TheNewSlotHoldsWhatTheSummaryPromisedAndARestartGoesOnInIt) {
    const std::string inPlay = Save()->PlayerId();
    // The new slot is expected to hold the gems of a fresh save and the legacy ones on top. The
    // save in play was only just made, so its count stands for the fresh one: with 50 there, the
    // new slot must hold 50 + 1218 = 1268.
    const int startingGems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
    PlaceLegacyFile("full.dat");
    ASSERT_EQ(Play("migration-into-the-new-slot"), 0);
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    const Ref<IPlayerSaveData> kept = Await(slots.GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->PlayerId(), inPlay) << "the slot in play before is as it was";
    EXPECT_FALSE(slots.HasDataFileOnDisk(2)) << "the second tap on the button made no second slot";

    const Ref<IPlayerSaveData> onDisk = Await(slots.GetPlayerSaveDataFromDiskAsync(1));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->PlayerId(), "~A1B2C3D4E5");
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), startingGems + 1218);
    Ref<IPatronSaveData> maple;
    ASSERT_TRUE(onDisk->Inventory()->TryGetPatron("maple", maple));
    // Compares addresses: the loaded save has to point to the one shared Migration object, and an
    // equal copy of it would fail.
    EXPECT_EQ(maple->AcquisitionChannel(), &Constants::AcquisitionChannel::Migration);
    EXPECT_TRUE(maple->HasSkin("harvest"));
    Ref<IWorkerSaveData> ember;
    ASSERT_TRUE(onDisk->Inventory()->TryGetWorker("ember", ember));
    EXPECT_TRUE(ember->HasSkin("blue_flame"));
    Ref<IPlayerAvatarData> avatar;
    // An EXPECT is enough, because the avatar is not used further. The patron and the worker above
    // are dereferenced after their lookup, so a miss there has to end the test.
    EXPECT_TRUE(onDisk->Inventory()->TryGetAvatar("moss_witch", avatar));
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    // The second lookup runs only if the first succeeded, so season is not dereferenced while it
    // is empty.
    ASSERT_TRUE(onDisk->Progress()->TryGetSeason("s01", season) && season->TryGetChapter("c01", chapter));
    Ref<IChapterStandardLevelData> first;
    ASSERT_TRUE(chapter->TryGetLevel("l01", first)) << "the summary's one skipped level";
    EXPECT_EQ(first->TotalStars(), 3);

    // The game in this process still has the active slot from its own boot. Booting it again makes
    // it take up the folder as the program left it, and only then can ActiveSlot tell that the
    // game moved on to slot 1.
    Restart();
    BootGame();
    EXPECT_EQ(PlayerDataController::GetInstance()->ActiveSlot(), 1);
    ASSERT_EQ(Play("migration-new-slot-after-a-restart"), 0);
    for (const char* shot : {"migration-new-slot-02-level-list.png", "migration-new-slot-04-roster.png",
                             "migration-restart-02-market.png"}) {
        EXPECT_TRUE(std::filesystem::exists(UserFolder() + "/output.folder/screenshots/" + shot)) << shot;
    }
}

TEST_F(ProgramMigrationTest, ALegacyFileThatCannotBeReadEndsWithItsPopupAndTheScreenTakesTheNextTap) {
    const std::string inPlay = Save()->PlayerId();
    const std::string path = UserFolder() + "/PlayerData1/PlayerData1.dat";
    const std::vector<std::uint8_t> whole = Files::ReadBytes(SourcePath("tests/data/legacy/full.dat"));
    std::vector<std::uint8_t> scrambled = whole;
    // The first 64 bytes stay as they are, so the file still begins like a real one. An exclusive
    // or with a value other than zero changes each byte after them.
    for (std::size_t at = 64; at < scrambled.size(); ++at) {
        scrambled[at] ^= 0x5a;
    }
    const std::vector<std::uint8_t> cutOff(whole.begin(),
                                           whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
    // The first counter, the coins, marked as the previous version's scrambling left it: its flag follows the
    // counter class's member names, their kinds, the library and the counter's two numbers.
    std::vector<std::uint8_t> scrambledCoins = whole;
    // The flag is found by its name and not by a fixed position in the file. The search stops at
    // the first place where the name stands, which is the coins' record; the name has 11
    // characters, so the byte set below is 11 + 18 = 29 bytes after its start. With at(), a
    // fixture too short for that throws instead of being written past its end.
    const std::string flagName = "isEncrypted";
    const auto name = std::search(scrambledCoins.begin(), scrambledCoins.end(), flagName.begin(), flagName.end());
    ASSERT_NE(name, scrambledCoins.end());
    scrambledCoins.at(static_cast<std::size_t>(name - scrambledCoins.begin()) + flagName.size() + 18) = 1;
    // Each entry replaces what the one before it left at the path. The folder has to come last,
    // since bytes cannot be written to a path that is a folder.
    const struct {
        const char* name;
        std::function<void()> place;
    } files[] = {
        {"scrambled", [&] { Files::WriteBytes(path, scrambled); }},
        {"cut off", [&] { Files::WriteBytes(path, cutOff); }},
        {"with its coins kept scrambled", [&] { Files::WriteBytes(path, scrambledCoins); }},
        {"with a daily level-info key that names no value",
         [&] { Files::WriteBytes(path, LegacyPlayerWithDailyLevelInfoKey(-553648125)); }},
        {"a folder where the file should be",
         [&] {
             // The file of the previous entry is still there, and a folder cannot be made under a
             // name that a file has.
             std::filesystem::remove(path);
             std::filesystem::create_directories(path);
         }},
    };
    // The user folder is not laid out anew between entries. That works because no entry may fill a
    // slot; if one did, the later ones would report slot 1 as well.
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        file.place();
        ASSERT_EQ(Play("migration-unreadable-legacy-save"), 0);
        PlayerDataController& slots = *PlayerDataController::GetInstance();
        const Ref<IPlayerSaveData> kept = Await(slots.GetPlayerSaveDataFromDiskAsync(0));
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->PlayerId(), inPlay) << "the slot in play is as it was";
        EXPECT_FALSE(slots.HasDataFileOnDisk(1)) << "and no other is filled";
    }
}

/// Under the address sanitizer the peak is no measure of the import.
constexpr bool IsPeakMemoryTheGames = ChildProcess::IsPeakMemoryTheGames();

TEST_F(ProgramMigrationTest, AHostileLegacyFileEndsWithItsPopupAndItsReasonAndCostsTheGameLittleMemory) {
    // The game itself peaks near 90 MB on this road; the hostile files took up to 700 MB before they were bounded.
    constexpr std::size_t MemoryCap = 150 << 20;
    for (const HostileLegacyFile& file : HostileLegacyFiles()) {
        SCOPED_TRACE(file.name);
        Files::WriteBytes(UserFolder() + "/PlayerData1/PlayerData1.dat", file.bytes);
        std::string output;
        std::size_t peakMemory = 0;
        ASSERT_EQ(Play("migration-unreadable-legacy-save", &output, &peakMemory), 0);
        // Looks for the whole sentence with the file's own reason in it, so a file refused for
        // another cause fails here, even though its popup looks the same to the play.
        EXPECT_NE(output.find("The previous version's player file cannot be read: " + file.reason + "."),
                  std::string::npos)
            << output;
        if (IsPeakMemoryTheGames) {
            EXPECT_LT(peakMemory, MemoryCap);
        }
        EXPECT_FALSE(PlayerDataController::GetInstance()->HasDataFileOnDisk(1)) << "no slot is filled";
    }
}

// The first run fills slot 1 and the second, which finds it taken, fills slot 2. Both come from
// the same legacy file, so the two slots carry the same player id.
TEST_F(ProgramMigrationTest, TheWholeRoadTakenTwiceFillsTwoWholeSlotsAndKeepsTheFirstOne) {
    const std::string inPlay = Save()->PlayerId();
    PlaceLegacyFile("full.dat");
    ASSERT_EQ(Play("migration-from-the-device"), 0);
    ASSERT_EQ(Play("migration-from-the-device"), 0);
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    const Ref<IPlayerSaveData> kept = Await(slots.GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->PlayerId(), inPlay);
    for (const int slot : {1, 2}) {
        const Ref<IPlayerSaveData> converted = Await(slots.GetPlayerSaveDataFromDiskAsync(slot));
        ASSERT_TRUE(converted) << "slot " << slot << " is whole";
        EXPECT_EQ(converted->PlayerId(), "~A1B2C3D4E5");
        EXPECT_GE(converted->Inventory()->CountResource(Config()->Content()->UniversalGem()), 1218);
    }
    // The active slot is read at boot, so the game in this process has to start again to see the
    // program's last choice.
    Restart();
    BootGame();
    EXPECT_EQ(PlayerDataController::GetInstance()->ActiveSlot(), 2) << "the game goes on in the last one made";
}

/// Kills the game before each of a conversion's file changes, every `shares`th from `share` on, and checks after each
/// kill that the slot that was active still loads as it was and that the new one is whole or absent.
void ProgramMigrationTest::KillBeforeFileChanges(int share, int shares) {
    const std::string inPlay = Save()->PlayerId();
    Files::WriteBytes(UserFolder() + "/PlayerData1/PlayerData1.dat",
                      Files::ReadBytes(SourcePath("tests/data/legacy/full.dat")));
    // Each run starts from the same folder: a slot in play, the legacy file, and no other slot.
    const std::string start = UserFolder() + ".start";
    CopyUserFolderTo(start);
    // The counting run and the killed ones share this command line. A change's number means the
    // same in both only if they do the same work, hence the one play, seed and clock.
    const std::vector<std::string> commandLine = {ProgramPath(),
                                                  "--content-dir",
                                                  SourcePath("content"),
                                                  "--user-dir",
                                                  UserFolder(),
                                                  "--size",
                                                  "540x960",
                                                  "--seed",
                                                  "1",
                                                  "--now",
                                                  "2030-03-04T09:00:00Z",
                                                  "--play",
                                                  SourcePath("tests/plays/program/migration-from-the-device.play"),
                                                  "--headless"};
    int changes = 0;
    {
        ChildProcess counted(commandLine, UserFolder() + ".counted", ChildProcess::Watch::FileChanges);
        // Counts over the whole user folder, and HoldBeforeFileChange below is given the same
        // folder; with different folders the numbers would not match.
        changes = counted.CountFileChanges(UserFolder());
        ASSERT_EQ(counted.Wait(), 0) << counted.Output();
    }
    // Without a change to count, the loop below would not run once and the test would pass without
    // a kill.
    ASSERT_GT(changes, 0);
    std::cout << "Killed before every " << shares << " of the conversion's " << changes << " file changes from "
              << 1 + share << " on.\n";

    // Changes are numbered from 1. With 5 changes and shares of 2, share 0 kills before 1, 3 and
    // 5, and share 1 before 2 and 4, so the two tests together leave out none.
    for (int change = 1 + share; change <= changes; change += shares) {
        SCOPED_TRACE("before change " + std::to_string(change) + " of " + std::to_string(changes));
        // A run killed late may already have made its new slot. Left in place, it would send the
        // next conversion to slot 2, which has to stay empty here.
        LayOutUserFolderFrom(start);
        {
            ChildProcess game(commandLine, UserFolder() + ".killed", ChildProcess::Watch::FileChanges);
            // The program stands still just before this change, with the earlier ones done, so the
            // kill leaves the folder exactly between two changes.
            ASSERT_TRUE(game.HoldBeforeFileChange(UserFolder(), change));
            ASSERT_TRUE(game.Kill());
        }
        // Boots the game over the half-finished folder, as the player's next start would, so that
        // loading and the choice of the active slot are tested too.
        Restart();
        BootGame();
        PlayerDataController& slots = *PlayerDataController::GetInstance();
        const Ref<IPlayerSaveData> kept = Await(slots.GetPlayerSaveDataFromDiskAsync(0));
        ASSERT_TRUE(kept) << "the slot that was active still loads";
        EXPECT_EQ(kept->PlayerId(), inPlay);
        const Ref<IPlayerSaveData> converted = Await(slots.GetPlayerSaveDataFromDiskAsync(1));
        // Both outcomes are right, depending on how far the program came: a slot that loads must
        // have its gems, and one that does not load must have no file either.
        if (converted) {
            EXPECT_GE(converted->Inventory()->CountResource(Config()->Content()->UniversalGem()), 1218)
                << "a new slot is whole";
        } else {
            EXPECT_FALSE(slots.HasDataFileOnDisk(1)) << "a new slot that cannot be read is a half one";
        }
        EXPECT_FALSE(slots.HasDataFileOnDisk(2));
        EXPECT_EQ(slots.PlayerSaveData()->PlayerId(), slots.ActiveSlot() == 0 ? inPlay : converted->PlayerId())
            << "the game starts in one of the two, as it was saved";
        EXPECT_TRUE(slots.ActiveSlot() == 0 || converted) << "it never starts in a slot that was not written";
    }
    // The folders and outputs of both kinds of run lie beside the user folder, so they are not
    // removed with what is inside it.
    for (const std::string& leftover : {start, UserFolder() + ".counted", UserFolder() + ".counted.folder",
                                        UserFolder() + ".killed", UserFolder() + ".killed.folder"}) {
        std::filesystem::remove_all(leftover);
    }
}

// The kills are shared between two tests, which run side by side, each over the whole conversion.
TEST_F(ProgramMigrationTest, AConversionKilledBeforeAnyOfItsOddFileChangesLosesNoSlotAndLeavesNoHalfOne) {
    // Share 0 begins at change 1 and takes steps of two, hence the odd ones.
    KillBeforeFileChanges(0, 2);
}

TEST_F(ProgramMigrationTest, AConversionKilledBeforeAnyOfItsEvenFileChangesLosesNoSlotAndLeavesNoHalfOne) {
    // Share 1 begins at change 2. If the conversion made a single change, this test would only
    // count and kill nothing.
    KillBeforeFileChanges(1, 2);
}

TEST_F(ProgramMigrationTest, TheBackendAccountOfTheDeviceIsSummedUpAndCarriedTheSameWay) {
    const std::string inPlay = Save()->PlayerId();
    Platform::LocalBackendAccountService backend(UserFolder() + "/backend");
    // The account is filed under this device's identifier, the one with which the program logs in,
    // and in a folder inside the user folder, where the program finds it. Its values are JSON kept
    // as text.
    backend.AddAccount(BackendLoginKind::AndroidDeviceId, Global<SystemInfo>().deviceUniqueIdentifier,
                       {{"PlayerInfo", R"({"_pName": "Cloud Hand"})"}, {"Resources", R"({"_prem": 400})"}});
    ASSERT_EQ(Play("migration-from-the-account"), 0);
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    const Ref<IPlayerSaveData> kept = Await(slots.GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->PlayerId(), inPlay);
    const Ref<IPlayerSaveData> onDisk = Await(slots.GetPlayerSaveDataFromDiskAsync(1));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Profile()->Nickname(), "Cloud Hand");
}

TEST_F(ProgramMigrationTest, ALegacyNameComesOverAsTheStorysNameWindowWouldHaveTakenIt) {
    // The name of the fixture's player, as its file stores it: a text record whose length comes before it.
    const std::string stored = "\x0E"
                               "Mirabel Quince";
    // The length 14 is given because the text has a zero byte in it, at which a plain literal
    // would end. It counts 4 letters, the zero, the line feed, the escape, the 4 characters of
    // [31m and the 3 bytes of the direction mark in UTF-8. Without the three controls and the
    // mark, 8 characters remain, and 8 of the W fill the name up to 16.
    const std::string name = std::string("Mira\0\n\x1B[31m\u202E", 14) + std::string(900000, 'W');
    Bytes bytes = Files::ReadBytes(SourcePath("tests/data/legacy/full.dat"));
    // The length byte is part of what is searched for, so that it is replaced together with the
    // text; an old length before a new name would shift the reading of whatever follows.
    const auto at = std::ranges::search(bytes, stored).begin();
    ASSERT_NE(at, bytes.end());
    // Its length, seven bits a byte, the lowest first, and the longer name.
    std::string replacement;
    std::size_t length = name.size();
    // Each byte but the last has its top bit set to say that another follows. The name has 14 +
    // 900000 = 900014 bytes, which gives AE F7 36: 46 + 119 * 128 + 54 * 16384.
    for (; length >= 0x80; length >>= 7) {
        replacement += static_cast<char>(0x80 | (length & 0x7F));
    }
    replacement += static_cast<char>(length);
    replacement += name;
    // Erasing returns the place after the removed bytes, and the replacement goes in there; the
    // old iterator is no longer valid by then.
    bytes.insert(bytes.erase(at, at + static_cast<std::ptrdiff_t>(stored.size())), replacement.begin(),
                 replacement.end());
    Files::WriteBytes(UserFolder() + "/PlayerData1/PlayerData1.dat", bytes);

    std::size_t peakMemory = 0;
    ASSERT_EQ(Play("migration-from-the-device", nullptr, &peakMemory), 0);
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(1));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Profile()->Nickname(), "Mira[31mWWWWWWWW") << "no controls, and 16 characters";
    if (IsPeakMemoryTheGames) {
        EXPECT_LT(peakMemory, std::size_t{150} << 20);
    }
}

TEST_F(ProgramMigrationTest, ABlankLegacyNameComesOverAsTheStorysDefaultName) {
    const std::string stored = "\x0E"
                               "Mirabel Quince";
    Bytes bytes = Files::ReadBytes(SourcePath("tests/data/legacy/full.dat"));
    const auto at = std::ranges::search(bytes, stored).begin();
    ASSERT_NE(at, bytes.end());
    // Three spaces with their length before them. A length below 128 takes one byte, so the loop
    // of the longer name is not needed.
    const std::string blank = "\x03   ";
    bytes.insert(bytes.erase(at, at + static_cast<std::ptrdiff_t>(stored.size())), blank.begin(), blank.end());
    Files::WriteBytes(UserFolder() + "/PlayerData1/PlayerData1.dat", bytes);

    ASSERT_EQ(Play("migration-of-a-blank-name"), 0) << "the card shows the name";
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(1));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Profile()->Nickname(), "Keeper") << "as a name left blank in the story's window";
}

TEST_F(ProgramMigrationTest, AnAccountsUserDataPastItsBoundEndsWithItsPopupAndItsReasonAndCostsLittleMemory) {
    const std::string name = R"({"_pName": ")";
    const struct {
        const char* name;
        std::string userData;
        std::string reason;
    } cases[] = {
        {"a name of two million letters",
         R"({"PlayerInfo": {"Value": )" + Json(name + std::string(2'000'000, 'a') + "\"}").Dump() + "}}",
         "The previous version's user data could not be read: it holds more than 1048576 bytes"},
        {"a name of ten million letters",
         R"({"PlayerInfo": {"Value": )" + Json(name + std::string(10'000'000, 'a') + "\"}").Dump() + "}}",
         "UserData.json holds more than 4194304 bytes"},
        {"a million keys that no record reads",
         [] {
             std::string keys = "{";
             for (int key = 0; key < 1'000'000; ++key) {
                 keys += "\"k" + std::to_string(key) + R"(": {"Value": "0"}, )";
             }
             return keys + R"("PlayerInfo": {"Value": "{}"}})";
         }(),
         "UserData.json holds more than 4194304 bytes"},
    };
    // The title's own login meets the same refusals, and the advice that a failed one brings was given before.
    Global<Settings>().SetInt(DataMigrationAdvisoryUIView::FreshInstalledKey, 1);
    // The program reads the settings from disk, so they have to be written before it starts.
    Global<Settings>().Flush();
    Platform::LocalBackendAccountService backend(UserFolder() + "/backend");
    const std::string id = backend.AddAccount(BackendLoginKind::AndroidDeviceId,
                                              Global<SystemInfo>().deviceUniqueIdentifier, {{"PlayerInfo", "{}"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The account is made with small data first, to get its id and folder; the oversized text
        // then replaces its file directly, in the form in which the service keeps it.
        Files::WriteText(backend.Folder() + "/" + id + "/UserData.json", c.userData);
        std::string output;
        std::size_t peakMemory = 0;
        ASSERT_EQ(Play("migration-account-refused", &output, &peakMemory), 0);
        EXPECT_NE(output.find(c.reason), std::string::npos) << output.substr(0, 2000);
        if (IsPeakMemoryTheGames) {
            EXPECT_LT(peakMemory, std::size_t{150} << 20);
        }
        EXPECT_FALSE(PlayerDataController::GetInstance()->HasDataFileOnDisk(1)) << "no slot is filled";
    }
}

// Reads no slot afterwards: whether the login reached its account is settled by what the play
// expects, and so by its exit code. The accounts are added before the first play, so that the
// program finds them at its start.
TEST_F(ProgramMigrationTest, TheSocialLoginReachesTheBackendAccountItNames) {
    const struct {
        const char* play;
        BackendLoginKind kind;
        const char* credential;
    } roads[] = {
        {"migration-from-the-social", BackendLoginKind::Facebook, "local-social-token-player"},
    };
    Platform::LocalBackendAccountService backend(UserFolder() + "/backend");
    for (const auto& road : roads) {
        backend.AddAccount(road.kind, road.credential, {{"PlayerInfo", R"({"_pName": "Cloud Hand"})"}});
    }
    for (const auto& road : roads) {
        ASSERT_EQ(Play(road.play), 0) << road.play;
    }
}

// Slot 0 must still load and slot 1 must stay empty, so a failed login may neither harm the save
// in play nor leave a new one behind.
TEST_F(ProgramMigrationTest, ABackendThatCannotBeReachedEndsWithItsPopupAndChangesNoSlot) {
    ASSERT_EQ(Play("migration-account-unreachable"), 0);
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    EXPECT_TRUE(Await(slots.GetPlayerSaveDataFromDiskAsync(0)));
    EXPECT_FALSE(Await(slots.GetPlayerSaveDataFromDiskAsync(1)));
}

} // namespace

} // namespace Quill::Testing
