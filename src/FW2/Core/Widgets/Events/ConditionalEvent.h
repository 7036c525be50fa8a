#pragma once

#include "Engine/Events/Event.h"
#include "FW2/Core/Data/IBoolEvaluator.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/Core/Evaluator.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// A reaction in content that happens only when its conditions pass, and those of every link after it.
class ConditionalEvent final : public Object {
public:
    using LogicalOperator = Evaluator::LogicalOperator;

    static void Describe(TypeBuilder<ConditionalEvent>& type);

    /// Fires only the last link of the chain, once every link has passed. A link without conditions never passes.
    void Invoke();

    bool HasMoreEvaluators() const { return _evaluators.size() > 1; }
    bool HasNextSuccessConditionalEvent() const { return static_cast<bool>(_onSuccessConditionalEvent); }
    const Ref<ConditionalEvent>& SuccessConditionalEvent() const { return _onSuccessConditionalEvent; }

    Observable<> OnSuccessAsObservable() const { return _onSuccessEvent; }

private:
    bool Passes() const;

    std::vector<Ref<IBoolEvaluator>> _evaluators;
    LogicalOperator _operator = LogicalOperator::And;
    Event<> _onSuccessEvent;
    Ref<ConditionalEvent> _onSuccessConditionalEvent;
};

/// Holds conditional events under keys, so that content can fire one by name.
class ConditionalEventInvoker final : public BaseBehaviour {
public:
    struct ConditionalEventData {
        static void Describe(TypeBuilder<ConditionalEventData>& type);

        std::string Key;
        Ref<FW2::ConditionalEvent> ConditionalEvent;
    };

    static void Describe(TypeBuilder<ConditionalEventInvoker>& type);

    /// Invokes the first entry of exactly that key; nothing when there is none.
    void TryInvoke(const std::string& key);

private:
    std::vector<ConditionalEventData> _conditionalEvents;
};

/// Lets a reaction happen at most so many times while the game runs, across scenes.
class EventExecutionPerSession final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<EventExecutionPerSession>& type);

    void OnExecute();

private:
    void OnAwake() override;

    int _maxExecutionCount = 1;
    Event<> _onExecuteEvent;
    // Not saved: each run of the game starts again from 0.
    int _executionCount = 0;
};

/// Lets an effect outlive what it was attached to: it leaves its parent where it stands, fires, and is destroyed a
/// little later.
class DetachAndPlayEvent final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DetachAndPlayEvent>& type);

    void OnDetach();

private:
    Routine DestroyAfterDelay();

    /// Seconds of game time.
    float _delay = 0.75f;
    Event<> _onDetach;
};

} // namespace Quill::FW2
