/*
 * Registers the target kinds and turns a float target into the whole number that progress is
 * counted in.
 */
#include "FW2/Core/Economy/Tasks/TaskTarget.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(TaskTarget, LocalizedDescriptionMixIn);
QUILL_REGISTER(IntTaskTarget, TaskTargetOf<int>);
QUILL_REGISTER(LongTaskTarget, TaskTargetOf<std::int64_t>);
QUILL_REGISTER(BoolTaskTarget, TaskTargetOf<bool>);
QUILL_REGISTER(FloatTaskTarget, TaskTargetOf<float>);

void FloatTaskTarget::Describe(TypeBuilder<FloatTaskTarget>& type) {
    type.Field<&FloatTaskTarget::_precision>("precision");
}

std::int64_t FloatTaskTarget::LongValue() const {
    // Value is the float one from TaskTargetOf, which hides TaskTarget::Value; that one would call
    // straight back into this method. Digits beyond the precision are cut off, not rounded: 1.75
    // with a precision of 1 becomes 17.5 and counts as 17.
    return TruncateToInt64(Value() * std::pow(10.0f, static_cast<float>(_precision)));
}

} // namespace Quill::FW2
