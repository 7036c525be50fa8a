/*
 * Checks that modifications read from JSON change a timer as told and can be taken back. Apply
 * builds a scene, starts the timer, puts it at 2 of 8 seconds and hands it to a getter, whose
 * event leads to the modifier's ApplyModifications. The modification tests step no frames, so the
 * times they compare come from the skips and modifications alone. The last test covers a separate
 * stopwatch.
 */
#include "FW2/Core/Mechanics/Timers/GetTimerComponent.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"
#include "FW2/Core/Mechanics/Timers/StandardTimerModifications.h"
#include "FW2/Core/Mechanics/Timers/TimerModifierBehaviour.h"
#include "FW2/Core/Mechanics/Timers/TimerUtility.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

/// A modifier that content hands a timer standing at 2 of 8 seconds.
class TimerModificationTest : public Testing::EngineTest {
protected:
    void Apply(const std::string& modifications, float bonus = 0.0f) {
        // Comes first because a test may call Apply several times, each from the same start.
        Restart();
        LoadScene(R"({"/Kettle": {"ProgressTimerBehaviour": {"timer": {"duration": 8}}},
            "/Charm": {
                "GetTimerComponent": {"onGet": ".:ApplyModifications"},
                "ModifyTimerTimeScaleModification": {"timerModifier": ".", "valueType": "NegModValue"},
                "TimerModifierBehaviour": {"modifications": [)" +
                  modifications + "]}}}");
        _timer = Find<ProgressTimerBehaviour>("Kettle");
        _modifier = Find<TimerModifierBehaviour>("Charm");
        _timer->StartAutoTickWithTickProvider();
        _timer->SkipTickTo(2.0f);
        // The bonus arrives before the timer does. With NegModValue it counts against the scale;
        // the default 0 leaves the scale alone.
        Find<ModifyTimerTimeScaleModification>("Charm")->OnGetBonusValueAttribute(bonus);
        Find<GetTimerComponent>("Charm")->GetAndCache(_timer);
        // Hands over the cached timer once more; the expected values count each modification once
        // all the same.
        Find<GetTimerComponent>("Charm")->EmitCachedComponents();
    }

    Handle<ProgressTimerBehaviour> _timer;
    Handle<TimerModifierBehaviour> _modifier;
};

TEST_F(TimerModificationTest, StackedOnesAddUpAndLeaveNoTrace) {
    Apply(R"({"$type": "TimerTimeScaleModification", "stackable": true, "multValue": 0.5},
             {"$type": "TimerTimeScaleModification", "stackable": true, "multValue": 0.5},
             {"$type": "TimerDurationModification", "stackable": true, "modValue": 4, "baseMultValue": 0.5},
             {"$type": "TimerElapsedTimeModification", "stackable": true, "modValue": 2},
             {"$type": "TimerProgressModification", "stackable": true, "modValue": 0.25},
             {"$type": "PatienceHeartsModification", "stackable": true, "modValue": 1})",
          0.25f);
    // Scale: (1 - 0.25) * (1 + 0.5 + 0.5) = 1.5. Duration: 8 * 1.5 + 4 = 16. Elapsed: 2 + 2 + 0.25
    // * 16 = 8, which is half. The hearts modification adds nothing to this timer.
    EXPECT_EQ(_timer->TimeScale(), 1.5f);
    EXPECT_EQ(_timer->Duration(), 16.0f);
    EXPECT_EQ(_timer->ElapsedTime(), 8.0f);
    EXPECT_EQ(_timer->Progress(), 0.5f);

    _timer->ClearModifications();
    EXPECT_EQ(_timer->TimeScale(), 1.0f);
    EXPECT_EQ(_timer->Duration(), 8.0f);
    EXPECT_EQ(_timer->ElapsedTime(), 2.0f);
    EXPECT_EQ(_timer->Progress(), 0.25f);
}

TEST_F(TimerModificationTest, SkipsLandWhereTheyShouldAndStay) {
    // Each text is put after "$type": and so starts with the bare type name. From 2 seconds: 3
    // outright, 2 + 3 = 5, 2 * 3 = 6. From progress 0.25: 0.75 * 8 = 6 and 0.25 * 0.5 * 8 = 1. The
    // hearts skip leaves 2.
    const std::pair<std::string, float> cases[] = {
        {R"("TimerElapsedTimeSkipModification", "modValue": 3)", 3.0f},
        {R"("TimerElapsedTimeSkipModification", "modValue": 3, "skipType": "Relative")", 5.0f},
        {R"("TimerElapsedTimeSkipModification", "modValue": 3, "modType": "Multiplicative")", 6.0f},
        {R"("TimerProgressSkipModification", "modValue": 0.5, "skipType": "Relative")", 6.0f},
        {R"("TimerProgressSkipModification", "modValue": 0.5, "skipType": "Relative", "modType": "Multiplicative")",
         1.0f},
        {R"("PatienceHeartsSkipModification", "modValue": 1)", 2.0f},
    };
    for (const auto& [fields, elapsed] : cases) {
        Apply(R"({"$type": )" + fields + "}");
        // Clearing must not move the time back: a skip outlasts the modification that made it.
        _modifier->ClearAllModifications();
        EXPECT_EQ(_timer->ElapsedTime(), elapsed) << fields;
    }
}

TEST_F(TimerModificationTest, OnlyTheLastPauseResumesAndOnlyIfAsked) {
    const std::string pause = R"({"$type": "TimerPauseModification", "stackable": true, "resumeOnRemove": true})";
    Apply(pause + "," + pause);
    // One pause of two is left, so the timer stays paused; the revert below copes with the one
    // already gone.
    _timer->RemoveModification(_timer->Modifications().front());
    EXPECT_TRUE(_timer->IsPaused());
    _modifier->RevertModifications(_timer);
    EXPECT_TRUE(_timer->IsTicking());

    Apply(R"({"$type": "TimerPauseModification"})");
    _modifier->RevertModifications(_timer);
    EXPECT_TRUE(_timer->IsPaused());
}

TEST_F(TimerModificationTest, DisablingTheModifierTakesItsListOffForGood) {
    Apply(R"({"$type": "TimerTimeScaleModification", "multValue": 1})");
    _modifier->SetEnabled(false);
    // Enabling again does not reapply the list; that takes another ApplyModifications.
    _modifier->SetEnabled(true);
    EXPECT_EQ(_timer->TimeScale(), 1.0f);

    _modifier->ApplyModifications(_timer);
    EXPECT_EQ(_timer->TimeScale(), 2.0f);
    DestroyImmediately(_timer);
    // The timer is destroyed by now, and taking the list off it must pass without a failure.
    _modifier->SetEnabled(false);
}

TEST_F(TimerModificationTest, TheStopwatchWarnsWhenItIsNotRunning) {
    LoadScene(R"({"/Watch": {"TimerUtility": {}}})");
    const auto watch = Find<TimerUtility>("Watch");
    watch->StartTimer();
    Step(2, 0.25f);
    EXPECT_EQ(watch->StopTimerFloat(), 0.5f);
    // The first stop ended the run, so this one gives 0 and the single warning.
    EXPECT_EQ(watch->StopTimerFloat(), 0.0f);
    EXPECT_THAT(Warnings(), testing::ElementsAre("Timer was not running!"));
}

} // namespace

} // namespace Quill::FW2
