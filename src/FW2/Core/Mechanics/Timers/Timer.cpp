/*
 * Advances a clock by the differences between successive readings of a tick provider: scaled into
 * the elapsed time, unscaled into a sum beside it. Starting or resuming takes a reading to measure
 * from and adds a play state; then a loop, run as a routine or as a task, feeds `ProcessTick` once
 * a frame while `IsTicking` holds. The commands change state and time before they raise their
 * event, so listeners find the new situation. Run states and tick snapshots pass through spare
 * fields to be used again.
 */
#include "FW2/Core/Mechanics/Timers/Timer.h"

#include "Engine/Core/Global.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

struct SharedEngineClock {
    Ref<ITickProvider> provider = New<EngineTickProvider>();
};

} // namespace

QUILL_REGISTER(Timer, Object);

void Timer::Describe(TypeBuilder<Timer>& type) {
    type.Base<StateOwner>()
        .Base<ModifiableMixIn>()
        .Field<&Timer::_timeScale>("timeScale")
        .Field<&Timer::_elapsedTime>("elapsedTime")
        .Field<&Timer::_onStart>("onStart")
        .Field<&Timer::_onResume>("onResume")
        .Field<&Timer::_onPause>("onPause")
        .Field<&Timer::_onReset>("onReset")
        .Field<&Timer::_onSkip>("onSkip")
        .Field<&Timer::_onStop>("onStop")
        .Field<&Timer::_onTick>("onTick");
}

Ref<ITickProvider> Timer::DefaultTickProvider() {
    return Global<SharedEngineClock>().provider;
}

// The delta comes from the value read back, not from the argument, so it shows what the moddable
// number really gave.
void Timer::SetElapsedTime(float time) {
    const float before = ElapsedTime();
    _elapsedTime.SetValue(time);
    _deltaTime = ElapsedTime() - before;
}

void Timer::SetElapsedTimeBase(float time) {
    const float before = ElapsedTime();
    _elapsedTime.SetBaseValue(time);
    _deltaTime = ElapsedTime() - before;
}

// A negative scale counts as zero: slowing modifiers can freeze the timer but not turn it round.
// Only a provider that goes back does that.
float Timer::TimeScale() const {
    return std::max(_timeScale.Value(), 0.0f);
}

Ref<ITick> Timer::Tick() const {
    if (!_tick) {
        _tick = std::move(_spareTick);
        InternalTick::Renew(_tick, InternalTick::ReadingOf(*this));
    }
    return _tick;
}

// The runner is checked before anything changes, so a throw leaves the timer as it was. The
// elapsed time is not wound back: a timer started from a pause at 4 goes on from 4, and only its
// unscaled sum begins anew.
bool Timer::StartAutoTick(const Handle<ITickProvider>& tickProvider) {
    if (IsTicking()) {
        return false;
    }
    RequireRoutineRunner();
    EnterPlayFromStart(tickProvider);
    StartTickRoutine();
    _onStart.Raise(this);
    return true;
}

bool Timer::ResumeAutoTick() {
    if (!IsPaused()) {
        return false;
    }
    RequireRoutineRunner();
    EnterPlay();
    StartTickRoutine();
    _onResume.Raise(this);
    return true;
}

bool Timer::PauseAutoTick() {
    if (IsPaused() || IsStopped()) {
        return false;
    }
    AddState(SpareOrNew(_sparePause));
    Dispose();
    _onPause.Raise(this);
    return true;
}

// The time is wound back before the event, so a listener of `_onStop` can no longer read where the
// timer stood.
bool Timer::StopAutoTick() {
    if (IsStopped()) {
        return false;
    }
    AddState(SpareOrNew(_spareStop));
    Dispose();
    WindBack();
    _onStop.Raise(this);
    return true;
}

void Timer::ResetTick() {
    AddState(New<TimerResetState>());
    WindBack();
    _onReset.Raise(this);
    RemoveState<TimerResetState>();
}

