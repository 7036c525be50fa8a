/*
 * Registers AbilityView with ViewBehaviour, describing no fields or methods of its own.
 */
#include "FW2/Core/Mechanics/Abilities/AbilityView.h"

namespace Quill::FW2 {

QUILL_REGISTER(AbilityView, ViewBehaviour);

void AbilityView::Describe(TypeBuilder<AbilityView>& /*type*/) {}

} // namespace Quill::FW2
