/*
 * Checks two condition cards of the results row: the goal card, which colours the score by whether
 * it reaches the goal, and the fail card, which picks one icon from a set of flags. The fail card
 * gets its icons through a small config of asset references, so the test steps a few frames after
 * setting the flags before it counts the card's children.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Hub/Results/ResultsConditionCards.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using Constants::FailFlags;

class ResultsConditionCardTest : public Testing::EngineTest {};

TEST_F(ResultsConditionCardTest, TheGoalScoreIsColouredByWhetherTheGoalWasReached) {
    LoadScene(R"json({"/Goal": {"ResultsItemGoalView": {"text": "Label", "failTextColor": [1, 0, 0, 1],
        "successTextColor": [0, 1, 0, 1]}, "/Label": {"Text": {}}}})json");
    const Handle<ResultsItemGoalView> goal = Find<ResultsItemGoalView>("Goal");
    goal->SetGoal(Constants::GoalType::Earnings, 80, 100);
    EXPECT_EQ(Find<Text>("Goal/Label")->GetText(), "<color=#FF0000>80</color>/100");
    // Reaching the goal exactly counts as success: 100 of 100 is green, while 80 of 100 is red.
    goal->SetGoal(Constants::GoalType::Earnings, 100, 100);
    EXPECT_EQ(Find<Text>("Goal/Label")->GetText(), "<color=#00FF00>100</color>/100");
}

TEST_F(ResultsConditionCardTest, TheFailCardShowsTheFirstFlagByItsPriority) {
    // The templates are empty objects, since the name of the clone is enough to tell which icon
    // was chosen.
    for (const char* icon : {"Angry", "Discard", "Stolen", "Ruin"}) {
        AddFile(Format("templates/Test{0}.json", icon), "{}");
    }
    AddFile("config/TestFailIcons.json", R"json({"$type": "FailConditionAssetReferences",
        "angryPatron": "@templates/TestAngry", "discard": "@templates/TestDiscard",
        "stolenCoin": "@templates/TestStolen", "ruin": "@templates/TestRuin"})json");
    struct Case {
        FailFlags flags;
        const char* icon;
    };
    // Each pair settles one order: AngryPatron goes before StolenCoins, and both StolenCoins and
    // DiscardedItem go before RuinedItem.
    const Case cases[] = {{FailFlags::AngryPatron | FailFlags::StolenCoins, "TestAngry"},
                          {FailFlags::RuinedItem | FailFlags::StolenCoins, "TestStolen"},
                          {FailFlags::RuinedItem | FailFlags::DiscardedItem, "TestDiscard"},
                          {FailFlags::RuinedItem, "TestRuin"},
                          {FailFlags::None, ""}};
    int index = 0;
    for (const Case& test : cases) {
        // A fresh name for each case, Fail0 to Fail4, keeps Find from returning the card of an
        // earlier case.
        const std::string name = Format("Fail{0}", index++);
        LoadScene(Format(
            R"json({{"/{0}": {{"ResultsItemFailView": {{"failConditionAssetRefs": "@config/TestFailIcons"}}}}}})json",
            name));
        Find<ResultsItemFailView>(name)->SetFailCondition(test.flags);
        Step(3);
        const Handle<SceneObject> card = Find(name);
        if (std::string(test.icon).empty()) {
            EXPECT_EQ(card->ChildCount(), 0);
            continue;
        }
        // One child shows that the other set flag adds no icon of its own; the assertion also
        // guards ChildAt(0) below.
        ASSERT_EQ(card->ChildCount(), 1) << test.icon;
        EXPECT_EQ(card->ChildAt(0)->Name(), Format("{0}(Clone)", test.icon));
    }
}

} // namespace

} // namespace Quill::FW2
