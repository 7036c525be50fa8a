/*
 * Holds the four states a tool can carry, each a single value with an event for its changes.
 * ToolStateOf does the work once: the concrete classes give it their interface, their own type and
 * the value's type, and turn the interface's getters and setters into calls of Value and SetValue.
 * Content reaches the value under the class's ValueName.
 */
#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/InLevel/Tools/ITool.h"
#include "Vellum/Framework/StateComponent.h"

namespace Quill::FW2 {

/// One of a tool's flags or numbers. It decides nothing itself: content binds what a change means, and only a real
/// change is announced.
template <class TInterface, class TSelf, class TValue>
class ToolStateOf : public virtual TInterface {
public:
    static void Describe(TypeBuilder<ToolStateOf>& type) {
        // The word template is needed since type depends on the template's parameters.
        // TSelf::ValueName can be read here because this body is instantiated after the concrete
        // class is complete.
        type.template Base<Object>()
            .template Field<&ToolStateOf::_onStateChanged>("onStateChanged")
            .template Field<&ToolStateOf::_value>(TSelf::ValueName);
    }

    const TypeList& RegisteredTypes() const override { return TypesOf<TInterface, TSelf>(); }
    void OnAddedTo(const Handle<ITool>& /*owner*/) override {}
    void OnRemovedFrom(const Handle<ITool>& /*owner*/) override {}

    Observable<Handle<TInterface>> OnStateChangedAsObservable() const override { return _onStateChanged; }

protected:
    // Stores the starting value without raising the event, so a state that is built with false has
    // announced no change.
    explicit ToolStateOf(TValue value) : _value(value) {}

    TValue Value() const { return _value; }

    void SetValue(TValue value) {
        if (value == _value) {
            return;
        }
        // The value is stored before the event goes out, so listeners that read the state see the
        // new one. Going from true to false raises one event; setting false again returns above
        // and raises none.
        _value = value;
        _onStateChanged.Raise(Handle<TInterface>(this));
    }

private:
    Event<Handle<TInterface>> _onStateChanged;
    TValue _value;
};

/// Ready, or recharging after a use.
class ToolCooldownState final : public ToolStateOf<IToolCooldownState, ToolCooldownState, bool> {
public:
    static constexpr const char* ValueName = "isReady";
    static void Describe(TypeBuilder<ToolCooldownState>& type);

    explicit ToolCooldownState(bool isReady = true) : ToolStateOf(isReady) {}

    bool IsReady() const override { return Value(); }
    void SetIsReady(bool isReady) override { SetValue(isReady); }
};

/// Enabled or disabled.
class ToolUsageState final : public ToolStateOf<IToolUsageState, ToolUsageState, bool> {
public:
    static constexpr const char* ValueName = "isEnabled";
    static void Describe(TypeBuilder<ToolUsageState>& type);

    explicit ToolUsageState(bool isEnabled = true) : ToolStateOf(isEnabled) {}

    bool IsEnabled() const override { return Value(); }
    void SetIsEnabled(bool isEnabled) override { SetValue(isEnabled); }
};

/// A switch that stands positive or negative.
class ToolToggleState final : public ToolStateOf<IToolToggleState, ToolToggleState, bool> {
public:
    static constexpr const char* ValueName = "isPositive";
    static void Describe(TypeBuilder<ToolToggleState>& type);

    explicit ToolToggleState(bool isPositive = true) : ToolStateOf(isPositive) {}

    bool IsPositive() const override { return Value(); }
    void SetIsPositive(bool isPositive) override { SetValue(isPositive); }
};

/// A numbered way of working.
class ToolModeState final : public ToolStateOf<IToolModeState, ToolModeState, int> {
public:
    static constexpr const char* ValueName = "mode";
    static void Describe(TypeBuilder<ToolModeState>& type);

    explicit ToolModeState(int mode = 0) : ToolStateOf(mode) {}

    int Mode() const override { return Value(); }
    void SetMode(int mode) override { SetValue(mode); }
};

} // namespace Quill::FW2
