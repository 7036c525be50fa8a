/*
 * Answers yes-or-no questions about tools, their timers, progress timers and worker abilities in a
 * level. A tool evaluator hands its tool to a list of small conditions, each of which asks for one
 * kind of state through the shared StateOf helper and compares one value. The timer evaluators
 * compare a directly referenced timer with a wanted setting. The ability evaluator instead starts
 * from an owner object, goes through the level's controller and director to the root session, and
 * searches its active workers. Evaluate reads live state on every call and stores no result.
 */
#include "FW2/Core/Quests/Conditions/ToolEvaluators.h"

#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/InLevel/Tools/ITool.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"
#include "FW2/Core/Quests/Conditions/StateConditions.h"

namespace Quill::FW2 {

namespace {

// Spells the flag out for labels; std::to_string would turn a bool into 1 or 0.
std::string TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

/// Fails on a tool that has no state of that kind.
template <class State, class Test>
bool StateOf(const Handle<ITool>& tool, Test test) {
    // TryGetState hands the state back through this reference, so `test` runs only after a
    // successful lookup. A missing tool or state therefore fails for either wanted value:
    // "IsEnabled: False" does not pass on a tool that has no usage state.
    Ref<State> state;
    if (!tool || !tool->template TryGetState<State>(state)) {
        return false;
    }
    return test(*state);
}

} // namespace

QUILL_REGISTER(ToolStateEvaluator, IBoolEvaluator);
QUILL_REGISTER(ToolStateEvaluator::ToolStateCondition, Object);
QUILL_REGISTER(ToolStateEvaluator::ToolUsageStateCondition, ToolStateEvaluator::ToolStateCondition);
QUILL_REGISTER(ToolStateEvaluator::ToolToggleStateCondition, ToolStateEvaluator::ToolStateCondition);
QUILL_REGISTER(ToolStateEvaluator::ToolCooldownStateCondition, ToolStateEvaluator::ToolStateCondition);
QUILL_REGISTER(ToolStateEvaluator::ToolModeStateCondition, ToolStateEvaluator::ToolStateCondition);
QUILL_REGISTER(ToolTimerActiveEvaluator, IBoolEvaluator);
QUILL_REGISTER(ToolTimerPauseEvaluator, IBoolEvaluator);
QUILL_REGISTER(ProgressTimerDurationEvaluator, IBoolEvaluator);
QUILL_REGISTER(ActiveWorkerAbilityEvaluator, IBoolEvaluator);

void ToolStateEvaluator::ToolUsageStateCondition::Describe(TypeBuilder<ToolUsageStateCondition>& type) {
    type.Field<&ToolUsageStateCondition::_isEnabled>("isEnabled");
}

// The test compares for equality, so `_isEnabled` false asks for a tool that has a usage state and
// is disabled. The lambda runs inside StateOf, before this method returns, so capturing `this` is
// enough.
bool ToolStateEvaluator::ToolUsageStateCondition::Evaluate(const Handle<ITool>& tool) const {
    return StateOf<IToolUsageState>(tool,
                                    [this](const IToolUsageState& state) { return state.IsEnabled() == _isEnabled; });
}

std::string ToolStateEvaluator::ToolUsageStateCondition::ListElementLabel() const {
    return "IsEnabled: " + TrueOrFalse(_isEnabled);
}

void ToolStateEvaluator::ToolToggleStateCondition::Describe(TypeBuilder<ToolToggleStateCondition>& type) {
    type.Field<&ToolToggleStateCondition::_isPositive>("isPositive");
}

bool ToolStateEvaluator::ToolToggleStateCondition::Evaluate(const Handle<ITool>& tool) const {
    return StateOf<IToolToggleState>(
        tool, [this](const IToolToggleState& state) { return state.IsPositive() == _isPositive; });
}

std::string ToolStateEvaluator::ToolToggleStateCondition::ListElementLabel() const {
    return "IsPositive: " + TrueOrFalse(_isPositive);
}

void ToolStateEvaluator::ToolCooldownStateCondition::Describe(TypeBuilder<ToolCooldownStateCondition>& type) {
    type.Field<&ToolCooldownStateCondition::_isReady>("isReady");
}

bool ToolStateEvaluator::ToolCooldownStateCondition::Evaluate(const Handle<ITool>& tool) const {
    return StateOf<IToolCooldownState>(tool,
                                       [this](const IToolCooldownState& state) { return state.IsReady() == _isReady; });
}

std::string ToolStateEvaluator::ToolCooldownStateCondition::ListElementLabel() const {
    return "IsReady: " + TrueOrFalse(_isReady);
}

void ToolStateEvaluator::ToolModeStateCondition::Describe(TypeBuilder<ToolModeStateCondition>& type) {
    type.Field<&ToolModeStateCondition::_mode>("mode");
}

// The mode must match exactly: with `_mode` at 2, a tool in mode 3 fails. Mode 0, the default, is
// compared like any other number and does not mean "any mode".
bool ToolStateEvaluator::ToolModeStateCondition::Evaluate(const Handle<ITool>& tool) const {
    return StateOf<IToolModeState>(tool, [this](const IToolModeState& state) { return state.Mode() == _mode; });
}

std::string ToolStateEvaluator::ToolModeStateCondition::ListElementLabel() const {
    return "Mode: " + std::to_string(_mode);
}

void ToolStateEvaluator::Describe(TypeBuilder<ToolStateEvaluator>& type) {
    type.Field<&ToolStateEvaluator::_tool>("tool").Field<&ToolStateEvaluator::_conditions>("conditions");
}

bool ToolStateEvaluator::Evaluate() const {
    if (!_tool) {
        return false;
    }
    // All conditions must hold, and the first failure ends the check. An empty list passes for any
    // tool that is present, while a null entry fails the whole evaluator instead of being skipped.
    for (const Ref<ToolStateCondition>& condition : _conditions) {
        if (!condition || !condition->Evaluate(_tool)) {
            return false;
        }
    }
    return true;
}

std::string ToolStateEvaluator::ListElementLabel() const {
    // NameOf calls GetObject on what it is given, so the tool's interface handle is turned into a
    // Component handle first.
    const std::string name = StateConditions::NameOf(_tool.As<Component>());
    if (_conditions.empty()) {
        return "Tool [" + name + "] (no conditions)";
    }
    std::vector<std::string> labels;
    for (const Ref<ToolStateCondition>& condition : _conditions) {
        // A null entry stays visible as "none", which helps to explain why the evaluator fails.
        // Two conditions give, for example, "with (IsEnabled: True & Mode: 2)".
        labels.push_back(condition ? condition->ListElementLabel() : "none");
    }
    return "Tool [" + name + "] with (" + Join(" & ", labels) + ")";
}

void ToolTimerActiveEvaluator::Describe(TypeBuilder<ToolTimerActiveEvaluator>& type) {
    type.Field<&ToolTimerActiveEvaluator::_toolTimer>("toolTimer")
        .Field<&ToolTimerActiveEvaluator::_checkActive>("checkActive");
}

// The null test guards both settings: without a timer this fails even when `_checkActive` is
// false.
bool ToolTimerActiveEvaluator::Evaluate() const {
    return _toolTimer && _toolTimer->IsActive() == _checkActive;
}

std::string ToolTimerActiveEvaluator::ListElementLabel() const {
    return "Tool timer [" + StateConditions::NameOf(_toolTimer) + "] " + (_checkActive ? "is" : "isn't") + " active";
}

void ToolTimerPauseEvaluator::Describe(TypeBuilder<ToolTimerPauseEvaluator>& type) {
    type.Field<&ToolTimerPauseEvaluator::_timer>("timer").Field<&ToolTimerPauseEvaluator::_isPaused>("isPaused");
}

bool ToolTimerPauseEvaluator::Evaluate() const {
    // Running and paused are opposites, hence the !=. With `_isPaused` true, a stopped timer
    // (false != true) passes and a running one (true != true) fails.
    return _timer && _timer->IsRunning() != _isPaused;
}

std::string ToolTimerPauseEvaluator::ListElementLabel() const {
    return "Tool timer [" + StateConditions::NameOf(_timer) + "] " + (_isPaused ? "is" : "isn't") + " paused";
}

void ProgressTimerDurationEvaluator::Describe(TypeBuilder<ProgressTimerDurationEvaluator>& type) {
    type.Field<&ProgressTimerDurationEvaluator::_progressTimer>("progressTimer")
        .Field<&ProgressTimerDurationEvaluator::_hasDuration>("hasDuration");
}

bool ProgressTimerDurationEvaluator::Evaluate() const {
    if (!_progressTimer) {
        return false;
    }
    const float duration = _progressTimer->Duration();
    // The two settings are not exact opposites: a negative duration would pass neither. Zero is
    // compared exactly, so even a tiny positive duration counts as having one.
    return _hasDuration ? duration > 0.0f : duration == 0.0f;
}

std::string ProgressTimerDurationEvaluator::ListElementLabel() const {
    return "Progress timer [" + StateConditions::NameOf(_progressTimer) + "] " +
           (_hasDuration ? "has duration" : "has no duration");
}

void ActiveWorkerAbilityEvaluator::Describe(TypeBuilder<ActiveWorkerAbilityEvaluator>& type) {
    type.Field<&ActiveWorkerAbilityEvaluator::_owner>("owner")
        .Field<&ActiveWorkerAbilityEvaluator::_workerAbilityConfig>("workerAbilityConfig")
        .Field<&ActiveWorkerAbilityEvaluator::_active>("active")
        .Field<&ActiveWorkerAbilityEvaluator::_onCooldown>("onCooldown");
}

Handle<WorkerAbilityBehaviour> ActiveWorkerAbilityEvaluator::FindAbility() const {
    // Passing false lets the search go ahead before the scene's controller is initialised. Each
    // later link, director and then session, is followed only if the one before it exists.
    const Handle<VenueGameplayController> gameplay = StateConditions::GameplayControllerOf(_owner, false);
    const Handle<LevelDirector> director = gameplay ? gameplay->LevelDirector() : nullptr;
    const Handle<LevelSession> session = director ? director->RootSession() : nullptr;
    if (!session) {
        return nullptr;
    }
    // Abilities are matched by the key of their configuration, not by object identity.
    const std::string key = _workerAbilityConfig.ConfigKey();
    for (const Handle<IWorker>& worker : session->ActiveWorkers()) {
        if (!worker) {
            continue;
        }
        for (const Handle<WorkerAbilityBehaviour>& ability : worker->Abilities()) {
            // Abilities without a configuration are passed over. The first match wins, so when two
            // workers have the same ability, the cooldown of the one found first decides the
            // result.
            if (ability && ability->UntypedConfig() && ability->UntypedConfig()->Key() == key) {
                return ability;
            }
        }
    }
    return nullptr;
}

bool ActiveWorkerAbilityEvaluator::Evaluate() const {
    const Handle<WorkerAbilityBehaviour> ability = FindAbility();
    if (!ability) {
        // With no such ability, or no session to search, only `_active` counts: asking for an
        // inactive ability passes, and `_onCooldown` is ignored.
        return !_active;
    }
    // An ability with a cooldown answers by its timer alone.
    if (const Handle<ITimer> timer = ability->GetComponent<ITimer>()) {
        // Here `_active` plays no part. With `_onCooldown` false, a ticking timer fails and an
        // idle one passes, whichever way `_active` is set.
        return timer->IsTicking() == _onCooldown;
    }
    // An ability that is present but has no timer counts as active, so it passes exactly when an
    // active one was asked for; `_onCooldown` is not consulted.
    return _active;
}

std::string ActiveWorkerAbilityEvaluator::ListElementLabel() const {
    // An empty key is shown as "none". Both settings are always printed, although Evaluate may
    // decide by just one of them.
    const std::string key = _workerAbilityConfig.ConfigKey();
    return "Ability [" + (key.empty() ? std::string("none") : key) + "] is " + (_active ? "active" : "inactive") +
           " and " + (_onCooldown ? "on" : "off") + " cooldown";
}

} // namespace Quill::FW2
