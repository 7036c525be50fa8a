#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Fwd.h"

namespace Quill::Vellum {

/// Marks the object that items are thrown away into.
class TrashBin final : public BaseBehaviour {};

} // namespace Quill::Vellum
