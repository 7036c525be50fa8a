#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/IO/Files.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/LevelPlayer.h"
#include "FW2/Support/OneSittingTest.h"
#include "Support/Hand.h"
#include "Support/HangingFileSystem.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

namespace Quill::Testing {

namespace {

/// The whole game in one sitting on a disk that holds one call for as long as the test likes, as a network disk whose
/// server has gone does: the frames go on meanwhile, and a wait past a moment is told over the screen.
class HangingDiskTest : public OneSittingTest {
protected:
    static constexpr const char* Notice = "SlowDiskNotice(Clone)/Band/Label";

    /// Taps the button once it shows, each frame begun once the worker thread has done what the frame before gave it:
    /// the conversion's screens come after work of the worker that is no file job, which a busy machine stretches past
    /// any count of frames.
    bool TapWhenShownAfterTheWorker(const std::string& button) {
        const bool shown = StepUntil(
            [&] {
                Engine::WaitForWorkerThread();
                return static_cast<bool>(Shown(button));
            },
            900);
        return shown && TapWhenShown(button);
    }

    /// Holds the next call of that kind on the path, does `start`, and runs the game's clock that long while the call
    /// hangs. The call must hang on the worker thread: the game's thread would have stopped there.
    void HoldWhile(DiskCall call, const std::string& pathEnd, const std::function<void()>& start, float seconds) {
        EXPECT_FALSE(Shown(Notice)) << "a disk that answers is nothing to tell of";
        _disk.Hold(call, pathEnd);
        _disk.Watch(true);
        WaitForTheDisk(false);
        start();
        const bool held = StepUntil([&] { return _disk.IsHoldingWithin(std::chrono::milliseconds(20)); }, 600);
        const int frame = Engine::Time::FrameCount();
        StepSeconds(seconds);
        const Handle<SceneObject> notice = Shown(Notice);
        EXPECT_TRUE(notice) << "a longer wait is told\n" << Screen();
        if (notice) {
            EXPECT_EQ(
                notice->GetComponent<Text>()->GetText(),
                "The device's storage is slow to answer: the game waits for it and goes on as soon as it answers.");
        }
        EXPECT_TRUE(held) << "the game's thread went to the disk itself:\n" << Calls();
        EXPECT_THAT(_disk.GameThreadCalls(), testing::Not(testing::Contains(testing::AllOf(
                                                 testing::StartsWith(NameOf(call) + " "), testing::EndsWith(pathEnd)))))
            << "the game's thread made the call itself";
        EXPECT_TRUE(_disk.IsHolding()) << "the call of " << _disk.HeldPath() << " is still held";
        EXPECT_GE(Engine::Time::FrameCount() - frame, static_cast<int>(seconds * 50.0f)) << "the frames went on";
        _disk.Release();
        WaitForTheDisk(true);
        EXPECT_TRUE(StepUntil([] { return !Shown(Notice); }, 30)) << "and no longer once the disk has answered";
        _disk.Watch(false);
        EXPECT_FALSE(_disk.WasLetGoByItsBound()) << "the game's thread waited for the held call:\n" << Calls();
    }

    std::string Calls() const {
        std::string calls;
        for (const std::string& each : _disk.GameThreadCalls()) {
            calls += each + "\n";
        }
        return calls;
    }

