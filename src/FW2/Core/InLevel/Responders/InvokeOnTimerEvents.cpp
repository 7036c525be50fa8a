/*
 * Connects progress, timer, trigger switch and fail flag sources to events that content wires up.
 * Observing a target runs ObserveLocalizedEvents, whose subscription the base class keeps for that
 * target and which reports later changes. Where a class has InvokeOnObserve, that reports the
 * state found at the time of observing. The fail flag responder has no targets and listens to the
 * broadcast channel instead.
 */
#include "FW2/Core/InLevel/Responders/InvokeOnTimerEvents.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/InLevel/Tools/ToolProgress.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "Vellum/Core/Touch/TriggerSwitch.h"

#include <stdexcept>

namespace Quill::FW2 {

QUILL_REGISTER(InvokeOnProgressStarted, InvokeOnTargetBase<ToolProgress>);
QUILL_REGISTER(InvokeOnProgressFinished, OnLocalizedEventResponder<ToolProgress>);
QUILL_REGISTER(InvokeOnTimerStarted, InvokeOnTargetBase<IModdableTimer>);
QUILL_REGISTER(InvokeOnTimerStopped, InvokeOnTargetBase<IModdableTimer>);
QUILL_REGISTER(InvokeOnTimerPaused, InvokeOnTargetBase<IModdableTimer>);
QUILL_REGISTER(InvokeOnTimerTimeScaleModified, InvokeOnTargetBase<IModdableTimer>);
QUILL_REGISTER(InvokeOnTriggerSwitchOn, InvokeOnTargetBase<TriggerSwitch>);
QUILL_REGISTER(InvokeOnTriggerSwitchOff, InvokeOnTargetBase<TriggerSwitch>);
QUILL_REGISTER(InvokeOnFailFlagEventTriggered, OnBroadcastEventResponder);

namespace {

/// Raises `event` with the target on each of the source's deliveries, if content has wired the event.
template <class T, class... Values>
Subscription RaiseWithTarget(const Handle<Object>& owner, const Observable<Values...>& source, const Handle<T>& target,
                             const Event<Handle<T>>& event) {
    // Wiring is looked at once, when the target is observed. An event wired afterwards stays
    // silent until the target is observed again, for instance on the next enable.
    if (!event.IsWired()) {
        return {};
    }
    // The lambda copies the target handle but only refers to the event, so the event must live as
    // long as the subscription. Callers pass a member of the owner itself.
    return source.Subscribe(owner, [&event, target] { event.Raise(target); });
}

// Reads from left to right: 0.5 LessThan 1 is true, 0.5 GreaterThan 1 is false. Equal is an exact
// float comparison, so a value that rounding has left slightly off the reference does not match.
bool Compare(float value, Evaluator::ComparisonOperator comparison, float reference) {
    switch (comparison) {
    case Evaluator::ComparisonOperator::Equal:
        return value == reference;
    case Evaluator::ComparisonOperator::GreaterThan:
        return value > reference;
    case Evaluator::ComparisonOperator::GreaterThanOrEqualTo:
        return value >= reference;
    case Evaluator::ComparisonOperator::LessThan:
        return value < reference;
    case Evaluator::ComparisonOperator::LessThanOrEqualTo:
        return value <= reference;
    }
    throw std::out_of_range("comparisonOperator");
}

} // namespace

void InvokeOnProgressStarted::Describe(TypeBuilder<InvokeOnProgressStarted>& type) {
    type.Field<&InvokeOnProgressStarted::_onStarted>("onStarted");
}

Subscription InvokeOnProgressStarted::ObserveLocalizedEvents(const Handle<ToolProgress>& target) {
    // Progress is not looked at again after the delay, so one that starts and ends within that
    // frame still raises onStarted.
    return RaiseWithTarget(this, target->OnStartAsObservable().DelayFrame(), target, _onStarted);
}

// Observe calls this after subscribing, and nothing is delayed here. With invokeOnObserve set,
// each enable observes the known component targets again, so progress still running raises
// onStarted once more.
void InvokeOnProgressStarted::InvokeOnObserve(const Handle<ToolProgress>& target) {
    if (target->InProgress()) {
        _onStarted.Raise(target);
    }
}

void InvokeOnProgressFinished::Describe(TypeBuilder<InvokeOnProgressFinished>& type) {
    type.Field<&InvokeOnProgressFinished::_onFinished>("onFinished");
}

// The class does not derive from InvokeOnTargetBase, so being handed progress that has already
// ended raises nothing.
Subscription InvokeOnProgressFinished::ObserveLocalizedEvents(const Handle<ToolProgress>& target) {
    return RaiseWithTarget(this, target->OnEndAsObservable().DelayFrame(), target, _onFinished);
}

void InvokeOnTimerStarted::Describe(TypeBuilder<InvokeOnTimerStarted>& type) {
    type.Field<&InvokeOnTimerStarted::_onStarted>("onStarted");
}

Subscription InvokeOnTimerStarted::ObserveLocalizedEvents(const Handle<IModdableTimer>& target) {
    return RaiseWithTarget(this, target->OnStartAsObservable().DelayFrame(), target, _onStarted);
}

void InvokeOnTimerStarted::InvokeOnObserve(const Handle<IModdableTimer>& target) {
    if (target->IsTicking()) {
        _onStarted.Raise(target);
    }
}

void InvokeOnTimerStopped::Describe(TypeBuilder<InvokeOnTimerStopped>& type) {
    type.Field<&InvokeOnTimerStopped::_onStopped>("onStopped");
}

Subscription InvokeOnTimerStopped::ObserveLocalizedEvents(const Handle<IModdableTimer>& target) {
    return RaiseWithTarget(this, target->OnStopAsObservable().DelayFrame(), target, _onStopped);
}

void InvokeOnTimerStopped::InvokeOnObserve(const Handle<IModdableTimer>& target) {
    if (target->IsStopped()) {
        _onStopped.Raise(target);
    }
}

void InvokeOnTimerPaused::Describe(TypeBuilder<InvokeOnTimerPaused>& type) {
    type.Field<&InvokeOnTimerPaused::_onPaused>("onPaused");
}

// There is no DelayFrame here, unlike for start and stop. A timer that starts and is paused in
// frame 10 therefore raises onPaused in frame 10, before the onStarted that follows in frame 11.
Subscription InvokeOnTimerPaused::ObserveLocalizedEvents(const Handle<IModdableTimer>& target) {
    return RaiseWithTarget(this, target->OnPauseAsObservable(), target, _onPaused);
}

void InvokeOnTimerPaused::InvokeOnObserve(const Handle<IModdableTimer>& target) {
    if (target->IsPaused()) {
        _onPaused.Raise(target);
    }
}

void InvokeOnTimerTimeScaleModified::Describe(TypeBuilder<InvokeOnTimerTimeScaleModified>& type) {
    using Self = InvokeOnTimerTimeScaleModified;
    type.Field<&Self::_onModified>("onModified")
        .Field<&Self::_onSuccess>("onSuccess")
        .Field<&Self::_onFailure>("onFailure")
        .Field<&Self::_onValueChanged>("onValueChanged")
        .Field<&Self::_scaleValue>("scaleValue")
        .Field<&Self::_comparisonOperator>("comparisonOperator")
        .Method<&Self::InvokeCurrentState>("InvokeCurrentState");
}

Subscription InvokeOnTimerTimeScaleModified::ObserveLocalizedEvents(const Handle<IModdableTimer>& target) {
    const auto invoke = [this, target] { InvokeCurrentState(target); };
    return target->OnModificationAddedAsObservable()
        .Merge(target->OnModificationRemovedAsObservable())
        .Subscribe(this, invoke);
}

void InvokeOnTimerTimeScaleModified::InvokeCurrentState(const Handle<IModdableTimer>& timer) {
    // The flag turns the comparison on; it does not test whether the scale moved. With LessThan
    // and a scaleValue of 1, a time scale of 0.5 raises onSuccess and one of 1 raises onFailure,
    // on each call.
    if (_onValueChanged) {
        (Compare(timer->TimeScale(), _comparisonOperator, _scaleValue) ? _onSuccess : _onFailure).Raise(timer);
    }
    // Raised after the comparison's event, whatever its result, and also when the comparison is
    // turned off.
    _onModified.Raise(timer);
}

void InvokeOnTriggerSwitchOn::Describe(TypeBuilder<InvokeOnTriggerSwitchOn>& type) {
    type.Field<&InvokeOnTriggerSwitchOn::_onSwitchedOn>("onSwitchedOn")
        .Method<&InvokeOnTriggerSwitchOn::InvokeCurrentToggle>("InvokeCurrentToggle");
}

Subscription InvokeOnTriggerSwitchOn::ObserveLocalizedEvents(const Handle<TriggerSwitch>& target) {
    if (!_onSwitchedOn.IsWired()) {
        return {};
    }
    // The event carries no argument, so content that observes several switches through one
    // responder cannot tell which went on.
    return target->OnSwitchOnAsObservable().Subscribe(this, [this] { _onSwitchedOn.Raise(); });
}

void InvokeOnTriggerSwitchOn::InvokeCurrentToggle(const Handle<TriggerSwitch>& triggerSwitch) const {
    if (triggerSwitch && triggerSwitch->Current()) {
        _onSwitchedOn.Raise();
    }
}

void InvokeOnTriggerSwitchOff::Describe(TypeBuilder<InvokeOnTriggerSwitchOff>& type) {
    type.Field<&InvokeOnTriggerSwitchOff::_onSwitchedOff>("onSwitchedOff")
        .Method<&InvokeOnTriggerSwitchOff::InvokeCurrentToggle>("InvokeCurrentToggle");
}

Subscription InvokeOnTriggerSwitchOff::ObserveLocalizedEvents(const Handle<TriggerSwitch>& target) {
    if (!_onSwitchedOff.IsWired()) {
        return {};
    }
    return target->OnSwitchOffAsObservable().Subscribe(this, [this] { _onSwitchedOff.Raise(); });
}

// Needs a switch that is present and off; a null handle does not count as off.
void InvokeOnTriggerSwitchOff::InvokeCurrentToggle(const Handle<TriggerSwitch>& triggerSwitch) const {
    if (triggerSwitch && !triggerSwitch->Current()) {
        _onSwitchedOff.Raise();
    }
}

void InvokeOnFailFlagEventTriggered::Describe(TypeBuilder<InvokeOnFailFlagEventTriggered>& type) {
    type.Field<&InvokeOnFailFlagEventTriggered::_onLevelFailed>("onLevelFailed");
}

Subscription InvokeOnFailFlagEventTriggered::ObserveBroadcasts() {
    if (!_onLevelFailed.IsWired()) {
        return {};
    }
    return GameSessionEventBroadcaster::Subscribe<ITriggerFailFlagEventData>(
        this, [this](const ITriggerFailFlagEventData& signal) {
            _onLevelFailed.Raise(signal);
            // Ends the channel's subscription from inside its own callback, once content has been
            // told. A second fail flag goes unheard until OnEnable subscribes again.
            Unobserve();
        });
}

} // namespace Quill::FW2
