/*
 * Opens the level list on a booted sample game and checks what its view, grid, panels and reward
 * popup show, what they write to the save and which events they raise. A test first writes stars,
 * keys, mana and open locks into the save, then opens the list, because the list picks its level
 * and chest from what it finds there. After that it taps buttons, calls handlers or publishes
 * events, and steps the game until the result is visible. Two derived fixtures put another config
 * file in place before the boot to vary what the second lock pays.
 */
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Hub/ChapterCompletionText.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelDataSource.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsChapterTabs.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsGoalsPanel.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsRewardsPanel.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsStarProgressPanel.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsWorkersPanel.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"
#include "FW2/Core/Rewards/BuyMana/BuyManaPopupView.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterLoadoutData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Support/Placement.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::Testing {

namespace {

// A path of object names from the list's root, as Find and Hand take it. The tests below lean on
// such paths throughout, so renaming or moving an object in the list's layout breaks them.
constexpr const char* PlayButton = "List/Frame/Panel/Stars/Play";

/// The level list as the game ships it, opened on the sample season's first chapter, where Ember may be equipped at
/// a cost of 1 mana.
class VenueLevelsViewTest : public GameTest {
protected:
    // The game is booted and the chapter chosen before the helpers touch the chapter's save. Both
    // mana counts end at zero, so a test that needs mana sets it itself, and the test of short
    // mana relies on finding none.
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        ChapterSave();
        SetMana(0, 0);
    }

    // Call this after the save has been prepared: stars, keys and open locks written later are not
    // what the list chose its first level and chest by. The scene is loaded additively with the
    // season and chapter as its one parameter, and the handle is kept so that a test can watch it
    // unload.
    Handle<VenueLevelsView> OpenList() {
        const Ref<LevelListSceneOptions> options = New<LevelListSceneOptions>(Season(), Chapter());
        _list = GameSceneManager::Instance()
                    ->LoadGameScene(GameScene::LevelList, GameSceneLoadMode::Additive,
                                    {{std::string(LevelListSceneOptions::ParamKey), AnyValue(options)}})
                    ->Owner();
        // An EXPECT, since the ASSERT macros return without a value and this method has one to
        // return. A list that fails to load is therefore reported here, and the test runs on.
        EXPECT_TRUE(StepUntil([&] { return _list->IsInitialized(); })) << "The level list did not load.";
        // It grows into view.
        StepSeconds(0.5f);
        return Find<VenueLevelsView>("List");
    }

    // Looked up anew at each call, so it must not be used before the game is booted.
    static Ref<ISeasonDefinition> Season() { return Config()->Content()->Seasons()->GetSeason(SampleSeasonKey); }

    // Mana lies in two places: the universal kind in the player's inventory, the chapter's own in
    // the chapter's save. Both are set, not added to, and Universal() reads back the first alone.
    static void SetMana(int universal, int chapter) {
        Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), universal);
        ChapterSave()->SetResource(Chapter()->Config()->Mana(), chapter);
    }

    static int Universal() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalMana()); }

    // The worker is acquired before being put in the loadout's slot 0. Equip before opening the
    // list where the cost matters, since the workers panel and the Play button are then read as
    // the list first shows them.
    static void EquipEmber() {
        AcquireSampleWorker("ember");
        ChapterSave()->Loadout()->EquipWorker("ember", 0);
    }

    // InitializeLevel hands back the level's record through its second argument, and the star
    // count is then written as a total, so GiveStars("l01", 0) after GiveStars("l01", 3) leaves
    // none. No key is paid along the way: a test that wants the keys of those stars sets them
    // separately.
    static Ref<IChapterStandardLevelData> GiveStars(const std::string& levelKey, int stars) {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(levelKey), level);
        level->SetTotalStars(stars);
        return level;
    }

    /// A cell of the first chapter's level, as the grid makes it, for the variant rules.
    static Ref<VenueLevelCell> CellOf(const std::string& levelKey, int stars) {
        // The catalog returns a general level definition, while the cell's data takes a standard
        // one, hence the cast. Use this helper with the keys of standard levels.
        const Ref<IChapterStandardLevelDefinition> level =
            Chapter()->Config()->GetLevel(levelKey).Cast<IChapterStandardLevelDefinition>();
        // The cell is marked available whatever the player has reached, so l04 can be tried
        // without winning the levels before it. Building it also writes the stars to the save,
        // because the record inside the cell comes from GiveStars.
        return New<VenueLevelCell>(
            ChapterLevelListData(Constants::LevelAvailability::Available, level, GiveStars(levelKey, stars)), false);
    }

    std::string TextOf(const std::string& path) { return Find<Text>(path)->GetText(); }

    // Tests false once the scene has been unloaded, which is how the tests wait for the list to
    // close.
    Handle<GameSceneInstance> _list;
};

