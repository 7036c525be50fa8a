#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"

namespace Quill::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
QUILL_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// The finger id under which the mouse stands in for a finger. Real fingers count from 0.
inline constexpr int MouseFingerId = -1;

/// One finger in one frame. Positions are screen pixels from the lower left corner.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    /// Where the finger landed.
    Vec2 rawPosition;
    Vec2 deltaPosition;
    float deltaTime = 0.0f;
    /// 1 for a single tap, 2 for the second of a double tap, and so on.
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;

    bool HasLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

} // namespace Quill::Engine
