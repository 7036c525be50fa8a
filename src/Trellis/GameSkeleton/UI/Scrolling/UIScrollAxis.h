#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// The axes along which content may scroll.
enum class UIScrollAxis : uint8_t {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    All = Horizontal | Vertical,
};
QUILL_FLAGS(UIScrollAxis);
QUILL_ENUM(UIScrollAxis, None, Horizontal, Vertical, All);

/// The edges of a scroll view, for those that stretch and bounce.
enum class UIEdge : uint8_t {
    None = 0,
    Top = 1,
    Left = 2,
    Bottom = 4,
    Right = 8,
    All = Top | Left | Bottom | Right,
};
QUILL_FLAGS(UIEdge);
QUILL_ENUM(UIEdge, None, Top, Left, Bottom, Right, All);

/// A span on both axes, from `min` to `max`.
struct UIBounds {
    static void Describe(TypeBuilder<UIBounds>& type);

    bool operator==(const UIBounds&) const = default;

    Vec2 min;
    Vec2 max;
};

/// The axis along which a drag or wheel turn mostly goes; equal parts count as horizontal.
UIScrollAxis DominantAxisOf(Vec2 delta);

} // namespace Quill::Trellis
