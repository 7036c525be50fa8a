#pragma once

#include "Engine/UI/Image.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

class ToolTimerProgressAnimator;

/// The fill bar of the serve combo's time window.
class ShopHUDComboTimerView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ShopHUDComboTimerView>& type);

    /// The share of the window that is left.
    void SetProgress(float progress);

private:
    void OnAwake() override;

    Handle<Image> _progressRenderer;
    /// Optional: raises content's events as the bar passes set fractions.
    Handle<ToolTimerProgressAnimator> _progressAnimator;
};

/// The time window of the serve combo: each serve starts it afresh, and when it runs out the combo ends. It ticks on
/// the level's combo clock, so pausing or slowing the level does the same to it.
class ShopHUDComboTimer final : public ProgressTimerBehaviourOf<ProgressTimer> {
public:
    static void Describe(TypeBuilder<ShopHUDComboTimer>& type);

    /// The bar shows, or the window runs.
    bool IsActive() const;
    bool IsRunning() const { return _timer->IsTicking(); }
    const Handle<ShopHUDComboTimerView>& View() const { return _view; }
    void SetPause(bool isPaused);
    void SetBaseTime(float seconds) { SetDurationBase(seconds); }

    /// Starts a window from zero, also over a running one.
    void Show();
    void Cancel();
    void Hide();
    /// Runs the window out at once.
    void End();
    void Reset();

    void OnInitialized(const Handle<GameSceneController>& controller);

    Observable<Handle<ShopHUDComboTimer>> OnWindowStartAsObservable() const { return _onStart; }
    Observable<Handle<ShopHUDComboTimer>> OnWindowCancelAsObservable() const { return _onCancel; }
    Observable<Handle<ShopHUDComboTimer>> OnWindowEndAsObservable() const { return _onEnd; }
    Observable<Handle<ShopHUDComboTimer>> OnWindowPauseAsObservable() const { return _onPause; }
    Observable<Handle<ShopHUDComboTimer>> OnWindowResumeAsObservable() const { return _onResume; }
    Observable<Handle<ShopHUDComboTimer>> OnWindowResetAsObservable() const { return _onReset; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnTick();
    void OnComplete();

    Handle<ShopHUDComboTimerView> _view;
    Event<Handle<ShopHUDComboTimer>> _onStart;
    Event<Handle<ShopHUDComboTimer>> _onCancel;
    Event<Handle<ShopHUDComboTimer>> _onEnd;
    Event<Handle<ShopHUDComboTimer>> _onPause;
    Event<Handle<ShopHUDComboTimer>> _onResume;
    Event<Handle<ShopHUDComboTimer>> _onReset;
    Subscriptions _stateDisposable;
    Subscriptions _timerDisposable;
    Handle<LevelDirector> _levelDirector;
};

} // namespace Quill::FW2
