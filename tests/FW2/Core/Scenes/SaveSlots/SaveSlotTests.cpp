/*
 * Tests the save slot screen with real files: what each slot shows, and what its buttons do to the
 * slot, the active game and the disk. Open boots the game, runs _beforeOpen to prepare files,
 * clock or active slot, and then loads a scene with three slots made from one template. Tests
 * press a slot to select it, call a button's handler, and step until the click is resolved or the
 * state changes. Shown sums up a slot's looks and Heard the screen's events. Later tests hold or
 * fail disk calls and move the clock.
 */
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Scenes/SaveSlots/SaveSessionProgressIndicator.h"
#include "FW2/Core/Scenes/SaveSlots/SaveSlotSelectionController.h"
#include "FW2/Support/GameTest.h"
#include "Support/FaultyFileSystem.h"
#include "Support/HangingFileSystem.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/IO/DirectoryType.h"

namespace Quill::Testing {

namespace {

// A slot has three faces, Filled, Empty and Corrupted, and its controller shows one by the slot's
// state. The title's number is a variable that the controller sets.
constexpr const char* SlotTemplate = R"json({
  "SaveSlotController": {"filledSlotView": "Filled", "emptySlotView": "Empty", "corruptedSlotView": "Corrupted",
    "slotNumberLocalizedString": "Title", "activeBannerObj": "Banner", "selectedGlowImageObj": "Glow"},
  "/Title": {"Text": {}, "LocalizedText": {"string": {"key": "saveslots.slot", "variables": {"DATA_NUMBER": 0}}}},
  "/Banner": {}, "/Glow": {},
  "/Empty": {"EmptySaveSlotView": {"newSaveButton": "New"}, "/New": {}},
  "/Corrupted": {"CorruptedSaveSlotView": {"restoreButton": "Restore", "deleteButton": "Delete",
      "damagedLabel": "Damaged", "unreadableNowLabel": "Unreadable"},
    "/Restore": {}, "/Delete": {}, "/Damaged": {}, "/Unreadable": {"active": false}},
  "/Filled": {"FilledSaveSlotView": {"nameText": "Name", "levelText": "Level", "coinAmountText": "Coins",
      "lastSaveDateTimeText": "Saved", "avatarUnselectedOverlay": "Overlay", "loadButton": "Load",
      "continueButton": "Continue", "deleteButton": "Delete"},
    "/Name": {"Text": {}}, "/Level": {"Text": {}}, "/Coins": {"Text": {}}, "/Saved": {"Text": {}},
    "/Overlay": {}, "/Load": {}, "/Continue": {}, "/Delete": {}}})json";

// The screen's four events switch on inactive marker objects under Heard, where the test reads
// them.
constexpr const char* ListScene = R"json({"/List": {
  "SaveSlotSelectionController": {"saveSlots": ["Slot0", "Slot1", "Slot2"],
    "onNewGame": "/Heard/New:SetActive(true)", "onLoadGame": "/Heard/Load:SetActive(true)",
    "onContinueGame": "/Heard/Continue:SetActive(true)", "onExit": "/Heard/Exit:SetActive(true)"},
  "/Slot0": {"template": "@templates/Slot"}, "/Slot1": {"template": "@templates/Slot"},
  "/Slot2": {"template": "@templates/Slot"}},
  "/Heard": {"/New": {"active": false}, "/Load": {"active": false}, "/Continue": {"active": false},
    "/Exit": {"active": false}}})json";

class SaveSlotTest : public GameTest {
protected:
    static Ref<PlayerDataController> Slots() { return PlayerDataController::GetInstance(); }

    // Slot 1 is kept in Data/save_1.dat. Its summary lies beside it under the same name with
    // ".meta" added.
    static std::string DataPath(int slot) {
        return FileLocation(DirectoryType::PersistentData, Format("Data/save_{0}.dat", slot)).Path();
    }

    /// Saves a game of that level into the slot, and leaves the active slot as it was.
    void SaveGameIn(int slot, int level) {
        const Ref<PlayerSaveData> save = Await(Slots()->CreateNewPlayerSaveData());
        save->SetLevel(level);
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(Await(Slots()->SaveToDiskAsync(slot, save)));
    }

    // The order matters: _beforeOpen needs the booted game to write saves, and must run before the
    // scene loads, because the slots are read as the list opens.
    void Open(const std::string& overrides = "{}") {
        BootGame(overrides);
        AddFile("templates/Slot.json", SlotTemplate);
        _beforeOpen();
        LoadGameScene(GameScene::Settings, ListScene);
        Step(5);
    }

    Handle<SaveSlotController> Slot(int index) const { return Find<SaveSlotController>(Format("Slot{0}", index)); }

