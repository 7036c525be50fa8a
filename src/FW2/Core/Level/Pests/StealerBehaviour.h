#pragma once

#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Data/Moddable.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

/// A pest's theft, in phases. The level's earnings change only through what content binds to its phase changes.
class StealerBehaviour : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StealerBehaviour>& type);

    virtual Constants::TheftPhase Phase() const { return _phase; }
    virtual Observable<Handle<StealerBehaviour>> OnPhaseChangedAsObservable() const { return _onPhaseChanged; }
    /// Nothing when it is the phase already, unless forced.
    virtual void SetPhase(Constants::TheftPhase phase, bool force = false);
    /// Stops what it is doing without changing its phase.
    virtual void StopStealerBehaviour() {}

private:
    Constants::TheftPhase _phase = Constants::TheftPhase::Idle;
    Event<Handle<StealerBehaviour>> _onPhaseChanged;
};

/// A stealer that times its phases on the level's action clock, so that they pause and speed up with the level.
class TimedStealerBehaviour : public StealerBehaviour {
public:
    static void Describe(TypeBuilder<TimedStealerBehaviour>& type);

    Handle<ILevelSession> Session() const { return _session; }
    /// Its phase timer follows that level's action clock from now on.
    void SetSession(const Handle<ILevelSession>& session);

    float SnatchDuration() const { return _snatchDuration.Value(); }
    void SetSnatchDuration(float duration) { _snatchDuration.SetValue(duration); }
    virtual void AddSnatchDurationModifier(float modValue);
    virtual void AddSnatchDurationMultiplier(float modValue);
    virtual void AddSnatchDurationBaseMultiplier(float modValue);

    void StopStealerBehaviour() override;

protected:
    void OnDestroy() override { _onTimerComplete.Dispose(); }

    /// Runs the timer afresh for that long, and then calls `onComplete`.
    void StartTimer(float duration, Action<> onComplete);
    void StopTimer();
    /// The running timer takes a changed length at once in that phase.
    void ApplyDuration(Constants::TheftPhase phase, float duration);
    /// Whether the running snatch takes a changed snatch length.
    virtual bool SnatchDurationApplies() const { return true; }

    Handle<ProgressTimerBehaviour> _actionTimer;
    ModdableFloat _snatchDuration = ModdableFloat::Default();
    Handle<ILevelSession> _session;
    Subscription _onTimerComplete;
};

} // namespace Quill::FW2
