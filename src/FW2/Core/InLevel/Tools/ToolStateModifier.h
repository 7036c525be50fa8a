#pragma once

#include "FW2/Core/InLevel/Tools/ToolBehaviour.h"

namespace Quill::FW2 {

/// How content changes a tool's states: ready or cooling down, enabled or disabled, its toggle and its mode. A tool
/// that lacks the state gets one. Each family of commands obeys this component's own switch for it.
class ToolStateModifier final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolStateModifier>& type);

    Handle<ITool> Target() const { return _target; }
    void SetTarget(const Handle<ITool>& target) { _target = target; }
    bool UsageModifier() const { return _usageModifier; }
    void SetUsageModifier(bool isEnabled) { _usageModifier = isEnabled; }
    bool ToggleModifier() const { return _toggleModifier; }
    void SetToggleModifier(bool isEnabled) { _toggleModifier = isEnabled; }
    bool CooldownModifier() const { return _cooldownModifier; }
    void SetCooldownModifier(bool isEnabled) { _cooldownModifier = isEnabled; }
    bool ModeModifier() const { return _modeModifier; }
    void SetModeModifier(bool isEnabled) { _modeModifier = isEnabled; }

    // The switches of the modifier on another tool's object.
    static void SetUsageModifier(const Handle<ITool>& tool, bool isEnabled);
    static void SetToggleModifier(const Handle<ITool>& tool, bool isEnabled);
    static void SetCooldownModifier(const Handle<ITool>& tool, bool isEnabled);
    static void SetModeModifier(const Handle<ITool>& tool, bool isEnabled);

    // Usage.
    void SetEnabled(const Handle<ITool>& tool, bool isEnabled);
    void Enable(const Handle<ITool>& tool) { SetEnabled(tool, true); }
    void Disable(const Handle<ITool>& tool) { SetEnabled(tool, false); }
    void EnableTarget(bool isEnabled) { SetEnabled(_target, isEnabled); }
    void DisableTarget(bool isDisabled) { SetEnabled(_target, !isDisabled); }
    void EnableTargetLike(const Handle<IToolUsageState>& state);
    /// The target becomes disabled when the given state is enabled.
    void DisableTargetLike(const Handle<IToolUsageState>& state);

    // Toggle.
    void Toggle(const Handle<ITool>& tool, bool isPositive);
    /// Flips it; a tool without a toggle gets a positive one.
    void Toggle(const Handle<ITool>& tool);
    void TogglePositive(const Handle<ITool>& tool) { Toggle(tool, true); }
    void ToggleNegative(const Handle<ITool>& tool) { Toggle(tool, false); }
    void ToggleTarget() { Toggle(_target); }
    void ToggleTarget(bool isPositive) { Toggle(_target, isPositive); }
    void ToggleTargetLike(const Handle<IToolToggleState>& state);

    // Cooldown.
    void SetReady(const Handle<ITool>& tool, bool isReady);
    void SetReady(const Handle<ITool>& tool) { SetReady(tool, true); }
    void SetCooldown(const Handle<ITool>& tool) { SetReady(tool, false); }
    void SetTargetReady(bool isReady) { SetReady(_target, isReady); }
    void SetTargetCooldown(bool isCooldown) { SetReady(_target, !isCooldown); }
    void SetTargetReadyLike(const Handle<IToolCooldownState>& state);
    /// The target becomes ready when the given state is recharging.
    void SetTargetCooldownLike(const Handle<IToolCooldownState>& state);

    // Mode.
    void SwitchMode(const Handle<ITool>& tool, int mode);
    void SwitchTargetMode(int mode) { SwitchMode(_target, mode); }
    void SwitchTargetModeLike(const Handle<IToolModeState>& state);

private:
    static Handle<ToolStateModifier> ModifierOf(const Handle<ITool>& tool);

    bool _usageModifier = true;
    bool _toggleModifier = true;
    bool _cooldownModifier = true;
    bool _modeModifier = true;
    Handle<ITool> _target;
};

} // namespace Quill::FW2
