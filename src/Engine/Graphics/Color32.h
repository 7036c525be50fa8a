#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

namespace Quill::Engine {

/// A colour in four bytes, as pixels and vertices hold it. White unless told otherwise.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static constexpr Color32 Clear() { return {0, 0, 0, 0}; }

    /// Each channel is clamped and rounded.
    static constexpr Color32 From(Color color) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }

    static constexpr uint8_t ToByte(float channel) {
        return channel > 0.0f ? static_cast<uint8_t>(channel < 1.0f ? channel * 255.0f + 0.5f : 255.0f) : 0;
    }

    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;
};

} // namespace Quill::Engine