    /// The buttons of a slot that are shown, and its face.
    std::string Shown(int index) const {
        const Handle<SaveSlotController> slot = Slot(index);
        std::string shown = EnumName(slot->State());
        for (const std::string name : {"Banner", "Glow", "Empty/New", "Corrupted/Restore", "Corrupted/Delete",
                                       "Corrupted/Unreadable", "Filled/Load", "Filled/Continue", "Filled/Delete"}) {
            // Asks for activity in the whole hierarchy, so a button counts only if its face is
            // shown too. An active, selected save reads "Filled Banner Glow Filled/Continue
            // Filled/Delete".
            if (Find(Format("Slot{0}/{1}", index, name))->IsActiveInHierarchy()) {
                shown += " " + name;
            }
        }
        return shown;
    }

    // Lists the events since the last call, in the order of the names here, and resets the
    // markers. Names are joined without a blank, and an event raised twice shows once.
    std::string Heard() const {
        std::string heard;
        for (const std::string name : {"New", "Load", "Continue", "Exit"}) {
            if (Find("Heard/" + name)->IsActiveSelf()) {
                heard += name;
            }
            Find("Heard/" + name)->SetActive(false);
        }
        return heard;
    }

    /// A click that waits for the slot to resolve it, as a button that locks its screen makes.
    Ref<UIButtonClickEvent> Click(const Handle<SaveSlotController>& resolver) {
        const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(nullptr, [this] { ++_resolved; });
        click->SetResolvers({resolver});
        return click;
    }

    // Runs inside Open between boot and scene. A test must set it before calling Open.
    Action<> _beforeOpen = [] {};
    int _resolved = 0;
};

TEST_F(SaveSlotTest, OpensOnTheActiveSlotWithItsChoices) {
    _beforeOpen = [this] {
        SaveGameIn(1, 4);
        Await(Slots()->SetActiveSlotAsync(1));
    };
    Open();
    EXPECT_EQ(Shown(0), "Empty");
    // Banner marks the active slot and Glow the selected one; on opening they are the same. The
    // active slot offers Continue where another filled slot offers Load.
    EXPECT_EQ(Shown(1), "Filled Banner Glow Filled/Continue Filled/Delete");
    EXPECT_EQ(Shown(2), "Empty");
    EXPECT_EQ(Find<Text>("Slot1/Filled/Level")->GetText(), "4");
    // Titles count from 1, so the slot with index 2 is "Slot 3".
    EXPECT_EQ(Find<Text>("Slot2/Title")->GetText(), "Slot 3");

    // Selecting moves the glow and leaves the banner, so the active slot stays 1. The slot that
    // lost the selection hides its buttons and shows its overlay.
    Slot(0)->OnSlotButtonPressed(nullptr);
    EXPECT_EQ(Shown(0), "Empty Glow Empty/New");
    EXPECT_EQ(Shown(1), "Filled Banner");
    EXPECT_TRUE(Find("Slot1/Filled/Overlay")->IsActiveInHierarchy());
}

TEST_F(SaveSlotTest, NewMakesTheSlotActiveWithoutAFileAndStartsOnceResolved) {
    _beforeOpen = [this] { SaveGameIn(2, 9); };
    Open();
    Slot(2)->OnSlotButtonPressed(nullptr);
    EXPECT_EQ(Shown(2), "Filled Glow Filled/Load Filled/Delete");

    Slot(0)->OnSlotButtonPressed(nullptr);
    Slot(0)->OnNewButtonPressed(Click(Slot(0)));
    ASSERT_TRUE(StepUntil([this] { return _resolved == 1; }));
    EXPECT_EQ(Heard(), "New");
    // New makes slot 0 active without writing anything, which is why its face still says Empty
    // under the banner.
    EXPECT_EQ(Slots()->ActiveSlot(), 0);
    EXPECT_FALSE(Files::Exists(DataPath(0)));
    EXPECT_EQ(Shown(0), "Empty Banner Glow Empty/New");
}

TEST_F(SaveSlotTest, LoadStartsOnlyWhenTheSlotCouldBeLoaded) {
    _beforeOpen = [this] {
        SaveGameIn(1, 5);
        SaveGameIn(2, 6);
        // Its summary survives, but no copy of the game can be read.
        Files::WriteText(DataPath(2), "damaged");
    };
    // With this setting a failed load is given up and the game returns to the slot it had. The
    // check of the active slot below depends on it.
    Open(R"({"/GameSystem": {"/PlayerData": {"PlayerDataService": {"loadErrorResolution": "AbortRevert"}}}})");
    Slot(2)->OnSlotButtonPressed(nullptr);
    Slot(2)->OnLoadButtonPressed(Click(Slot(2)));
    ASSERT_TRUE(StepUntil([this] { return _resolved == 1; }));
    // The failed load still resolves its click, so the screen isn't left locked, and it reports
    // this error.
    EXPECT_TRUE(TookError("Aborting."));
    // Further steps give a late event the chance to show before the test finds that there was
    // none.
    Step(3);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Slots()->ActiveSlot(), 0);

    Slot(1)->OnSlotButtonPressed(nullptr);
    Slot(1)->OnLoadButtonPressed(Click(Slot(1)));
    ASSERT_TRUE(StepUntil([this] { return _resolved == 2; }));
    EXPECT_EQ(Heard(), "Load");
    EXPECT_EQ(Save()->Level(), 5);

    // Slot 1 became the active one by loading, so Continue now applies to it.
    Slot(1)->OnContinueButtonPressed(Click(Slot(1)));
    ASSERT_TRUE(StepUntil([this] { return _resolved == 3; }));
    EXPECT_EQ(Heard(), "Continue");
}

