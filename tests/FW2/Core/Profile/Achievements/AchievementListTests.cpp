#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Profile/Achievements/AchievementsItem.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Core/Widgets/Windows/AdditiveViews.h"
#include "FW2/Core/Widgets/Windows/AssetReferenceUIViewPresenter.h"
#include "Support/EngineTest.h"
#include "Support/Hand.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

/// A row with three trophies, and one with two.
constexpr const char* RowParts = R"("unclaimedRoot": "Unclaimed", "claimedRoot": "Claimed", "claimButtonRoot": "Claim",
    "progressRoot": "Progress", "progressGroup": "Progress")";
constexpr const char* RowObjects = R"("/Unclaimed": {}, "/Claimed": {}, "/Claim": {},
    "/Progress": {"ProgressGroup": {"barText": "Label"}, "/Label": {"Text": {}}}, "/T0": {}, "/T1": {})";

// Achievements listed by a window, one row each. Each achievement's tiers are written as their targets.
class AchievementListTest : public EngineTest {
protected:
    void SetUp() override {
        AddFile("test/Achievements.json", R"({"$type": "AchievementList", "achievements": [
            {"internalId": "between", "progress": 60, "subAchievements": [{"target": 10}, {"target": 50}, {"target": 100}]},
            {"internalId": "all", "progress": 100, "subAchievements": [{"target": 10}, {"target": 50}, {"target": 100}]},
            {"internalId": "zero", "progress": 0, "subAchievements": [{"target": 0}]},
            {"internalId": "first", "progress": 5, "subAchievements": [{"target": 10}, {"target": 50}, {"target": 100}]}]})");
        AddFile("test/Few.json", R"({"$type": "AchievementList", "achievements": [
            {"internalId": "between", "progress": 60, "subAchievements": [{"target": 10}, {"target": 50}, {"target": 100}]}]})");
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
        std::string shown;
        for (const Handle<SceneObject>& child : item->GetObject()->Children()) {
            if (child->IsActiveSelf()) {
                shown += child->Name() + " ";
            }
        }
        if (item->GetObject()->FindChild("Progress")->IsActiveSelf()) {
            shown += "'" + item->GetObject()->FindChild("Progress/Label")->GetComponent<Text>()->GetText() + "'";
        }
        return shown;
    }
};

TEST_F(AchievementListTest, AnItemShowsItsCurrentTierAndATrophyForEachTierReached) {
    const std::vector<Handle<AchievementsItem>>& items = Find<AchievementsWindow>("Window")->Items();
    ASSERT_EQ(items.size(), 4u);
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
    EXPECT_EQ(Shown(Find<AchievementsWindow>("Few")->Items().at(0)), "Unclaimed Progress T0 T1 '60/100'")
        << "an item with two trophies leaves them as they are";
}

class AchievementWindowTest : public EngineTest {};

TEST_F(AchievementWindowTest, TheGamesListOpensOverAScreenAndItsCloseButtonDismissesIt) {
    LoadScene(R"({"/Screen": {"Canvas": {}, "GraphicRaycaster": {}, "UICanvasView": {},
        "/Opener": {"AssetReferenceUIViewPresenter": {"assetRef": "@templates/profile/achievements/AchievementsWindow"}}},
      "/Events": {"EventSystem": {}}})");
    bool isUp = false;
    static_cast<void>(Find<AssetReferenceUIViewPresenter>("Opener")->LoadAndPresentAsync([&isUp] { isUp = true; }));
    ASSERT_TRUE(StepUntil([&] { return isUp; }));
    Step(2);
    const Handle<AchievementsWindow> window = Find<AchievementsWindow>("AchievementsWindow(Clone)");
    ASSERT_EQ(window->Items().size(), 3u);
    EXPECT_EQ(Find<Text>("AchievementRow(Clone)/Title")->GetText(), "Patron of the Arts") << "2600 is past 2000";
    Hand(*this).Tap("AchievementsWindow(Clone)/Panel/Close");
    Step(30);
    EXPECT_FALSE(window) << "a window made for one opening goes";
}

} // namespace

} // namespace Quill::Testing
