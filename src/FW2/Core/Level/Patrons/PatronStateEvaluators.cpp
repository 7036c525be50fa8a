/*
 * Tests one aspect of a patron's current state against a value set by content: hearts, golden
 * hearts, phase or mood. Each evaluator reads the patron afresh, keeps nothing between calls and
 * needs a patron that is set.
 */
#include "FW2/Core/Level/Patrons/PatronStateEvaluators.h"

#include "Engine/Core/Numeric.h"
#include "FW2/Core/Mechanics/IPatience.h"
#include "FW2/Core/Mechanics/IPatron.h"

#include <limits>

namespace Quill::FW2 {

QUILL_REGISTER(HeartsPatronEvaluator, PatronEvaluator);
QUILL_REGISTER(GoldenHeartsPatronEvaluator, PatronEvaluator);
QUILL_REGISTER(PatronPhasePatronEvaluator, PatronEvaluator);
QUILL_REGISTER(PatronMoodPatronEvaluator, PatronEvaluator);

void HeartsPatronEvaluator::Describe(TypeBuilder<HeartsPatronEvaluator>& type) {
    type.Field<&HeartsPatronEvaluator::_hearts>("hearts");
}

bool HeartsPatronEvaluator::Evaluate(const Handle<IPatron>& patron) const {
    // Equality, not a minimum: with 2 configured, a patron with 3 hearts fails.
    return patron->Patience()->CurrentHeartsCount() == _hearts;
}

void GoldenHeartsPatronEvaluator::Describe(TypeBuilder<GoldenHeartsPatronEvaluator>& type) {
    type.Field<&GoldenHeartsPatronEvaluator::_goldenHearts>("goldenHearts");
}

bool GoldenHeartsPatronEvaluator::Evaluate(const Handle<IPatron>& patron) const {
    const float goldenHearts = patron->Patience()->CurrentGoldenHearts();
    const bool isEndless = goldenHearts == std::numeric_limits<float>::infinity();
    // Fractions are cut off, so 2.7 golden hearts match a setting of 2. Infinity has no int value
    // and is mapped to the lowest int instead, so an endless patron matches that setting alone and
    // no ordinary count.
    return (isEndless ? std::numeric_limits<int>::min() : TruncateToInt(goldenHearts)) == _goldenHearts;
}

void PatronPhasePatronEvaluator::Describe(TypeBuilder<PatronPhasePatronEvaluator>& type) {
    type.Field<&PatronPhasePatronEvaluator::_phase>("phase");
}

bool PatronPhasePatronEvaluator::Evaluate(const Handle<IPatron>& patron) const {
    return patron->Phase() == _phase;
}

void PatronMoodPatronEvaluator::Describe(TypeBuilder<PatronMoodPatronEvaluator>& type) {
    type.Field<&PatronMoodPatronEvaluator::_mood>("mood");
}

bool PatronMoodPatronEvaluator::Evaluate(const Handle<IPatron>& patron) const {
    return patron->Mood() == _mood;
}

} // namespace Quill::FW2