TEST_F(SaveSlotTest, DeletingStartsAfreshOnlyForTheActiveSlot) {
    _beforeOpen = [this] {
        SaveGameIn(0, 3);
        SaveGameIn(1, 4);
        Await(Slots()->SetActiveSlotAsync(0));
    };
    Open();
    // Slot 1 isn't active, so its deletion empties it and starts no game.
    Slot(1)->OnSlotButtonPressed(nullptr);
    Slot(1)->OnDeleteButtonPressed(Click(Slot(1)));
    ASSERT_TRUE(StepUntil([this] { return _resolved == 1; }));
    Step(3);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Slot(1)->State(), SaveSlotState::Empty);

    Slot(0)->OnSlotButtonPressed(nullptr);
    // Delete can also come from a long press, which has no click to resolve. The test therefore
    // waits for the slot's state.
    Slot(0)->OnDeleteButtonPressed(Handle<UIPointerLongPressHandler>());
    ASSERT_TRUE(StepUntil([this] { return Slot(0)->State() == SaveSlotState::Empty; }));
    Step(3);
    EXPECT_EQ(Heard(), "New");
    EXPECT_EQ(Slot(0)->State(), SaveSlotState::Empty);
    // The level 3 game is gone from memory too: the current save is a fresh one at level 1.
    EXPECT_EQ(Save()->Level(), 1);
}

// The slot's file is removed in a file job, which the disk holds: a second press of Delete, held again or tapped,
// changes nothing while the first waits, and one new game starts.
TEST_F(SaveSlotTest, ASecondPressWhileADeletionWaitsForTheDiskDeletesAndStartsAfreshOnce) {
    _beforeOpen = [this] {
        SaveGameIn(0, 3);
        Await(Slots()->SetActiveSlotAsync(0));
    };
    Open();
    int newGames = 0;
    // Heard can't tell one new game from two, so the events are counted here.
    Slot(0)->OnNewGameAsObservable().Subscribe(Slot(0), [&newGames](const auto&) { ++newGames; });
    Slot(0)->OnSlotButtonPressed(nullptr);
    HangingFileSystem disk;
    // Holds just the removal of slot 0's file, which leaves the deletion half done for as long as
    // the test wants.
    disk.Hold(DiskCall::Remove, "Data/save_0.dat");
    // Stepping must not wait for file jobs while one is held, or it would wait for a release that
    // comes further down.
    WaitForTheDisk(false);
    Slot(0)->OnDeleteButtonPressed(Handle<UIPointerLongPressHandler>());
    // The later presses count as a second press only once the first one's removal has reached the
    // disk, so the test waits for that.
    ASSERT_TRUE(StepUntil([&] { return disk.IsHoldingWithin(std::chrono::milliseconds(20)); }));
    Slot(0)->OnDeleteButtonPressed(Handle<UIPointerLongPressHandler>());
    Slot(0)->OnDeleteButtonPressed(Click(Slot(0)));
    // Leaves the refused presses time to do harm while the first deletion is still waiting.
    StepSeconds(0.5f);
    disk.Release();
    WaitForTheDisk(true);
    ASSERT_TRUE(StepUntil([this] { return _resolved == 1; })) << "the refused press lets its screen go";
    // A second new game would come after the release, so time passes before the count is checked.
    StepSeconds(1.0f);
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(Heard(), "New");
    EXPECT_EQ(Slot(0)->State(), SaveSlotState::Empty);
    EXPECT_FALSE(Files::Exists(DataPath(0)));

    // The slot is already empty, but the press still starts another new game, which shows that the
    // block on presses has been lifted.
    Slot(0)->OnDeleteButtonPressed(Handle<UIPointerLongPressHandler>());
    StepSeconds(1.0f);
    EXPECT_EQ(newGames, 2) << "once the first has ended, a press acts again";
}

