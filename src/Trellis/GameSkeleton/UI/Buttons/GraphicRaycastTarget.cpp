/*
 * Registers the invisible hit area as a kind of `RaycastTarget`.
 */
#include "Trellis/GameSkeleton/UI/Buttons/GraphicRaycastTarget.h"

namespace Quill::Trellis {

QUILL_REGISTER(GraphicRaycastTarget, RaycastTarget);

} // namespace Quill::Trellis
