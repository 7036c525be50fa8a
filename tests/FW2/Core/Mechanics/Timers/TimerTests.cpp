/*
 * Drives plain timers, progress timers and timer components in fixed frames and checks their
 * times, states and events. A timer takes its ticks from the frames or from another timer that it
 * follows. It holds its run state (play, pause or stop) as an object, and a skip or reset puts a
 * passing state beside it for the length of the event. Completions are counted by the listener
 * that StartedFor adds.
 */
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"
#include "Support/AllocationCount.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;

/// Runs timers in frames of a quarter second, which add up exactly.
class TimerTest : public Testing::EngineTest {
protected:
    void SetUp() override { LoadScene(R"({"/Runner": {"TimerBehaviour": {}}})"); }

    // The cast drops what does not fill a frame, so pass multiples of 0.25.
    void Run(float seconds) { Step(static_cast<int>(seconds * 4.0f), 0.25f); }

    // The timer is not started yet. StartAutoTick needs the Runner it is given here and throws on
    // a timer made without one.
    template <class T = Timer>
    Ref<T> Make() {
        return New<T>(Find<TimerBehaviour>("Runner"));
    }

    Ref<Timer> Started(const Handle<ITickProvider>& provider = nullptr) {
        const Ref<Timer> timer = Make();
        timer->StartAutoTick(provider);
        return timer;
    }

    Ref<ProgressTimer> StartedFor(float duration, ProgressOverflow overflow = ProgressOverflow::Clamp) {
        const Ref<ProgressTimer> timer = Make<ProgressTimer>();
        timer->SetDuration(duration);
        timer->SetOverflow(overflow);
        timer->OnCompleteAsObservable().Subscribe(this, [this] { ++_completions; });
        timer->StartAutoTick(nullptr);
        return timer;
    }

    int _completions = 0;
};

TEST_F(TimerTest, OnlyRealTransitionsAreAnnouncedAndTheOldStateLeavesFirst) {
    const Ref<Timer> timer = Make();
    std::string log;
    const auto note = [&](const auto& event, const char* text) {
        event.Subscribe(this, [&log, text] { log += text; });
    };
    // "-+pause" reads as play leaving, pause entering, and then the event, which thus comes once
    // the new state holds.
    note(timer->OnStateAddedAsObservable(), "+");
    note(timer->OnStateRemovedAsObservable(), "-");
    note(timer->OnStartAsObservable(), "start ");
    note(timer->OnPauseAsObservable(), "pause ");
    note(timer->OnResumeAsObservable(), "resume ");
    note(timer->OnStopAsObservable(), "stop ");
    note(timer->OnSkipAsObservable(), "skip");
    note(timer->OnResetAsObservable(), "reset");

    EXPECT_TRUE(timer->IsStopped());
    // With || under EXPECT_FALSE each call runs because the ones before it were refused; && below
    // works the other way round.
    EXPECT_FALSE(timer->PauseAutoTick() || timer->ResumeAutoTick() || timer->StopAutoTick());
    EXPECT_TRUE(timer->StartAutoTick(nullptr));
    EXPECT_FALSE(timer->StartAutoTick(nullptr) || timer->ResumeAutoTick());
    EXPECT_TRUE(timer->PauseAutoTick() && timer->ResumeAutoTick() && timer->StopAutoTick());
    EXPECT_FALSE(timer->PauseAutoTick() || timer->ResumeAutoTick() || timer->StopAutoTick());
    // Skip and reset leave the stop state in place: the passing state enters, the event fires, the
    // state goes, as in "+skip-".
    timer->SkipTickBy(1.0f);
    timer->ResetTick();
    EXPECT_EQ(log, "+start -+pause -+resume -+stop +skip-+reset-");
    EXPECT_THROW(New<Timer>()->StartAutoTick(nullptr), InvalidOperationError);
}

TEST_F(TimerTest, AStateFoundByABaseClassIsGoneOnceItIsRemoved) {
    const Ref<Timer> timer = Make();
    bool duringReset = false;
    // Asking by the base class during the event finds the reset state as a TimerJumpState. That
    // find must not outlast the state's removal.
    timer->OnResetAsObservable().Subscribe(this, [&] { duringReset = timer->HasState<TimerJumpState>(); });
    timer->ResetTick();
    EXPECT_TRUE(duringReset);
    EXPECT_FALSE(timer->HasState<TimerJumpState>()) << "Not answered under a class it was never registered by.";
    EXPECT_FALSE(timer->HasState<TimerResetState>());
}