TEST_F(SaveSlotTest, ASaveWithoutItsSummaryShowsAsDamagedNotEmpty) {
    _beforeOpen = [this] {
        SaveGameIn(1, 4);
        // The game's file remains without its summary. The slot can't list its content, but must
        // not offer New over a save that exists.
        Files::Delete(DataPath(1) + ".meta");
    };
    Open();
    Slot(1)->OnSlotButtonPressed(nullptr);
    EXPECT_EQ(Shown(1), "Corrupted Glow Corrupted/Restore Corrupted/Delete");
    Slot(1)->OnDeleteButtonPressed(Click(Slot(1)));
    ASSERT_TRUE(StepUntil([this] { return _resolved == 1; }));
    Step(3);
    // Still selected, the slot now offers a new game.
    EXPECT_EQ(Shown(1), "Empty Glow Empty/New");
    EXPECT_FALSE(Files::Exists(DataPath(1)));
}

TEST_F(SaveSlotTest, ASaveThatCannotBeReadNowSaysSoAndOffersNothing) {
    // Declared outside the hook so that the fault lasts beyond it, through the opening of the
    // screen.
    std::unique_ptr<UnavailableFileSystem> disk;
    _beforeOpen = [this, &disk] {
        SaveGameIn(1, 4);
        SaveGameIn(2, 5);
        // Put in place after both saves are written, since it is the reading of slot 1's summary
        // that should fail. Slot 2 shows that the fault stays with the one file.
        disk = std::make_unique<UnavailableFileSystem>(DataPath(1) + ".meta", 1000);
    };
    Open();
    Slot(1)->OnSlotButtonPressed(nullptr);
    EXPECT_EQ(Shown(1), "Corrupted Glow Corrupted/Unreadable")
        << "the game leaves it as it is, so it offers neither to restore nor to delete it";
    EXPECT_FALSE(Find("Slot1/Corrupted/Damaged")->IsActiveInHierarchy()) << "it is not called damaged";
    Slot(2)->OnSlotButtonPressed(nullptr);
    EXPECT_EQ(Shown(2), "Filled Glow Filled/Load Filled/Delete");

    // Ends the fault. Reload then reads the summaries again, without the scene being loaded anew.
    disk.reset();
    Await(Find<SaveSlotSelectionController>("List")->Reload());
    Step(3);
    Slot(1)->OnSlotButtonPressed(nullptr);
    EXPECT_EQ(Shown(1), "Filled Glow Filled/Load Filled/Delete") << "read again, the summary shows";
}

TEST_F(SaveSlotTest, TheLastSaveIsShownInLocalTimeMonthFirst) {
    _beforeOpen = [this] { SaveGameIn(2, 2); };
    Open();
    // The test clock starts on 1 May 2024 at noon, in a zone equal to UTC.
    EXPECT_EQ(Find<Text>("Slot2/Filled/Saved")->GetText().substr(0, 9), "5/1/2024 ");
}

TEST_F(SaveSlotTest, TheLastSaveFallsOnTheLocalDayBehindUtc) {
    _beforeOpen = [this] {
        // Three in the morning UTC on 5 March, ten hours behind, is 17:00 on 4 March. A date taken
        // from UTC would show the wrong day.
        Global<WallClock>().Fix(DateTime(2030, 3, 5, 3, 0, 0, DateTimeKind::Utc));
        Global<WallClock>().SetUtcOffset(TimeSpan::FromHours(-10));
        SaveGameIn(2, 2);
    };
    Open();
    // Fourteen characters reach as far as the minutes, so seconds that pass in the test don't
    // matter.
    EXPECT_EQ(Find<Text>("Slot2/Filled/Saved")->GetText().substr(0, 14), "3/4/2030 17:00");
}

TEST_F(SaveSlotTest, ASaveMadeAfterTheClockWasPutRightShowsWhenItWasMadeRatherThanItsStamp) {
    _beforeOpen = [this] {
        const Ref<PlayerSaveData> save = Await(Slots()->CreateNewPlayerSaveData());
        // Three days ahead, then right: the second write is stamped after the first, three days from now.
        Global<WallClock>().Fix(DateTime(2030, 3, 7, 9, 0, 0, DateTimeKind::Utc));
        ASSERT_TRUE(Await(Slots()->SaveToDiskAsync(2, save)));
        // The clock goes back three days between the writes, from 7 March 09:00 to 4 March 10:00.
        // The second stamp must still follow the first, so it can't serve as the time shown.
        Global<WallClock>().Fix(DateTime(2030, 3, 4, 10, 0, 0, DateTimeKind::Utc));
        save->SetLevel(3);
        ASSERT_TRUE(Await(Slots()->SaveToDiskAsync(2, save)));
        // Moves the present to 10:30. The expected 10:00 is thus the time of the second write and
        // not merely the current time.
        Global<WallClock>().Skip(TimeSpan::FromMinutes(30));
    };
    Open();
    EXPECT_EQ(Find<Text>("Slot2/Filled/Saved")->GetText().substr(0, 14), "3/4/2030 10:00") << "never in the future";
}

} // namespace

} // namespace Quill::Testing
