/*
 * Plays through the profile screen with its real windows: the avatar and badge pickers, the name
 * chooser and the level details. SetUp gives the player two avatars, loads the screen, waits until
 * it is initialized and only then starts counting avatar changes. Each window is opened through a
 * spawn handler on Screen/Logic, which loads it over several steps and exposes it as
 * InstantiatedObject once it is there. Tests click the windows' own buttons and compare the save,
 * the events and what is visible. Hence they wait after opening and step after a click before
 * looking.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/TextField.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Profile/LevelDetailsView.h"
#include "FW2/Core/Profile/NameChooserView.h"
#include "FW2/Core/Profile/Pickers/ProfilePickerCells.h"
#include "FW2/Core/Profile/Pickers/ProfilePickerContainers.h"
#include "FW2/Core/Profile/Pickers/ProfilePickerViews.h"
#include "FW2/Core/Profile/ProfileSpawnHandlers.h"
#include "FW2/Core/Profile/ProfileUIView.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Placement.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::Testing {

namespace {

/// The profile screen as the game ships it, for a player who owns the starting avatar, equipped, and the night owl.
class ProfilePickerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        const Ref<GameContentConfig> content = Config()->Content();
        Ref<IPlayerAvatarData> avatar;
        for (const char* key : {"hoodedhero", "night_owl"}) {
            ASSERT_TRUE(Save()->Inventory()->TryAcquireAvatar(content->Avatars()->GetDefinition(key),
                                                              &IAcquisitionChannel::Default, avatar));
        }
        ASSERT_TRUE(Save()->TryEquipAvatar(content->Avatars()->GetDefinition("hoodedhero"), avatar));
        const Handle<GameSceneInstance> screen =
            GameSceneManager::Instance()->LoadGameScene(GameScene::Profile, GameSceneLoadMode::Additive, {})->Owner();
        // Loading takes a number of steps that is not fixed, so the test waits for the screen to
        // report itself ready instead of counting frames.
        ASSERT_TRUE(StepUntil([&] { return screen->IsInitialized(); })) << "The screen did not load.";
        Step(3);
        _profile = Find<ProfileUIView>("Screen");
        // Subscribed after the first avatar is equipped, so _changes starts at 0 and counts what
        // the test itself causes.
        _signals += GameSessionEventBroadcaster::Subscribe<OnAvatarChangedEventData>(_profile, [this] { ++_changes; });
    }

    // Asks twice in a row on purpose, as a double tap would, before the first load can finish;
    // every test that opens the picker this way therefore also runs the case of a repeated
    // request.
    Handle<AvatarPickerView> OpenAvatars() {
        const Handle<AvatarSelectorSpawnHandler> handler = Find<AvatarSelectorSpawnHandler>("Screen/Logic");
        handler->SpawnAvatarSelector();
        handler->SpawnAvatarSelector();
        EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(handler->InstantiatedObject()); }));
        Step(3);
        return handler->InstantiatedObject()->GetComponent<AvatarPickerView>();
    }

    // Reads the containers that now stand under the list's section, in the order of its children.
    std::vector<Handle<AvatarCellContainer>> Cells(const Handle<AvatarPickerView>& picker) const {
        return picker->GetObject()
            ->FindChild("Frame/List/Content/Section")
            ->GetComponentsInChildren<AvatarCellContainer>();
    }

    // Looks a cell up by the avatar's key, so tests do not depend on its place in the list. It
    // gives a null handle when no cell has the key.
    static Handle<AvatarCellContainer> CellOf(const std::vector<Handle<AvatarCellContainer>>& cells,
                                              const std::string& key) {
        for (const Handle<AvatarCellContainer>& cell : cells) {
            if (cell->Cell().As<AvatarPickerCell>()->AvatarData()->Key() == key) {
                return cell;
            }
        }
        return nullptr;
    }

    // Tells whether the part itself is switched on, whatever the state of its parents.
    static bool Shown(const Handle<AvatarCellContainer>& cell, const char* part) {
        return cell->GetObject()->FindChild(part)->IsActiveSelf();
    }

    // Counts over the whole list, so a mark left behind on the previous avatar gives 2 and not 1.
    int EquippedMarks(const Handle<AvatarPickerView>& picker) const {
        int marks = 0;
        for (const Handle<AvatarCellContainer>& cell : Cells(picker)) {
            marks += Shown(cell, "Equipped") ? 1 : 0;
        }
        return marks;
    }

    Handle<ProfileUIView> _profile;
    Subscriptions _signals;
    int _changes = 0;
    int _closes = 0;
    int _saves = 0;
};

TEST_F(ProfilePickerTest, TwoTapsOpenOneWindowListingOwnedAvatarsFirst) {
    const Handle<AvatarPickerView> picker = OpenAvatars();
    ASSERT_TRUE(picker);
    EXPECT_EQ(Find("Screen/Windows")->ChildCount(), 1);
    const std::vector<Handle<AvatarCellContainer>> cells = Cells(picker);
    // The five sample avatars: the two owned ones take positions 0 and 1, so position 2 is the
    // first locked one.
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0]->Cell().As<AvatarPickerCell>()->AvatarData()->Key(), "hoodedhero");
    EXPECT_EQ(cells[1]->Cell().As<AvatarPickerCell>()->AvatarData()->Key(), "night_owl");
    EXPECT_TRUE(Shown(cells[0], "Equipped"));
    EXPECT_FALSE(cells[1]->IsLocked());
    EXPECT_TRUE(cells[2]->IsLocked());
    EXPECT_TRUE(Shown(cells[2], "Lock"));
    EXPECT_EQ(cells[2]->SpawnedObjects().size(), 1u) << "each look loads the picture, and the last one stays";
}

TEST_F(ProfilePickerTest, TappingAnOwnedAvatarEquipsItOnceAndTheProfileSavesAsItCloses) {
    const Handle<AvatarPickerView> picker = OpenAvatars();
    const Handle<AvatarCellContainer> owl = CellOf(Cells(picker), "night_owl");
    ASSERT_TRUE(owl);
    // The owl was acquired in SetUp and has not been worn, so it still carries its new mark;
    // equipping it below clears the mark in the cell and in the save.
    EXPECT_TRUE(Shown(owl, "New"));
    owl->GetComponent<UIButton>()->Click();
    Step(3);

    EXPECT_EQ(Save()->Profile()->EquippedAvatar(), "night_owl");
    EXPECT_EQ(_changes, 1);
    // The mark has to leave hoodedhero as well as appear on the owl.
    EXPECT_EQ(EquippedMarks(picker), 1);
    EXPECT_TRUE(Shown(owl, "Equipped"));
    EXPECT_FALSE(Shown(owl, "New"));
    EXPECT_FALSE(Save()->Inventory()->GetAvatar("night_owl")->IsNew());
    EXPECT_THAT(Infos(), testing::Contains("prev equipped avatar: hoodedhero"));
    EXPECT_TRUE(Find("Screen/Frame/Panel/ProfileTab/Header/Avatar/Icon/night_owl_icon(Clone)"));
    // The screen stays open here; what is checked is that it has noted that there is something to
    // save when it closes.
    EXPECT_TRUE(_profile->WillSaveOnExit());

    // The equipped one again: the same marks, and nothing announced.
    owl->GetComponent<UIButton>()->Click();
    Step(3);
    EXPECT_EQ(_changes, 1);
    EXPECT_EQ(EquippedMarks(picker), 1);
}

TEST_F(ProfilePickerTest, ALockedAvatarOnlyShowsHowToGetIt) {
    const Handle<AvatarPickerView> picker = OpenAvatars();
    const Handle<AvatarCellContainer> cat = CellOf(Cells(picker), "ember_cat");
    cat->GetComponent<UIButton>()->Click();
    Step(3);
    EXPECT_EQ(Save()->Profile()->EquippedAvatar(), "hoodedhero");
    EXPECT_EQ(_changes, 0);
    // "Host your first" is 15 characters and adding " party." would make 22, over the limit of 20,
    // so the line breaks before the last word.
    EXPECT_EQ(cat->GetObject()->FindChild("Tooltip/Container/Text")->GetComponent<Text>()->GetText(),
              "Host your first\nparty.")
        << "the hint, wrapped to lines of 20 characters";
    // World y grows upward, so a centre under the portrait's lowest edge means that the hint hangs
    // beneath it.
    EXPECT_LT(WorldRectOf(cat->GetObject()->FindChild("Tooltip/Container")).Center().y,
              WorldRectOf(cat->GetObject()).Min().y)
        << "the hint hangs below the portrait that it is about, not over it";
    // Looking at a hint changes nothing, so the screen has no reason to save.
    EXPECT_FALSE(_profile->WillSaveOnExit());
}

TEST_F(ProfilePickerTest, ALockedBadgesHintHangsBelowTheBadgeAsAPortraitsDoes) {
    const Handle<BadgeSelectorSpawnHandler> handler = Find<BadgeSelectorSpawnHandler>("Screen/Logic");
    handler->SpawnBadgeSelector();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(handler->InstantiatedObject()); }));
    Step(3);
    Handle<BadgeCellContainer> cauldron;
    // The badge list has the same layout as the avatar list but other cell types, so the search is
    // written out here instead of using Cells and CellOf.
    for (const Handle<BadgeCellContainer>& cell : handler->InstantiatedObject()
                                                      ->FindChild("Frame/List/Content/Section")
                                                      ->GetComponentsInChildren<BadgeCellContainer>()) {
        if (cell->Cell().As<BadgeCell>()->BadgeData()->Key() == "silver_cauldron") {
            cauldron = cell;
        }
    }
    ASSERT_TRUE(cauldron);
    cauldron->GetComponent<UIButton>()->Click();
    Step(3);
    const Handle<SceneObject> hint = cauldron->GetObject()->FindChild("Hint/Tooltip/Container");
    // Asks about the whole chain of parents, since the container sits inside Hint and Tooltip and
    // an inactive one of these would hide it.
    ASSERT_TRUE(hint->IsActiveInHierarchy());
    // "Upgrade every tool" is 18 characters and " of" would make 21, so a line of 20 ends there.
    EXPECT_EQ(hint->FindChild("Text")->GetComponent<Text>()->GetText(), "Upgrade every tool\nof a venue.");
    EXPECT_LT(WorldRectOf(hint).Center().y, WorldRectOf(cauldron->GetObject()).Min().y)
        << "the hint hangs below the badge that it is about, not over it";
    EXPECT_EQ(Save()->Profile()->EquippedBadge(), "") << "a locked badge is only looked at";
}

TEST_F(ProfilePickerTest, ACellShownAgainKeepsOneSubscriptionAndCellsRefuseAnotherIdentifier) {
    const Handle<AvatarPickerView> picker = OpenAvatars();
    const Handle<AvatarCellContainer> owl = CellOf(Cells(picker), "night_owl");
    const Handle<UIGridSectionLayoutController> grid =
        picker->GetObject()->FindChild("Frame/List")->GetComponent<UIGridSectionLayoutController>();
    // Finds the grid's own node for the owl and reports it as shown a second time, with no hiding
    // in between. The handler must cope with a cell that it has already set up.
    for (const Ref<UIGridCell>& node : grid->Cells()) {
        if (node->cell == owl->Cell()) {
            picker->OnAvatarGridCellShown({grid, node});
        }
    }
    owl->GetComponent<UIButton>()->Click();
    Step(3);
    EXPECT_EQ(_changes, 1) << "one click, one equip";

    // The container and its cell each hold an identifier, and both refuse the change with an error
    // of their own.
    owl->SetReuseIdentifier("other");
    EXPECT_TRUE(TookError("AvatarPickerCellContainer's ReuseIdentifier can't be set to other."));
    owl->Cell()->SetContainerReuseIdentifier("other");
    EXPECT_TRUE(TookError("AvatarPickerCell's ContainerReuseIdentifier can't be set to other."));
    EXPECT_EQ(owl->ReuseIdentifier(), "avatar_picker");
}

TEST_F(ProfilePickerTest, AClosedPickerCanBeOpenedAgainAndItsCloseEventRunsOnce) {
    const Handle<AvatarSelectorSpawnHandler> handler = Find<AvatarSelectorSpawnHandler>("Screen/Logic");
    // Subscribed on the handler before a window exists, so the event belongs to the handler and
    // outlives the windows that it opens.
    _signals += handler->OnSelectorCloseAsObservable().Subscribe(_profile, [this] { ++_closes; });
    const Handle<AvatarPickerView> picker = OpenAvatars();
    picker->GetObject()->FindChild("Frame/Close")->GetComponent<UIButton>()->Click();
    Step(4);
    // The handler has to let go of the closed window: OpenAvatars waits for InstantiatedObject,
    // which must come from a new load.
    EXPECT_FALSE(handler->InstantiatedObject());
    EXPECT_EQ(_closes, 1) << "a window that is only destroyed closes once";
    EXPECT_TRUE(OpenAvatars()) << "a new load";
}

TEST_F(ProfilePickerTest, AWindowThatFailsToLoadLeavesItsButtonUsable) {
    // A handler of its own with a template path that does not exist, so the real screen's handlers
    // stay out of it.
    LoadGameScene(GameScene::Market,
                  R"({"/Broken": {"NameEditorSpawnHandler": {"windowTemplate": "@templates/profile/Missing",
                                                                              "profileRootController": "/Screen"}}})");
    const Handle<NameEditorSpawnHandler> handler = Find<NameEditorSpawnHandler>("Broken");
    handler->SpawnNameEditor();
    // Waits for the attempt to end and not for a window, because a failed load never gives one.
    ASSERT_TRUE(StepUntil([&] { return !handler->IsSpawning(); }));
    EXPECT_TRUE(TookError("could not load its window"));
    // Clears what else the failed load reported, so that it does not count against the rest of the
    // test.
    TakeErrors();
    EXPECT_FALSE(handler->InstantiatedObject());
    handler->SpawnNameEditor();
    // Checked without a step in between: the handler must be spawning again as soon as the call
    // returns, which it could not be if the failure had left it blocked.
    EXPECT_TRUE(handler->IsSpawning()) << "a later tap tries again";
    // The second attempt fails too and is allowed to finish, so its errors are collected before
    // the test ends.
    ASSERT_TRUE(StepUntil([&] { return !handler->IsSpawning(); }));
    TakeErrors();
}

TEST_F(ProfilePickerTest, TheNameChooserSavesWhatIsTypedAndKeepsTheNameForABlank) {
    const Handle<NameEditorSpawnHandler> handler = Find<NameEditorSpawnHandler>("Screen/Logic");
    // A save is counted from its event, which shows that the name was stored and not merely
    // changed in memory.
    _signals += Save()->OnSavedAsObservable().Subscribe(_profile, [this] { ++_saves; });
    // Each case follows the one before it, so a blank meets the name that the last one saved.
    const struct {
        // What goes into the field, and the nickname expected after it. " Bo " is kept with its
        // spaces, as names are not trimmed, while three spaces count as blank and leave " Bo " in
        // place.
        const char* typed;
        const char* nickname;
    } cases[] = {{"Ann", "Ann"}, {"", "Ann"}, {" Bo ", " Bo "}, {"   ", " Bo "}};
    for (const auto& [typed, nickname] : cases) {
        SCOPED_TRACE(Format("typed \"{0}\"", typed));
        handler->SpawnNameEditor();
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(handler->InstantiatedObject()); }));
        Step(3);
        const Handle<SceneObject> window = handler->InstantiatedObject();
        const Handle<TextField> field = window->FindChild("Panel/Field")->GetComponent<TextField>();
        const Handle<UIButton> saveButton = window->FindChild("Panel/Save")->GetComponent<UIButton>();
        EXPECT_EQ(field->GetText(), Save()->Profile()->Nickname()) << "it starts with the nickname";
        EXPECT_EQ(window->FindChild("Panel/Prompt")->GetComponent<Text>()->GetText(),
                  "Known so far as " + Save()->Profile()->Nickname() + ".");
        // Clear empties the field and nothing else; the nickname changes when Save is clicked.
        window->FindChild("Panel/Clear")->GetComponent<UIButton>()->Click();
        EXPECT_EQ(field->GetText(), "");
        EXPECT_NE(Save()->Profile()->Nickname(), "") << "clearing changes nothing yet";
        field->SetText(typed);
        const bool blank = IsBlank(typed);
        EXPECT_EQ(saveButton->IsInteractable(), !blank) << "Save is offered for a name and not for a blank";
        // Taken before the click, because the counter runs on through all the cases and just the
        // difference matters.
        const int saves = _saves;
        // Clicked in the blank cases too, where the button is not interactable, to see that the
        // click has no effect.
        saveButton->Click();
        if (blank) {
            // There is no event to wait for when nothing should happen, so a few steps are given
            // in which a wrong close or save would show.
            Step(5);
            EXPECT_TRUE(handler->InstantiatedObject()) << "a blank does not close the window";
            EXPECT_EQ(_saves, saves) << "a blank saves nothing";
            // The window is closed by hand after a blank, so the next case opens a new one that
            // starts from the saved nickname.
            window->FindChild("Panel/Close")->GetComponent<UIButton>()->Click();
            EXPECT_TRUE(StepUntil([&] { return !handler->InstantiatedObject(); }));
        } else {
            // Both conditions are needed: the save may come before the window has gone, and the
            // next case must not find the old one.
            EXPECT_TRUE(StepUntil([&] { return _saves > saves && !handler->InstantiatedObject(); }));
        }
        EXPECT_EQ(Save()->Profile()->Nickname(), nickname);
        EXPECT_EQ(Find<Text>("Screen/Frame/Panel/ProfileTab/Header/Name")->GetText(), nickname);
    }
}

// A player at a keyboard goes on typing from the nickname as the chooser opens, without pressing its field first.
TEST_F(ProfilePickerTest, TheNameChooserTakesTypingAsItOpens) {
    const Handle<NameEditorSpawnHandler> handler = Find<NameEditorSpawnHandler>("Screen/Logic");
    const std::string nickname = Save()->Profile()->Nickname();
    handler->SpawnNameEditor();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(handler->InstantiatedObject()); }));
    // Gives the window half a second to open and take the focus; nothing here clicks the field.
    StepSeconds(0.5f);
    InputFeed::TypeText("x");
    Step();
    // The typed letter follows the nickname, so the caret starts at the end and the existing text
    // is not replaced.
    EXPECT_EQ(handler->InstantiatedObject()->FindChild("Panel/Field")->GetComponent<TextField>()->GetText(),
              nickname + "x");
}

TEST_F(ProfilePickerTest, TheLevelDetailsShowTheNextLevelsRewardsWithTheirQuantities) {
    const Handle<LevelInfoSpawnHandler> handler = Find<LevelInfoSpawnHandler>("Screen/Logic");
    handler->SpawnLevelInfo();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(handler->InstantiatedObject()); }));
    // The window exists before its rewards do, so more steps are given for the icons to load.
    Step(5);
    const Handle<LevelDetailsView> details = handler->InstantiatedObject()->GetComponent<LevelDetailsView>();
    EXPECT_EQ(handler->InstantiatedObject()->FindChild("Panel/Level/Number")->GetComponent<Text>()->GetText(), "1");
    // Level 2 gives 5 gems: the gem's icon, and a label of 5 beside it.
    ASSERT_EQ(details->RewardObjects().size(), 2u);
    // The icon comes first and its label second, so the quantity is read from index 1.
    EXPECT_EQ(details->RewardObjects()[1]->GetComponent<Text>()->GetText(), "5");

    // Adding 0 experience announces a change without changing the level, so the window rebuilds
    // the same rewards.
    _profile->IncreaseXPAndInvoke(0);
    Step(5);
    EXPECT_EQ(details->RewardObjects().size(), 2u) << "a rebuild leaves only its own icons";
    // The children are counted besides the list, because an old icon could drop out of the list
    // and still be in the window.
    EXPECT_EQ(handler->InstantiatedObject()->FindChild("Panel/Rewards")->ChildCount(), 2);
}

} // namespace

} // namespace Quill::Testing
