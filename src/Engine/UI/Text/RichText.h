#pragma once

#include "Engine/Graphics/Color32.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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
/// `<sprite index=3>`, `<br>`, and `<lt>` and `<gt>`, which stand for a `<` and a `>` that neither begin nor end a tag.
/// A tag left open lasts to the end. Anything else is shown as it was typed. Stops after `most` characters, so that a
/// label reads no more of a text than it can show.
std::vector<StyledCharacter> ParseRichText(std::string_view text, size_t most = SIZE_MAX);

/// `text` as a rich label is to show it as it stands, each `<` written `<lt>` and each `>` `<gt>`: what the player
/// typed, such as a name, then neither styles nor hides anything, nor ends a tag that the game's own text around it
/// began.
std::string EscapeRichText(std::string_view text);

/// Shows tags as they were typed.
std::vector<StyledCharacter> ParsePlainText(std::string_view text, size_t most = SIZE_MAX);

} // namespace Quill::Engine