    HangingFileSystem _disk;
};

TEST_F(HangingDiskTest, TheSaveSlotsOpenWhileTheirSummaryHangsAndShowItOnceItIsRead) {
    ASSERT_TRUE(WaitFor("Title/Saves")) << Screen();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    StepSeconds(0.5f);
    HoldWhile(
        DiskCall::Open, "Data/save_0.dat.meta",
        [&] {
            Hand::Mouse(*this).Tap("Title/Saves");
            ASSERT_TRUE(WaitFor("Slots/Panel/List/Slot1")) << Screen();
        },
        5.0f);
    EXPECT_TRUE(WaitFor("Slots/Panel/List/Slot0/Filled")) << "the summary read at last\n" << Screen();
}

TEST_F(HangingDiskTest, TheSaveSlotsOpenWhileAKeyOfTheirSummaryHangsAndShowItOnceItIsRead) {
    ASSERT_TRUE(WaitFor("Title/Saves")) << Screen();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    StepSeconds(0.5f);
    for (const char* key : {"/master.key", "Keys/aes_vrdpweq_gjhleiqip_cwg.key"}) {
        SCOPED_TRACE(key);
        HoldWhile(
            DiskCall::Open, key,
            [&] {
                Hand::Mouse(*this).Tap("Title/Saves");
                ASSERT_TRUE(WaitFor("Slots/Panel/List/Slot1")) << Screen();
            },
            5.0f);
        EXPECT_TRUE(WaitFor("Slots/Panel/List/Slot0/Filled")) << "the summary read at last\n" << Screen();
        ASSERT_TRUE(TapWhenShown("Slots/Panel/Back")) << Screen();
    }
}

TEST_F(HangingDiskTest, TheHubOpensWhileTheKeyOfItsSaveHangsAndTheSaveLandsOnceItIsRead) {
    ASSERT_NO_FATAL_FAILURE(AsAPlayerWhoHasWon({"l01"}));
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    StepSeconds(0.5f);
    Task<bool> saved;
    HoldWhile(
        DiskCall::Open, "Keys/hmac_emyofnh_topknovdd_nuce.key",
        [&] {
            saved = GameSessionUtility::SaveToDiskAsync();
            Hand::Mouse(*this).Tap("Title/Play");
        },
        5.0f);
    EXPECT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    EXPECT_TRUE(Await(saved)) << "the save landed once the key was read";
}

TEST_F(HangingDiskTest, TheStartGoesOnWhileItsLookAtTheSlotsSummaryHangsAndLoadsTheGameOnceItIsAnswered) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    PassFirstSession();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    const std::string playerId = Save()->PlayerId();
    StepSeconds(0.5f);
    Restart();
    HoldWhile(DiskCall::Status, "Data/save_0.dat.meta", [&] { OneSittingTest::SetUp(); }, 5.0f);
    EXPECT_TRUE(WaitFor("Title/Play")) << Screen();
    EXPECT_EQ(Save()->PlayerId(), playerId) << "the game on the disk, not a new one";
}

TEST_F(HangingDiskTest, ANewPlayersStartGoesOnWhileTheBackendsWriteOfTheAccountHangsAndStoresItOnceItIsAnswered) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    RestartOnAnEmptyUserFolder();
    HoldWhile(DiskCall::Sync, "logins.json.partial", [&] { OneSittingTest::SetUp(); }, 5.0f);
    EXPECT_TRUE(WaitFor("Title/Play")) << Screen();
    const std::string unfinished = _disk.HeldPath();
    EXPECT_TRUE(Files::Exists(unfinished.substr(0, unfinished.rfind(".partial")))) << "the account is stored";
}

TEST_F(HangingDiskTest, TheSettingsSaveWhileTheStatesWriteHangsAndTheTitleGoesOn) {
    ASSERT_TRUE(TapWhenShown("Title/Settings")) << Screen();
    ASSERT_TRUE(TapWhenShown("Screen/Panel/Audio/Sound/Toggle")) << Screen();
    HoldWhile(
        DiskCall::Sync, "State/application.dat.tmp.partial", [&] { Hand::Mouse(*this).Tap("Screen/Panel/Save"); },
        5.0f);
    EXPECT_TRUE(TapWhenShown("Title/Play")) << Screen();
    EXPECT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
}

/// The calls of the game's thread that reached the user folder while watched.
std::vector<std::string> UserFolderCalls(const HangingFileSystem& disk, const std::string& userFolder) {
    std::vector<std::string> calls = disk.GameThreadCalls();
    std::erase_if(calls, [&](const std::string& call) { return call.find(" " + userFolder) == std::string::npos; });
    return calls;
}

/// The same, of the key files and the master key.
std::vector<std::string> KeyFileCalls(const HangingFileSystem& disk) {
    std::vector<std::string> calls = disk.GameThreadCalls();
    std::erase_if(calls, [](const std::string& call) {
        return call.find("/Keys") == std::string::npos && call.find("/master.key") == std::string::npos;
    });
    return calls;
}

// A game that is not the slot's own, as a new one or a cloud copy, looks at the slot's copies for their stamps first.
TEST_F(HangingDiskTest, AnotherGameWrittenToASlotLooksAtTheSlotsCopiesFromNoFrame) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    PassFirstSession();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    StepSeconds(0.5f);
    const Ref<PlayerDataController> slots = PlayerDataController::GetInstance();
    const Ref<IPlayerSaveData> other = Await(slots->CreateNewPlayerSaveData());
    _disk.Watch(true);
    EXPECT_TRUE(Await(slots->SaveToDiskAsync(1, other)));
    _disk.Watch(false);
    EXPECT_THAT(UserFolderCalls(_disk, UserFolder()), testing::IsEmpty()) << "the game's thread went to the disk";
}

