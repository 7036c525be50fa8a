/*
 * Exercises the controller behind the migration screens: which display its buttons lead to, how
 * the migrated record is written into a free save slot, and when clicks are resolved. A record
 * goes in through StoreMigratedPlayerSaveData, and OverwritePlayerSaveData then looks for a slot,
 * saves and switches to it over several frames. Tests therefore step frames until the active slot
 * changes, or step a fixed number to show that nothing happens. Display events are observed
 * through marker objects that they switch off.
 */
#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Migration/PlayerSaveDataMigrationController.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

namespace {

using Display = PlayerSaveDataMigrationController::MigrateDataUIDisplay;

class PlayerSaveDataMigrationControllerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Testing::GameTest::SetUp();
        // Each display event switches off a marker, so that the test can tell which one was raised.
        AddFile("templates/MigrationController.json", R"json({
            "PlayerSaveDataMigrationController": {"displayMigrateDataUI": "First:SetActive(false)",
                                                  "displayTransferLevelDataUI": "Levels:SetActive(false)"},
            "/First": {}, "/Levels": {}})json");
        BootGame();
        // Instantiation is asynchronous, so the result may be read only once the operation reports
        // that it is done.
        const AssetOperationOf<SceneObject> made = AssetReference("templates/MigrationController").InstantiateAsync({});
        ASSERT_TRUE(StepUntil([&] { return made.IsDone(); }));
        _object = made.Result();
        _controller = _object->GetComponent<PlayerSaveDataMigrationController>();
    }

    /// Which display events a button raised: "F" for the first display, "L" for the level display.
    std::string Raised() {
        std::string raised;
        for (const auto& [name, letter] : {std::pair{"First", "F"}, std::pair{"Levels", "L"}}) {
            const Handle<SceneObject> marker = _object->FindChild(name);
            if (!marker->IsActiveSelf()) {
                raised += letter;
                marker->SetActive(true);
            }
        }
        return raised;
    }

    Ref<Trellis::UIButtonClickEvent> Click() {
        const auto click = New<Trellis::UIButtonClickEvent>(nullptr);
        click->SetResolvers({_controller});
        return click;
    }

    Handle<SceneObject> _object;
    Handle<PlayerSaveDataMigrationController> _controller;
};

TEST_F(PlayerSaveDataMigrationControllerTest, BackAndCloseDependOnTheDisplay) {
    // From the first display, back raises its event again and close raises none. From the level
    // display, back stays with the levels and close returns to the first. Display 0 and the
    // unknown 7 react to neither button.
    const struct {
        int display;
        std::string back, close;
    } cases[] = {{0, "", ""}, {1, "F", ""}, {2, "L", "F"}, {7, "", ""}};
    for (const auto& row : cases) {
        _controller->OnUIDisplayChange(row.display);
        _controller->OnBackButtonPressed();
        EXPECT_EQ(Raised(), row.back) << "back on display " << row.display;
        // The display is not set again before close, so the row for display 2 also shows that
        // pressing back leaves the display number unchanged.
        _controller->OnCloseButtonPressed();
        EXPECT_EQ(Raised(), row.close) << "close on display " << row.display << " (outside a stack, no dismissal)";
    }
}