// Nothing has been won yet, so the next level is the first one, and with no star its variant is
// v1.
TEST_F(VenueLevelsViewTest, OpensOnTheChaptersNextLevelWithItsGoalStarsAndTabs) {
    const Handle<VenueLevelsView> view = OpenList();
    ASSERT_TRUE(view->SelectedLevel());
    EXPECT_EQ(view->SelectedLevel()->Level()->Key(), "l01");
    EXPECT_EQ(view->SelectedLevel()->LevelVariant()->Key(), "v1");
    EXPECT_EQ(view->SelectedLevel()->Chapter(), Chapter());

    // There are three tabs even though the third is not shown: the sealed venue's tab is inactive
    // rather than absent, so the index of a tab still matches the order of the venues.
    const std::vector<Handle<VenueLevelsChapterTabs>>& tabs = view->ChapterTabs();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_TRUE(tabs[0]->IsSelected());
    EXPECT_TRUE(tabs[1]->IsLocked()) << "the player has not reached the second venue";
    EXPECT_FALSE(tabs[2]->GetObject()->IsActiveSelf()) << "the sealed third venue has no tab";
    EXPECT_TRUE(tabs[0]->ChapterGrid()->IsActiveSelf());
    EXPECT_FALSE(tabs[1]->ChapterGrid()->IsActiveSelf());
    EXPECT_EQ(TextOf("List/Frame/Panel/Header"), "The Tipsy Cauldron");

    EXPECT_EQ(TextOf("List/Frame/Panel/Stars/Name"), "1-1");
    EXPECT_TRUE(Find("List/Frame/Panel/Stars/Play")->IsActiveSelf());
    EXPECT_TRUE(Find("List/Frame/Panel/Stars/Row/Key1")->IsActiveSelf()) << "the first star pays a key";
    EXPECT_FALSE(Find("List/Frame/Panel/Stars/Row/Key3")->IsActiveSelf());
    // The two figures are the goal and the limit of variant v1. This limit is a bare number, while
    // a time limit carries an "s", as the test of the timed variant shows.
    EXPECT_EQ(TextOf("List/Frame/Panel/Goals/Goal/Value"), "12");
    EXPECT_EQ(TextOf("List/Frame/Panel/Goals/Limit/Value"), "3");
    EXPECT_TRUE(Find("List/Frame/Panel/Goals/Goal/Earnings")->IsActiveSelf());
    EXPECT_FALSE(Find("List/Frame/Panel/Goals/Fails")->IsActiveSelf()) << "the level fails on nothing";
    EXPECT_FALSE(Find("List/Frame/Panel/Goals/Separator")->IsActiveSelf());
}

// Two stars of the twelve of the venue's four levels: the tab writes the whole per cent, as the map's card does.
TEST_F(VenueLevelsViewTest, TheTabWritesTheVenuesCompletionInWholePerCentAsTheMapDoes) {
    // Two of twelve stars is 16.67 per cent, which must read 16% and not 17%: the fraction is cut
    // off, not rounded. The second check ties the tab to the text function shared with the map, so
    // the two cannot drift apart unnoticed.
    GiveStars("l01", 2);
    const Handle<VenueLevelsView> view = OpenList();
    const Handle<VenueLevelsChapterTabs> tab = view->ChapterTabs().front();
    EXPECT_EQ(tab->GetObject()->FindChild("Progress")->GetComponent<Text>()->GetText(), "16%");
    EXPECT_EQ(ChapterCompletionText(ChapterSave()->CompletionProgress()), "16%");
}

TEST_F(VenueLevelsViewTest, TheVariantPlayedFollowsTheStarsAndFallsBackToTheHardTwin) {
    const Handle<VenueLevelsView> view = OpenList();
    struct Case {
        const char* level;
        int stars;
        const char* played;
    };
    // With n stars the variant played is the one for star n + 1: none gives v1, two give v3. From
    // three stars on it is v0, the extra shift, and a count past three, such as 7, stays there.
    // Where the next star has a hard variant in place of the normal one, the key starts with h:
    // l02 with one star gives h2, l04 with two gives h3.
    for (const Case& entry : {Case{"l01", 0, "v1"}, Case{"l01", 1, "v2"}, Case{"l01", 2, "v3"}, Case{"l01", 3, "v0"},
                              Case{"l01", 7, "v0"}, Case{"l02", 1, "h2"}, Case{"l04", 2, "h3"}}) {
        // The handler is called directly with a cell made here, so the rule is checked apart from
        // the grid, where l02 and l04 would still be locked.
        view->HandleOnLevelSelectedEvent(CellOf(entry.level, entry.stars));
        EXPECT_EQ(view->SelectedLevel()->LevelVariant()->Key(), entry.played) << entry.level << " " << entry.stars;
    }
}

