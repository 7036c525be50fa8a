/*
 * Runs a combo's time window and draws it as a bar that drains. Once the game scene is ready, the
 * timer takes the level's combo clock as its tick provider. While the component is enabled, each
 * tick sends the remaining share to the view, and completion raises the end event. Show, Cancel,
 * End, SetPause and Reset steer the window and tell content through events, while Hide stops it
 * without one.
 */
#include "FW2/Core/InLevel/Combo/ShopHUDComboTimer.h"

#include "Engine/UI/Image.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/Level/GameplayLookup.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopHUDComboTimerView, BaseBehaviour);
QUILL_REGISTER(ShopHUDComboTimer, TimerBehaviourBase);

void ShopHUDComboTimerView::Describe(TypeBuilder<ShopHUDComboTimerView>& type) {
    type.Field<&ShopHUDComboTimerView::_progressRenderer>("progressRenderer")
        .Field<&ShopHUDComboTimerView::_progressAnimator>("progressAnimator")
        .Method<&ShopHUDComboTimerView::SetProgress>("SetProgress");
}

void ShopHUDComboTimerView::OnAwake() {
    if (_progressRenderer) {
        _progressRenderer->SetFillAmount(0.0f);
    }
}

void ShopHUDComboTimerView::SetProgress(float progress) {
    if (!_progressRenderer) {
        return;
    }
    _progressRenderer->SetFillAmount(progress);
    if (_progressAnimator) {
        _progressAnimator->UpdateProgress(progress);
    }
}

void ShopHUDComboTimer::Describe(TypeBuilder<ShopHUDComboTimer>& type) {
    type.Base<ProgressTimerBehaviourOf<ProgressTimer>>()
        .Field<&ShopHUDComboTimer::_view>("view")
        .Field<&ShopHUDComboTimer::_onStart>("onStart")
        .Field<&ShopHUDComboTimer::_onCancel>("onCancel")
        .Field<&ShopHUDComboTimer::_onEnd>("onEnd")
        .Field<&ShopHUDComboTimer::_onPause>("onPause")
        .Field<&ShopHUDComboTimer::_onResume>("onResume")
        .Field<&ShopHUDComboTimer::_onReset>("onReset")
        .Method<&ShopHUDComboTimer::Show>("Show")
        .Method<&ShopHUDComboTimer::Cancel>("Cancel")
        .Method<&ShopHUDComboTimer::Hide>("Hide")
        .Method<&ShopHUDComboTimer::End>("End")
        .Method<&ShopHUDComboTimer::Reset>("Reset")
        .Method<&ShopHUDComboTimer::SetPause>("SetPause")
        .Method<&ShopHUDComboTimer::SetBaseTime>("SetBaseTime")
        .Method<&ShopHUDComboTimer::OnInitialized>("OnInitialized");
}

bool ShopHUDComboTimer::IsActive() const {
    return (_view && _view->IsActiveAndEnabled()) || IsRunning();
}

void ShopHUDComboTimer::OnEnable() {
    // Clearing first keeps a repeated enable from subscribing twice, which would raise the end
    // event twice for one window.
    _timerDisposable.Clear();
    _timerDisposable += _timer->OnTickAsObservable().Subscribe(this, &ShopHUDComboTimer::OnTick);
    _timerDisposable += _timer->OnCompleteAsObservable().Subscribe(this, &ShopHUDComboTimer::OnComplete);
}

void ShopHUDComboTimer::OnDisable() {
    _timerDisposable.Clear();
}

void ShopHUDComboTimer::OnFirstFrame() {
    WhenGameSceneInitialized(*this, _stateDisposable,
                             [this](const Handle<GameSceneController>& controller) { OnInitialized(controller); });
}

// The scene subscription lasts until destruction, unlike the timer's two, which OnDisable already
// drops.
void ShopHUDComboTimer::OnDestroy() {
    ProgressTimerBehaviourOf<ProgressTimer>::OnDestroy();
    _stateDisposable.Clear();
}

void ShopHUDComboTimer::OnInitialized(const Handle<GameSceneController>& controller) {
    _levelDirector = FindLevelDirector(controller);
    if (_levelDirector) {
        SetTickProvider(_levelDirector->ComboTimer());
    }
}

void ShopHUDComboTimer::Show() {
    ResetTick();
    StartAutoTickWithTickProvider();
    // The start is announced only if the timer really ticks after the call.
    if (IsRunning()) {
        _onStart.Raise(this);
    }
}

void ShopHUDComboTimer::Hide() {
    StopAutoTick();
}

// Silent when no window runs, so listeners hear of a cancel only for a window that was open.
void ShopHUDComboTimer::Cancel() {
    if (!IsRunning()) {
        return;
    }
    StopAutoTick();
    _onCancel.Raise(this);
}

void ShopHUDComboTimer::End() {
    if (!IsRunning()) {
        return;
    }
    // No event is raised here, because onEnd comes from OnComplete, which listens to the timer
    // only while this component is enabled.
    ForceComplete();
    PauseAutoTick();
}

void ShopHUDComboTimer::SetPause(bool isPaused) {
    // Asking for the state it already has raises no second pause or resume event.
    if (isPaused == _timer->IsPaused()) {
        return;
    }
    if (isPaused) {
        PauseAutoTick();
        _onPause.Raise(this);
    } else {
        ResumeAutoTick();
        _onResume.Raise(this);
    }
}

void ShopHUDComboTimer::Reset() {
    StopAutoTick();
    ClearState();
    // Unlike Cancel, this is raised even if no window was running.
    _onReset.Raise(this);
}

void ShopHUDComboTimer::OnTick() {
    if (_view) {
        // Progress counts up while the bar drains: a quarter of the way through, 1 - 0.25 fills it
        // to 0.75.
        _view->SetProgress(1.0f - Progress());
    }
}

void ShopHUDComboTimer::OnComplete() {
    _onEnd.Raise(this);
}

} // namespace Quill::FW2