TEST_F(TimerTest, EveryLookUpFindsTheStateThatHoldsNowThoughKindsOnceFoundAreIndexed) {
    const Ref<Timer> timer = Make();
    std::string log;
    const auto runState = [&timer] {
        const Ref<TimerRunState> state = timer->GetState<TimerRunState>();
        return !state ? "-" : state.Is<TimerPlayState>() ? "play" : state.Is<TimerPauseState>() ? "pause" : "stop";
    };
    timer->OnStateRemovedAsObservable().Subscribe(this, [&](const Ref<ITimerState>& removed) {
        // The reference gives typeid the removed state's own class, which must no longer be found
        // once its removal is announced.
        const ITimerState& state = *removed;
        log += timer->GetStateOfType(typeid(state)) ? "(still found) " : "";
    });
    // Play comes three times, so a look-up that kept an earlier find would show. ClearState leaves
    // no state at all, "-", where StopAutoTick leaves "stop".
    const Action<> operations[] = {
        [&timer] { timer->StartAutoTick(nullptr); }, [&timer] { timer->PauseAutoTick(); },
        [&timer] { timer->ResumeAutoTick(); },       [&timer] { timer->StopAutoTick(); },
        [&timer] { timer->StartAutoTick(nullptr); }, [&timer] { timer->ClearState(); },
    };
    log += runState();
    for (const Action<>& operate : operations) {
        operate();
        log += std::string(" ") + runState() + (timer->IsTicking() ? "+" : "");
    }
    EXPECT_EQ(log, "- play+ pause play+ stop play+ -");
}

TEST_F(TimerTest, ScalesMultiplyDownTheTreeAndAPauseIsNotMadeUp) {
    Run(5.0f);
    const Ref<Timer> root = Started();
    const Ref<Timer> branch = Started(root);
    const Ref<Timer> leaf = Started(branch);
    root->SetTimeScale(2.0f);
    leaf->AddTimeScaleMultiplier(0.5f);
    Run(1.0f);
    // 4 frames * 0.25 * 2 * 1.5 = 3. Unscaled means without the leaf's own 1.5 but still in the
    // root's doubled time: 4 * 0.5 = 2.
    EXPECT_EQ(leaf->ElapsedTime(), 3.0f);
    EXPECT_EQ(leaf->UnscaledElapsedTime(), 2.0f);
    EXPECT_FLOAT_EQ(leaf->UnscaledDeltaTime(), 0.5f);

    branch->PauseAutoTick();
    Run(1.0f);
    EXPECT_EQ(leaf->ElapsedTime(), 3.0f);
    EXPECT_TRUE(leaf->IsTicking());

    // The resumed branch now ticks after its follower, which is therefore a frame behind.
    branch->ResumeAutoTick();
    Run(1.0f);
    // The branch adds 2 to its 2, with nothing for the paused second. The leaf gets three of the
    // four frames: 3 + 3 * 0.5 * 1.5 = 5.25.
    EXPECT_EQ(branch->ElapsedTime(), 4.0f);
    EXPECT_EQ(leaf->ElapsedTime(), 5.25f);
}

TEST_F(TimerTest, ATickThatAnybodyHoldsKeepsItsReadingWhileTheTimersTickOn) {
    const Ref<Timer> root = Started();
    const Ref<Timer> follower = Started(root);
    Run(1.0f);
    // Were a tick still held here reused for a later frame, its reading would move on with the
    // timer.
    const Ref<ITick> rootTick = root->Tick();
    const Ref<ITick> followerLast = follower->LastProcessedTick();
    const float rootTime = rootTick->ElapsedTime();
    const float followerTime = followerLast->ElapsedTime();
    Run(1.0f);
    EXPECT_EQ(rootTick->ElapsedTime(), rootTime);
    EXPECT_EQ(followerLast->ElapsedTime(), followerTime);
    EXPECT_EQ(root->Tick()->ElapsedTime(), rootTime + 1.0f);
    EXPECT_EQ(follower->LastProcessedTick()->ElapsedTime(), followerTime + 1.0f);
    EXPECT_EQ(follower->ElapsedTime(), root->ElapsedTime()) << "the follower still counts every second";
}

TEST_F(TimerTest, AFollowerGoesBackWithItsProviderAndNeverRunsBackwardsByScale) {
    const Ref<Timer> root = Started();
    const Ref<Timer> follower = Started(root);
    Run(2.0f);
    // Stopping puts the root back to 0. In the next frame the follower still reads that 0 against
    // its last 2, so its delta is -2 and not -1.75.
    root->StopAutoTick();
    root->StartAutoTick(nullptr);
    Run(0.25f);
    EXPECT_EQ(follower->DeltaTime(), -2.0f);

    // 1 - 3 would be a scale of -2; it is held at 0, so the root stands still, and the inverse is
    // given as 0 too.
    root->AddTimeScaleModifier(-3.0f);
    Run(1.0f);
    EXPECT_EQ(root->ElapsedTime(), 0.25f);
    EXPECT_EQ(root->InverseTimeScale(), 0.0f);
}

