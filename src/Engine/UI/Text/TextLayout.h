#pragma once

#include "Engine/Core/Math.h"
#include "Engine/UI/Alignment.h"
#include "Engine/UI/Text/RichText.h"

#include <limits>
#include <string>
#include <vector>

namespace Quill::Engine {

class IFontFace;

/// A character at its place in a label.
struct PlacedGlyph {
    StyledCharacter style;
    /// None for white space and inline sprites.
    IFontFace* face = nullptr;
    /// Where it starts on its baseline.
    Vec2 pen{0, 0};
    float size = 0;
    float advance = 0;
};

/// A text measured once, which can then be broken into lines for any font size and box.
class TextLayout final {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();
    /// The side of the square that an inline sprite takes, as a fraction of the font size.
    static constexpr float SpriteSide = 1.1f;

    TextLayout(const std::vector<StyledCharacter>& characters, const std::string& family, bool bold, float lineSpacing);

    Vec2 Measure(float fontSize, float wrapWidth = Unlimited) const;

    /// The largest font size of the range at which the text fits the box, else `smallest`. No word is ever cut in two:
    /// one wider than the line runs past its end.
    float LargestFittingSize(float smallest, float largest, Vec2 box, bool wrap) const;

    /// One entry for each character, in order. What does not fit overflows the box, a word wider than a line past its
    /// side.
    std::vector<PlacedGlyph> Arrange(float fontSize, const Rect& box, bool wrap, Alignment alignment) const;

private:
    // Lengths in here are fractions of the font size.
    struct Item {
        StyledCharacter style;
        IFontFace* face = nullptr;
        float advance = 0;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        /// Without the white space at its end.
        float width = 0;
        /// That of its largest character.
        float scale = 1;
        /// Measured down from the top of the text.
        float baseline = 0;
    };

    struct Block {
        std::vector<Line> lines;
        Vec2 size{0, 0};
    };

    Block BreakLines(float wrapWidth) const;
    size_t FindLineEnd(size_t begin, float wrapWidth) const;
    /// Whether a line that began at `index` would begin, past its white space, with a mark that closes the text before.
    bool StartsWithForbiddenBreak(size_t index) const;
    void AddLine(Block& block, size_t begin, size_t end) const;

    std::vector<Item> _items;
    float _ascent = 0;
    float _descent = 0;
    float _lineSpacing;
};

} // namespace Quill::Engine
