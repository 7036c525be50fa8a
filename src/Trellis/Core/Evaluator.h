#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/Core/BaseScriptableObject.h"

#include <vector>

namespace Quill::Trellis {

/// What the asker knows, for evaluators that depend on it.
using EvaluatorParameters = std::vector<AnyValue>;

/// A condition on the device that says whether a variant suits it, and how strongly.
class Evaluator : public BaseScriptableObject {
public:
    enum class ComparisonOperator { Equal, GreaterThan, GreaterThanOrEqualTo, LessThan, LessThanOrEqualTo };
    enum class LogicalOperator { And, Or };

    static void Describe(TypeBuilder<Evaluator>& type);

    virtual bool Evaluate(const EvaluatorParameters& parameters = {}) { return EvaluateConditions(parameters); }
    bool EvaluateSilent(const EvaluatorParameters& parameters = {}) { return EvaluateConditions(parameters); }

    /// The weight that content gave it; `GetWeight` is the one that counts.
    int Weight() const { return _weight; }
    virtual int GetWeight(const EvaluatorParameters& /*parameters*/ = {}) { return _weight; }
    /// Whether `Weight` has any effect.
    virtual bool ShowWeight() const { return true; }

protected:
    virtual bool EvaluateConditions(const EvaluatorParameters& parameters) = 0;

private:
    int _weight = 1;
};

QUILL_ENUM(Evaluator::ComparisonOperator, Equal, GreaterThan, GreaterThanOrEqualTo, LessThan, LessThanOrEqualTo);
QUILL_ENUM(Evaluator::LogicalOperator, And, Or);

using IEvaluator = Evaluator;

/// Always holds.
class AnyEvaluator final : public Evaluator {
    bool EvaluateConditions(const EvaluatorParameters& /*parameters*/) override { return true; }
};

/// Compares a number of the device with a value. Floats are equal when they are approximately so.
template <class Number>
class ComparisonEvaluator : public Evaluator {
public:
    static void Describe(TypeBuilder<ComparisonEvaluator>& type);

protected:
    virtual Number GetPropertyValue() = 0;
    bool EvaluateConditions(const EvaluatorParameters& parameters) override;

private:
    ComparisonOperator _operator = ComparisonOperator::Equal;
    Number _value = 0;
};

extern template class ComparisonEvaluator<int>;
extern template class ComparisonEvaluator<float>;
using IntComparisonEvaluator = ComparisonEvaluator<int>;
using FloatComparisonEvaluator = ComparisonEvaluator<float>;

/// Holds when a property of the device is one of its choices.
template <class T>
class EnumChoicesEvaluator : public Evaluator {
public:
    static void Describe(TypeBuilder<EnumChoicesEvaluator>& type) {
        type.template Base<Evaluator>().template Field<&EnumChoicesEvaluator::_choices>("choices");
    }

protected:
    virtual T GetPropertyValue() = 0;

    bool EvaluateConditions(const EvaluatorParameters& /*parameters*/) override {
        return Contains(_choices, GetPropertyValue());
    }

private:
    std::vector<T> _choices;
};

/// Holds when all or any of its members do; never when it has none.
class LogicalJoinEvaluator final : public Evaluator {
public:
    /// How the weights of the members that hold make its own. `Override` ignores them.
    enum class WeightAggregation { Override, Max, Min, Add };

    static void Describe(TypeBuilder<LogicalJoinEvaluator>& type);

    int GetWeight(const EvaluatorParameters& parameters = {}) override;
    bool ShowWeight() const override { return _aggregation == WeightAggregation::Override; }

private:
    bool EvaluateConditions(const EvaluatorParameters& parameters) override;

    std::vector<Ref<Evaluator>> _evaluators;
    LogicalOperator _operator = LogicalOperator::And;
    WeightAggregation _aggregation = WeightAggregation::Override;
};

QUILL_ENUM(LogicalJoinEvaluator::WeightAggregation, Override, Max, Min, Add);

/// Gives a variant loader the parameters for each of its evaluators.
class IEvaluatorParameterProvider : public virtual Object {
public:
    virtual EvaluatorParameters GetParams(const Handle<Evaluator>& evaluator) = 0;
    virtual bool TryGetParams(const Handle<Evaluator>& evaluator, EvaluatorParameters& parameters) = 0;
};

/// A provider that a scene can hold.
class EvaluatorParameterProvider : public BaseBehaviour, public IEvaluatorParameterProvider {};

/// A value that applies when its evaluator holds.
template <class T>
struct EvaluatedProperty {
    static void Describe(TypeBuilder<EvaluatedProperty>& type) {
        type.template Field<&EvaluatedProperty::evaluator>("evaluator")
            .template Field<&EvaluatedProperty::property>("property");
    }

    /// Throws `NullReferenceError` without an evaluator.
    bool Evaluate(const EvaluatorParameters& parameters = {}) const { return evaluator->Evaluate(parameters); }

    Ref<Evaluator> evaluator;
    T property{};
};

/// The same as an asset.
template <class T>
class EvaluatedPropertyConfig : public BaseScriptableObject, public EvaluatedProperty<T> {
public:
    static void Describe(TypeBuilder<EvaluatedPropertyConfig>& type) { type.template Base<EvaluatedProperty<T>>(); }
};

} // namespace Quill::Trellis