TEST_F(TimerTest, StatesTellHowLongTheStretchLasted) {
    const Ref<Timer> timer = Started();
    timer->SkipTickTo(10.0f);
    Run(1.0f);
    Ref<TimerSkipState> skip;
    // Caught in the event, since the skip state is gone afterwards. It tells the stretch since the
    // last skip, 10 to 11, and the jump from 11 to 4.
    timer->OnSkipAsObservable().Subscribe(this, [&] { skip = timer->GetState<TimerSkipState>(); });
    timer->PauseAutoTick();
    EXPECT_EQ(timer->GetState<TimerPauseState>()->PauseTime(), 11.0f);
    timer->SkipTickTo(4.0f);
    EXPECT_EQ(skip->CurrentElapsedTime(), 1.0f);
    EXPECT_EQ(skip->SkipDeltaTime(), -7.0f);
    EXPECT_TRUE(timer->IsPaused());

    timer->AddElapsedTimeModifier(0.5f);
    // StopTime still includes the modifier, 4 + 0.5. Stopping clears the time but not the
    // modifier, so 0.5 remains.
    timer->StopAutoTick();
    EXPECT_EQ(timer->GetState<TimerStopState>()->StopTime(), 4.5f);
    EXPECT_EQ(timer->ElapsedTime(), 0.5f);
}

TEST_F(TimerTest, ItTicksOnceAFrameHoweverItIsRestarted) {
    const Ref<Timer> timer = Started();
    int ticks = 0;
    timer->OnTickAsObservable().Subscribe(this, [&] {
        ++ticks;
        // Leaving and entering play inside a tick must neither lose the next frame nor add a
        // second tick to it: four frames, four ticks.
        timer->PauseAutoTick();
        timer->ResumeAutoTick();
    });
    timer->ClearState();
    timer->StartAutoTick(nullptr);
    Run(1.0f);
    EXPECT_EQ(ticks, 4);
}

TEST_F(TimerTest, TheTaskFormNeedsNoRunnerAndEndsQuietly) {
    const Ref<Timer> timer = New<Timer>();
    const Task<> started = timer->StartAutoTickAsync(Timer::DefaultTickProvider());
    Run(1.0f);
    // This pause ends the first task and the cancel below the second, so both awaits return.
    timer->PauseAutoTick();
    const CancellationSource cancellation;
    const Task<> resumed = timer->ResumeAutoTickAsync(cancellation.Token());
    Run(1.0f);
    cancellation.Cancel();
    Await(started);
    Await(resumed);
    EXPECT_EQ(timer->ElapsedTime(), 2.0f);
}

TEST_F(TimerTest, OverflowDecidesTheTimeAndHowOftenItCompletes) {
    // In 2 seconds 0.9375 fits twice, leaving 0.125 and two completions. Wrapping at 1.0, the time
    // lands exactly on the end, goes to 0 and announces no completion. A duration of 0 completes
    // once, with a progress of 0.
    const struct {
        ProgressOverflow overflow;
        float duration;
        float elapsed;
        int completions;
    } cases[] = {
        {ProgressOverflow::Clamp, 0.875f, 0.875f, 1}, {ProgressOverflow::Overflow, 0.875f, 2.0f, 1},
        {ProgressOverflow::Wrap, 0.9375f, 0.125f, 2}, {ProgressOverflow::Wrap, 1.0f, 0.0f, 0},
        {ProgressOverflow::Clamp, 0.0f, 0.0f, 1},
    };
    for (const auto& [overflow, duration, elapsed, completions] : cases) {
        _completions = 0;
        const Ref<ProgressTimer> timer = StartedFor(duration, overflow);
        Run(2.0f);
        EXPECT_EQ(timer->ElapsedTime(), elapsed);
        EXPECT_FLOAT_EQ(timer->Progress(), elapsed * InverseOrZero(duration));
        EXPECT_EQ(_completions, completions);
        // Otherwise this timer would tick on and could add to the next case's count.
        timer->Dispose();
    }
}

TEST_F(TimerTest, ItCompletesAgainOnlyAfterFallingBack) {
    const Ref<ProgressTimer> timer = StartedFor(1.0f);
    // After a forced completion, reaching the end announces nothing more. The reset and a tick
    // below the end make it ready again; the skip to 1 is then announced by the next tick, not by
    // the skip itself.
    timer->ForceComplete();
    Run(1.0f);
    EXPECT_EQ(_completions, 1);
    timer->ResetTick();
    Run(0.25f);
    timer->SkipProgressTo(1.0f);
    EXPECT_EQ(_completions, 1);
    Run(0.25f);
    EXPECT_EQ(_completions, 2);
}

