#pragma once

#include "Engine/Scene/Component.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// A component that scenes may carry, and that does nothing: records upgrade themselves as they are loaded.
class SaveDataMigrator final : public Component {};

} // namespace Quill::Trellis
