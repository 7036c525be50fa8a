/*
 * Counts wrapped words by comparing neighbouring glyphs in the order the text placed them.
 */
#include "Support/Wording.h"

#include "Engine/UI/Text/Text.h"

namespace Quill::Testing {

int CutWords(const Engine::Text& text) {
    const auto canEndALine = [](char32_t character) {
        return character == U' ' || character == U'\n' || character == U'-' || character == U'/';
    };
    const std::vector<Engine::PlacedGlyph>& glyphs = text.Glyphs();
    int cuts = 0;
    for (std::size_t index = 1; index < glyphs.size(); ++index) {
        const Engine::PlacedGlyph& before = glyphs[index - 1];
        const Engine::PlacedGlyph& after = glyphs[index];
        // A different pen height means that a new line began between the two. A space, line feed,
        // hyphen or slash on either side makes that a fair place to break.
        if (before.pen.y != after.pen.y && !canEndALine(before.style.character) &&
            !canEndALine(after.style.character)) {
            ++cuts;
        }
    }
    return cuts;
}

} // namespace Quill::Testing
