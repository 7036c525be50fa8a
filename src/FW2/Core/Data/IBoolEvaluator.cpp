/*
 * Registers `IBoolEvaluator` with reflection, naming `Object` as its base.
 */
#include "FW2/Core/Data/IBoolEvaluator.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(IBoolEvaluator, Object);

} // namespace Quill::FW2
