/*
 * Runs a tool's timer, draws its progress as a ring and raises events at set fractions. Each tick
 * of ToolTimer sends its progress to the view, which turns it into an angle and passes the
 * fraction on to the animator. Showing the timer resets the ticks and turns the view on;
 * completing it turns the view off, and hiding it also stops the ticks. ToolTimerInvoker forwards
 * content's commands to a stored timer or one passed in, and does nothing when there is none.
 */
#include "FW2/Core/InLevel/Tools/ToolTimer.h"

#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Level/GameplayLookup.h"
#include "FW2/Core/Level/Session/LevelDirector.h"

namespace Quill::FW2 {

QUILL_REGISTER(ToolTimerProgressAnimator, Component);
QUILL_REGISTER(ToolTimerView, BaseBehaviour);
QUILL_REGISTER(ToolTimer, ProgressTimerBehaviour);
QUILL_REGISTER(ToolTimerInvoker, BaseBehaviour);

namespace {

/// A whole turn of the ring.
constexpr float FullTurn = 6.283185f;

} // namespace

void TimerProgressEvents::Describe(TypeBuilder<TimerProgressEvents>& type) {
    type.Field<&TimerProgressEvents::progressValueTrigger>("progressValueTrigger")
        .Field<&TimerProgressEvents::onProgressReached>("onProgressReached");
}

void ToolTimerProgressAnimator::Describe(TypeBuilder<ToolTimerProgressAnimator>& type) {
    type.Field<&ToolTimerProgressAnimator::thresholds>("thresholds")
        .Field<&ToolTimerProgressAnimator::onTimerReset>("onTimerReset")
        .Method<&ToolTimerProgressAnimator::UpdateProgress>("UpdateProgress")
        .Method<&ToolTimerProgressAnimator::ResetTriggers>("ResetTriggers");
}

// Each threshold fires once until ResetTriggers runs. With one at 0.5, a call with 0.4 does
// nothing, 0.6 raises its event and 0.7 finds it already triggered. A jump over several thresholds
// raises them in list order, not by size.
void ToolTimerProgressAnimator::UpdateProgress(float fraction) {
    for (TimerProgressEvents& threshold : thresholds) {
        if (!threshold.hasTriggered && threshold.progressValueTrigger <= fraction) {
            threshold.onProgressReached.Raise();
            threshold.hasTriggered = true;
        }
    }
}

// Runs both when the component is enabled and when it is disabled, so onTimerReset goes out at
// either moment. The flags are cleared before it is raised, so a listener finds the thresholds
// ready to fire again.
void ToolTimerProgressAnimator::ResetTriggers() {
    for (TimerProgressEvents& threshold : thresholds) {
        threshold.hasTriggered = false;
    }
    onTimerReset.Raise();
}

void ToolTimerProgressAnimator::SetActive(bool active) {
    GetObject()->SetActive(active);
}

void ToolTimerView::Describe(TypeBuilder<ToolTimerView>& type) {
    type.Field<&ToolTimerView::_progressRenderer>("progressRenderer")
        .Field<&ToolTimerView::_progressAnimator>("progressAnimator")
        .Method<&ToolTimerView::SetProgress>("SetProgress");
}

void ToolTimerView::OnAwake() {
    if (_progressRenderer) {
        _progressRenderer->SetEndAngle(0.0f);
    }
    SetActive(false);
}

void ToolTimerView::SetProgress(float fraction) {
    if (!_progressRenderer) {
        return;
    }
    // The angle is in radians: a fraction of 0.25 gives about 1.57, a quarter turn.
    _progressRenderer->SetEndAngle(fraction * FullTurn);
    if (_progressAnimator) {
        _progressAnimator->UpdateProgress(fraction);
    }
}

void ToolTimerView::SetActive(bool active) {
    GetObject()->SetActive(active);
    // The animator switches its own object, which may be a different one from the view's.
    if (_progressAnimator) {
        _progressAnimator->SetActive(active);
    }
}

void ToolTimer::Describe(TypeBuilder<ToolTimer>& type) {
    type.Field<&ToolTimer::_view>("view")
        .Method<&ToolTimer::SetPause>("SetPause")
        .Method<&ToolTimer::SetBaseTime>("SetBaseTime")
        .Method<&ToolTimer::Show>("Show")
        .Method<&ToolTimer::Cancel>("Cancel")
        .Method<&ToolTimer::Hide>("Hide");
}

bool ToolTimer::IsActive() const {
    // A visible view counts even when nothing ticks, so Show does not restart a paused timer whose
    // ring is still up.
    return (_view && _view->IsActiveAndEnabled()) || IsRunning();
}

void ToolTimer::SetPause(bool pause) {
    if (pause == IsPaused()) {
        return;
    }
    if (pause) {
        PauseAutoTick();
    } else {
        ResumeAutoTick();
    }
}

void ToolTimer::Show() {
    if (IsActive()) {
        return;
    }
    // The ticks are reset before they start, so the ring does not pick up from where the last run
    // ended.
    ResetTick();
    StartAutoTickWithTickProvider();
    if (_view) {
        _view->SetActive(true);
    }
}

void ToolTimer::Cancel() {
    if (IsActive()) {
        Hide();
    }
}

void ToolTimer::Hide() {
    if (_view) {
        _view->SetActive(false);
    }
    // Stopping the ticks belongs with hiding the view: IsActive looks at both, and a timer that
    // went on ticking would make the next Show return early.
    StopAutoTick();
}

void ToolTimer::OnTick(const Handle<ITimer>& /*timer*/) {
    if (_view) {
        _view->SetProgress(Progress());
    }
}

void ToolTimer::OnComplete(const Handle<IProgressTimer>& /*timer*/) {
    if (_view) {
        _view->SetActive(false);
    }
}

void ToolTimer::OnEnable() {
    ProgressTimerBehaviour::OnEnable();
    // Cleared first so that each tick is handled once, even if subscriptions from an earlier
    // enabling are still held.
    _timerDisposable.Clear();
    _timerDisposable += OnTickAsObservable().Subscribe(this, &ToolTimer::OnTick);
    _timerDisposable += OnCompleteAsObservable().Subscribe(this, &ToolTimer::OnComplete);
}

void ToolTimer::OnDisable() {
    _timerDisposable.Clear();
    ProgressTimerBehaviour::OnDisable();
}

void ToolTimer::OnFirstFrame() {
    ProgressTimerBehaviour::OnFirstFrame();
    // Kept apart from the tick subscriptions and released in OnDestroy, not in OnDisable, so
    // disabling the timer does not cancel the wait for the scene.
    WhenGameSceneInitialized(*this, _stateDisposable,
                             [this](const Handle<GameSceneController>& controller) { OnInitialized(controller); });
}

void ToolTimer::OnInitialized(const Handle<GameSceneController>& controller) {
    _levelDirector = FindLevelDirector(controller);
    if (_levelDirector) {
        SetTickProvider(_levelDirector->ToolTimer());
    }
}

void ToolTimer::OnDestroy() {
    ProgressTimerBehaviour::OnDestroy();
    _stateDisposable.Clear();
}

void ToolTimerInvoker::Describe(TypeBuilder<ToolTimerInvoker>& type) {
    using Invoker = ToolTimerInvoker;
    using Given = const Handle<ToolTimer>&;
    using Any = const Handle<IModdableTimer>&;
    // The overloads for any IModdableTimer cast it first; another kind of timer comes out empty
    // and the static methods then ignore it.
    type.Method<static_cast<void (Invoker::*)(Given)>(&Invoker::SetToolTimer)>("SetToolTimer")
        .Method<static_cast<void (Invoker::*)(Any)>(&Invoker::SetToolTimer)>("SetToolTimer")
        .Method<&Invoker::Pause>("Pause")
        .Method<static_cast<void (Invoker::*)()>(&Invoker::Show)>("Show")
        .Method<[](Invoker&, Given timer) { Show(timer); }>("Show")
        .Method<[](Invoker&, Any timer) { Show(timer.As<ToolTimer>()); }>("Show")
        .Method<static_cast<void (Invoker::*)()>(&Invoker::Cancel)>("Cancel")
        .Method<[](Invoker&, Given timer) { Cancel(timer); }>("Cancel")
        .Method<[](Invoker&, Any timer) { Cancel(timer.As<ToolTimer>()); }>("Cancel")
        .Method<static_cast<void (Invoker::*)()>(&Invoker::Hide)>("Hide")
        .Method<[](Invoker&, Given timer) { Hide(timer); }>("Hide")
        .Method<[](Invoker&, Any timer) { Hide(timer.As<ToolTimer>()); }>("Hide")
        .Method<static_cast<void (Invoker::*)()>(&Invoker::ForceComplete)>("ForceComplete")
        .Method<[](Invoker&, Given timer) { ForceComplete(timer); }>("ForceComplete")
        .Method<[](Invoker&, Any timer) { ForceComplete(timer.As<ToolTimer>()); }>("ForceComplete");
}

void ToolTimerInvoker::SetToolTimer(const Handle<IModdableTimer>& timer) {
    const Handle<ToolTimer> toolTimer = timer.As<ToolTimer>();
    // The overload for a ToolTimer stores an empty handle too and so clears the target; this one
    // does not.
    if (toolTimer) {
        _targetToolTimer = toolTimer;
    }
}

void ToolTimerInvoker::Pause(bool pause) {
    if (_targetToolTimer) {
        _targetToolTimer->SetPause(pause);
    }
}

void ToolTimerInvoker::Show(const Handle<ToolTimer>& timer) {
    if (timer) {
        timer->Show();
    }
}

void ToolTimerInvoker::Cancel(const Handle<ToolTimer>& timer) {
    if (timer) {
        timer->Cancel();
    }
}

void ToolTimerInvoker::Hide(const Handle<ToolTimer>& timer) {
    if (timer) {
        timer->Hide();
    }
}

void ToolTimerInvoker::ForceComplete(const Handle<ToolTimer>& timer) {
    if (timer) {
        timer->ForceComplete();
    }
}

} // namespace Quill::FW2
