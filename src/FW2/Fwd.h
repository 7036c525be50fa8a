#pragma once

#include "SpineExtensions/Fwd.h"
#include "Vellum/Fwd.h"

/// The game.
namespace Quill::FW2 {

using namespace SpineExtensions;
using namespace Vellum;

} // namespace Quill::FW2