// The unscaled sum moves by the distance asked for, whatever the scale: from 4 to 10 adds 6, from
// 4 to 1 takes off 3.
void Timer::SkipTickTo(float skipNewTime) {
    AddState(New<TimerSkipState>(skipNewTime));
    const float before = ElapsedTime();
    SetElapsedTime(skipNewTime);
    _accumulatedUnscaledDeltaTime += skipNewTime - before;
    _onSkip.Raise(this);
    RemoveState<TimerSkipState>();
}

// With the last tick at 2.0, this one at 2.5 and a scale of 2, the unscaled sum grows by 0.5 and
// the base time by 1.0. Without a last tick there is nothing to measure from, and the delta is
// zero. It does not ask whether the timer is ticking, so a tick passed in by hand counts too.
void Timer::ProcessTick(const Ref<ITick>& tick) {
    const float delta = _lastProcessedTick ? tick->ElapsedTime() - _lastProcessedTick->ElapsedTime() : 0.0f;
    _accumulatedUnscaledDeltaTime += delta;
    SetElapsedTimeBase(ElapsedTimeBase() + delta * TimeScale());
    if (const Ref<TimerPlayState> play = GetState<TimerPlayState>()) {
        play->AdvanceTo(ElapsedTime());
    }
    // A copy: the provider renews its own tick in place once nobody else holds it.
    InternalTick::Renew(_lastProcessedTick, tick->Reading());
    OnTick();
}

Task<> Timer::StartAutoTickAsync(Handle<ITickProvider> tickProvider, CancellationToken token) {
    if (IsTicking()) {
        co_return;
    }
    EnterPlayFromStart(tickProvider);
    _onStart.Raise(this);
    co_await TickEveryFrameAsync(token);
}

Task<> Timer::ResumeAutoTickAsync(CancellationToken token) {
    if (!IsPaused()) {
        co_return;
    }
    EnterPlay();
    _onResume.Raise(this);
    co_await TickEveryFrameAsync(token);
}

// The timer may be running as a routine or as a task, so both are ended. A new loop calls this
// first, lest the former go on beside it.
void Timer::Dispose() {
    _tickRoutine.Stop();
    _disposeCancellationTokenSource.Cancel();
}

// The index compares addresses, so a miss there only costs a search through the states. A kind
// that is not found is not noted, and is searched for again next time.
Ref<ITimerState> Timer::GetStateOfType(const std::type_info& type) const {
    for (const auto& [kind, state] : _statesMap) {
        if (kind == &type) {
            return state;
        }
    }
    Ref<ITimerState> found =
        FirstOrDefault(OwnStates(), [&type](const Ref<ITimerState>& state) { return state->GetType().IsA(type); });
    if (found) {
        _statesMap.emplace_back(&type, found);
    }
    return found;
}

void Timer::RemoveStateOfType(const std::type_info& type) {
    // The one that the owner removes, taken out of the index first: the listeners of the removal may look states up.
    for (auto state = OwnStates().rbegin(); state != OwnStates().rend(); ++state) {
        if ((*state)->GetType().IsA(type)) {
            // Holds the state past its removal, so that it can become the spare. The iterator is
            // not used once the owner has changed its list.
            const Ref<ITimerState> removed = *state;
            // One state may be indexed under several kinds, such as its own class and a base, so
            // every entry that leads to it goes.
            std::erase_if(_statesMap, [&removed](const auto& entry) { return entry.second == removed; });
            StateOwner::RemoveStateOfType(type);
            if (const Ref<TimerPlayState> play = removed.As<TimerPlayState>()) {
                _sparePlay = play;
            } else if (const Ref<TimerPauseState> pause = removed.As<TimerPauseState>()) {
                _sparePause = pause;
            } else if (const Ref<TimerStopState> stop = removed.As<TimerStopState>()) {
                _spareStop = stop;
            }
            return;
        }
    }
    StateOwner::RemoveStateOfType(type);
}

void Timer::ClearState() {
    _statesMap.clear();
    StateOwner::ClearState();
}

void Timer::AddToModifier(ModdableFloat& number, float amount) {
    number.SetModValue(number.ModValue() + amount);
}