TEST_F(VenueLevelsViewTest, ThePanelsShowATimedHardVariantAndItsFailFlag) {
    OpenList();
    const Handle<VenueLevelsGoalsPanel> goals = Find<VenueLevelsGoalsPanel>("List/Frame/Panel/Goals");
    const Handle<VenueLevelsStarProgressPanel> stars = Find<VenueLevelsStarProgressPanel>("List/Frame/Panel/Stars");

    // Level two with one star plays h2, a hard variant against the clock. Both panels are handed
    // the same cell directly, without going through the view's selection, so each must fill itself
    // from the cell alone.
    const Ref<VenueLevelCell> secondStar = CellOf("l02", 1);
    goals->UpdateGoalDetails(secondStar);
    stars->UpdateLevelStar(secondStar);
    EXPECT_EQ(TextOf("List/Frame/Panel/Goals/Limit/Value"), "60s") << "a time limit reads in seconds";
    EXPECT_TRUE(Find("List/Frame/Panel/Goals/Limit/Time")->IsActiveSelf());
    EXPECT_FALSE(Find("List/Frame/Panel/Goals/Limit/Patrons")->IsActiveSelf());
    EXPECT_TRUE(Find("List/Frame/Panel/Goals/Goal/Items")->IsActiveSelf());
    EXPECT_TRUE(Find("List/Frame/Panel/Stars/HardBanner")->IsActiveSelf());
    EXPECT_FALSE(Find("List/Frame/Panel/Stars/NormalBanner")->IsActiveSelf());
    // The name is the level's number and the star being played for: one star earned on the second
    // level makes it 2-2. The star objects show what is already earned, so the first is lit and
    // the second is not.
    EXPECT_EQ(TextOf("List/Frame/Panel/Stars/Name"), "2-2");
    EXPECT_TRUE(stars->Star1()->IsActiveSelf());
    EXPECT_FALSE(stars->Star2()->IsActiveSelf());

    // The third star of the fourth level can be lost to a thief: only that flag shows.
    const Ref<VenueLevelCell> thirdStar = CellOf("l04", 2);
    // The same panel objects are filled again, so this also checks that what the earlier cell left
    // hidden, the fails and their separator, comes back when a variant needs it.
    goals->UpdateGoalDetails(thirdStar);
    stars->UpdateLevelStar(thirdStar);
    EXPECT_TRUE(Find("List/Frame/Panel/Goals/Fails")->IsActiveSelf());
    EXPECT_TRUE(Find("List/Frame/Panel/Goals/Separator")->IsActiveSelf());
    EXPECT_FALSE(Find("List/Frame/Panel/Goals/Fails/AngryPatron")->IsActiveSelf());
    EXPECT_TRUE(Find("List/Frame/Panel/Goals/Fails/StolenCoins")->IsActiveSelf());
    EXPECT_EQ(TextOf("List/Frame/Panel/Goals/Fails/StolenCoins/Label"), "No coins stolen") << "the rule, in words";
    EXPECT_EQ(TextOf("List/Frame/Panel/Stars/Name"), "4-3");
    EXPECT_TRUE(stars->Star2()->IsActiveSelf());
    EXPECT_FALSE(stars->Star3()->IsActiveSelf());

    // The extra shift shows every star, as the third does, with the bar full.
    const Ref<VenueLevelCell> extraShift = CellOf("l01", 3);
    // Three stars are earned and no fourth exists, so the second figure of the name stops at 3 and
    // reads 1-3, not 1-4.
    stars->UpdateLevelStar(extraShift);
    EXPECT_EQ(TextOf("List/Frame/Panel/Stars/Name"), "1-3");
    EXPECT_TRUE(stars->Star3()->IsActiveSelf());
    EXPECT_FALSE(stars->StarKey1()->IsActiveSelf()) << "an earned star shows no key";
}

TEST_F(VenueLevelsViewTest, TheRewardsPanelListsTheSelectedVariantsResourcesWithTheirIconsAndAmounts) {
    OpenList();
    const Handle<VenueLevelsRewardsPanel> rewards = Find<VenueLevelsRewardsPanel>("List/Frame/Panel/Rewards");
    const Handle<SceneObject> items = Find("List/Frame/Panel/Rewards/Items");
    // Each case pairs the stars held with the amounts listed for the variant that follows. The
    // final case goes back to no stars after the extra shift's 20, so items left over from an
    // earlier fill would show up as extra amounts.
    struct Case {
        int stars;
        std::vector<std::string> amounts;
    };
    // The first level pays coins, a key and XP, then a key and mana, gems, and coins for the extra shift; keys show on
    // the stars instead, and XP not at all.
    for (const Case& entry : {Case{0, {"10"}}, Case{1, {"1"}}, Case{2, {"2"}}, Case{3, {"20"}}, Case{0, {"10"}}}) {
        // The call's result is dropped and the game is stepped for 0.2 seconds instead, after
        // which the items are read.
        static_cast<void>(rewards->UpdateRewardsContent(CellOf("l01", entry.stars)));
        StepSeconds(0.2f);
        std::vector<std::string> shown;
        for (const Handle<SceneObject>& item : items->Children()) {
            shown.push_back(item->FindChild("Amount")->GetComponent<Text>()->GetText());
            EXPECT_EQ(item->FindChild("Icon")->ChildCount(), 1) << "each reward shows its resource's icon";
        }
        EXPECT_EQ(shown, entry.amounts) << entry.stars << " stars";
    }
}

