/*
 * Registers AbilityView as a ViewBehaviour whose description adds no fields or methods.
 */
#include "FW2/Core/Items/Abilities/AbilityView.h"

namespace Quill::FW2 {

QUILL_REGISTER(AbilityView, ViewBehaviour);

void AbilityView::Describe(TypeBuilder<AbilityView>& /*type*/) {}

} // namespace Quill::FW2
