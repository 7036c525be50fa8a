/*
 * Exercises the goal bar, its effect groups, the time warning and the art lookups apart from a
 * running level. The scene wires the parts by name: a goal update moves the bar and plays the
 * counter, and the bar's stop event goes back to the goal, which then shows the Reached object.
 * Tests call the components directly and step the scene where an animation has to finish. The last
 * test needs no scene objects and asks freshly made tables.
 */
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/InLevel/Hud/AssetReferenceTables.h"
#include "FW2/Core/InLevel/Hud/ShopHUDGoal.h"
#include "FW2/Core/InLevel/Hud/ShopHUDLimit.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;

/// A goal bar and a time warning on their own, with the plays of their feedback counted.
class ShopHUDTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // The raw string needs its own delimiter: the text contains a closing parenthesis followed
        // by a quote, in SetActive(true), which would end a plain one early.
        LoadScene(R"json({
          "/Goal": {
            "ShopHUDGoal": {"goalProgressBar": "Bar", "goalCounterFeedback": "Counter", "goalFX": "FX",
                            "onGoalReached": "/Goal/Reached:SetActive(true)"},
            "/Bar": {"ProgressBar": {"foreground": "Fill", "increaseDuration": 0.5,
                                     "onIncreaseStopped": "..:OnBarMovementIncreasingStop"}, "/Fill": {}},
            "/Counter": {"Text": {"text": "0"},
                         "FeedbackPlayer": {"effects": [{"$type": "CountToEffect", "duration": 0.5}]}},
            "/FX": {"ShopHUDGoalFX": {"goalFX": ["A", "B", "C", "D"]}, "/A": {}, "/B": {}, "/C": {}, "/D": {}},
            "/Reached": {"active": false}
          },
          "/Warning": {
            "ShopHUDTimerWarning": {"warningFeedback": "Warn", "stopWarningFeedback": "Stop"},
            "/Warn": {"FeedbackPlayer": {"effects": [{"$type": "PauseEffect", "duration": 1}]}},
            "/Stop": {"FeedbackPlayer": {"effects": [{"$type": "PauseEffect", "duration": 1}]}}
          },
          "/FlatWarning": {
            "ShopHUDTimerWarning": {"useFlatThreshold": true, "warningFeedback": "FlatWarn"},
            "/FlatWarn": {"FeedbackPlayer": {"effects": [{"$type": "PauseEffect", "duration": 1}]}}
          }
        })json");
        goal = Find<ShopHUDGoal>("Goal");
        warning = Find<ShopHUDTimerWarning>("Warning");
    }

    /// The remaining times at which the warning and its intensification first show.
    std::pair<int, int> WarnedAt(const std::string& name, float duration) {
        // The local handle hides the fixture's field of the same name, so that either warning can
        // be examined.
        const Handle<ShopHUDTimerWarning> warning = Find<ShopHUDTimerWarning>(name);
        const Handle<FeedbackPlayer> player = Find<FeedbackPlayer>(name == "Warning" ? "Warn" : "FlatWarn");
        warning->SetDuration(duration);
        int warned = -1;
        int intensified = -1;
        // Time is fed in whole seconds from the full duration down to 0, and no frame is stepped
        // between, so a player once started is still playing when it is looked at. A result of -1
        // means that the moment never came.
        for (int left = static_cast<int>(duration); left >= 0; --left) {
            warning->UpdateTime(static_cast<float>(left));
            if (warned < 0 && player->IsPlaying()) {
                warned = left;
            }
            // Intensifying shows as a shortened playing time, a multiplier below one.
            if (intensified < 0 && player->DurationMultiplier() < 1.0f) {
                intensified = left;
            }
        }
        return {warned, intensified};
    }

    Handle<ShopHUDGoal> goal;
    Handle<ShopHUDTimerWarning> warning;
};

