#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Data/IBoolEvaluator.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class ToolTimer;

/// Passes while a tool's states are as its conditions say; each condition fails on a tool without its state.
class ToolStateEvaluator final : public IBoolEvaluator {
public:
    /// One state of the tool, and the value that it must have.
    class ToolStateCondition : public virtual IHasListElementLabel {
    public:
        virtual bool Evaluate(const Handle<ITool>& tool) const = 0;
    };

    class ToolUsageStateCondition final : public ToolStateCondition {
    public:
        static void Describe(TypeBuilder<ToolUsageStateCondition>& type);
        bool Evaluate(const Handle<ITool>& tool) const override;
        std::string ListElementLabel() const override;

    private:
        bool _isEnabled = false;
    };

    class ToolToggleStateCondition final : public ToolStateCondition {
    public:
        static void Describe(TypeBuilder<ToolToggleStateCondition>& type);
        bool Evaluate(const Handle<ITool>& tool) const override;
        std::string ListElementLabel() const override;

    private:
        bool _isPositive = false;
    };

    class ToolCooldownStateCondition final : public ToolStateCondition {
    public:
        static void Describe(TypeBuilder<ToolCooldownStateCondition>& type);
        bool Evaluate(const Handle<ITool>& tool) const override;
        std::string ListElementLabel() const override;

    private:
        bool _isReady = false;
    };

    class ToolModeStateCondition final : public ToolStateCondition {
    public:
        static void Describe(TypeBuilder<ToolModeStateCondition>& type);
        bool Evaluate(const Handle<ITool>& tool) const override;
        std::string ListElementLabel() const override;

    private:
        int _mode = 0;
    };

    static void Describe(TypeBuilder<ToolStateEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<ITool> _tool;
    std::vector<Ref<ToolStateCondition>> _conditions;
};

/// Passes while a tool's timer shows or runs, or while it does neither.
class ToolTimerActiveEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<ToolTimerActiveEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<ToolTimer> _toolTimer;
    bool _checkActive = false;
};

/// Passes while a tool's timer stands still, or while it runs.
class ToolTimerPauseEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<ToolTimerPauseEvaluator>& type);

    /// Fails without a timer, as the other conditions do without what they look at.
    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<ToolTimer> _timer;
    bool _isPaused = false;
};

/// Passes while a progress timer has a duration to run, or while it has none.
class ProgressTimerDurationEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<ProgressTimerDurationEvaluator>& type);

    /// Fails without a timer, as the other conditions do without what they look at.
    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<ProgressTimerBehaviour> _progressTimer;
    bool _hasDuration = false;
};

/// Passes while a worker of the running level has an ability of one kind, and that ability is or is not cooling down.
class ActiveWorkerAbilityEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<ActiveWorkerAbilityEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<WorkerAbilityBehaviour> FindAbility() const;

    Handle<SceneObject> _owner;
    DataConfigWrapper<WorkerAbilityConfig> _workerAbilityConfig;
    bool _active = false;
    bool _onCooldown = false;
};

} // namespace Quill::FW2