TEST_F(PlayerSaveDataMigrationControllerTest, ApplyingFillsAFreeSlotKeepingTheControlSchemeAndHappensOnce) {
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    // The active player and the migrated record get different schemes; otherwise the check at the
    // end could not tell which of them was kept.
    players->PlayerSaveData()->Preferences()->SetControlScheme(Constants::ControlScheme::Classic);
    const Ref<IPlayerSaveData> migrated = New<IPlayerSaveData>();
    migrated->SetPlayerId("migrated");
    migrated->Preferences()->SetControlScheme(Constants::ControlScheme::Casual);

    // Nothing is stored yet. The frames that follow give a save started by mistake the time to
    // show itself.
    _controller->OverwritePlayerSaveData();
    Step(5);
    EXPECT_EQ(players->ActiveSlot(), 0) << "Without a record the active slot stays.";

    _controller->StoreMigratedPlayerSaveData(migrated);
    _controller->OverwritePlayerSaveData();
    // Slot 0 holds the active player, so slot 1 is the first free one. The switch happens some
    // frames after the call, once the record is saved.
    ASSERT_TRUE(StepUntil([&] { return players->ActiveSlot() == 1; }));
    EXPECT_EQ(players->PlayerSaveData()->PlayerId(), "migrated");
    EXPECT_EQ(players->PlayerSaveData()->Preferences()->ControlScheme(), Constants::ControlScheme::Classic);

    // Repeating the confirmation must not use up another slot; slot 2 would be the next free one
    // and has to stay without a file.
    _controller->OverwritePlayerSaveData();
    Step(10);
    EXPECT_EQ(players->ActiveSlot(), 1);
    EXPECT_FALSE(players->HasDataFileOnDisk(2)) << "The applied record is not saved into a second slot.";
}

TEST_F(PlayerSaveDataMigrationControllerTest, WithNoFreeSlotNothingChanges) {
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    // Slot 0 is in use by the active player, so filling the slots from 1 upwards leaves none free.
    // Each gets its own id, so that a record that was overwritten can be recognised afterwards.
    for (int slot = 1; slot < players->AvailableSlots(); ++slot) {
        const Ref<IPlayerSaveData> other = New<IPlayerSaveData>();
        other->SetPlayerId(Format("slot {0}", slot));
        ASSERT_TRUE(Await(players->SaveToDiskAsync(slot, other, nullptr)));
    }
    const Ref<IPlayerSaveData> active = players->PlayerSaveData();
    const Ref<IPlayerSaveData> migrated = New<IPlayerSaveData>();
    _controller->StoreMigratedPlayerSaveData(migrated);
    _controller->OverwritePlayerSaveData();
    Step(10);
    EXPECT_EQ(players->ActiveSlot(), 0);
    // This compares the reference and not the content: the active record must still be the same
    // object.
    EXPECT_EQ(players->PlayerSaveData(), active);
    for (int slot = 1; slot < players->AvailableSlots(); ++slot) {
        const Ref<IPlayerSaveData> kept = Await(players->GetPlayerSaveDataFromDiskAsync(slot));
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->PlayerId(), Format("slot {0}", slot));
    }
}

TEST_F(PlayerSaveDataMigrationControllerTest, AConfirmationThatFoundNoFreeSlotHasEndedAndMayBeMadeAgain) {
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    for (int slot = 1; slot < players->AvailableSlots(); ++slot) {
        ASSERT_TRUE(Await(players->SaveToDiskAsync(slot, New<IPlayerSaveData>(), nullptr)));
    }
    const Ref<IPlayerSaveData> migrated = New<IPlayerSaveData>();
    migrated->SetPlayerId("migrated");
    _controller->StoreMigratedPlayerSaveData(migrated);
    _controller->OverwritePlayerSaveData();
    // IsCarryingOver guards against a second confirmation while the first is at work. It has to
    // fall back to false when no slot is found, or the player could never try again after freeing
    // one.
    ASSERT_TRUE(StepUntil([&] { return !_controller->IsCarryingOver(); })) << "the look for a slot ends";
    EXPECT_EQ(players->ActiveSlot(), 0);

    // Slot 1 is still taken, so the second attempt has to search past it and land in slot 2. The
    // record is not stored again: the controller keeps it after the failed attempt.
    Await(players->DeleteSlotAsync(2));
    _controller->OverwritePlayerSaveData();
    ASSERT_TRUE(StepUntil([&] { return players->ActiveSlot() == 2; }));
    EXPECT_EQ(players->PlayerSaveData()->PlayerId(), "migrated");
    EXPECT_TRUE(_controller->IsCarryingOver()) << "and once the player is carried over, for good";
}

