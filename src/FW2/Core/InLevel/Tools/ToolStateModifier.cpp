/*
 * Turns commands from content into changes of a tool's usage, toggle, cooldown and mode states.
 * Each command first checks that it has a tool and that this component's own switch for that
 * family is on, then sets the state the tool has or adds one with the value. Commands on the
 * remembered target pass _target to the same methods, so an unset target ends in the same check.
 * The static setters instead find the modifier on a given tool's object and turn its switch on or
 * off, leaving the tool's states alone.
 */
#include "FW2/Core/InLevel/Tools/ToolStateModifier.h"

#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/InLevel/Tools/ToolStates.h"

namespace Quill::FW2 {

QUILL_REGISTER(ToolStateModifier, BaseBehaviour);

namespace {

using Modifier = ToolStateModifier;
using ToolHandle = const Handle<ITool>&;

/// Sets the tool's state of that kind, or gives it one with that value.
template <class TInterface, class TState, class TValue>
void SetOrAdd(const Handle<ITool>& tool, TValue value, void (TInterface::*set)(TValue)) {
    // The lookup asks for the interface and not for TState, so a state found this way may be of
    // another class. The tool must be set; the callers test that before they get here.
    Ref<TInterface> state;
    if (tool->TryGetState(state)) {
        (state.Get()->*set)(value);
        return;
    }
    // The new state is born with the value, so SetEnabled(tool, false) on a tool without a usage
    // state gives it one that is disabled from the start. No setter runs here, so the state's own
    // change event is not raised.
    tool->AddState(New<TState>(value));
}

} // namespace

// The strings are the names that the members are registered under. Overloads share one name and
// differ by their parameters, which is why some need a static_cast to pick the right one. The
// lambdas around the static setters take a Modifier that they ignore: the switch they change is on
// the tool's object. SwitchMode0 to SwitchMode9 fix the number for a binding that hands over just
// a tool.
void ToolStateModifier::Describe(TypeBuilder<ToolStateModifier>& type) {
    type.Field<&Modifier::_usageModifier>("usageModifier")
        .Field<&Modifier::_toggleModifier>("toggleModifier")
        .Field<&Modifier::_cooldownModifier>("cooldownModifier")
        .Field<&Modifier::_modeModifier>("modeModifier")
        .Field<&Modifier::_target>("target")
        .Method<&Modifier::SetTarget>("SetTarget")
        .Method<[](Modifier&, ToolHandle tool, bool on) { Modifier::SetUsageModifier(tool, on); }>("SetUsageModifier")
        .Method<[](Modifier&, ToolHandle tool, bool on) { Modifier::SetToggleModifier(tool, on); }>("SetToggleModifier")
        .Method<[](Modifier&, ToolHandle tool, bool on) { Modifier::SetCooldownModifier(tool, on); }>(
            "SetCooldownModifier")
        .Method<[](Modifier&, ToolHandle tool, bool on) { Modifier::SetModeModifier(tool, on); }>("SetModeModifier")
        .Method<[](Modifier&, ToolHandle tool) { Modifier::SetUsageModifier(tool, true); }>("EnableUsageModifier")
        .Method<[](Modifier&, ToolHandle tool) { Modifier::SetUsageModifier(tool, false); }>("DisableUsageModifier")
        .Method<[](Modifier&, ToolHandle tool) { Modifier::SetToggleModifier(tool, true); }>("EnableToggleModifier")
        .Method<[](Modifier&, ToolHandle tool) { Modifier::SetToggleModifier(tool, false); }>("DisableToggleModifier")
        .Method<[](Modifier&, ToolHandle tool) { Modifier::SetCooldownModifier(tool, true); }>("EnableCooldownModifier")
        .Method<[](Modifier&, ToolHandle tool) { Modifier::SetCooldownModifier(tool, false); }>(
            "DisableCooldownModifier")
        .Method<[](Modifier&, ToolHandle tool) { Modifier::SetModeModifier(tool, true); }>("EnableModeModifier")
        .Method<[](Modifier&, ToolHandle tool) { Modifier::SetModeModifier(tool, false); }>("DisableModeModifier")
        .Method<static_cast<void (Modifier::*)(ToolHandle, bool)>(&Modifier::SetEnabled)>("SetEnabled")
        .Method<&Modifier::Enable>("Enable")
        .Method<&Modifier::Disable>("Disable")
        .Method<&Modifier::EnableTarget>("EnableTarget")
        .Method<&Modifier::EnableTargetLike>("EnableTarget")
        .Method<&Modifier::DisableTarget>("DisableTarget")
        .Method<&Modifier::DisableTargetLike>("DisableTarget")
        .Method<static_cast<void (Modifier::*)(ToolHandle, bool)>(&Modifier::Toggle)>("Toggle")
        .Method<static_cast<void (Modifier::*)(ToolHandle)>(&Modifier::Toggle)>("Toggle")
        .Method<&Modifier::TogglePositive>("TogglePositive")
        .Method<&Modifier::ToggleNegative>("ToggleNegative")
        .Method<static_cast<void (Modifier::*)()>(&Modifier::ToggleTarget)>("ToggleTarget")
        .Method<static_cast<void (Modifier::*)(bool)>(&Modifier::ToggleTarget)>("ToggleTarget")
        .Method<&Modifier::ToggleTargetLike>("ToggleTarget")
        .Method<static_cast<void (Modifier::*)(ToolHandle, bool)>(&Modifier::SetReady)>("SetReady")
        .Method<static_cast<void (Modifier::*)(ToolHandle)>(&Modifier::SetReady)>("SetReady")
        .Method<&Modifier::SetCooldown>("SetCooldown")
        .Method<&Modifier::SetTargetReady>("SetTargetReady")
        .Method<&Modifier::SetTargetReadyLike>("SetTargetReady")
        .Method<&Modifier::SetTargetCooldown>("SetTargetCooldown")
        .Method<&Modifier::SetTargetCooldownLike>("SetTargetCooldown")
        .Method<&Modifier::SwitchMode>("SwitchMode")
        .Method<[](Modifier& modifier, ToolHandle tool) { modifier.SwitchMode(tool, 0); }>("SwitchMode0")
        .Method<[](Modifier& modifier, ToolHandle tool) { modifier.SwitchMode(tool, 1); }>("SwitchMode1")
        .Method<[](Modifier& modifier, ToolHandle tool) { modifier.SwitchMode(tool, 2); }>("SwitchMode2")
        .Method<[](Modifier& modifier, ToolHandle tool) { modifier.SwitchMode(tool, 3); }>("SwitchMode3")
        .Method<[](Modifier& modifier, ToolHandle tool) { modifier.SwitchMode(tool, 4); }>("SwitchMode4")
        .Method<[](Modifier& modifier, ToolHandle tool) { modifier.SwitchMode(tool, 5); }>("SwitchMode5")
        .Method<[](Modifier& modifier, ToolHandle tool) { modifier.SwitchMode(tool, 6); }>("SwitchMode6")
        .Method<[](Modifier& modifier, ToolHandle tool) { modifier.SwitchMode(tool, 7); }>("SwitchMode7")
        .Method<[](Modifier& modifier, ToolHandle tool) { modifier.SwitchMode(tool, 8); }>("SwitchMode8")
        .Method<[](Modifier& modifier, ToolHandle tool) { modifier.SwitchMode(tool, 9); }>("SwitchMode9")
        .Method<&Modifier::SwitchTargetMode>("SwitchTargetMode")
        .Method<&Modifier::SwitchTargetModeLike>("SwitchTargetMode");
}

Handle<ToolStateModifier> ToolStateModifier::ModifierOf(const Handle<ITool>& tool) {
    // A tool that is not a ToolBehaviour gives an empty handle, as does one whose object carries
    // no modifier.
    const Handle<ToolBehaviour> behaviour = tool.As<ToolBehaviour>();
    return behaviour ? behaviour->GetComponent<ToolStateModifier>() : nullptr;
}

// Changes the switch of the modifier found on the tool's object, not of the component that content
// called. That switch limits what the found modifier may do; it does not shield its tool from
// other modifiers, since SetEnabled reads the switch of the component it is called on. A tool
// without a modifier is left as it is.
void ToolStateModifier::SetUsageModifier(const Handle<ITool>& tool, bool isEnabled) {
    const Handle<ToolStateModifier> modifier = ModifierOf(tool);
    if (modifier) {
        modifier->_usageModifier = isEnabled;
    }
}

void ToolStateModifier::SetToggleModifier(const Handle<ITool>& tool, bool isEnabled) {
    const Handle<ToolStateModifier> modifier = ModifierOf(tool);
    if (modifier) {
        modifier->_toggleModifier = isEnabled;
    }
}

void ToolStateModifier::SetCooldownModifier(const Handle<ITool>& tool, bool isEnabled) {
    const Handle<ToolStateModifier> modifier = ModifierOf(tool);
    if (modifier) {
        modifier->_cooldownModifier = isEnabled;
    }
}

void ToolStateModifier::SetModeModifier(const Handle<ITool>& tool, bool isEnabled) {
    const Handle<ToolStateModifier> modifier = ModifierOf(tool);
    if (modifier) {
        modifier->_modeModifier = isEnabled;
    }
}

void ToolStateModifier::SetEnabled(const Handle<ITool>& tool, bool isEnabled) {
    // With the switch off the command is dropped and not kept for later, so turning the switch on
    // again applies nothing by itself.
    if (!tool || !_usageModifier) {
        return;
    }
    SetOrAdd<IToolUsageState, ToolUsageState>(tool, isEnabled, &IToolUsageState::SetIsEnabled);
}

// Copies the state's value at the time of the call and does not follow it afterwards. An empty
// state changes nothing, which differs from passing false.
void ToolStateModifier::EnableTargetLike(const Handle<IToolUsageState>& state) {
    if (state) {
        SetEnabled(_target, state->IsEnabled());
    }
}

void ToolStateModifier::DisableTargetLike(const Handle<IToolUsageState>& state) {
    if (state) {
        SetEnabled(_target, state->IsDisabled());
    }
}

void ToolStateModifier::Toggle(const Handle<ITool>& tool, bool isPositive) {
    if (!tool || !_toggleModifier) {
        return;
    }
    SetOrAdd<IToolToggleState, ToolToggleState>(tool, isPositive, &IToolToggleState::SetIsPositive);
}

// Needs its own lookup because the new value depends on the current one: a positive toggle becomes
// negative, and the next call makes it positive again.
void ToolStateModifier::Toggle(const Handle<ITool>& tool) {
    if (!tool || !_toggleModifier) {
        return;
    }
    Ref<IToolToggleState> state;
    if (tool->TryGetState(state)) {
        state->SetIsPositive(!state->IsPositive());
        return;
    }
    tool->AddState(New<ToolToggleState>(true));
}

void ToolStateModifier::ToggleTargetLike(const Handle<IToolToggleState>& state) {
    if (state) {
        Toggle(_target, state->IsPositive());
    }
}

// Ready and cooling down are one flag seen from two sides, so SetCooldown comes here with false
// and SetTargetCooldown(true) becomes SetReady(_target, false).
void ToolStateModifier::SetReady(const Handle<ITool>& tool, bool isReady) {
    if (!tool || !_cooldownModifier) {
        return;
    }
    SetOrAdd<IToolCooldownState, ToolCooldownState>(tool, isReady, &IToolCooldownState::SetIsReady);
}

void ToolStateModifier::SetTargetReadyLike(const Handle<IToolCooldownState>& state) {
    if (state) {
        SetReady(_target, state->IsReady());
    }
}

void ToolStateModifier::SetTargetCooldownLike(const Handle<IToolCooldownState>& state) {
    if (state) {
        SetReady(_target, state->IsRecharge());
    }
}

void ToolStateModifier::SwitchMode(const Handle<ITool>& tool, int mode) {
    if (!tool || !_modeModifier) {
        return;
    }
    SetOrAdd<IToolModeState, ToolModeState>(tool, mode, &IToolModeState::SetMode);
}

// Goes through SwitchMode, so the mode switch of this component applies to a copied mode as well.
void ToolStateModifier::SwitchTargetModeLike(const Handle<IToolModeState>& state) {
    if (state) {
        SwitchMode(_target, state->Mode());
    }
}

} // namespace Quill::FW2
