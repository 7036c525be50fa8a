#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Math.h"

namespace Quill::Engine {

/// Room left free inside the edges of a rectangle.
/// In content: one number, `[horizontal, vertical]` or `[left, bottom, right, top]`.
struct Padding {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    static Padding FromJson(const Json& json);
    Json ToJson() const;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& area) const { return {area.position + Vec2(left, bottom), area.size - Total()}; }

    bool operator==(const Padding&) const = default;
};

} // namespace Quill::Engine
