/*
 * Describes affinity rules and levels to reflection, and hands a rule's condition to its patron
 * evaluator.
 */
#include "FW2/Core/Config/Affinity.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Patrons/PatronEvaluator.h"

namespace Quill::FW2 {

QUILL_REGISTER(AffinityRule, Object);
QUILL_REGISTER(AffinityLevel, Object);

void AffinityRule::Describe(TypeBuilder<AffinityRule>& type) {
    type.Field<&AffinityRule::_patronEvaluator>("patronEvaluator")
        .Field<&AffinityRule::_weight>("weight")
        .Field<&AffinityRule::_loyaltyModifier>("loyaltyModifier");
}

bool AffinityRule::AppliesTo(const Handle<IPatron>& patron) const {
    return _patronEvaluator->Evaluate(patron);
}

void AffinityLevel::Describe(TypeBuilder<AffinityLevel>& type) {
    type.Field<&AffinityLevel::_loyaltyRequirement>("loyaltyRequirement");
}

// Level and upper limit are not content fields and stay 0 until this runs. With a requirement of
// 10, Place(1, 25) makes level 1 span 10 up to 25.
void AffinityLevel::Place(int level, float maxLoyaltyExclusive) {
    _level = level;
    _maxLoyaltyExclusive = maxLoyaltyExclusive;
}

} // namespace Quill::FW2
