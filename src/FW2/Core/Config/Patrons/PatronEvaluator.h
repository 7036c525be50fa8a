#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Data/IBoolEvaluator.h"

#include <vector>

namespace Quill::FW2 {

class IPatron;

/// Picks the patrons in a level that a rule, a perk or a decoration acts on.
class PatronEvaluator : public IBoolEvaluatorOf<Handle<IPatron>> {};

/// Asks its conditions in order, until the answer is settled. Without any it fails, whichever the operator.
class LogicalJoinPatronEvaluator final : public PatronEvaluator {
public:
    enum class LogicalOperator { And, Or };

    static void Describe(TypeBuilder<LogicalJoinPatronEvaluator>& type);

    const std::vector<Ref<PatronEvaluator>>& Evaluators() const { return _evaluators; }

    bool Evaluate(const Handle<IPatron>& patron) const override;

private:
    std::vector<Ref<PatronEvaluator>> _evaluators;
    LogicalOperator _operator = LogicalOperator::And;
};

QUILL_ENUM(LogicalJoinPatronEvaluator::LogicalOperator, And, Or);

/// Passes the patrons that its condition fails.
class InversePatronEvaluator final : public PatronEvaluator {
public:
    static void Describe(TypeBuilder<InversePatronEvaluator>& type);

    const Ref<PatronEvaluator>& Evaluator() const { return _evaluator; }
    void SetEvaluator(const Ref<PatronEvaluator>& evaluator) { _evaluator = evaluator; }

    bool Evaluate(const Handle<IPatron>& patron) const override { return !_evaluator->Evaluate(patron); }

private:
    Ref<PatronEvaluator> _evaluator;
};

} // namespace Quill::FW2
