#pragma once

#include "Trellis/Signals/Signal.h"
#include "Vellum/Fwd.h"

namespace Quill::Vellum {

/// Carries everything that happens in a level: to items, orders, visitors and tools.
struct IGameSessionEventChannel : ISignalChannel {};

} // namespace Quill::Vellum
