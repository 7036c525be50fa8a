/*
 * Measures each character once, in fractions of the font size, and then breaks the text into lines
 * for whatever size and box a caller asks about. The constructor fills `_items`, and nothing after
 * it changes them, so `Measure`, `LargestFittingSize` and `Arrange` can be called in any order.
 * All three go through `BreakLines`, which lets `FindLineEnd` choose where a line stops and
 * `AddLine` work out its width and baseline. Widths are divided by the font size on the way in,
 * and results multiplied by it on the way out.
 */
#include "Engine/UI/Text/TextLayout.h"

#include "Engine/Core/Strings/Strings.h"
#include "Engine/UI/Text/Font.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

// A label sized to its preferred width must not wrap because of rounding.
constexpr float WrapTolerance = 0.001f;
constexpr int FitSearchSteps = 10;
constexpr char32_t NoBreakSpace = 0xA0;

// A no-break space counts as a letter here: no line breaks after it, and it adds to a line's width
// even at the end.
bool IsBreakingSpace(char32_t character) {
    return character != NoBreakSpace && IsWhiteSpace(character);
}

// Kana and ideographs are written without spaces, so a line may break after any of them.
bool AllowsBreakAfter(char32_t character) {
    const bool isKanaOrIdeograph = character >= 0x3000 && character <= 0x9FFF;
    return IsBreakingSpace(character) || character == '-' || isKanaOrIdeograph;
}

/// A path's separator breaks it as a hyphen breaks a word, since a file's whole path is one word; one between figures
/// is a fraction, "3/5", which stays whole.
bool AllowsBreakAfter(char32_t character, char32_t next) {
    // Only the character after the separator is tested: "and/or" may break after its slash, while
    // "3/5" and "v/2" stay whole.
    const bool isFigure = next >= '0' && next <= '9';
    return AllowsBreakAfter(character) || ((character == '/' || character == '\\') && !isFigure);
}

/// Marks that close what stands before them: a line never begins with one, even where a space sets it apart.
bool ForbidsBreakBefore(char32_t character) {
    switch (character) {
    case '?':
    case '!':
    case ':':
    case ';':
    case ')':
    case ']':
    case '}':
        return true;
    default:
        return false;
    }
}

} // namespace

TextLayout::TextLayout(const std::vector<StyledCharacter>& characters, const std::string& family, bool bold,
                       float lineSpacing)
    : _lineSpacing(lineSpacing) {
    Font& font = Font::Get(family, bold);
    // Line heights come from the label's own font, so a bold run inside it does not move the
    // baselines.
    _ascent = font.Ascent();
    _descent = font.Descent();

    for (const StyledCharacter& style : characters) {
        Item item{.style = style};
        if (style.spriteIndex) {
            item.advance = SpriteSide * style.scale;
        } else if (IsWhiteSpace(style.character)) {
            // A line's end takes no width, and every other white space, a tab too, is as wide as a
            // space.
            const bool endsLine = style.character == '\n' || style.character == '\r';
            item.advance = endsLine ? 0 : font.GlyphFor(' ').advance * style.scale;
        } else {
            const Font::Glyph glyph = (style.bold ? Font::Get(family, true) : font).GlyphFor(style.character);
            item.face = glyph.face.Get();
            item.advance = glyph.advance * style.scale;
        }
        // Kerning belongs to a pair within one face, and it widens or narrows the earlier
        // character, which moves the pen for this one. White space and sprites have no face, so no
        // pair reaches across them.
        if (item.face && !_items.empty() && _items.back().face == item.face) {
            _items.back().advance += item.face->Kerning(_items.back().style.character, style.character) * style.scale;
        }
        _items.push_back(item);
    }
}

Vec2 TextLayout::Measure(float fontSize, float wrapWidth) const {
    return BreakLines(wrapWidth / fontSize).size * fontSize;
}

float TextLayout::LargestFittingSize(float smallest, float largest, Vec2 box, bool wrap) const {
    // A word wider than its line shows in `block.size.x`, so a wrapped text also shrinks for its
    // longest word, not just for its height.
    const auto fits = [&](float fontSize) {
        const Vec2 room = box / fontSize;
        const Block block = BreakLines(wrap ? room.x : Unlimited);
        return block.size.x <= room.x + WrapTolerance && block.size.y <= room.y + WrapTolerance;
    };
    if (smallest >= largest || fits(largest)) {
        return largest;
    }
    // Ten halvings leave 1/1024 of the range: between 24 and 36, a step of about 0.012. `smallest`
    // moves only to sizes that fit, so the result errs on the small side, and stays the caller's
    // `smallest` if none did.
    for (int step = 0; step < FitSearchSteps; ++step) {
        const float middle = (smallest + largest) / 2;
        (fits(middle) ? smallest : largest) = middle;
    }
    return smallest;
}

