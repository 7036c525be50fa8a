#pragma once

#include "Engine/Core/Enum.h"

namespace Quill::Engine {

/// How what is drawn combines with what is already there.
enum class BlendMode {
    Alpha,
    Additive,
    Multiply,
    /// Keeps what is there in proportion to the alpha drawn over it. Masks are made of this and `Erase`.
    KeepCovered,
    Erase,
};
QUILL_ENUM(BlendMode, Alpha, Additive, Multiply, KeepCovered, Erase);

} // namespace Quill::Engine