TEST_F(ShopHUDTest, TheCounterPlaysOnlyForANewScoreAndTheBarReportsTheGoalWhenItHasFilled) {
    goal->SetMaxValue(10);
    goal->UpdateValue(3);
    // One second, enough for the half-second bar and counter to finish.
    Step(4, 0.25f);
    EXPECT_EQ(Find<Text>("Counter")->GetText(), "3");
    // The same score again counts nothing.
    Find<Text>("Counter")->SetText("?");
    // If the counter played again it would write a number over the question mark.
    goal->UpdateValue(3);
    Step(4, 0.25f);
    EXPECT_EQ(Find<Text>("Counter")->GetText(), "?");
    goal->UpdateValue(5);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Bar")->Progress(), 0.5f);
    EXPECT_EQ(Find<Text>("Counter")->GetText(), "5");
    EXPECT_FALSE(Find("Reached")->IsActiveSelf());
    // 12 of 10 fills the bar to 1, not 1.2. Reached shows after the bar has stopped rising, which
    // is why the steps come before the check.
    goal->UpdateValue(12);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Bar")->Progress(), 1.0f);
    EXPECT_TRUE(Find("Reached")->IsActiveSelf());
    // A full bar is never moved back.
    goal->UpdateValue(4);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Bar")->Progress(), 1.0f);
}

TEST_F(ShopHUDTest, AGoalOfNothingIsFilledByTheFirstScoreAndARestartEmptiesTheBarAgain) {
    goal->SetMaxValue(0);
    goal->UpdateValue(1);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Bar")->Progress(), 1.0f);
    // The restart is checked with no step after it, so the bar must drop at once rather than by
    // animation. Its empty position is the offset constant.
    goal->OnGameRestarting(nullptr);
    EXPECT_EQ(goal->CurrentGoalValue(), 0);
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Bar")->Progress(), ShopHUDGoal::MIN_BAR_PERCENT_OFFSET);
}

TEST_F(ShopHUDTest, OnlyTheGoalTypesEffectGroupShows) {
    const Handle<ShopHUDGoalFX> fx = Find<ShopHUDGoalFX>("FX");
    fx->InitializeGoalFX(Constants::GoalType::Hearts);
    EXPECT_THAT((std::vector<bool>{Find("A")->IsActiveSelf(), Find("B")->IsActiveSelf(), Find("C")->IsActiveSelf(),
                                   Find("D")->IsActiveSelf()}),
                ElementsAre(false, false, true, false));
    // With four groups, neither index 7 nor type 9 has one to show. Both calls must return without
    // an error, and the group shown before must be off afterwards.
    fx->ActivateByIndex(7);
    fx->InitializeGoalFX(static_cast<Constants::GoalType>(9));
    EXPECT_FALSE(Find("C")->IsActiveSelf());
}

TEST_F(ShopHUDTest, TheTimeWarningFiresAtAFractionOrAFlatTimeAndIntensifiesAtHalfOfIt) {
    // A quarter of a hundred seconds, then twelve and a half.
    EXPECT_EQ(WarnedAt("Warning", 100.0f), std::make_pair(25, 12));
    EXPECT_EQ(WarnedAt("FlatWarning", 100.0f), std::make_pair(10, 5));
}

TEST_F(ShopHUDTest, NoWarningComesOnceTheGoalIsReachedUntilItIsReset) {
    warning->SetDuration(100.0f);
    warning->GoalReached();
    EXPECT_TRUE(Find<FeedbackPlayer>("Stop")->IsPlaying());
    warning->UpdateTime(5.0f);
    EXPECT_FALSE(Find<FeedbackPlayer>("Warn")->IsPlaying());
    warning->ResetWarning();
    // Five seconds is below both 25 and 12.5, so this single update starts the warning and
    // intensifies it; the stop feedback is sped up along with it.
    warning->UpdateTime(5.0f);
    EXPECT_TRUE(Find<FeedbackPlayer>("Warn")->IsPlaying());
    EXPECT_FLOAT_EQ(Find<FeedbackPlayer>("Stop")->DurationMultiplier(), 0.65f);
}

TEST_F(ShopHUDTest, AnEmptyGoalListGivesNoIconsAndAFlagTakesTheFirstArtSet) {
    const Ref<GoalAssetReferenceList> goals = New<GoalAssetReferenceList>();
    EXPECT_EQ(goals->GetDictionary().Count(), 0);
    const Ref<FailConditionAssetReferences> fails = New<FailConditionAssetReferences>();
    EXPECT_EQ(fails->For(Constants::FailFlags::None), nullptr);
    // Two flags are set and the ruin art is chosen. Comparing addresses also requires the stored
    // set itself, not a copy.
    EXPECT_EQ(fails->For(Constants::FailFlags::StolenCoins | Constants::FailFlags::RuinedItem), &fails->Ruin());
}

} // namespace

} // namespace Quill::FW2
