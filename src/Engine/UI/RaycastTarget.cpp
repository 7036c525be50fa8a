/*
 * Registers a pointer-catching graphic whose Draw and FillMesh do nothing.
 */
#include "Engine/UI/RaycastTarget.h"

namespace Quill::Engine {

QUILL_REGISTER(RaycastTarget, Graphic);

} // namespace Quill::Engine