TEST_F(VenueLevelsViewTest, EveryFirstShiftOfTheSampleHasARewardInTheRewardsBox) {
    OpenList();
    const Handle<VenueLevelsRewardsPanel> rewards = Find<VenueLevelsRewardsPanel>("List/Frame/Panel/Rewards");
    const Handle<SceneObject> items = Find("List/Frame/Panel/Rewards/Items");
    // A level not yet played offers its first variant, whose keys show on the stars and whose XP is not listed.
    for (const Ref<ChapterDefinition>& chapter : Season()->Config()->Chapters()->Chapters()) {
        for (const Ref<LevelDefinition>& level : chapter->Config()->Levels()->Levels()) {
            // A level of another kind gives a null reference here and is passed over, since the
            // cell can be built from a standard level only.
            const Ref<IChapterStandardLevelDefinition> standard = level.As<IChapterStandardLevelDefinition>();
            if (!standard) {
                continue;
            }
            // Null stands in for the save record of a level never played. Unlike CellOf, this
            // leaves the save untouched while it walks the whole season.
            const Ref<VenueLevelCell> cell = New<VenueLevelCell>(
                ChapterLevelListData(Constants::LevelAvailability::Available, standard, nullptr), false);
            static_cast<void>(rewards->UpdateRewardsContent(cell));
            StepSeconds(0.2f);
            EXPECT_GE(items->ChildCount(), 1) << chapter->Key() << " " << level->Key() << " shows an empty box";
        }
    }
}

// Mana and worker are set before the list opens: Ember costs 1, so Play shows 1 and must leave 4
// of the 5. A second tap and a dismissal both arrive while the list is closing, and neither may
// pay, play or dismiss again.
TEST_F(VenueLevelsViewTest, PlayPaysTheWorkersManaOnceAndTheListClosesOnce) {
    EquipEmber();
    SetMana(5, 0);
    const Handle<VenueLevelsView> view = OpenList();
    const Handle<VenueLevelsWorkersPanel> workers = Find<VenueLevelsWorkersPanel>("List/Frame/Panel/Workers");
    EXPECT_EQ(workers->TotalWorkerManaCost(), 1);
    EXPECT_EQ(TextOf("List/Frame/Panel/Stars/Play/Cost"), "1");
    EXPECT_TRUE(Find("List/Frame/Panel/Workers/Info")->IsActiveSelf()) << "fewer than three workers are equipped";
    EXPECT_TRUE(Find("List/Frame/Panel/Workers/WithMana")->IsActiveSelf());

    int plays = 0;
    int signals = 0;
    int dismissals = 0;
    view->OnPlayLevelAsObservable().Subscribe(this, [&](const Ref<OnPlayLevelEvent>& played) {
        ++plays;
        EXPECT_EQ(played->Level()->Key(), "l01");
        EXPECT_EQ(played->LevelVariant()->Key(), "v1");
    });
    // A play is announced twice over, on the view's own observable and on the session's
    // broadcaster. They are counted apart, because a repeat on either one would start the level a
    // second time for its listeners.
    GameSessionEventBroadcaster::Subscribe<IOnLevelPlay>(this, [&](const IOnLevelPlay& signal) {
        ++signals;
        EXPECT_EQ(signal.levelDefinition->Key(), "l01");
    });
    view->OnDismissAsObservable().Subscribe(this, [&] { ++dismissals; });

    Hand(*this).Tap(PlayButton);
    Step(3);
    // The list is still up for a moment: a second tap must not pay again.
    Hand(*this).Tap(PlayButton);
    // Dismissing by hand while Play is already closing the list must join that closing, not start
    // another: the count of dismissals is checked once the list is gone.
    view->UnloadThroughDismiss();
    EXPECT_EQ(Universal(), 4);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(signals, 1);
    ASSERT_TRUE(StepUntil([&] { return !_list; })) << "the list unloads after Play";
    EXPECT_EQ(dismissals, 1);
    // Read again after the unload, to catch a charge made while the list was going away.
    EXPECT_EQ(Universal(), 4);
}

