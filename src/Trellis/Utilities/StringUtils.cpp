/*
 * Splits joined-up names into words and trims the ends of sentences. `CamelCaseToSpaces` walks the
 * text from left to right and asks `WordStartLength` at each position whether a space belongs
 * there and how many characters to copy as one unit.
 */
#include "Trellis/Utilities/StringUtils.h"

#include <algorithm>

namespace Quill::Trellis::StringUtils {

namespace {

constexpr std::string_view Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view Digits = "0123456789";
constexpr std::string_view CapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// `find_first_not_of` returns `npos` when the whole text matches, which the minimum turns into the
// text's length.
size_t LeadingRun(std::string_view text, std::string_view characters) {
    return std::min(text.find_first_not_of(characters), text.size());
}

bool StartsCapitalizedWord(std::string_view text) {
    return text.size() >= 2 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'a' && text[1] <= 'z';
}

/// How many characters from `position` on are the start of a new word, an abbreviation or a number; 0 when none are.
size_t WordStartLength(std::string_view text, size_t position) {
    const std::string_view rest = text.substr(position);
    if (StartsCapitalizedWord(rest)) {
        return 2;
    }
    // True while only capitals come before `position`. Without this test, the "ML" of "XMLReader"
    // would count as a new abbreviation and give "X ML Reader".
    const bool continuesLeadingAbbreviation = LeadingRun(text, Capitals) >= position;
    if (!continuesLeadingAbbreviation) {
        // Shortens the run until the text ends or a capitalized word follows. In "parseXMLFile"
        // the run "XMLF" leaves "ile", so it shrinks to "XML", which leaves "File".
        for (size_t length = LeadingRun(rest, CapitalsAndDigits); length > 0; --length) {
            if (length == rest.size() || StartsCapitalizedWord(rest.substr(length))) {
                return length;
            }
        }
    }
    return LeadingRun(rest, Digits);
}

} // namespace

std::string CamelCaseToSpaces(std::string_view text) {
    std::string spaced;
    size_t position = 0;
    while (position < text.size()) {
        const size_t wordStart = position > 0 ? WordStartLength(text, position) : 0;
        if (wordStart > 0) {
            spaced += ' ';
        }
        // At least one character is copied each time, so the loop always ends.
        const size_t length = std::max<size_t>(wordStart, 1);
        spaced += text.substr(position, length);
        position += length;
    }
    return spaced;
}

// Strips every trailing stop and space, so "Wait... " becomes "Wait" and a text of nothing else
// becomes empty.
std::string WithoutFullStop(std::string_view sentence) {
    while (!sentence.empty() && (sentence.back() == '.' || sentence.back() == ' ')) {
        sentence.remove_suffix(1);
    }
    return std::string(sentence);
}

} // namespace Quill::Trellis::StringUtils
