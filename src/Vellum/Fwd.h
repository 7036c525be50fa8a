#pragma once

#include "Trellis/Fwd.h"

/// The content pattern, and the mechanics of a shop floor: items, slots, orders, touch and the scenario.
namespace Quill::Vellum {

using namespace Trellis;

} // namespace Quill::Vellum
