#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Fwd.h"

namespace Quill::FW2 {

class IPatron;
class PatronEvaluator;

/// Changes the loyalty that a patron gains, if the patron meets its condition.
class AffinityRule final : public virtual Object {
public:
    static void Describe(TypeBuilder<AffinityRule>& type);

    bool AppliesTo(const Handle<IPatron>& patron) const;

    /// Of the rules that apply, the heaviest counts.
    int Weight() const { return _weight; }
    void SetWeight(int weight) { _weight = weight; }
    float LoyaltyModifier() const { return _loyaltyModifier; }
    void SetLoyaltyModifier(float modifier) { _loyaltyModifier = modifier; }

private:
    Ref<PatronEvaluator> _patronEvaluator;
    int _weight = 0;
    float _loyaltyModifier = 0.0f;
};

/// One rung of a chapter's ladder of loyalty. The chapter tells it where it stands.
class AffinityLevel final : public virtual Object {
public:
    static void Describe(TypeBuilder<AffinityLevel>& type);

    /// Counted from 0.
    int Level() const { return _level; }
    float LoyaltyRequirement() const { return _loyaltyRequirement; }
    float MinLoyaltyInclusive() const { return _loyaltyRequirement; }
    /// The next rung's requirement. The top rung ends at the greatest loyalty there is, and does include that.
    float MaxLoyaltyExclusive() const { return _maxLoyaltyExclusive; }

    void Place(int level, float maxLoyaltyExclusive);

private:
    float _loyaltyRequirement = 0.0f;
    int _level = 0;
    float _maxLoyaltyExclusive = 0.0f;
};

using IAffinityRule = AffinityRule;
using IAffinityLevel = AffinityLevel;

} // namespace Quill::FW2
