#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/InLevel/Tools/ToolBehaviour.h"

#include <vector>

namespace Quill::FW2 {

/// Watches a tool's states, so that content can bind what each value means for the level. `OnStatePresent` only
/// starts watching a state; `OnStateAdded` also reports its value at once.
class ToolStateEvents : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolStateEvents>& type);

    Handle<ToolBehaviour> GetToolBehaviour() const { return _toolBehaviour; }

    /// Only a tool component; works whether or not this component is enabled.
    void AttachTo(const Handle<ITool>& tool);
    virtual void AttachTo(const Handle<ToolBehaviour>& tool);
    /// Attaches, then reports every present value.
    void AttachToAndInvokeCurrentStates(const Handle<ITool>& tool);
    void AttachToAndInvokeCurrentStates(const Handle<ToolBehaviour>& tool);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnStatePresent(const Ref<IToolState>& /*state*/) {}
    virtual void OnStateAdded(const Ref<IToolState>& /*state*/) {}
    virtual void OnStateRemoved(const Ref<IToolState>& /*state*/) {}

private:
    void SubscribeToTool();

    Handle<ToolBehaviour> _toolBehaviour;
    bool _invokeOnEnable = false;
    Subscriptions _toolDisposables;
};

/// Reports the values of one kind of state with the tool this component is attached to at the time. A state once
/// watched stays watched until the component is destroyed, also while it is disabled and after it leaves the tool.
template <class TState>
class ToolStateEventsOf : public ToolStateEvents {
public:
    static void Describe(TypeBuilder<ToolStateEventsOf>& type) { type.template Base<ToolStateEvents>(); }

protected:
    void OnStatePresent(const Ref<IToolState>& state) override {
        const Ref<TState> ofKind = state.template As<TState>();
        if (ofKind) {
            ObserveState(ofKind);
        }
    }

    void OnStateAdded(const Ref<IToolState>& state) override {
        const Ref<TState> ofKind = state.template As<TState>();
        if (ofKind) {
            OnStateChanged(ofKind);
            ObserveState(ofKind);
        }
    }

    void ObserveState(const Handle<TState>& state) {
        if (Contains(_observedStates, state)) {
            return;
        }
        _observedStates.push_back(state);
        Subscribe(state);
    }

    /// Watches every state seen so far afresh.
    void ResubscribeObservedStates() {
        _onStateChanged.Clear();
        for (const Handle<TState>& state : _observedStates) {
            if (state) {
                Subscribe(state);
            }
        }
    }

    virtual void OnStateChanged(const Handle<TState>& state) = 0;

    Handle<ITool> CurrentTool() const { return GetToolBehaviour(); }

    Subscriptions _onStateChanged;

private:
    void Subscribe(const Handle<TState>& state) {
        _onStateChanged += state->OnStateChangedAsObservable().Subscribe(
            this, [this](const Handle<TState>& changed) { OnStateChanged(changed); });
    }

    std::vector<Handle<TState>> _observedStates;
};

/// "Ready" or "cooldown".
class ToolCooldownStateEvents final : public ToolStateEventsOf<IToolCooldownState> {
public:
    static void Describe(TypeBuilder<ToolCooldownStateEvents>& type);

private:
    void OnStateChanged(const Handle<IToolCooldownState>& state) override;

    Event<Handle<ITool>> _onToolReady;
    Event<Handle<ITool>> _onToolCooldown;
};

/// "Enabled" or "disabled". Unlike the others it hears nothing while it is disabled.
class ToolUsageStateEvents final : public ToolStateEventsOf<IToolUsageState> {
public:
    static void Describe(TypeBuilder<ToolUsageStateEvents>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged(const Handle<IToolUsageState>& state) override;

    Event<Handle<ITool>> _onToolEnabled;
    Event<Handle<ITool>> _onToolDisabled;
};

/// "Positive" or "negative".
class ToolToggleStateEvents final : public ToolStateEventsOf<IToolToggleState> {
public:
    static void Describe(TypeBuilder<ToolToggleStateEvents>& type);

private:
    void OnStateChanged(const Handle<IToolToggleState>& state) override;

    Event<Handle<ITool>> _onToolPositive;
    Event<Handle<ITool>> _onToolNegative;
};

/// The mode's number, and the event listed for that number.
class ToolModeStateEvents final : public ToolStateEventsOf<IToolModeState> {
public:
    static void Describe(TypeBuilder<ToolModeStateEvents>& type);

private:
    void OnStateChanged(const Handle<IToolModeState>& state) override;

    Event<int> _onToolMode;
    std::vector<Event<int>> _onToolModeIndex;
};

/// Lets content switch the state events beside a tool on and off.
class ToolStateEventToggle final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolStateEventToggle>& type);

    using BaseBehaviour::SetEnabled;
    void SetEnabled(const Handle<Component>& component, bool enabled);
    void Enable(const Handle<Component>& component) { SetEnabled(component, true); }
    void Disable(const Handle<Component>& component) { SetEnabled(component, false); }
};

} // namespace Quill::FW2