// Ember's mana costs 1 and SetUp left both counts at zero, so Play cannot be paid for.
TEST_F(VenueLevelsViewTest, ShortManaOpensTheBuyManaPopupAndSpendsNothing) {
    EquipEmber();
    const Handle<VenueLevelsView> view = OpenList();
    int plays = 0;
    view->OnPlayLevelAsObservable().Subscribe(this, [&] { ++plays; });
    Hand(*this).Tap(PlayButton);
    // Looks through the containers on the list's own navigation stack for one that carries the
    // popup's view. A popup pushed on another stack would not be found, and the wait would fail.
    const auto popupIsUp = [&] {
        for (const Handle<IUIStackableContainer>& container : Find<UINavigationStack>("List")->ContainerStack()) {
            if (container.As<UIStackableContainer>()->GetComponent<BuyManaPopupView>()) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(StepUntil(popupIsUp)) << "the popup is pushed on the list's own stack";
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(Universal(), 0);
    EXPECT_TRUE(_list) << "the list stays for the player to pay or leave";
}

TEST_F(VenueLevelsViewTest, WhileTheChestsPopupIsUpItsManaCounterGivesNoFigureButTheListsOwn) {
    // The chest holds 2 mana, so 8 becomes 10 in the save as soon as it is opened, before the
    // player has seen it come out. That gap is when two counters on the screen could disagree.
    SetMana(8, 0);
    GiveStars("l01", 1);
    GiveStars("l02", 1);
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 2);
    const Handle<VenueLevelsView> view = OpenList();
    const Handle<VenueLevelContainer> chest =
        view->CurrentDataSource()->GetCurrentChestCell()->Container().As<VenueLevelContainer>();
    chest->GetComponent<UIButton>()->Click();
    const std::string counter = "List/RewardPopup/Counters/Mana";
    // The list's figure, before its "/5"; a counter that is up must say the same.
    const auto agree = [&] {
        // The indicator writes the amount, a slash and the maximum, so "10/5" is cut to "10"
        // before the comparison. If there were no slash, find would return npos and the whole text
        // would be compared.
        const std::string list = TextOf("List/Frame/Panel/Mana/ManaIndicator(Clone)/Count");
        const Handle<CanvasGroup> row = Find("List/RewardPopup/Counters")->GetComponent<CanvasGroup>();
        // A counter that is inactive, or whose row is faded out completely, shows the player
        // nothing and so passes. A row without a CanvasGroup cannot be faded and counts as
        // visible.
        const bool shown = Find(counter)->IsActiveInHierarchy() && (!row || row->Alpha() > 0.0f);
        return !shown || TextOf(counter + "/Amount") == list.substr(0, list.find('/'));
    };
    ASSERT_TRUE(StepUntil([&] { return Find("List/RewardPopup")->IsActiveInHierarchy(); }));
    StepSeconds(1.5f);
    EXPECT_EQ(Universal(), 10) << "the chest's 2 mana are the save's already";
    EXPECT_TRUE(agree()) << "the closed chest: " << TextOf(counter + "/Amount") << " against the list's "
                         << TextOf("List/Frame/Panel/Mana/ManaIndicator(Clone)/Count");
}

TEST_F(VenueLevelsViewTest, TheChestOpensItsLockOnceHoweverManyChestsAreUnpacked) {
    GiveStars("l01", 1);
    GiveStars("l02", 1);
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 2);
    const Handle<VenueLevelsView> view = OpenList();
    // Unpacked chests that this list did not open leave its cells and locks alone.
    GameSessionEventBroadcaster::Publish(IOnChestRewardsUnpacked{});

    const Handle<VenueLevelDataSource> grid = view->CurrentDataSource();
    const Handle<VenueLevelCell> chest = grid->GetCurrentChestCell();
    ASSERT_TRUE(chest);
    // The chest stands in the cell of the level behind its lock, so its number is 3, and the same
    // cell turns into level three once the chest is gone.
    EXPECT_EQ(chest->LevelNumber(), 3);
    chest->Container().As<VenueLevelContainer>()->GetComponent<UIButton>()->Click();
    // The lock is recorded as open and both keys are spent while the opening is still pending. The
    // unpacked event that follows clears the pending opening and must not change the save again.
    ASSERT_TRUE(StepUntil([&] { return view->LevelListDataProvider()->HasPendingChestOpening(); }));
    EXPECT_EQ(ChapterSave()->HighestUnlockedLevelLockNumber(), 1);
    EXPECT_EQ(ChapterSave()->CountResource(Chapter()->Config()->UnlockKey()), 0);

    GameSessionEventBroadcaster::Publish(IOnChestRewardsUnpacked{});
    EXPECT_FALSE(view->LevelListDataProvider()->HasPendingChestOpening());
    GameSessionEventBroadcaster::Publish(IOnChestRewardsUnpacked{});
    EXPECT_EQ(ChapterSave()->HighestUnlockedLevelLockNumber(), 1) << "a second chest opens no second lock";
    EXPECT_EQ(ChapterSave()->CountResource(Chapter()->Config()->UnlockKey()), 0);

    // The chest's effect has ended: the level behind the lock comes up, selected.
    view->UpdateHiddenCellsAfterAnim();
    EXPECT_EQ(view->SelectedLevel()->Level()->Key(), "l03");
}

