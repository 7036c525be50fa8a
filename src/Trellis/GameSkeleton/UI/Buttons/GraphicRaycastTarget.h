#pragma once

#include "Engine/UI/RaycastTarget.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// An invisible hit area for a button or a scroll view.
class GraphicRaycastTarget final : public RaycastTarget {};

} // namespace Quill::Trellis
