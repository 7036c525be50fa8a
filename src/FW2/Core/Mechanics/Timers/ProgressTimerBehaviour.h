/*
 * Lets a component on a scene object be used wherever a moddable progress timer is asked for. It
 * keeps no duration or progress of its own: each call goes on to `_timer`, which comes from the
 * base, and the overflow and completion rules are applied there. `_timer` must therefore exist
 * before any of these calls is made.
 */
#pragma once

#include "FW2/Core/Mechanics/Timers/ProgressTimer.h"
#include "FW2/Core/Mechanics/Timers/TimerBehaviour.h"

namespace Quill::FW2 {

/// A timer component that also stands in for the progress of its timer.
template <class T>
class ProgressTimerBehaviourOf : public TimerBehaviourOf<T>, public virtual IModdableProgressTimer {
public:
    // The type depends on `T`, so each call in the chain needs the word `template` to be parsed.
    // The two skips come from `IProgressTimer` and work through the component's own `SkipTickTo`.
    static void Describe(TypeBuilder<ProgressTimerBehaviourOf>& type) {
        type.template Base<TimerBehaviourOf<T>>()
            .template Method<&ProgressTimerBehaviourOf::SetDuration>("SetDuration")
            .template Method<&ProgressTimerBehaviourOf::SetDurationBase>("SetDurationBase")
            .template Method<&ProgressTimerBehaviourOf::SetProgress>("SetProgress")
            .template Method<&ProgressTimerBehaviourOf::ForceComplete>("ForceComplete")
            .template Method<&ProgressTimerBehaviourOf::SkipProgressTo>("SkipProgressTo")
            .template Method<&ProgressTimerBehaviourOf::SkipProgressBy>("SkipProgressBy")
            .template Method<&ProgressTimerBehaviourOf::AddDurationModifier>("AddDurationModifier")
            .template Method<&ProgressTimerBehaviourOf::AddDurationMultiplier>("AddDurationMultiplier")
            .template Method<&ProgressTimerBehaviourOf::AddDurationBaseMultiplier>("AddDurationBaseMultiplier")
            .template Method<&ProgressTimerBehaviourOf::AddDurationMinValue>("AddDurationMinValue")
            .template Method<&ProgressTimerBehaviourOf::AddDurationMaxValue>("AddDurationMaxValue")
            .template Method<&ProgressTimerBehaviourOf::AddProgressModifier>("AddProgressModifier")
            .template Method<&ProgressTimerBehaviourOf::AddProgressMinValue>("AddProgressMinValue")
            .template Method<&ProgressTimerBehaviourOf::AddProgressMaxValue>("AddProgressMaxValue");
    }

    /// The component itself, which stands in for its timer's progress too.
    Handle<IModdableProgressTimer> AsProgressTimerInterface() { return this; }

    float Duration() const override { return _timer->Duration(); }
    // Not part of the timer interfaces, so it is reached through the component's type or its
    // described name, and `T` has to offer it.
    void SetDuration(float duration) { _timer->SetDuration(duration); }
    float DurationBase() const { return _timer->DurationBase(); }
    void SetDurationBase(float duration) { _timer->SetDurationBase(duration); }
    float Progress() const override { return _timer->Progress(); }
    void SetProgress(float progress) override { _timer->SetProgress(progress); }
    float DeltaProgress() const override { return _timer->DeltaProgress(); }

    // Raises the completion event before it returns, even if the timer is not ticking. Setting the
    // progress to 1 instead leaves the completion to the next tick.
    void ForceComplete() override { _timer->ForceComplete(); }
    // This is the timer's own event, so with a `ProgressTimer` inside, listeners are handed that
    // timer and not the component.
    Observable<Handle<IProgressTimer>> OnCompleteAsObservable() const override {
        return _timer->OnCompleteAsObservable();
    }

    // The amounts land in the timer's own numbers. What was added through the component and what
    // was added to the timer directly therefore sum up, and the negative takes an amount back
    // through either.
    void AddDurationModifier(float modValue) override { _timer->AddDurationModifier(modValue); }
    void AddDurationMultiplier(float modValue) override { _timer->AddDurationMultiplier(modValue); }
    void AddDurationBaseMultiplier(float modValue) override { _timer->AddDurationBaseMultiplier(modValue); }
    void AddDurationMinValue(float modValue) override { _timer->AddDurationMinValue(modValue); }
    void AddDurationMaxValue(float modValue) override { _timer->AddDurationMaxValue(modValue); }
    void AddProgressModifier(float modValue) override { _timer->AddProgressModifier(modValue); }
    void AddProgressMinValue(float modValue) override { _timer->AddProgressMinValue(modValue); }
    void AddProgressMaxValue(float modValue) override { _timer->AddProgressMaxValue(modValue); }

protected:
    using TimerBehaviourOf<T>::_timer;
};

/// A progress timer on a scene object: `"ProgressTimerBehaviour": {"timer": {"duration": 3, "completion": "Stop"}}`.
class ProgressTimerBehaviour : public ProgressTimerBehaviourOf<ProgressTimer> {};

} // namespace Quill::FW2