TEST_F(PlayerSaveDataMigrationControllerTest, APendingClickWaitsForTheSummaryAndIsNotReplaced) {
    // The controller holds one waiting click at a time. The first keeps its place, and the second
    // is dropped without being resolved, so it can be handed in again once the place is free.
    const Ref<Trellis::UIButtonClickEvent> first = Click();
    const Ref<Trellis::UIButtonClickEvent> second = Click();
    _controller->ResolveOnSummaryUpdated(first);
    _controller->ResolveOnSummaryUpdated(second);
    EXPECT_TRUE(_controller->HasPendingSummaryResolvable());

    _controller->ResolvePendingSummaryResolvable();
    EXPECT_FALSE(first->IsResolved()) << "A click is resolved a frame later.";
    Step(2);
    EXPECT_TRUE(first->IsResolved());
    EXPECT_FALSE(second->IsResolved()) << "The second click was ignored while the first waited.";
    EXPECT_FALSE(_controller->HasPendingSummaryResolvable());

    // With the place free again, the same click that was ignored before is accepted and resolved.
    _controller->ResolveOnSummaryUpdated(second);
    _controller->ResolvePendingSummaryResolvable();
    Step(2);
    EXPECT_TRUE(second->IsResolved());
}

TEST_F(PlayerSaveDataMigrationControllerTest, AClickResolvedMeanwhileIsLeftAlone) {
    int resolutions = 0;
    // The callback counts resolutions, which IsResolved alone could not do: it reads the same
    // after one as after two.
    const auto click = New<Trellis::UIButtonClickEvent>(nullptr, [&resolutions] { ++resolutions; });
    click->SetResolvers({_controller});
    _controller->Resolve(click);
    // The click is resolved between the request and the frame in which the controller would act on
    // it. The controller has to check again at that point, so the count stays at 1.
    click->ResolveAll();
    Step(2);
    EXPECT_EQ(resolutions, 1);
}

TEST_F(PlayerSaveDataMigrationControllerTest, ApplyingClicksOnlyTheFirstButtonBesideTheView) {
    // The view's siblings in subview order: a plain view, then two buttons. Each button's click hides a marker.
    AddFile("templates/MigrationButtons.json", R"json({
        "UIView": {"subviews": ["Plain", "Save", "Other"]},
        "/Plain": {"UIView": {"superview": ".."}},
        "/Save": {"UIButton": {"superview": "..", "onClick": {"event": ["../Saved:SetActive(false)"]}}},
        "/Other": {"UIButton": {"superview": "..", "onClick": {"event": ["../Other:SetActive(false)"]}}},
        "/Migration": {"UIView": {"superview": ".."}, "PlayerSaveDataMigrationController": {}},
        "/Saved": {}})json");
    const AssetOperationOf<SceneObject> made = AssetReference("templates/MigrationButtons").InstantiateAsync({});
    ASSERT_TRUE(StepUntil([&] { return made.IsDone(); }));
    const Handle<SceneObject> root = made.Result();
    root->FindChild("Migration")->GetComponent<PlayerSaveDataMigrationController>()->OverwritePlayerSaveData();
    // No frame is stepped in between: the click has to happen within the call itself, and it does
    // so although no record was stored.
    EXPECT_FALSE(root->FindChild("Saved")->IsActiveSelf()) << "The first button was clicked.";
    EXPECT_TRUE(root->FindChild("Other")->IsActiveSelf()) << "Only the first one.";
}

TEST_F(PlayerSaveDataMigrationControllerTest, NoPopupWithoutANavigationStack) {
    // The controller stands alone here, with no stack to take a popup from. The lookup has to
    // report that, and a failed load must pass without one.
    Handle<SimplePopup> popup;
    EXPECT_FALSE(_controller->TryGetPopup(popup));
    _controller->OnFailedLoadSaveData();
    EXPECT_FALSE(popup);
}

} // namespace

} // namespace Quill::FW2
