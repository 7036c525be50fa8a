/*
 * Builds larger patron conditions out of smaller ones, by joining or inverting them. Evaluators
 * can be nested, and the same patron handle is passed down to each one asked.
 */
#include "FW2/Core/Config/Patrons/PatronEvaluator.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronEvaluator, Object);
QUILL_REGISTER(LogicalJoinPatronEvaluator, PatronEvaluator);
QUILL_REGISTER(InversePatronEvaluator, PatronEvaluator);

void LogicalJoinPatronEvaluator::Describe(TypeBuilder<LogicalJoinPatronEvaluator>& type) {
    type.Field<&LogicalJoinPatronEvaluator::_evaluators>("evaluators")
        .Field<&LogicalJoinPatronEvaluator::_operator>("operator");
}

bool LogicalJoinPatronEvaluator::Evaluate(const Handle<IPatron>& patron) const {
    // Entries are dereferenced unchecked, so the list must not hold a null one.
    const auto passes = [&patron](const Ref<PatronEvaluator>& evaluator) { return evaluator->Evaluate(patron); };
    if (_operator == LogicalOperator::And) {
        // "All" holds for an empty list, hence the extra test. "Any" fails on one by itself. For a
        // pass and a fail, And gives false and Or gives true.
        return !_evaluators.empty() && All(_evaluators, passes);
    }
    return Any(_evaluators, passes);
}

void InversePatronEvaluator::Describe(TypeBuilder<InversePatronEvaluator>& type) {
    type.Field<&InversePatronEvaluator::_evaluator>("evaluator");
}

} // namespace Quill::FW2