// The save slots, the hub, a level and its results, with the reads and the saves that each makes: the game's content
// is read from its own folder as the screens open, and nothing of the user folder by any frame.
TEST_F(HangingDiskTest, FromTheTitleToALevelsResultsNoFrameReachesTheUserFolder) {
    ASSERT_NO_FATAL_FAILURE(AsAPlayerWhoHasWon({"l01"}));
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    StepSeconds(0.5f);
    _disk.Watch(true);
    ASSERT_TRUE(TapWhenShown("Title/Saves")) << Screen();
    ASSERT_TRUE(WaitFor("Slots/Panel/List/Slot0/Filled")) << Screen();
    ASSERT_TRUE(TapWhenShown("Slots/Panel/Back")) << Screen();
    ASSERT_TRUE(TapWhenShown("Title/Play")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    ClearHub();
    ASSERT_NO_FATAL_FAILURE(OpenTheList());
    ASSERT_NO_FATAL_FAILURE(SelectLevel("l01"));
    const Handle<LevelSession> session = PlayTheOfferedLevel();
    ASSERT_TRUE(session) << Screen();
    LevelPlayer player(*this);
    ASSERT_TRUE(player.PlayToEnd()) << player.Log();
    ASSERT_TRUE(WaitFor("Buttons/Continue", 40.0f)) << Screen();
    ASSERT_TRUE(TapWhenShown("Buttons/Continue")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    _disk.Watch(false);
    EXPECT_THAT(UserFolderCalls(_disk, UserFolder()), testing::IsEmpty()) << "the game's thread went to the disk";
}

// A start on a folder that holds a game, from its window's opening to the title: what the first words need is read
// before the window opens, and every other read of the user folder is a file job, with the frames going on.
TEST_F(HangingDiskTest, AStartFromItsWindowToTheTitleReachesNoFileOfTheUserFolderFromAFrame) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    PassFirstSession();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    StepSeconds(0.5f);
    Restart();
    App().ReadStoredSettings();
    _disk.Watch(true);
    OneSittingTest::SetUp();
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    _disk.Watch(false);
    EXPECT_THAT(UserFolderCalls(_disk, UserFolder()), testing::IsEmpty()) << "the game's thread went to the disk";
}

// The local store reads its files as it starts, before the title: a look at its folder that the disk holds holds up
// the store alone.
TEST_F(HangingDiskTest, TheStartGoesOnWhileTheStoresLookAtItsFolderHangsAndOpensTheTitleOnceItIsAnswered) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    PassFirstSession();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    StepSeconds(0.5f);
    Restart();
    HoldWhile(DiskCall::Entry, "/Store", [&] { OneSittingTest::SetUp(); }, 5.0f);
    EXPECT_TRUE(WaitFor("Title/Play")) << Screen();
}

// A new player's start, whose first save makes the master key and the keys, each file and its copy, and then the hub.
TEST_F(HangingDiskTest, ANewPlayersStartAndFirstSaveReachNoKeyFileFromAFrame) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    RestartOnAnEmptyUserFolder();
    _disk.Watch(true);
    OneSittingTest::SetUp();
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    PassFirstSession();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    ASSERT_TRUE(TapWhenShown("Title/Play")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    _disk.Watch(false);
    EXPECT_TRUE(Files::Exists(UserFolder() + "/master.key")) << "the first save made the master key";
    EXPECT_THAT(KeyFileCalls(_disk), testing::IsEmpty()) << "the game's thread went to the key files";
}

// A start on a folder that holds keys looks them over once, and the start's reads and the hub's save take them.
TEST_F(HangingDiskTest, AStartWithKeysReachesNoKeyFileFromAFrameOnItsWayToTheHub) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    PassFirstSession();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    const std::string playerId = Save()->PlayerId();
    StepSeconds(0.5f);
    Restart();
    _disk.Watch(true);
    OneSittingTest::SetUp();
    ASSERT_TRUE(TapWhenShown("Title/Play")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    _disk.Watch(false);
    EXPECT_EQ(Save()->PlayerId(), playerId) << "the game on the disk, read with its keys";
    EXPECT_THAT(KeyFileCalls(_disk), testing::IsEmpty()) << "the game's thread went to the key files";
}

