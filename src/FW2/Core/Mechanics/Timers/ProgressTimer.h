#pragma once

#include "Engine/Core/Enum.h"
#include "FW2/Core/Mechanics/Timers/Timer.h"

namespace Quill::FW2 {

/// What becomes of time beyond the duration. `Wrap` completes each time it is passed, but not when it is only reached.
enum class ProgressOverflow { Clamp, Overflow, Wrap };
QUILL_ENUM(ProgressOverflow, Clamp, Overflow, Wrap);

/// What a ticking timer does as it completes.
enum class ProgressCompletion { Continue, Pause, Stop };
QUILL_ENUM(ProgressCompletion, Continue, Pause, Stop);

/// A timer with a duration: a tool's work, a cooldown, a combo's window. Its progress is a moddable number of its own,
/// which it keeps in step with the elapsed time.
class ProgressTimer : public Timer, public virtual IModdableProgressTimer {
public:
    static void Describe(TypeBuilder<ProgressTimer>& type);

    using Timer::Timer;

    ProgressOverflow Overflow() const { return _overflow; }
    void SetOverflow(ProgressOverflow overflow) { _overflow = overflow; }
    ProgressCompletion Completion() const { return _completion; }
    void SetCompletion(ProgressCompletion completion) { _completion = completion; }

    // A new duration keeps the elapsed time and moves the progress.
    float Duration() const override { return _duration.Value(); }
    void SetDuration(float duration);
    float DurationBase() const { return _duration.BaseValue(); }
    void SetDurationBase(float duration);
    float InverseDuration() const { return _inverseDuration; }

    float Progress() const override { return _progress.Value(); }
    void SetProgress(float progress) override;
    float ProgressBase() const { return _progress.BaseValue(); }
    void SetProgressBase(float progress);
    float DeltaProgress() const override { return _deltaProgress; }
    bool HasProgressMinValue() const { return _progress.HasMinValue(); }
    bool HasProgressMaxValue() const { return _progress.HasMaxValue(); }

    void SetElapsedTime(float time) override;
    void SetElapsedTimeBase(float time) override;

    void ForceComplete() override;
    Observable<Handle<IProgressTimer>> OnCompleteAsObservable() const override { return _onComplete; }

    void AddElapsedTimeModifier(float modValue) override;
    void AddElapsedTimeMinValue(float modValue) override;
    void AddElapsedTimeMaxValue(float modValue) override;
    void AddDurationModifier(float modValue) override;
    void AddDurationMultiplier(float modValue) override;
    void AddDurationBaseMultiplier(float modValue) override;
    void AddDurationMinValue(float modValue) override;
    void AddDurationMaxValue(float modValue) override;
    void AddProgressModifier(float modValue) override;
    void AddProgressMinValue(float modValue) override;
    void AddProgressMaxValue(float modValue) override;

protected:
    void OnTick() override;

    // Each takes the elapsed time's bound with it.
    void RemoveProgressMinValue();
    void RemoveProgressMaxValue();

private:
    /// `value` by the overflow rule, on a scale that ends at `end`.
    float Limit(float value, float end) const;
    void LimitInPlace(ModdableFloat& number, float end);
    bool Wraps(float value, float end) const { return _overflow == ProgressOverflow::Wrap && value > end; }
    bool HasReachedDuration() const;
    void RefreshInverseDuration() { _inverseDuration = InverseOrZero(Duration()); }
    void OnDurationChanged();
    void OnComplete();

    ProgressOverflow _overflow = ProgressOverflow::Clamp;
    ProgressCompletion _completion = ProgressCompletion::Continue;
    ModdableFloat _duration = ModdableFloat::Default();
    ModdableFloat _progress = ModdableFloat::Default();
    Event<Handle<IProgressTimer>> _onComplete;

    bool _didWrap = false;
    bool _hasCompleted = false;
    float _inverseDuration = 0.0f;
    float _deltaProgress = 0.0f;
};

} // namespace Quill::FW2