void Timer::AddToBaseMultiplier(ModdableFloat& number, float amount) {
    number.SetBaseMultValue(number.BaseMultValue() + amount);
}

void Timer::AddToMultiplier(ModdableFloat& number, float amount) {
    number.SetMultValue(number.MultValue() + amount);
}

// Without a minimum, the amount becomes the minimum; after that amounts add up: 3 and then 2 give
// 5.
void Timer::AddToMinimum(ModdableFloat& number, float amount) {
    number.SetMinValue(number.HasMinValue() ? number.MinValue() + amount : amount);
}

void Timer::AddToMaximum(ModdableFloat& number, float amount) {
    number.SetMaxValue(number.HasMaxValue() ? number.MaxValue() + amount : amount);
}

// The old snapshot goes first, so that a listener who asks for `Tick` gets the new time.
void Timer::OnTick() {
    InvalidateTick();
    _onTick.Raise(this);
}

// The provider is set first, because `EnterPlay` takes its first reading from it.
void Timer::EnterPlayFromStart(const Handle<ITickProvider>& tickProvider) {
    _tickProvider = tickProvider;
    if (!_tick) {
        _tick = std::move(_spareTick);
    }
    InternalTick::Renew(_tick, InternalTick::StartReading());
    RestartUnscaledTime();
    EnterPlay();
}

// If the provider stood at 50 at the pause and stands at 80 now, a next tick at 80.1 adds 0.1, not
// 30.1.
void Timer::EnterPlay() {
    // What the provider did while this timer stood still is not made up.
    InternalTick::Renew(_lastProcessedTick, TickProvider()->Tick()->Reading());
    AddState(SpareOrNew(_sparePlay));
}

// Only the base goes to zero and modifiers stay, so the elapsed time may land elsewhere. The
// unscaled time starts from where it lands, and so comes second.
void Timer::WindBack() {
    SetElapsedTimeBase(0.0f);
    RestartUnscaledTime();
}

void Timer::RestartUnscaledTime() {
    _startElapsedTime = ElapsedTime();
    _accumulatedUnscaledDeltaTime = 0.0f;
}

void Timer::RequireRoutineRunner() const {
    if (!_routineRunner) {
        throw InvalidOperationError("A timer needs a routine runner to tick on.");
    }
}

void Timer::ReserveLookUps() {
    // Taken as the timer is made, which takes memory anyway, rather than in the frames of its first start, pause or
    // stop, which took none else: room for every kind of state that its users ask for, its run states, and a tick.
    _statesMap.reserve(8);
    _sparePlay = New<TimerPlayState>();
    _sparePause = New<TimerPauseState>();
    _spareStop = New<TimerStopState>();
    _spareTick = New<InternalTick>(TickReading{});
}

template <class TState>
Ref<TState> Timer::SpareOrNew(Ref<TState>& spare) {
    // A state that somebody still holds is let go, not wound back under them.
    if (!spare.IsSole()) {
        spare = nullptr;
        return New<TState>();
    }
    // As if new: its time is set as it is added, and a halt state keeps no play time from its last stretch.
    spare->MoveTo(0.0f);
    return std::move(spare);
}

void Timer::StartTickRoutine() {
    // One may be left over if the states were cleared while it was ticking.
    Dispose();
    _tickRoutine = _routineRunner->StartRoutine(TickEveryFrame());
}

Routine Timer::TickEveryFrame() {
    while (IsTicking()) {
        co_await NextFrame();
        ProcessTick(TickProvider()->Tick());
    }
}

Task<> Timer::TickEveryFrameAsync(CancellationToken token) {
    // Must come before the new source is stored, or it would cancel the loop that is about to
    // begin.
    Dispose();
    const CancellationSource cancellation = CancellationSource::LinkedTo(token);
    _disposeCancellationTokenSource = cancellation;
    while (IsTicking() && !cancellation.IsCanceled()) {
        co_await NextFrame();
        // A pause, a stop or the caller's token may have cancelled it during the wait.
        if (!cancellation.IsCanceled()) {
            ProcessTick(TickProvider()->Tick());
        }
    }
}

} // namespace Quill::FW2
