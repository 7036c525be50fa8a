/*
 * Turns changes in a tool's states into events that content can bind. ToolStateEvents follows one
 * tool: it subscribes to states being added and removed, walks those already there, and passes
 * them to hooks that ToolStateEventsOf filters by kind and leads to the OnStateChanged of a
 * concrete class. Two sets of subscriptions are kept apart: `_toolDisposables` for the tool,
 * renewed at each enable or attachment, and `_onStateChanged` for single states, which outlasts a
 * disable except in ToolUsageStateEvents.
 */
#include "FW2/Core/InLevel/Tools/ToolStateEvents.h"

#include "Engine/Scene/SceneObject.h"

namespace Quill::FW2 {

QUILL_REGISTER(ToolStateEvents, BaseBehaviour);
QUILL_REGISTER(ToolCooldownStateEvents, ToolStateEventsOf<IToolCooldownState>);
QUILL_REGISTER(ToolUsageStateEvents, ToolStateEventsOf<IToolUsageState>);
QUILL_REGISTER(ToolToggleStateEvents, ToolStateEventsOf<IToolToggleState>);
QUILL_REGISTER(ToolModeStateEvents, ToolStateEventsOf<IToolModeState>);
QUILL_REGISTER(ToolStateEventToggle, BaseBehaviour);

// The casts pick the overloads that take an ITool; those for a ToolBehaviour are left to code.
void ToolStateEvents::Describe(TypeBuilder<ToolStateEvents>& type) {
    type.Field<&ToolStateEvents::_toolBehaviour>("toolBehaviour")
        .Field<&ToolStateEvents::_invokeOnEnable>("invokeOnEnable")
        .Method<static_cast<void (ToolStateEvents::*)(const Handle<ITool>&)>(&ToolStateEvents::AttachTo)>("AttachTo")
        .Method<static_cast<void (ToolStateEvents::*)(const Handle<ITool>&)>(
            &ToolStateEvents::AttachToAndInvokeCurrentStates)>("AttachToAndInvokeCurrentStates");
}

void ToolStateEvents::OnEnable() {
    // AttachTo may have subscribed while this component was disabled; without the clearing, an
    // added state would then be reported twice.
    _toolDisposables.Clear();
    if (!_toolBehaviour) {
        return;
    }
    SubscribeToTool();
    for (const Ref<IToolState>& state : _toolBehaviour->States()) {
        OnStatePresent(state);
        if (_invokeOnEnable) {
            OnStateAdded(state);
        }
    }
}

void ToolStateEvents::OnDisable() {
    _toolDisposables.Clear();
}

// A tool that is not a ToolBehaviour is ignored, and the earlier attachment stays.
void ToolStateEvents::AttachTo(const Handle<ITool>& tool) {
    const Handle<ToolBehaviour> behaviour = tool.As<ToolBehaviour>();
    if (behaviour) {
        AttachTo(behaviour);
    }
}

void ToolStateEvents::AttachTo(const Handle<ToolBehaviour>& tool) {
    if (!tool) {
        return;
    }
    // SubscribeToTool only adds. Without this, states added to the earlier tool would still be
    // reported, and under the new tool's name.
    _toolDisposables.Clear();
    _toolBehaviour = tool;
    SubscribeToTool();
    for (const Ref<IToolState>& state : tool->States()) {
        OnStatePresent(state);
    }
}

void ToolStateEvents::AttachToAndInvokeCurrentStates(const Handle<ITool>& tool) {
    const Handle<ToolBehaviour> behaviour = tool.As<ToolBehaviour>();
    if (behaviour) {
        AttachToAndInvokeCurrentStates(behaviour);
    }
}

void ToolStateEvents::AttachToAndInvokeCurrentStates(const Handle<ToolBehaviour>& tool) {
    // Puts the present states under watch first. The reports below then add no second
    // subscription, because ObserveState skips states it knows.
    AttachTo(tool);
    if (!tool) {
        return;
    }
    for (const Ref<IToolState>& state : tool->States()) {
        OnStateAdded(state);
    }
}

// Needs `_toolBehaviour` to be set and `_toolDisposables` to be empty.
void ToolStateEvents::SubscribeToTool() {
    _toolDisposables += _toolBehaviour->OnStateAddedAsObservable().Subscribe(
        this, [this](const Ref<IToolState>& state) { OnStateAdded(state); });
    _toolDisposables += _toolBehaviour->OnStateRemovedAsObservable().Subscribe(
        this, [this](const Ref<IToolState>& state) { OnStateRemoved(state); });
}

void ToolCooldownStateEvents::Describe(TypeBuilder<ToolCooldownStateEvents>& type) {
    type.Field<&ToolCooldownStateEvents::_onToolReady>("onToolReady")
        .Field<&ToolCooldownStateEvents::_onToolCooldown>("onToolCooldown");
}

void ToolCooldownStateEvents::OnStateChanged(const Handle<IToolCooldownState>& state) {
    (state->IsReady() ? _onToolReady : _onToolCooldown).Raise(CurrentTool());
}

void ToolUsageStateEvents::Describe(TypeBuilder<ToolUsageStateEvents>& type) {
    type.Field<&ToolUsageStateEvents::_onToolEnabled>("onToolEnabled")
        .Field<&ToolUsageStateEvents::_onToolDisabled>("onToolDisabled");
}

void ToolUsageStateEvents::OnEnable() {
    // ObserveState skips known states, so the base walk alone would not renew the watches that
    // OnDisable dropped. They are renewed here, and the walk adds states that are new.
    ResubscribeObservedStates();
    ToolStateEventsOf::OnEnable();
}

void ToolUsageStateEvents::OnDisable() {
    // Drops the subscriptions but not the list of observed states, from which the next OnEnable
    // restores them.
    _onStateChanged.Clear();
    ToolStateEventsOf::OnDisable();
}

void ToolUsageStateEvents::OnStateChanged(const Handle<IToolUsageState>& state) {
    (state->IsEnabled() ? _onToolEnabled : _onToolDisabled).Raise(CurrentTool());
}

void ToolToggleStateEvents::Describe(TypeBuilder<ToolToggleStateEvents>& type) {
    type.Field<&ToolToggleStateEvents::_onToolPositive>("onToolPositive")
        .Field<&ToolToggleStateEvents::_onToolNegative>("onToolNegative");
}

void ToolToggleStateEvents::OnStateChanged(const Handle<IToolToggleState>& state) {
    (state->IsPositive() ? _onToolPositive : _onToolNegative).Raise(CurrentTool());
}

void ToolModeStateEvents::Describe(TypeBuilder<ToolModeStateEvents>& type) {
    type.Field<&ToolModeStateEvents::_onToolMode>("onToolMode")
        .Field<&ToolModeStateEvents::_onToolModeIndex>("onToolModeIndex");
}

void ToolModeStateEvents::OnStateChanged(const Handle<IToolModeState>& state) {
    // Read once, so both events carry the same number even if a listener of the first changes the
    // mode.
    const int mode = state->Mode();
    _onToolMode.Raise(mode);
    // With three listed events, mode 2 raises the general event and the third entry, while 3 or -1
    // raises the general event alone.
    if (mode < 0 || mode >= Count(_onToolModeIndex)) {
        return;
    }
    // A mode's own event may fail in its listeners; that is theirs to report, and the change stands.
    try {
        _onToolModeIndex[mode].Raise(mode);
    } catch (const std::exception&) {
    }
}

void ToolStateEventToggle::Describe(TypeBuilder<ToolStateEventToggle>& type) {
    type.Method<static_cast<void (ToolStateEventToggle::*)(const Handle<Component>&, bool)>(
        &ToolStateEventToggle::SetEnabled)>("SetEnabled")
        .Method<&ToolStateEventToggle::Enable>("Enable")
        .Method<&ToolStateEventToggle::Disable>("Disable");
}

void ToolStateEventToggle::SetEnabled(const Handle<Component>& component, bool enabled) {
    if (!component) {
        return;
    }
    // Asking for the base type finds a watcher of any kind, and just the one returned is switched.
    const Handle<ToolStateEvents> events = component->GetComponent<ToolStateEvents>();
    if (events) {
        events->SetEnabled(enabled);
    }
}

} // namespace Quill::FW2
