#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"

namespace Quill::Engine {

/// Where content sits in a box that has room to spare.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
QUILL_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The share of the spare room that lies left of the content (x) and above it (y).
inline Vec2 LeadingShare(Alignment alignment) {
    const int cell = static_cast<int>(alignment);
    return Vec2(cell % 3, cell / 3) * 0.5f;
}

} // namespace Quill::Engine
