/*
 * Works on a line as code points, with a parallel flag for each that tells whether it came from
 * the player's name. WithName builds that pair, and the escape and label functions consult the
 * flags so that a typed name does not act as a code or a tag. The two sequences must stay the same
 * length, which is why Part, WithName and WithoutEscapeCodes extend or cut them together.
 */
#include "FW2/Core/Onboarding/Dialogue/DialogueText.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/UI/Text/RichText.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

/// A stretch of a line with the flags of its characters, so that the name in it is still known for what it is.
DialogueText::Line Part(const DialogueText::Line& line, std::size_t start, std::size_t count) {
    // Clamped, so Revealed can pass the whole length as the count to mean everything from the
    // start on. The start itself must not lie past the end.
    const std::size_t end = std::min(line.characters.size(), start + count);
    const auto flags = line.isName.begin();
    return {line.characters.substr(start, end - start),
            std::vector<bool>(flags + static_cast<std::ptrdiff_t>(start), flags + static_cast<std::ptrdiff_t>(end))};
}

} // namespace

std::string DialogueText::Line::Text() const {
    return FromCodePoints(characters);
}

std::string DialogueText::Line::LabelText() const {
    std::string text;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const std::string character = FromCodePoints(std::u32string_view(&characters[index], 1));
        // Escaped one character at a time, because name and text can alternate within a line.
        text += isName[index] ? EscapeRichText(character) : character;
    }
    return text;
}

// "Hi [Name]!" with "Bo" becomes "Hi Bo!", with only the characters at 3 and 4 flagged.
DialogueText::Line DialogueText::WithName(std::string_view text, std::string_view nickname) {
    const std::u32string name = ToCodePoints(nickname);
    Line line;
    const auto append = [&line](std::u32string_view characters, bool isName) {
        line.characters.append(characters);
        line.isName.insert(line.isName.end(), characters.size(), isName);
    };
    for (std::size_t start = 0;;) {
        const std::size_t found = text.find(NamePlaceholder, start);
        // With no placeholder left, found is npos and the count is at least as large as the rest,
        // so substr takes all of it.
        append(ToCodePoints(text.substr(start, found - start)), false);
        if (found == std::string_view::npos) {
            return line;
        }
        append(name, true);
        start = found + NamePlaceholder.size();
    }
}

char DialogueText::EscapeCodeAt(std::u32string_view text, std::size_t index) {
    if (index + 1 >= text.size() || text[index] != U'\\') {
        return 0;
    }
    const char32_t code = text[index + 1];
    return EscapeCodes.find(code) == std::u32string_view::npos ? 0 : static_cast<char>(code);
}

// Both characters must come from the line itself: a name that ends in a backslash does not pair
// with a "p" after it.
char DialogueText::EscapeCodeAt(const Line& line, std::size_t index) {
    if (index + 1 >= line.characters.size() || line.isName[index] || line.isName[index + 1]) {
        return 0;
    }
    return EscapeCodeAt(line.characters, index);
}

std::string DialogueText::StripEscapeCodes(std::string_view text) {
    const std::u32string characters = ToCodePoints(text);
    return StripEscapeCodes(Line{characters, std::vector<bool>(characters.size(), false)});
}

DialogueText::Line DialogueText::WithoutEscapeCodes(const Line& line) {
    Line stripped;
    for (std::size_t index = 0; index < line.characters.size(); ++index) {
        if (EscapeCodeAt(line, index) != 0) {
            // Together with the loop's own step this passes both the backslash and its letter, so
            // "a\pb" gives "ab".
            ++index;
            continue;
        }
        stripped.characters.push_back(line.characters[index]);
        stripped.isName.push_back(line.isName[index]);
    }
    return stripped;
}

std::string DialogueText::StripEscapeCodes(const Line& line) {
    return WithoutEscapeCodes(line).LabelText();
}

// For "Hello" and a count of 2 this gives "He", the hiding tag and "llo".
std::string DialogueText::Revealed(const Line& whole, std::size_t count) {
    if (count >= whole.characters.size()) {
        return whole.LabelText();
    }
    // The rest is escaped too, since a name's "</color>" there would show what is not typed yet.
    return Part(whole, 0, count).LabelText() + std::string(HiddenTextTag) +
           Part(whole, count, whole.characters.size()).LabelText();
}

std::string DialogueText::LineKey(std::string_view id, std::string_view separator, int index) {
    return std::string(id) + std::string(separator) + Format("{0:D2}", index + 1);
}

} // namespace Quill::FW2
