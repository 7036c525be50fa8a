#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Kernel/GameSystem.h"

namespace Quill::FW2 {

/// The game's kernel. It needs nothing beyond the framework's.
class CoreGameSystem final : public GameSystem {};

} // namespace Quill::FW2