TEST_F(TimerTest, ListenersSeeItPausedOrStoppedAlready) {
    std::vector<float> seen;
    for (const ProgressCompletion completion : {ProgressCompletion::Pause, ProgressCompletion::Stop}) {
        const Ref<ProgressTimer> timer = StartedFor(1.0f);
        timer->SetCompletion(completion);
        // Paused, it keeps its full second; stopped, it is already back at 0 when the listener
        // runs.
        timer->OnCompleteAsObservable().Subscribe(this, [&](const Handle<IProgressTimer>& completed) {
            EXPECT_FALSE(completed->IsTicking());
            seen.push_back(completed->ElapsedTime());
        });
        Run(2.0f);
    }
    EXPECT_THAT(seen, ElementsAre(1.0f, 0.0f));
}

TEST_F(TimerTest, ProgressAndTimeStayInStep) {
    const Ref<ProgressTimer> timer = StartedFor(4.0f);
    Run(1.0f);
    // Duration 4 becomes 2, so 1 second is now half, 0.75 is 1.5 seconds and 0.125 is 0.25. Under
    // the ceiling of 0.75 the time halts at 1.5, short of completion.
    timer->AddDurationMultiplier(-0.5f);
    EXPECT_EQ(timer->Progress(), 0.5f);
    timer->AddProgressModifier(0.25f);
    EXPECT_EQ(timer->ElapsedTime(), 1.5f);
    timer->AddProgressModifier(-0.25f);
    timer->SetProgress(0.125f);
    EXPECT_EQ(timer->ElapsedTime(), 0.25f);
    timer->AddProgressMaxValue(0.75f);
    Run(3.0f);
    EXPECT_EQ(timer->ElapsedTime(), 1.5f);
    EXPECT_EQ(_completions, 0);
}

TEST_F(TimerTest, RoundingUnderAModifierDoesNotKeepItFromCompleting) {
    const int count = 200;
    for (int index = 1; index <= count; ++index) {
        // The returned Ref is dropped at once, yet the timer runs on. Each needs 4/3 of its
        // duration, at most 3.3 * 4/3 = 4.4 seconds, so 6 are enough unless rounding leaves the
        // progress just short of 1.
        StartedFor(0.7f + 0.013f * static_cast<float>(index))->AddProgressModifier(-1.0f / 3.0f);
    }
    Run(6.0f);
    EXPECT_EQ(_completions, count);
}

TEST_F(TimerTest, EachInstanceOfAComponentHasItsOwnTimerUntilItIsDestroyed) {
    // The json delimiter is needed because the bracket and quote after SetActive(true would end a
    // plain raw string.
    LoadScene(R"json({"/Kettle": {
        "ProgressTimerBehaviour": {"timer": {"duration": 2, "timeScale": 2, "onComplete": "Steam:SetActive(true)"}},
        "/Steam": {"active": false}}})json");
    const Handle<ProgressTimerBehaviour> copy = Instantiate(Find<ProgressTimerBehaviour>("Kettle"));
    copy->StartAutoTickWithTickProvider();
    Run(0.5f);
    EXPECT_EQ(copy->Progress(), 0.5f);
    Run(0.5f);
    EXPECT_TRUE(copy->GetObject()->FindChild("Steam")->IsActiveInHierarchy());
    EXPECT_FALSE(Find("Kettle")->FindChild("Steam")->IsActiveInHierarchy());

    const Ref<Timer> timer = copy->GetTimer();
    // From 0 a further tick would show; at the end the clamped time would hide it.
    timer->ResetTick();
    DestroyImmediately(copy);
    Run(0.5f);
    EXPECT_EQ(timer->ElapsedTime(), 0.0f);

    LoadScene(R"({"/Empty": {"TimerBehaviour": {"timer": null}}})");
    EXPECT_TRUE(TookError("TimerBehaviour<Timer> requires a Timer of type Timer to be assigned."));
}

TEST_F(TimerTest, ATimerThatRunsItsRoundAgainTakesNoMemory) {
    // As a patron's patience does with each order: it starts, is paused and resumed, and runs out or is stopped.
    const Ref<ProgressTimer> timer = Make<ProgressTimer>();
    timer->SetDuration(1.0f);
    const auto round = [&](bool runsOut) {
        timer->StartAutoTick(nullptr);
        Run(0.5f);
        timer->PauseAutoTick();
        Run(0.25f);
        timer->ResumeAutoTick();
        Run(runsOut ? 1.0f : 0.25f);
        timer->StopAutoTick();
        Run(0.25f);
    };
    // The first round may allocate, so counting starts after it. The three that follow run out,
    // are stopped early, and run out again.
    round(true);
    const size_t before = Testing::AllocationCount();
    for (int again = 0; again < 3; ++again) {
        round(again % 2 == 0);
    }
    EXPECT_EQ(Testing::AllocationCount() - before, 0U);
    EXPECT_TRUE(timer->IsStopped());
    EXPECT_EQ(timer->ElapsedTime(), 0.0f);
}

} // namespace

} // namespace Quill::FW2
