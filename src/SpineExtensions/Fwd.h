#pragma once

#include "Trellis/Fwd.h"

/// Skeleton animation that content drives.
namespace Quill::SpineExtensions {

using namespace Trellis;

} // namespace Quill::SpineExtensions
