/*
 * Follows the state file State/application.dat, which holds the screen to come back to, the last
 * used save slot and settings such as notifications, through restarts, damage and a disk that
 * refuses to read. A typical test boots the game, changes the state or puts something in the
 * file's way, then calls Restart and BootGame and looks at what the new start made of it. Both
 * sides are examined: the manager's state in memory, through State, and the entries on disk.
 */
#include "Engine/IO/Files.h"
#include "Engine/IO/KeptAsideFiles.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/UnavailableFiles.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Support/GameTest.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/IO/DirectoryType.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace Quill::Testing {

namespace {

class ApplicationManagerTest : public GameTest {
protected:
    // Asked of the manager at each call, so no test holds on to a state from before a Restart.
    static Ref<ApplicationGameStateData> State() { return ApplicationManager::Instance()->GameStateData(); }
    static bool StateFileExists() {
        return Files::Exists(FileLocation(DirectoryType::PersistentData, "State/application.dat").Path());
    }

    Handle<GameSceneInstance> Open(const GameScene& gameScene, GameSceneLoadMode mode) {
        const Handle<GameSceneInstance> instance =
            GameSceneManager::Instance()->LoadGameScene(gameScene, mode, {})->Owner();
        // EXPECT rather than ASSERT, as an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(StepUntil([&] { return instance->IsInitialized(); }));
        return instance;
    }
};

TEST_F(ApplicationManagerTest, OnlyABootableScreenOpenedAsTheRootIsRememberedAndWritten) {
    AddGameScene(GameScene::Overworld);
    BootGame();
    EXPECT_EQ(State()->LastBootSceneKey(), "Title");
    EXPECT_EQ(State()->LastUsedSaveSlotIndex(), 0);
    EXPECT_FALSE(StateFileExists()) << "nothing is written at start";

    GameSceneManager::Instance()->UnloadGameScene(Open(GameScene::Overworld, GameSceneLoadMode::Additive));
    // Gives a write a few frames in which to show itself before its absence is checked.
    Step(3);
    EXPECT_EQ(State()->LastBootSceneKey(), "Title") << "a screen beside the root is not a place to come back to";
    EXPECT_FALSE(StateFileExists());

    Open(GameScene::Overworld, GameSceneLoadMode::SingleRoot);
    EXPECT_EQ(State()->LastBootSceneKey(), "Overworld");
    // Without the file the restart below would have nothing to remember from, so the test stops
    // here.
    ASSERT_TRUE(StateFileExists());

    Restart();
    BootGame();
    EXPECT_EQ(State()->LastBootSceneKey(), "Overworld");
}

TEST_F(ApplicationManagerTest, AStateFileThatCannotBeReadCostsOnlyItsSettings) {
    BootGame();
    State()->SetLastUsedSaveSlotIndex(2);
    State()->SetLastBootSceneKey("Overworld");
    ApplicationManager::Instance()->SaveGameStateData();
    ASSERT_TRUE(StateFileExists());
    const std::string path = FileLocation(DirectoryType::PersistentData, "State/application.dat").Path();
    Bytes damaged = Files::ReadBytes(path);
    // Keeps the first half of the bytes, so the file is there but is no longer whole.
    damaged.resize(damaged.size() / 2);
    Files::WriteBytes(path, damaged);

    Restart();
    BootGame();
    // The same values as a start without a file gives: the saved "Overworld" and slot 2 are both
    // gone.
    EXPECT_EQ(State()->LastBootSceneKey(), "Title");
    EXPECT_EQ(State()->LastUsedSaveSlotIndex(), 0);
    EXPECT_THAT(Warnings(), testing::Contains(testing::AllOf(
                                testing::StartsWith("The application state in " + path + " could not be read ("),
                                testing::EndsWith("the next save replaces the file."))))
        << "the line names the file and what becomes of it";
    EXPECT_EQ(Files::ReadBytes(path), damaged) << "left as it was until then";
}

TEST_F(ApplicationManagerTest, WhatStandsAtTheStateFileAndIsNoFileIsSetAsideWithAWordForThePlayerAndTheFileIsMadeAnew) {
    AddGameScene(GameScene::Overworld);
    const std::string path = FileLocation(DirectoryType::PersistentData, "State/application.dat").Path();
    const struct {
        const char* entry;
        std::function<void()> make;
    } entries[] = {
        {"a folder", [&] { Files::WriteText(path + "/inside", "a person's file"); }},
        {"a link that leads nowhere", [&] { std::filesystem::create_symlink(path + ".nowhere", path); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& [entry, make] : entries) {
        SCOPED_TRACE(entry);
        // Comes before the path is cleared, because a changed state is written as the game ends
        // and would otherwise land among the entries prepared here.
        Restart();
        std::filesystem::remove_all(path);
        // The entry set aside in the round before must go, so that the name expected below is free
        // again.
        std::filesystem::remove_all(path + ".damaged");
        // A link or a pipe can only be made in a folder that exists, and on a first start nothing
        // has made it yet.
        Files::CreateFolder(Paths::Folder(path));
        make();
        BootGame();
        EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("\"" + path +
                                                                     "\" stood where the application "
                                                                     "state goes, and is kept as \"application.dat."
                                                                     "damaged\"")));
        ASSERT_EQ(Global<KeptAsideFiles>().Paths().size(), 1U) << "for the player to hear of, once";
        EXPECT_TRUE(Files::EntryAt(path + ".damaged")) << "kept as it was";
        Open(GameScene::Overworld, GameSceneLoadMode::SingleRoot);
        EXPECT_EQ(Files::EntryAt(path), EntryKind::File) << "the next save makes the file anew";
        // This start finds an ordinary file: it remembers the screen and has nothing more to tell
        // the player.
        Restart();
        BootGame();
        EXPECT_EQ(State()->LastBootSceneKey(), "Overworld");
        EXPECT_TRUE(Global<KeptAsideFiles>().Paths().empty());
    }
}

TEST_F(ApplicationManagerTest, WhatStandsAtTheStateFolderAndIsNoFolderIsSetAsideAndTheStateIsKeptFromThenOn) {
    AddGameScene(GameScene::Overworld);
    const std::string path = FileLocation(DirectoryType::PersistentData, "State/application.dat").Path();
    const std::string folder = Paths::Folder(path);
    // Stands beside the user folder, not in it, so a link to it leads out.
    const std::string outside = UserFolder() + ".outside";
    const struct {
        const char* entry;
        std::function<void()> make;
    } entries[] = {
        {"a file", [&] { Files::WriteText(folder, "a person's file"); }},
        {"a link out of the user folder", [&] { std::filesystem::create_symlink(outside, folder); }},
        {"a link that leads nowhere", [&] { std::filesystem::create_symlink(folder + ".nowhere", folder); }},
        {"a link to itself", [&] { std::filesystem::create_symlink(folder, folder); }},
    };
    std::filesystem::create_directories(outside);
    // Has the name of the state file, so a write that followed the link would replace this text
    // and be noticed at the end.
    Files::WriteText(outside + "/application.dat", "another's state");
    for (const auto& [entry, make] : entries) {
        SCOPED_TRACE(entry);
        Restart();
        // Removes a link itself and not what it leads to, so `outside` lasts through the rounds.
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(folder + ".damaged");
        make();
        BootGame();
        EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("\"" + folder +
                                                                     "\" stood where the application state goes, and "
                                                                     "is kept as \"State.damaged\"")));
        EXPECT_EQ(Global<KeptAsideFiles>().Paths(), std::vector<std::string>{folder}) << "for the player to hear of";
        EXPECT_TRUE(Files::EntryAt(folder + ".damaged")) << "kept as it was";
        Open(GameScene::Overworld, GameSceneLoadMode::SingleRoot);
        EXPECT_EQ(Files::EntryAt(path), EntryKind::File) << "the next save lands";
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the write is not refused";
        Restart();
        BootGame();
        EXPECT_EQ(State()->LastBootSceneKey(), "Overworld") << "the choice outlives the sitting";
        EXPECT_TRUE(Global<KeptAsideFiles>().Paths().empty());
    }
    EXPECT_EQ(Files::ReadText(outside + "/application.dat"), "another's state") << "nothing beyond the link is touched";
    // Lies beyond the user folder, so the test clears it away itself.
    std::filesystem::remove_all(outside);
}