TEST_F(VenueLevelsViewTest, AChestOpenedBeforeTheLevelInFrontOfItIsWonLeavesItsLevelLockedAndUnselected) {
    // The first level won twice pays the two keys while the second has no star: its lock's level waits for it.
    GiveStars("l01", 2);
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 2);
    const Handle<VenueLevelsView> view = OpenList();
    // The first level has stars and the second none, so l02 is the level to play next, although
    // the keys for the lock after it are already held.
    ASSERT_EQ(view->SelectedLevel()->Level()->Key(), "l02");
    const Handle<VenueLevelCell> chest = view->CurrentDataSource()->GetCurrentChestCell();
    ASSERT_TRUE(chest);
    ASSERT_EQ(chest->LevelNumber(), 3);
    const Handle<VenueLevelContainer> container = chest->Container().As<VenueLevelContainer>();
    container->GetComponent<UIButton>()->Click();
    ASSERT_TRUE(StepUntil([&] { return view->LevelListDataProvider()->HasPendingChestOpening(); }));
    EXPECT_EQ(ChapterSave()->HighestUnlockedLevelLockNumber(), 1) << "the chest opens for its keys";
    view->UpdateHiddenCellsAfterAnim();
    Step(2);

    EXPECT_EQ(view->SelectedLevel()->Level()->Key(), "l02") << "Play still starts the level in front";
    EXPECT_TRUE(view->SelectedLevel()->LevelContainer()->GetObject()->FindChild("Level/Selected")->IsActiveSelf())
        << "which keeps its highlight";
    // An open lock is not enough to make a level available: the level in front must have a star
    // too. The cell therefore stays unavailable even though the save counts its lock as open.
    EXPECT_EQ(chest->LevelAvailability(), Constants::LevelAvailability::Unavailable);
    EXPECT_TRUE(container->IsLocked()) << "as the list opened again shows it";
    // Either half may be true alone. Play may be enabled for the second level, and what must not
    // happen is an enabled Play under a name that starts with "3-".
    EXPECT_FALSE(Find(PlayButton)->GetComponent<UIButton>()->IsInteractable() &&
                 TextOf("List/Frame/Panel/Stars/Name").starts_with("3-"))
        << "no Play for the third level";
}

TEST_F(VenueLevelsViewTest, ALockedLevelAndAChestShortOfKeysEachSayWhyOneAtATime) {
    const Handle<VenueLevelsView> view = OpenList();
    const Handle<VenueLevelDataSource> grid = view->CurrentDataSource();
    // Cells are counted from zero, so this is the second level, locked because the first has no
    // star. That is also why its tip names level 1.
    const Handle<VenueLevelContainer> locked =
        grid->OwnedCells()[1].Cast<VenueLevelCell>()->Container().As<VenueLevelContainer>();
    const Handle<VenueLevelContainer> chest = grid->GetCurrentChestCell()->Container().As<VenueLevelContainer>();
    ASSERT_TRUE(locked->IsLocked());
    const Handle<TooltipSource> lockedTip = locked->GetObject()->FindChild("Level")->GetComponent<TooltipSource>();
    const Handle<TooltipSource> chestTip = chest->GetObject()->FindChild("Chest")->GetComponent<TooltipSource>();

    locked->GetComponent<UIButton>()->Click();
    Step(2);
    EXPECT_TRUE(lockedTip->IsPresentingTooltip());
    EXPECT_THAT(locked->GetObject()->FindChild("Level/Tooltip/Container/Text")->GetComponent<Text>()->GetText(),
                testing::StartsWith("Finish level 1"));

    // The level's tip is still up at this point, so the click must both raise the chest's tip and
    // take the other down.
    chest->GetComponent<UIButton>()->Click();
    Step(2);
    EXPECT_TRUE(chestTip->IsPresentingTooltip()) << "no key yet of the two it costs";
    EXPECT_FALSE(lockedTip->IsPresentingTooltip()) << "the chest's tip puts the level's away";
    chest->GetComponent<UIButton>()->Click();
    Step(2);
    EXPECT_FALSE(chestTip->IsPresentingTooltip()) << "a second tap puts it away";
}

TEST_F(VenueLevelsViewTest, AChestsTipShortOfKeysStaysInsideTheGridWhicheverColumnTheChestStandsIn) {
    // The first lock's chest stands third in the row, the second's, once the first is open, fourth and last.
    for (const int opened : {0, 1}) {
        SCOPED_TRACE(opened);
        // The loop value serves as the number of open locks and as the stars of l02 and l03. At 0
        // the chest of the first lock is current and at 1 that of the second, and l03 has to be
        // won for the latter to be reached.
        ChapterSave()->SetHighestUnlockedLevelLockNumber(opened);
        GiveStars("l01", 1);
        GiveStars("l02", opened);
        GiveStars("l03", opened);
        ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 0);
        const Handle<VenueLevelsView> view = OpenList();
        const Handle<VenueLevelContainer> chest =
            view->CurrentDataSource()->GetCurrentChestCell()->Container().As<VenueLevelContainer>();
        chest->GetComponent<UIButton>()->Click();
        Step(2);
        StepSeconds(0.3f);
        ASSERT_TRUE(chest->GetObject()->FindChild("Chest")->GetComponent<TooltipSource>()->IsPresentingTooltip());
        const Handle<SceneObject> bubble = chest->GetObject()->FindChild("Chest/Tooltip");
        const Rect tip = WorldRectOf(bubble);
        // Inside the grid, its mask cuts nothing; past it, only a tip that draws itself escapes the mask.
        const Handle<Canvas> own = bubble->GetComponent<Canvas>();
        // The tip escapes the mask only with a canvas that draws on its own and sorts above the
        // list's; a canvas lacking either would still be cut or covered.
        const bool escapesTheMask =
            own && own->DrawsItself() && own->SortingOrder() > Find<Canvas>("List")->SortingOrder();
        EXPECT_TRUE(Encloses(WorldRectOf(Find("List/Frame/Panel/Grids")), tip) || escapesTheMask)
            << "the grid's mask cuts the tip of the chest of lock " << opened + 1;
        EXPECT_TRUE(Encloses(WorldRectOf(Find("List/Frame/Panel")), tip)) << "the tip stays on the list's panel";
        const Handle<Text> text = chest->GetObject()->FindChild("Chest/Tooltip/Container/Text")->GetComponent<Text>();
        // The text's preferred height is what all its lines need. One unit of slack allows for
        // rounding; anything beyond that means a line runs out of the box.
        EXPECT_LE(text->PreferredHeight(), text->GetObject()->EnsureRectTransform()->Size().y + 1.0f)
            << "every line of the hint is inside its box";
        // The list must be gone before the next round opens another, because Find goes by path and
        // both lists would answer to the same one.
        GameSceneManager::Instance()->UnloadGameScene(_list);
        ASSERT_TRUE(StepUntil([&] { return !_list; }));
    }
}

