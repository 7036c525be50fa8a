/*
 * Controls whether and when events set up in content are raised. ConditionalEvent tests a chain of
 * links, and ConditionalEventInvoker starts such a chain by key. The other two behaviours work
 * alone: one stops raising after a set number of calls, and the other detaches its object, raises
 * at once and destroys the object after a delay.
 */
#include "FW2/Core/Widgets/Events/ConditionalEvent.h"

#include "Engine/Async/Wait.h"
#include "Engine/Scene/SceneManager.h"

namespace Quill::FW2 {

QUILL_REGISTER(ConditionalEvent, Object);
QUILL_REGISTER(ConditionalEventInvoker, BaseBehaviour);
QUILL_REGISTER(EventExecutionPerSession, BaseBehaviour);
QUILL_REGISTER(DetachAndPlayEvent, BaseBehaviour);

void ConditionalEvent::Describe(TypeBuilder<ConditionalEvent>& type) {
    type.Field<&ConditionalEvent::_evaluators>("evaluators")
        .Field<&ConditionalEvent::_operator>("operator")
        .Field<&ConditionalEvent::_onSuccessEvent>("onSuccessEvent")
        .Field<&ConditionalEvent::_onSuccessConditionalEvent>("onSuccessConditionalEvent");
}

void ConditionalEvent::Invoke() {
    // A chain is walked rather than recursed into, so that a long one cannot exhaust the stack.
    ConditionalEvent* link = this;
    // Each link is evaluated only when the walk reaches it. In a chain A, B, C, a failing B means
    // that C is not evaluated and nothing is raised, not even A's own event.
    while (link->Passes()) {
        if (!link->HasNextSuccessConditionalEvent()) {
            link->_onSuccessEvent.Raise();
            return;
        }
        link = link->_onSuccessConditionalEvent.Get();
    }
}

bool ConditionalEvent::Passes() const {
    // Needed because the last loop would let an empty list through as true.
    if (_evaluators.empty()) {
        return false;
    }
    // A single evaluator gives the same result under either operator, so it goes to the loop that
    // requires all.
    if (HasMoreEvaluators() && _operator == LogicalOperator::Or) {
        for (const Ref<IBoolEvaluator>& evaluator : _evaluators) {
            if (evaluator && evaluator->Evaluate()) {
                return true;
            }
        }
        return false;
    }
    for (const Ref<IBoolEvaluator>& evaluator : _evaluators) {
        // A null entry fails here, while the Or loop skips it: null beside a true evaluator passes
        // under Or and fails under And.
        if (!evaluator || !evaluator->Evaluate()) {
            return false;
        }
    }
    return true;
}

void ConditionalEventInvoker::ConditionalEventData::Describe(TypeBuilder<ConditionalEventData>& type) {
    type.Field<&ConditionalEventData::Key>("key").Field<&ConditionalEventData::ConditionalEvent>("conditionalEvent");
}

void ConditionalEventInvoker::Describe(TypeBuilder<ConditionalEventInvoker>& type) {
    type.Field<&ConditionalEventInvoker::_conditionalEvents>("conditionalEvents")
        .Method<&ConditionalEventInvoker::TryInvoke>("TryInvoke");
}

void ConditionalEventInvoker::TryInvoke(const std::string& key) {
    for (const ConditionalEventData& entry : _conditionalEvents) {
        if (entry.Key == key) {
            if (entry.ConditionalEvent) {
                entry.ConditionalEvent->Invoke();
            }
            // The search ends at the first match even if that entry holds no event, so a later
            // entry with the same key is not tried.
            return;
        }
    }
}

void EventExecutionPerSession::Describe(TypeBuilder<EventExecutionPerSession>& type) {
    type.Field<&EventExecutionPerSession::_maxExecutionCount>("maxExecutionCount")
        .Field<&EventExecutionPerSession::_onExecuteEvent>("onExecuteEvent")
        .Method<&EventExecutionPerSession::OnExecute>("OnExecute");
}

void EventExecutionPerSession::OnAwake() {
    // The count lives in this object, so the object has to survive a scene change for the limit to
    // hold across scenes.
    Global<SceneManager>().MakeLasting(GetObject());
}

void EventExecutionPerSession::OnExecute() {
    // With a maximum of 2, the calls that find 0 and 1 go through and the third stops here. A
    // maximum of 0 blocks them all.
    if (_executionCount >= _maxExecutionCount) {
        return;
    }
    // Counted before raising, so a listener that calls OnExecute again meets the new count and
    // cannot exceed the limit.
    ++_executionCount;
    _onExecuteEvent.Raise();
}

void DetachAndPlayEvent::Describe(TypeBuilder<DetachAndPlayEvent>& type) {
    type.Field<&DetachAndPlayEvent::_delay>("delay")
        .Field<&DetachAndPlayEvent::_onDetach>("onDetach")
        .Method<&DetachAndPlayEvent::OnDetach>("OnDetach");
}

void DetachAndPlayEvent::OnDetach() {
    // Done before the event so that listeners find the object already detached, and destroying the
    // former parent no longer takes it along.
    GetObject()->SetParent(nullptr, Keep::WorldPlacement);
    _onDetach.Raise();
    StartRoutine(DestroyAfterDelay());
}

Routine DetachAndPlayEvent::DestroyAfterDelay() {
    co_await WaitSeconds(_delay);
    // Destroys the whole object, not just this component.
    Engine::Destroy(GetObject());
}

} // namespace Quill::FW2
