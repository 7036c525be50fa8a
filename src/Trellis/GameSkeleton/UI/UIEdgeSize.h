#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// Room at the four edges of a rectangle.
struct UIEdgeSize {
    static void Describe(TypeBuilder<UIEdgeSize>& type);

    bool operator==(const UIEdgeSize&) const = default;

    float top = 0.0f;
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
};

} // namespace Quill::Trellis