TEST_F(ApplicationManagerTest, AStateFileThatTheSystemWouldNotReadNowIsNeverWrittenOver) {
    AddGameScene(GameScene::Overworld);
    BootGame();
    State()->SetLastUsedSaveSlotIndex(2);
    ApplicationManager::Instance()->SaveGameStateData();
    const std::string path = FileLocation(DirectoryType::PersistentData, "State/application.dat").Path();
    const Bytes saved = Files::ReadBytes(path);
    // One refusal fewer than the attempts leaves the last attempt to succeed; 1000 stands for a
    // file that stays refused through them all.
    for (const int refusals : {Files::ReadAttempts - 1, 1000}) {
        SCOPED_TRACE(refusals);
        Restart();
        {
            // The refusals last only while `disk` lives. After this block the disk works again, so
            // it is the manager itself that holds back the write below.
            const UnavailableFileSystem disk(path, refusals);
            BootGame();
        }
        // The first case ends here, as a state that was read in the end may be written as usual.
        if (refusals < Files::ReadAttempts) {
            EXPECT_EQ(State()->LastUsedSaveSlotIndex(), 2) << "read again, and whole";
            continue;
        }
        EXPECT_EQ(State()->LastUsedSaveSlotIndex(), 0);
        EXPECT_THAT(Global<UnavailableFiles>().Paths(), testing::ElementsAre(path));
        // A root screen that is remembered, and a setting changed, would each write the state.
        Open(GameScene::Overworld, GameSceneLoadMode::SingleRoot);
        State()->SetLastUsedSaveSlotIndex(1);
        // The write must say that it failed, not just leave the file alone, so that its caller can
        // tell.
        EXPECT_FALSE(Await(ApplicationManager::Instance()->WriteGameStateDataToDiskAsync()).Success());
        EXPECT_EQ(Files::ReadBytes(path), saved) << "the file may be whole, and is left as it is";
    }
    Restart();
    BootGame();
    // The file's 2 comes back, not the 0 of the refused start nor the 1 chosen during it.
    EXPECT_EQ(State()->LastUsedSaveSlotIndex(), 2) << "the next start reads it";
}

TEST_F(ApplicationManagerTest, AStateChangedInTheLastFramesIsWrittenAsTheGameEnds) {
    BootGame();
    State()->SetLastUsedSaveSlotIndex(2);
    ApplicationManager::Instance()->SaveGameStateData();
    Step(2);
    // Turned round rather than set to a fixed value, so it differs from what was just saved
    // whatever the default is.
    const bool notifications = !State()->Notifications();
    State()->SetNotifications(notifications);
    // Shows that the change is not yet on disk, so that what the next start reads was written as
    // the game ended.
    ASSERT_TRUE(State()->IsDirty());

    Restart();
    BootGame();
    EXPECT_EQ(State()->LastUsedSaveSlotIndex(), 2);
    EXPECT_EQ(State()->Notifications(), notifications) << "chosen after the last write, and written as the game ended";
}

TEST_F(ApplicationManagerTest, AFirstStartWithoutAStateFileSaysNothingOfIt) {
    BootGame();
    // Other warnings are allowed; only one that speaks of the application state fails the test.
    for (const std::string& warning : Warnings()) {
        EXPECT_THAT(warning, testing::Not(testing::HasSubstr("application state"))) << warning;
    }
}

} // namespace

} // namespace Quill::Testing
