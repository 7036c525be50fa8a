#pragma once

#include <variant>

namespace Quill::FW2 {

/// An attribute's number, for a reader that does not know the attribute's kind.
using AttributeValue = std::variant<int, float>;

/// Fractions are shown to the player as percentages.
constexpr float ToPercent(float fraction) {
    return fraction * 100.0f;
}

} // namespace Quill::FW2
