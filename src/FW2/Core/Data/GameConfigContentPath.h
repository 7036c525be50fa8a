#pragma once

#include "Engine/Core/Object.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// Base of the addresses by which scenes and saves name a piece of the configuration.
class GameConfigContentPath : public virtual Object {};

} // namespace Quill::FW2
