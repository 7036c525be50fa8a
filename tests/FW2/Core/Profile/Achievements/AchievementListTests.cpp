/*
 * Checks achievement rows at two levels. The first fixture lists small made-up achievements in a
 * bare scene and compares the chosen tier, the trophies and the visible parts of each row. The
 * second boots the game, gives the player some progress, and opens the real window through its
 * presenter, where the numbers shown come from the save and not from the list asset. Both turn a
 * row into a short text so that one comparison covers everything visible. Lists and templates made
 * for a test must be added before the window that names them is opened.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Profile/Achievements/AchievementsItem.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Core/Widgets/Windows/AdditiveViews.h"
#include "FW2/Core/Widgets/Windows/AssetReferenceUIViewPresenter.h"
#include "FW2/Support/GameTest.h"
#include "Support/EngineTest.h"
#include "Support/Hand.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

/// A row with three trophies, and one with two.
constexpr const char* RowParts = R"("unclaimedRoot": "Unclaimed", "claimedRoot": "Claimed", "claimButtonRoot": "Claim",
    "progressRoot": "Progress", "progressGroup": "Progress")";
// Only T0 and T1 are shared. The template with three trophies adds T2 after this text, and the one
// with two closes the object right away.
constexpr const char* RowObjects = R"("/Unclaimed": {}, "/Claimed": {}, "/Claim": {},
    "/Progress": {"ProgressGroup": {"barText": "Label"}, "/Label": {"Text": {}}}, "/T0": {}, "/T1": {})";

// Achievements listed by a window, one row each. Each achievement's tiers are written as their targets.
class AchievementListTest : public EngineTest {
protected:
    // The rows cover progress between two tiers, past the last tier, against a target of zero, and
    // before the first tier. The second list repeats the first of these over a row that has one
    // trophy fewer than the achievement has tiers.
    void SetUp() override {
        AddFile("test/Achievements.json", R"({"$type": "AchievementList", "achievements": [
            {"internalId": "between", "progress": 60, "subAchievements": [{"target": 10}, {"target": 50}, {"target": 100}]},
            {"internalId": "all", "progress": 100, "subAchievements": [{"target": 10}, {"target": 50}, {"target": 100}]},
            {"internalId": "zero", "progress": 0, "subAchievements": [{"target": 0}]},
            {"internalId": "first", "progress": 5, "subAchievements": [{"target": 10}, {"target": 50}, {"target": 100}]}]})");
        AddFile("test/Few.json", R"({"$type": "AchievementList", "achievements": [
            {"internalId": "between", "progress": 60, "subAchievements": [{"target": 10}, {"target": 50}, {"target": 100}]}]})");
        // RowParts leaves the component's braces open, so that each template can add its own
        // trophy array before closing them.
        AddFile("templates/TestAchievement.json", std::string(R"({"size": [600, 100], "AchievementsItem": {)") +
                                                      RowParts + R"(, "trophies": ["T0", "T1", "T2"]}, )" + RowObjects +
                                                      R"(, "/T2": {}})");
        AddFile("templates/TestFewTrophies.json", std::string(R"({"size": [600, 100], "AchievementsItem": {)") +
                                                      RowParts + R"(, "trophies": ["T0", "T1"]}, )" + RowObjects + "}");
        LoadScene(R"({"/Window": {"AchievementsWindow": {"achievementList": "@test/Achievements",
                                                          "itemTemplate": "@templates/TestAchievement"}},
                      "/Few": {"AchievementsWindow": {"achievementList": "@test/Few",
                                                       "itemTemplate": "@templates/TestFewTrophies"}}})");
    }

    /// The parts shown, and the progress text when it shows.
    static std::string Shown(const Handle<AchievementsItem>& item) {
        // Each active child adds its name and a space, in scene order, and the progress text
        // follows in quotes. A row whose progress is hidden therefore ends in a space, as in
        // "Unclaimed Claim T0 T1 T2 ".
        std::string shown;
        for (const Handle<SceneObject>& child : item->GetObject()->Children()) {
            if (child->IsActiveSelf()) {
                shown += child->Name() + " ";
            }
        }
        // The label's text is read only while the bar is active, so text left on a hidden bar does
        // not show up in the result.
        if (item->GetObject()->FindChild("Progress")->IsActiveSelf()) {
            shown += "'" + item->GetObject()->FindChild("Progress/Label")->GetComponent<Text>()->GetText() + "'";
        }
        return shown;
    }
};

TEST_F(AchievementListTest, AnItemShowsItsCurrentTierAndATrophyForEachTierReached) {
    const std::vector<Handle<AchievementsItem>>& items = Find<AchievementsWindow>("Window")->Items();
    // The loop below indexes the expected table by row, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(items.size(), 4u);
    // One line for each achievement, in the order of the list. At 60, the targets 10 and 50 are
    // reached, so the tier is index 2, its target 100, with two trophies. At 100 all three are
    // reached, and the index stays on the last tier instead of running past it. A target of 0 with
    // progress 0 earns no trophy and counts as unreached. At 5 the first tier is still open.
    const struct {
        int index;
        int target;
        int trophies;
        const char* shown;
    } expected[] = {
        {2, 100, 2, "Unclaimed Progress T0 T1 '60/100'"},
        {2, 100, 3, "Unclaimed Claim T0 T1 T2 "},
        {0, 0, 0, "Unclaimed Progress '0/0'"},
        {0, 10, 0, "Unclaimed Progress '5/10'"},
    };
    for (std::size_t row = 0; row < items.size(); ++row) {
        const Ref<AchievementList::FW2AchievementListItem>& data = items[row]->Data();
        EXPECT_EQ(data->GetCurrentAchievementIndex(), expected[row].index) << data->internalId;
        EXPECT_EQ(data->Target(), expected[row].target) << data->internalId;
        EXPECT_EQ(data->GetCurrentTrophyCount(), expected[row].trophies) << data->internalId;
        EXPECT_EQ(Shown(items[row]), expected[row].shown) << data->internalId;
    }
    // Three tiers meet two trophy objects here, so the item must not assume that the two counts
    // agree. At 60 it reads just like the first row above. A window with no rows makes at() throw
    // instead of reading past the end.
    EXPECT_EQ(Shown(Find<AchievementsWindow>("Few")->Items().at(0)), "Unclaimed Progress T0 T1 '60/100'")
        << "an item with two trophies leaves them as they are";
}

/// The game's own list, for a player who has spent 620 of the first season's coins, won one star and reached level 3.
class AchievementWindowTest : public GameTest {
protected:
    // The numbers are chosen to tell spending from holding: 1000 coins are given and 620 spent, so
    // 380 remain, and the row has to show 620. The star goes to the level record that
    // InitializeLevel hands back through its last parameter.
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        const Ref<SeasonDefinition> season = Config()->Content()->Seasons()->GetDefinition(SampleSeasonKey);
        Save()->Inventory()->SetCoinsForSeason(season, 1000);
        ASSERT_TRUE(Save()->Inventory()->ConsumeCoinsForSeason(season, 620));
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
        level->SetTotalStars(1);
        Save()->SetLevel(3);
    }

    /// Each row's title and its progress, or what shows in its place.
    static std::string Rows(const Handle<AchievementsWindow>& window) {
        // A visible progress bar takes precedence, then the reached mark. "nothing" means that
        // neither shows, so a row with a missing state still appears in the text instead of
        // vanishing from it.
        std::string rows;
        for (const Handle<AchievementsItem>& item : window->Items()) {
            const Handle<SceneObject> row = item->GetObject();
            rows += row->FindChild("Title")->GetComponent<Text>()->GetText() + " ";
            rows += row->FindChild("Unclaimed/Progress")->IsActiveSelf()
                        ? row->FindChild("Unclaimed/Progress/Label")->GetComponent<Text>()->GetText()
                    : row->FindChild("Unclaimed/Reached")->IsActiveSelf() ? "reached"
                                                                          : "nothing";
            rows += "; ";
        }
        return rows;
    }

    // Searches the object itself and then everything below it, depth first, and stops at the first
    // button. Inactive children are searched too, so a button that is merely hidden still counts.
    static bool HasButton(const Handle<SceneObject>& object) {
        if (object->GetComponent<Button>()) {
            return true;
        }
        for (const Handle<SceneObject>& child : object->Children()) {
            if (HasButton(child)) {
                return true;
            }
        }
        return false;
    }

    /// A template of the game's window, or one of it over another list.
    Handle<AchievementsWindow> Open(const std::string& name = "AchievementsWindow") {
        // The presenter is given the template as its asset reference. The raycaster and the event
        // system are there so that a test can tap the window once it is up.
        LoadGameScene(GameScene::Market, R"({"/Screen": {"Canvas": {}, "GraphicRaycaster": {}, "UICanvasView": {},
            "/Opener": {"AssetReferenceUIViewPresenter": {"assetRef": ")" +
                                             Template(name) + R"("}}},
          "/Events": {"EventSystem": {}}})");
        bool isUp = false;
        // The returned value is dropped because the callback tells when the window is up. The flag
        // is captured by reference, so the stepping below can watch it change.
        static_cast<void>(Find<AssetReferenceUIViewPresenter>("Opener")->LoadAndPresentAsync([&isUp] { isUp = true; }));
        EXPECT_TRUE(StepUntil([&] { return isUp; }));
        Step(2);
        // The instance bears its template's name with "(Clone)" added, so the name given has to
        // serve both as the file's name and as the object's.
        return Find<AchievementsWindow>(name + "(Clone)");
    }

    // Only the game's own window has a full path. Any other name is taken from the test folder,
    // where the caller must have added the file.
    static std::string Template(const std::string& name) {
        return name == "AchievementsWindow" ? "@templates/profile/achievements/AchievementsWindow" : "@test/" + name;
    }
};

TEST_F(AchievementWindowTest, TheGamesListShowsThePlayersOwnProgressAndItsCloseButtonDismissesIt) {
    const Handle<AchievementsWindow> window = Open();
    ASSERT_TRUE(window);
    // The season's spent coins give 620 of 2000, the one star 1 of 5, and player level 3 gives 3
    // of 5. Each title stands before its own numbers, so rows in the wrong order would fail as
    // well.
    EXPECT_EQ(Rows(window), "Free Hand 620/2000; First Light 1/5; Journeyman 3/5; ")
        << "the coins spent, the stars won and the player's level, whatever the list has written";
    // The asset is loaded again by its path after the window has shown 620 in its first row. Its
    // progress is still 0, so the player's numbers were not written back into the list that others
    // share.
    EXPECT_EQ(
        Global<AssetStore>().Load<AchievementList>("config/achievements/achievements")->Achievements()[0]->progress, 0)
        << "the shared list is left as written";
    Hand(*this).Tap("AchievementsWindow(Clone)/Panel/Close");
    // The window needs some frames to go after the tap. The handle then tests false, because it
    // refers to the window without keeping it alive.
    Step(30);
    EXPECT_FALSE(window) << "a window made for one opening goes";
}

TEST_F(AchievementWindowTest, ATierReachedSaysSoWithNoButtonAndAStatisticTheSaveDoesNotCountHasNoRow) {
    // The game's own window is used as the template and just its list is replaced, so the rows are
    // built by the real layout.
    AddFile("test/CountedWindow.json", R"({"template": "@templates/profile/achievements/AchievementsWindow",
        "AchievementsWindow": {"achievementList": "@test/Counted"}})");
    // The first achievement is written with progress 0, but the player is at level 3, so the
    // targets 2 and 3 are both reached and the row takes the title of the last tier, "Three". The
    // second is written with progress 7 against a target of 5 and would look reached, yet it gets
    // no row, because the save has no count for its statistic.
    AddFile("test/Counted.json", R"({"$type": "AchievementList", "achievements": [
        {"statTracked": "FWLevel", "progress": 0, "subAchievements": [{"name": "Two", "target": 2}, {"name": "Three", "target": 3}]},
        {"statTracked": "UnfullfilledPatron", "progress": 7, "subAchievements": [{"name": "Unseen", "target": 5}]}]})");
    const Handle<AchievementsWindow> window = Open("CountedWindow");
    ASSERT_TRUE(window);
    EXPECT_EQ(Rows(window), "Three reached; ");
    // The search covers the whole row, hidden parts included, so the row must have no button at
    // all and not just none in view.
    EXPECT_FALSE(HasButton(Find("AchievementRow(Clone)"))) << "nothing to claim";
}

} // namespace

} // namespace Quill::Testing
