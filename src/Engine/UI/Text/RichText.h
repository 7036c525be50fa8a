#pragma once

#include "Engine/Graphics/Color32.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quill::Engine {

/// A character or an inline sprite, with what the tags around it ask for.
struct StyledCharacter {
    char32_t character = 0;
    /// Set for an inline sprite: its place in the sprite sheet.
    std::optional<int> spriteIndex;
    std::optional<Color32> color;
    /// Size and height above the baseline, as fractions of the label's font size.
    float scale = 1;
    float rise = 0;
    bool bold = false;
};

/// Understands `<b>`, `<sup>`, `<size=125%>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, their closing tags,
/// `<sprite index=3>` and `<br>`. A tag left open lasts to the end. Anything else is shown as it was typed.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

/// Shows tags as they were typed.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

} // namespace Quill::Engine
