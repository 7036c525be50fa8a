#pragma once

#include "FW2/Core/InLevel/Responders/InvokeOnTargetBase.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "Trellis/Core/Evaluator.h"

namespace Quill::Vellum {
class TriggerSwitch;
} // namespace Quill::Vellum

namespace Quill::FW2 {

class ToolProgress;

/// Tells content that a tool's progress began, a frame later.
class InvokeOnProgressStarted final : public InvokeOnTargetBase<ToolProgress> {
public:
    static void Describe(TypeBuilder<InvokeOnProgressStarted>& type);

private:
    Subscription ObserveLocalizedEvents(const Handle<ToolProgress>& target) override;
    void InvokeOnObserve(const Handle<ToolProgress>& target) override;

    Event<Handle<ToolProgress>> _onStarted;
};

/// Tells content that a tool's progress ended, a frame later.
class InvokeOnProgressFinished final : public OnLocalizedEventResponder<ToolProgress> {
public:
    static void Describe(TypeBuilder<InvokeOnProgressFinished>& type);

private:
    Subscription ObserveLocalizedEvents(const Handle<ToolProgress>& target) override;

    Event<Handle<ToolProgress>> _onFinished;
};

/// Tells content that a timer started, a frame later.
class InvokeOnTimerStarted final : public InvokeOnTargetBase<IModdableTimer> {
public:
    static void Describe(TypeBuilder<InvokeOnTimerStarted>& type);

private:
    Subscription ObserveLocalizedEvents(const Handle<IModdableTimer>& target) override;
    void InvokeOnObserve(const Handle<IModdableTimer>& target) override;

    Event<Handle<IModdableTimer>> _onStarted;
};

/// Tells content that a timer stopped, a frame later.
class InvokeOnTimerStopped final : public InvokeOnTargetBase<IModdableTimer> {
public:
    static void Describe(TypeBuilder<InvokeOnTimerStopped>& type);

private:
    Subscription ObserveLocalizedEvents(const Handle<IModdableTimer>& target) override;
    void InvokeOnObserve(const Handle<IModdableTimer>& target) override;

    Event<Handle<IModdableTimer>> _onStopped;
};

/// Tells content that a timer was paused, at once.
class InvokeOnTimerPaused final : public InvokeOnTargetBase<IModdableTimer> {
public:
    static void Describe(TypeBuilder<InvokeOnTimerPaused>& type);

private:
    Subscription ObserveLocalizedEvents(const Handle<IModdableTimer>& target) override;
    void InvokeOnObserve(const Handle<IModdableTimer>& target) override;

    Event<Handle<IModdableTimer>> _onPaused;
};

/// Tells content whenever a timer's modifications change, and whether its scale then passes a comparison.
class InvokeOnTimerTimeScaleModified final : public InvokeOnTargetBase<IModdableTimer> {
public:
    static void Describe(TypeBuilder<InvokeOnTimerTimeScaleModified>& type);

    virtual void InvokeCurrentState(const Handle<IModdableTimer>& timer);

private:
    Subscription ObserveLocalizedEvents(const Handle<IModdableTimer>& target) override;
    void InvokeOnObserve(const Handle<IModdableTimer>& target) override { InvokeCurrentState(target); }

    Event<Handle<IModdableTimer>> _onModified;
    Event<Handle<IModdableTimer>> _onSuccess;
    Event<Handle<IModdableTimer>> _onFailure;
    bool _onValueChanged = false;
    float _scaleValue = 0.0f;
    Evaluator::ComparisonOperator _comparisonOperator = Evaluator::ComparisonOperator::Equal;
};

/// Tells content each time a trigger switch goes on.
class InvokeOnTriggerSwitchOn final : public InvokeOnTargetBase<TriggerSwitch> {
public:
    static void Describe(TypeBuilder<InvokeOnTriggerSwitchOn>& type);

    void InvokeCurrentToggle(const Handle<TriggerSwitch>& triggerSwitch) const;

private:
    Subscription ObserveLocalizedEvents(const Handle<TriggerSwitch>& target) override;
    void InvokeOnObserve(const Handle<TriggerSwitch>& target) override { InvokeCurrentToggle(target); }

    Event<> _onSwitchedOn;
};

/// Tells content each time a trigger switch goes off.
class InvokeOnTriggerSwitchOff final : public InvokeOnTargetBase<TriggerSwitch> {
public:
    static void Describe(TypeBuilder<InvokeOnTriggerSwitchOff>& type);

    void InvokeCurrentToggle(const Handle<TriggerSwitch>& triggerSwitch) const;

private:
    Subscription ObserveLocalizedEvents(const Handle<TriggerSwitch>& target) override;
    void InvokeOnObserve(const Handle<TriggerSwitch>& target) override { InvokeCurrentToggle(target); }

    Event<> _onSwitchedOff;
};

/// Tells content of the first fail flag after each enable.
class InvokeOnFailFlagEventTriggered final : public OnBroadcastEventResponder {
public:
    static void Describe(TypeBuilder<InvokeOnFailFlagEventTriggered>& type);

private:
    Subscription ObserveBroadcasts() override;

    Event<ITriggerFailFlagEventData> _onLevelFailed;
};

} // namespace Quill::FW2
