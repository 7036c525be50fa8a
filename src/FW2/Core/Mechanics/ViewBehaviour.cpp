/*
 * Passes a layer change for the view on to LayerExtensions, and describes SetLayer so it can be
 * found by name.
 */
#include "FW2/Core/Mechanics/ViewBehaviour.h"

#include "Trellis/Utilities/LayerExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(ViewBehaviour, BaseBehaviour);

void ViewBehaviour::Describe(TypeBuilder<ViewBehaviour>& type) {
    type.Method<&ViewBehaviour::SetLayer>("SetLayer");
}

void ViewBehaviour::SetLayer(int layer) {
    LayerExtensions::SetLayer(this, layer, true);
}

} // namespace Quill::FW2
