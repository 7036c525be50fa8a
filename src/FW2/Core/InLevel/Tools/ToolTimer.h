#pragma once

#include "Engine/Events/Subscription.h"
#include "Engine/Graphics/Shapes/DiscShape.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"

#include <vector>

namespace Quill::FW2 {

/// One fraction of a timer's progress, and what content binds to its being reached.
struct TimerProgressEvents {
    static void Describe(TypeBuilder<TimerProgressEvents>& type);

    float progressValueTrigger = 0.5f;
    Event<> onProgressReached;
    bool hasTriggered = false;
};

/// Raises events as a timer's progress passes set fractions, once each time it is shown.
class ToolTimerProgressAnimator final : public Component {
public:
    static void Describe(TypeBuilder<ToolTimerProgressAnimator>& type);

    void UpdateProgress(float fraction);
    void ResetTriggers();
    void SetActive(bool active);

private:
    void OnEnable() override { ResetTriggers(); }
    void OnDisable() override { ResetTriggers(); }

    std::vector<TimerProgressEvents> thresholds;
    Event<> onTimerReset;
};

/// The ring that shows how far a tool's timer has run.
class ToolTimerView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolTimerView>& type);

    void SetProgress(float fraction);
    void SetActive(bool active);

private:
    void OnAwake() override;

    Handle<DiscShape> _progressRenderer;
    Handle<ToolTimerProgressAnimator> _progressAnimator;
};

/// A tool's timed work, shown as a ring. It ticks on the level's tool timer, so pausing or slowing the level's tools
/// pauses or slows it too; outside a level it keeps its own clock.
class ToolTimer final : public ProgressTimerBehaviour {
public:
    static void Describe(TypeBuilder<ToolTimer>& type);

    /// Ticking.
    bool IsRunning() const { return IsTicking(); }
    /// Shown, or still ticking after it completed.
    bool IsActive() const;
    Handle<ToolTimerView> View() const { return _view; }

    void SetPause(bool pause);
    void SetBaseTime(float seconds) { SetDurationBase(seconds); }

    /// Starts from nothing, unless it is already under way.
    void Show();
    /// Hides it only while it is under way.
    void Cancel();
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnTick(const Handle<ITimer>& timer);
    void OnComplete(const Handle<IProgressTimer>& timer);
    void OnInitialized(const Handle<GameSceneController>& controller);

    Handle<ToolTimerView> _view;
    Subscriptions _stateDisposable;
    Subscriptions _timerDisposable;
    Handle<LevelDirector> _levelDirector;
};

/// Lets content drive a tool timer that it names once, or that an event hands it.
class ToolTimerInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolTimerInvoker>& type);

    void SetToolTimer(const Handle<ToolTimer>& timer) { _targetToolTimer = timer; }
    /// Only a tool timer; another kind leaves the target as it was.
    void SetToolTimer(const Handle<IModdableTimer>& timer);
    void Pause(bool pause);
    void Show() { Show(_targetToolTimer); }
    void Cancel() { Cancel(_targetToolTimer); }
    void Hide() { Hide(_targetToolTimer); }
    void ForceComplete() { ForceComplete(_targetToolTimer); }

    static void Show(const Handle<ToolTimer>& timer);
    static void Cancel(const Handle<ToolTimer>& timer);
    static void Hide(const Handle<ToolTimer>& timer);
    static void ForceComplete(const Handle<ToolTimer>& timer);

private:
    Handle<ToolTimer> _targetToolTimer;
};

} // namespace Quill::FW2
