/*
 * Takes a progress indicator through initialising, showing, completing and hiding, and can hold
 * each step back until it is told to proceed. A held step stores what is to follow and raises its
 * deferred event; a later proceed runs what was stored. A proceed that comes before its step sets
 * a pending flag instead, which lets that step through once. Show and hide each store two
 * callbacks, which run one after the other when the step is completed.
 */
#include "FW2/Core/Data/Loading/DeferrableProgressIndicator.h"

#include "Engine/Scene/Streams.h"

namespace Quill::FW2 {

QUILL_REGISTER(DeferrableProgressIndicator, ProgressIndicator);

void DeferrableProgressIndicator::Describe(TypeBuilder<DeferrableProgressIndicator>& type) {
    using Self = DeferrableProgressIndicator;
    type.Field<&Self::_showDelay>("showDelay")
        .Field<&Self::_hideDelay>("hideDelay")
        .Field<&Self::_deferInitialize>("deferInitialize")
        .Field<&Self::_deferShow>("deferShow")
        .Field<&Self::_deferHide>("deferHide")
        .Field<&Self::_deferCompletion>("deferCompletion")
        .Field<&Self::_onDeferredInitialize>("onDeferredInitialize")
        .Field<&Self::_onDeferredShow>("onDeferredShow")
        .Field<&Self::_onDeferredHide>("onDeferredHide")
        .Field<&Self::_onDeferredCompletion>("onDeferredCompletion")
        .Field<&Self::_onProgressReport>("onProgressReport")
        .Method<&Self::ProceedInitialize>("ProceedInitialize")
        .Method<&Self::ProceedShow>("ProceedShow")
        .Method<&Self::ProceedHide>("ProceedHide")
        .Method<&Self::ProceedCompletion>("ProceedCompletion")
        .Method<&Self::CompleteShow>("CompleteShow")
        .Method<&Self::CompleteHide>("CompleteHide")
        .Method<&Self::Complete>("Complete")
        .Method<[](Self& indicator) { indicator.Hide(); }>("Hide")
        .Tagged<&Self::InitializeProgressIndicator>("InitializeProgressIndicator", InitializeMethodAttribute);
}

void DeferrableProgressIndicator::InitializeProgressIndicator() {
    Reach(_deferInitialize, _pendingInitialize, _onDeferredInitialize, _deferredInitialize,
          [this] { SetInitialized(); });
}

void DeferrableProgressIndicator::CompleteShow() {
    // Each callback is taken out before it runs, so completing twice does not invoke it twice.
    std::exchange(_deferredLoad, nullptr).InvokeIfSet();
    std::exchange(_deferredShown, nullptr).InvokeIfSet();
}

void DeferrableProgressIndicator::CompleteHide() {
    std::exchange(_deferredUnload, nullptr).InvokeIfSet();
    std::exchange(_deferredHidden, nullptr).InvokeIfSet();
}

void DeferrableProgressIndicator::Complete() {
    // The hide delay applies only here; a direct call to `Hide` does not wait for it.
    RunAfter(_hideDelay, [this] { Hide(); });
}

// Hides for good: the object is destroyed when the hide completes, so a deferred hide keeps it
// until then.
void DeferrableProgressIndicator::Hide() {
    // A proceed that does nothing still tells `ProceedHide` that a hide is waiting.
    Hide([] {}, [this] { Destroy(GetObject()); });
}

void DeferrableProgressIndicator::ProceedShow() {
    // A stored load callback is the sign that a show is waiting. A show given an empty `proceed`
    // would therefore look as if it had not begun, and this would only set the flag.
    if (_deferredLoad) {
        RunAfter(_showDelay, [this] { CompleteShow(); });
    } else {
        _pendingShow = true;
    }
}

void DeferrableProgressIndicator::ProceedHide() {
    // Unlike a show, a released hide completes without a delay.
    if (_deferredUnload) {
        CompleteHide();
    } else {
        _pendingHide = true;
    }
}

void DeferrableProgressIndicator::Show(Action<> proceed, Action<> shown) {
    // Both callbacks are stored before the deferred event can be raised, because a handler may
    // call `ProceedShow` at once and it looks for them.
    _deferredLoad = std::move(proceed);
    _deferredShown = std::move(shown);
    if (CanGoOn(_deferShow, _pendingShow, _onDeferredShow)) {
        RunAfter(_showDelay, [this] { CompleteShow(); });
    }
}

void DeferrableProgressIndicator::Hide(Action<> proceed, Action<> hidden) {
    _deferredUnload = std::move(proceed);
    _deferredHidden = std::move(hidden);
    if (CanGoOn(_deferHide, _pendingHide, _onDeferredHide)) {
        CompleteHide();
    }
}

void DeferrableProgressIndicator::OnProgressCompleted() {
    // Full progress is reported even if completion is then held back.
    _onProgressReport.Raise(1.0f);
    Reach(_deferCompletion, _pendingCompletion, _onDeferredCompletion, _deferredCompletion, [this] { Complete(); });
}

void DeferrableProgressIndicator::RunAfter(float delay, const Action<>& action) {
    // With a delay of zero or less the action runs within this call, not a frame later.
    if (delay > 0.0f) {
        Interval(delay).First().Subscribe(this, action);
    } else {
        action();
    }
}

bool DeferrableProgressIndicator::CanGoOn(bool isDeferred, bool& pending, const Event<>& onDeferred) {
    // The flag is read first so that it is used up even when the step is not deferred; otherwise
    // it could release a later one. With the flag set and deferral on, this step goes on and the
    // next is held again.
    if (std::exchange(pending, false) || !isDeferred) {
        return true;
    }
    onDeferred.Raise();
    return false;
}

void DeferrableProgressIndicator::Reach(bool isDeferred, bool& pending, const Event<>& onDeferred, Action<>& deferred,
                                        Action<> goOn) {
    // The same rule as in `CanGoOn`, but here the step's continuation is handed in and kept if it
    // must wait.
    if (std::exchange(pending, false) || !isDeferred) {
        goOn();
        return;
    }
    // Stored before the event is raised, so that a handler may proceed at once.
    deferred = std::move(goOn);
    onDeferred.Raise();
}

void DeferrableProgressIndicator::Proceed(Action<>& deferred, bool& pending) {
    // Emptied before the call, so that a step reached again from within `goOn` can store its own
    // continuation without losing it. A second proceed finds nothing here and counts for the next
    // step.
    if (const Action<> goOn = std::exchange(deferred, nullptr)) {
        goOn();
    } else {
        pending = true;
    }
}

} // namespace Quill::FW2