/// The level list, with a second lock that gives gems alone rather than in a chest.
class VenueLevelsPlainLockTest : public VenueLevelsViewTest {
protected:
    // The base SetUp boots the game, so the file has to be added before it is called. The lock
    // asks for one star on l03 and two keys, and pays 10 gems directly, with no chest named among
    // its rewards.
    void SetUp() override {
        AddFile("config/chapters/c01/lock_2.json", R"({"$type": "LockConfigAsset", "key": "lock_2",
          "requirements": [{"LevelRequirementConfig": {"content": "@config/chapters/c01/l03", "starsRequired": 1}}],
          "prices": [{"KeyPriceConfig": "@config/resources/key", "quantity": 2}],
          "rewards": [{"GemRewardConfig": "@config/resources/gem", "quantity": 10}]})");
        VenueLevelsViewTest::SetUp();
    }
};

TEST_F(VenueLevelsPlainLockTest, AChestOfPlainRewardsOpensWithNothingToCollectAndTheLevelBehindItComesUpAtOnce) {
    // The popup has no chest or list to show for gems alone. The two keys come from the third level's first two
    // stars.
    GiveStars("l01", 1);
    GiveStars("l02", 1);
    GiveStars("l03", 2);
    // The first lock is recorded as already open, which accounts for the keys of l01 and l02 and
    // makes the second lock's chest, in the cell of level four, the current one.
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 2);
    const Handle<VenueLevelsView> view = OpenList();
    const Handle<VenueLevelCell> chest = view->CurrentDataSource()->GetCurrentChestCell();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->LevelNumber(), 4);
    chest->Container().As<VenueLevelContainer>()->GetComponent<UIButton>()->Click();
    // The wait is on the lock number, which stays at 2 once written. No opening is left pending in
    // this case, so waiting for that flag, as the other chest tests do, could miss it.
    ASSERT_TRUE(StepUntil([&] { return ChapterSave()->HighestUnlockedLevelLockNumber() == 2; }));
    StepSeconds(1.0f);
    EXPECT_FALSE(Find("List/RewardPopup")->IsActiveSelf());
    EXPECT_FALSE(view->LevelListDataProvider()->HasPendingChestOpening());
    EXPECT_FALSE(view->CurrentDataSource()->GetCurrentChestCell()) << "no lock is left";
    // No unpacked event is published and no handler is called here: the cell becomes available and
    // l04 selected by the list's own doing.
    EXPECT_EQ(chest->LevelAvailability(), Constants::LevelAvailability::Available);
    EXPECT_EQ(view->SelectedLevel()->Level()->Key(), "l04");
}

/// The level list, with a second lock whose chest holds gems alone.
class VenueLevelsOneRewardChestTest : public VenueLevelsViewTest {
protected:
    // Added before the base SetUp boots the game. The chest holds a single reward, 10 gems, and
    // that count of one is what the popup's shorter course depends on.
    void SetUp() override {
        AddFile("config/chests/chest_lock_gems.json", R"({"$type": "ChestConfigAsset", "key": "chest_lock_gems",
          "fullName": "chest.lock", "skins": [{"key": "default", "assets": {"RewardIcon": "@templates/rewards/icons/Chest",
            "Animated": "@templates/rewards/ChestFigure"}}],
          "rewards": [{"GemRewardConfig": "@config/resources/gem", "quantity": 10}]})");
        VenueLevelsViewTest::SetUp();
    }
};