// The previous version's game brought from the device into a new slot, from a start on a folder that holds keys.
TEST_F(HangingDiskTest, BringingThePreviousVersionsGameIntoANewSlotReachesNoKeyFileFromAFrame) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    PassFirstSession();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    Files::WriteBytes(UserFolder() + "/PlayerData1/PlayerData1.dat",
                      Files::ReadBytes(SourcePath("tests/data/legacy/full.dat")));
    StepSeconds(0.5f);
    Restart();
    _disk.Watch(true);
    OneSittingTest::SetUp();
    ASSERT_TRUE(TapWhenShown("Title/Saves")) << Screen();
    for (const char* button :
         {"Slots/Panel/Migrate", "Migration/Panel/Displays/Locate/FromDevice",
          "Migration/Panel/Displays/TransferLevel/Skip", "Migration/Panel/Displays/Summary/Convert"}) {
        ASSERT_TRUE(TapWhenShownAfterTheWorker(button)) << Screen();
    }
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    _disk.Watch(false);
    EXPECT_EQ(PlayerDataController::GetInstance()->ActiveSlot(), 1)
        << "the game brought over plays in a slot of its own";
    EXPECT_THAT(KeyFileCalls(_disk), testing::IsEmpty()) << "the game's thread went to the key files";
}

// Once a start the key files and their copies are looked over, and a damaged one made again from the other, in a file
// job that the reads of the keys follow.
TEST_F(HangingDiskTest, TheStartGoesOnWhileItsLookOverTheKeyFilesHangsAndMendsADamagedCopyOnceItIsAnswered) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    PassFirstSession();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    const std::string playerId = Save()->PlayerId();
    StepSeconds(0.5f);
    Restart();
    const std::string key = UserFolder() + "/Keys/hmac_emyofnh_topknovdd_nuce.key";
    const std::string copy = UserFolder() + "/Keys.copy/hmac_emyofnh_topknovdd_nuce.key";
    Files::WriteText(copy, "no key");
    HoldWhile(DiskCall::Open, "Keys.copy/aes_vrdpweq_gjhleiqip_cwg.key", [&] { OneSittingTest::SetUp(); }, 5.0f);
    EXPECT_THAT(KeyFileCalls(_disk), testing::IsEmpty()) << "the game's thread went to the key files";
    ASSERT_TRUE(TapWhenShown("Title/Play")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    EXPECT_EQ(Save()->PlayerId(), playerId) << "the game on the disk, read with its keys";
    EXPECT_EQ(Files::ReadBytes(copy), Files::ReadBytes(key)) << "the damaged copy made again from the key file";
}

// A new player's start, which finds no game to tell which of two files of a key is the key, asks the look-over.
TEST_F(HangingDiskTest, ANewPlayersStartGoesOnWhileItsLookOverTheKeyFoldersHangsAndOpensTheTitleOnceItIsAnswered) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    RestartOnAnEmptyUserFolder();
    HoldWhile(DiskCall::Entry, "/Keys.copy", [&] { OneSittingTest::SetUp(); }, 5.0f);
    EXPECT_THAT(KeyFileCalls(_disk), testing::IsEmpty()) << "the game's thread went to the key files";
    EXPECT_TRUE(WaitFor("Title/Play")) << Screen();
}

// A new player's first save makes the master key and the keys of the save, each file and its copy, in the save's job.
TEST_F(HangingDiskTest, ANewPlayersFirstSaveGoesOnWhileTheMakingOfTheMasterKeyHangsAndSealsTheGameOnceItIsAnswered) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    RestartOnAnEmptyUserFolder();
    OneSittingTest::SetUp();
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    StepSeconds(0.5f);
    ASSERT_FALSE(Files::Exists(UserFolder() + "/master.key")) << "no key is made before the first save";
    Task<bool> saved;
    HoldWhile(DiskCall::Open, "/master.key", [&] { saved = GameSessionUtility::SaveToDiskAsync(); }, 5.0f);
    EXPECT_THAT(KeyFileCalls(_disk), testing::IsEmpty()) << "the game's thread went to the key files";
    EXPECT_TRUE(Await(saved)) << "the save landed once the master key was made";
    EXPECT_TRUE(Files::Exists(UserFolder() + "/master.key.copy"));
    const std::string playerId = Save()->PlayerId();
    Restart();
    OneSittingTest::SetUp();
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    EXPECT_EQ(Save()->PlayerId(), playerId) << "the new game reads with the keys that sealed it";
}

} // namespace

} // namespace Quill::Testing