std::vector<PlacedGlyph> TextLayout::Arrange(float fontSize, const Rect& box, bool wrap, Alignment alignment) const {
    const Block block = BreakLines(wrap ? box.Width() / fontSize : Unlimited);
    // The share of the spare room that goes before the text: 0 puts it at the left or top, 0.5 in
    // the middle. When the text is larger than the box the spare room is negative, and the same
    // share spreads the overflow.
    const Vec2 share = LeadingShare(alignment);
    const float top = box.Max().y - (box.Height() - block.size.y * fontSize) * share.y;

    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(_items.size());
    for (const Line& line : block.lines) {
        float pen = box.Min().x + (box.Width() - line.width * fontSize) * share.x;
        for (size_t index = line.begin; index < line.end; ++index) {
            const Item& item = _items[index];
            // Baselines count downward from the top while y grows upward, hence the subtraction; a
            // positive `rise` lifts the glyph.
            glyphs.push_back({.style = item.style,
                              .face = item.face,
                              .pen = {pen, top - (line.baseline - item.style.rise) * fontSize},
                              .size = item.style.scale * fontSize,
                              .advance = item.advance * fontSize});
            pen += glyphs.back().advance;
        }
    }
    return glyphs;
}

TextLayout::Block TextLayout::BreakLines(float wrapWidth) const {
    Block block;
    // `FindLineEnd` returns more than `begin` each time, which is what ends this loop. An empty
    // text gives no lines and a size of zero.
    for (size_t begin = 0; begin < _items.size();) {
        const size_t end = FindLineEnd(begin, wrapWidth);
        AddLine(block, begin, end);
        begin = end;
    }
    return block;
}

size_t TextLayout::FindLineEnd(size_t begin, float wrapWidth) const {
    size_t lastBreak = begin;
    float width = 0;
    for (size_t index = begin; index < _items.size(); ++index) {
        const char32_t character = _items[index].style.character;
        // The newline belongs to the line it ends, so each character lands in exactly one line.
        if (character == '\n') {
            return index + 1;
        }
        width += _items[index].advance;
        // A word wider than the line runs past its end rather than be cut in two, which no reader can put together.
        if (width > wrapWidth + WrapTolerance && index > begin && !IsBreakingSpace(character) && lastBreak > begin) {
            // With letters 0.5 wide, a space 0.25 and a line of 1.5, "ab cd" reaches 1.25 at the
            // space and 1.75 at the "c", so the line ends after the space. Spaces themselves may
            // hang past the edge.
            return lastBreak;
        }
        const char32_t next = index + 1 < _items.size() ? _items[index + 1].style.character : U' ';
        if (AllowsBreakAfter(character, next) && !StartsWithForbiddenBreak(index + 1)) {
            lastBreak = index + 1;
        }
    }
    return _items.size();
}

bool TextLayout::StartsWithForbiddenBreak(size_t index) const {
    // In "Ready !" the break after the space is refused, as the next line would begin with the
    // mark. A newline stops the search, since it ends the line anyway.
    while (index < _items.size() && IsBreakingSpace(_items[index].style.character) &&
           _items[index].style.character != '\n') {
        ++index;
    }
    return index < _items.size() && !_items[index].style.spriteIndex &&
           ForbidsBreakBefore(_items[index].style.character);
}

void TextLayout::AddLine(Block& block, size_t begin, size_t end) const {
    Line line{.begin = begin, .end = end, .scale = 0};
    float pen = 0;
    for (size_t index = begin; index < end; ++index) {
        const Item& item = _items[index];
        pen += item.advance;
        line.scale = std::max(line.scale, item.style.scale);
        if (!IsBreakingSpace(item.style.character)) {
            line.width = pen;
        }
    }

    // With an ascent of 0.8, a descent of 0.2 and a line spacing of 1.5, baselines lie at 0.8 and
    // 2.3 and the block is 2.5 high: the spacing stretches the steps between lines, not the first
    // ascent or the last descent.
    line.baseline = _ascent * line.scale;
    if (!block.lines.empty()) {
        const Line& above = block.lines.back();
        line.baseline = above.baseline + (_descent * above.scale + _ascent * line.scale) * _lineSpacing;
    }
    block.size = {std::max(block.size.x, line.width), line.baseline + _descent * line.scale};
    block.lines.push_back(line);
}

} // namespace Quill::Engine
