/*
 * Evaluates conditions that content can combine into trees, and gives each a weight.
 * `ComparisonEvaluator` tests a property against a stored value, while `LogicalJoinEvaluator` asks
 * its members and merges their results and weights. Joins query members through `EvaluateSilent`,
 * and a join may itself be a member, so both calls can recurse.
 */
#include "Trellis/Core/Evaluator.h"

#include "Engine/Core/Numeric.h"

#include <algorithm>
#include <numeric>

namespace Quill::Trellis {

QUILL_REGISTER(Evaluator, BaseScriptableObject);
QUILL_REGISTER(AnyEvaluator, Evaluator);
QUILL_REGISTER(LogicalJoinEvaluator, Evaluator);
QUILL_REGISTER(EvaluatorParameterProvider, BaseBehaviour);

void Evaluator::Describe(TypeBuilder<Evaluator>& type) {
    type.Field<&Evaluator::_weight>("weight");
}

template <class Number>
void ComparisonEvaluator<Number>::Describe(TypeBuilder<ComparisonEvaluator>& type) {
    // The base is named here because the template has no registration line of its own to name it.
    type.template Base<Evaluator>()
        .template Field<&ComparisonEvaluator::_operator>("operator")
        .template Field<&ComparisonEvaluator::_value>("value");
}

template <class Number>
bool ComparisonEvaluator<Number>::EvaluateConditions(const EvaluatorParameters& /*parameters*/) {
    const Number property = GetPropertyValue();
    switch (_operator) {
    case ComparisonOperator::Equal:
        // Exact equality would fail on rounding errors, so floating-point values are compared with
        // a tolerance. The ordering operators below stay exact.
        if constexpr (std::is_floating_point_v<Number>) {
            return Approximately(property, _value);
        } else {
            return property == _value;
        }
    case ComparisonOperator::GreaterThan:
        return property > _value;
    case ComparisonOperator::GreaterThanOrEqualTo:
        return property >= _value;
    case ComparisonOperator::LessThan:
        return property < _value;
    default:
        return property <= _value;
    }
}

// The member bodies are in this source file, so other files can link only against the number types
// instantiated here.
template class ComparisonEvaluator<int>;
template class ComparisonEvaluator<float>;

void LogicalJoinEvaluator::Describe(TypeBuilder<LogicalJoinEvaluator>& type) {
    type.Field<&LogicalJoinEvaluator::_evaluators>("evaluators")
        .Field<&LogicalJoinEvaluator::_operator>("operator")
        .Field<&LogicalJoinEvaluator::_aggregation>("aggregation");
}

int LogicalJoinEvaluator::GetWeight(const EvaluatorParameters& parameters) {
    if (_aggregation == WeightAggregation::Override) {
        return Weight();
    }
    std::vector<int> weights;
    for (const Ref<Evaluator>& member : _evaluators) {
        // Members that do not hold add no weight. With weights 3 and 5, where the second fails,
        // every aggregation below gives 3.
        if (member->EvaluateSilent(parameters)) {
            weights.push_back(member->GetWeight(parameters));
        }
    }
    if (weights.empty()) {
        // The minimum and maximum of an empty list are undefined, so this return must come before
        // them.
        return 0;
    }
    switch (_aggregation) {
    case WeightAggregation::Max:
        // Only the maximum has a floor of zero. For weights -4 and -2 it gives 0, while `Min`
        // gives -4 and the sum is -6.
        return std::max(0, std::ranges::max(weights));
    case WeightAggregation::Min:
        return std::ranges::min(weights);
    default:
        return std::accumulate(weights.begin(), weights.end(), 0);
    }
}

bool LogicalJoinEvaluator::EvaluateConditions(const EvaluatorParameters& parameters) {
    const auto holds = [&parameters](const Ref<Evaluator>& member) { return member->EvaluateSilent(parameters); };
    if (_operator == LogicalOperator::And) {
        // A test of all members would succeed on an empty list, so emptiness is ruled out first. A
        // join without members is therefore false under either operator.
        return !_evaluators.empty() && All(_evaluators, holds);
    }
    return Any(_evaluators, holds);
}

} // namespace Quill::Trellis