TEST_F(VenueLevelsOneRewardChestTest, AChestOfOneResourceClosesByItselfAndTheLevelBehindItComesUp) {
    GiveStars("l01", 1);
    GiveStars("l02", 1);
    GiveStars("l03", 2);
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 2);
    const Handle<VenueLevelsView> view = OpenList();
    const Handle<VenueLevelCell> chest = view->CurrentDataSource()->GetCurrentChestCell();
    ASSERT_TRUE(chest);
    chest->Container().As<VenueLevelContainer>()->GetComponent<UIButton>()->Click();
    ASSERT_TRUE(StepUntil([&] { return Find("List/RewardPopup/Content/Chest/Button")->IsActiveInHierarchy(); }, 400));
    StepSeconds(1.0f);
    Hand(*this).Tap("List/RewardPopup/Content/Chest/Button");
    // The popup goes away after the one tap on the chest, with no tap on Collect. That is the
    // difference from a chest of two rewards, tested below.
    ASSERT_TRUE(StepUntil([&] { return !Find("List/RewardPopup")->IsActiveSelf(); }, 600))
        << "With one resource there is no list to collect.";
    StepSeconds(1.0f);
    EXPECT_EQ(chest->LevelAvailability(), Constants::LevelAvailability::Available) << "the level behind comes up";
    EXPECT_EQ(view->SelectedLevel()->Level()->Key(), "l04");
}

TEST_F(VenueLevelsViewTest, TheSecondLocksGemsComeOutOfAChestInThePopup) {
    GiveStars("l01", 1);
    GiveStars("l02", 1);
    GiveStars("l03", 2);
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 2);
    // Counted before the chest is opened, so the later check is on the gain of 10 and not on what
    // the player starts with.
    const int gems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
    const Handle<VenueLevelsView> view = OpenList();
    const Handle<VenueLevelCell> chest = view->CurrentDataSource()->GetCurrentChestCell();
    ASSERT_TRUE(chest);
    chest->Container().As<VenueLevelContainer>()->GetComponent<UIButton>()->Click();
    ASSERT_TRUE(StepUntil([&] { return Find("List/RewardPopup/Content/Chest/Button")->IsActiveInHierarchy(); }, 400))
        << "The lock's chest waits to be tapped open.";
    StepSeconds(1.0f);
    Hand(*this).Tap("List/RewardPopup/Content/Chest/Button");
    const Handle<SceneObject> revealed = Find("List/RewardPopup/Content/Chest/Revealed");
    // This lock's chest gives two rewards, the gems first. The popup writes the amount as "10x",
    // whereas the rewards panel of the list writes the bare number.
    ASSERT_TRUE(StepUntil([&] { return revealed->ChildCount() == 2; }, 600)) << "The gems come out of the chest.";
    EXPECT_EQ(revealed->Children()[0]->FindChild("Amount")->GetComponent<Text>()->GetText(), "10x");
    // Checked before Collect is tapped: the gems are in the save by the time they are shown, so
    // leaving the popup early would lose none.
    EXPECT_EQ(Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()), gems + 10);
    ASSERT_TRUE(StepUntil([&] { return Find("List/RewardPopup/Content/Collect")->IsActiveInHierarchy(); }, 600));
    Hand(*this).Tap("List/RewardPopup/Content/Collect");
    StepSeconds(2.0f);
    EXPECT_EQ(chest->LevelAvailability(), Constants::LevelAvailability::Available) << "the level behind comes up";
}

TEST_F(VenueLevelsViewTest, TheListsCorrectorsSetTheShownChaptersKeysToThoseItsLocksAllow) {
    // No star has paid a key yet, whatever the record says.
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 5);
    // Opening the list is what runs the correction: five keys with no star earned come down to 0.
    // Tests that need keys must therefore also give the stars that pay for them, or the list will
    // take the keys away.
    OpenList();
    EXPECT_EQ(ChapterSave()->CountResource(Chapter()->Config()->UnlockKey()), 0);
}

TEST_F(VenueLevelsViewTest, StarUpGivesTheSelectedLevelAStarAndItsKeyAndMovesOnToTheNextLevel) {
    const Handle<VenueLevelsView> view = OpenList();
    int starUps = 0;
    view->OnLevelStarUpAsObservable().Subscribe(this, [&](const Ref<OnLevelStartUp>& starUp) {
        ++starUps;
        EXPECT_TRUE(starUp->LevelContainer());
    });
    // The argument is null, so the handler has to work from the level selected in the view, which
    // is l01. Its first star pays one key, taking the count from 0 to 1, and since l01 is now won
    // the selection moves to l02.
    view->HandleOnLevelStarUp(nullptr);
    Step(3);
    EXPECT_EQ(starUps, 1);
    EXPECT_EQ(ChapterSave()->GetLevel("l01")->TotalStars(), 1);
    EXPECT_EQ(ChapterSave()->CountResource(Chapter()->Config()->UnlockKey()), 1) << "the first star pays a key";
    ASSERT_TRUE(view->SelectedLevel());
    EXPECT_EQ(view->SelectedLevel()->Level()->Key(), "l02");
}

} // namespace

} // namespace Quill::Testing
