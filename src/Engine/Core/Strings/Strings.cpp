#include "Engine/Core/Strings/Strings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace Quill::Engine {
namespace {

constexpr char32_t ReplacementCodePoint = 0xFFFD;

/// A run of capitals whose small letters lie `distance` further on.
struct CapitalRun {
    char32_t first;
    char32_t last;
    char32_t distance;
};

constexpr std::array<CapitalRun, 8> CapitalRuns{{{U'A', U'Z', 32},
                                                 {U'À', U'Ö', 32},
                                                 {U'Ø', U'Þ', 32},
                                                 {U'Œ', U'Œ', 1},
                                                 {U'Α', U'Ρ', 32},
                                                 {U'Σ', U'Ω', 32},
                                                 {U'Ѐ', U'Џ', 80},
                                                 {U'А', U'Я', 32}}};

char32_t SmallLetterOf(char32_t character) {
    for (const CapitalRun& run : CapitalRuns) {
        if (character >= run.first && character <= run.last) {
            return character + run.distance;
        }
    }
    return character;
}

char32_t CapitalLetterOf(char32_t character) {
    for (const CapitalRun& run : CapitalRuns) {
        if (character >= run.first + run.distance && character <= run.last + run.distance) {
            return character - run.distance;
        }
    }
    return character;
}

bool IsCasedLetter(char32_t character) {
    return SmallLetterOf(character) != CapitalLetterOf(character);
}

bool ContinuesTitleWord(char32_t character) {
    return IsCasedLetter(character) || IsDigit(character) || character == U'\'' || character == U'ß';
}

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        AppendCodePoint(result, map(NextCodePoint(text, offset)));
    }
    return result;
}

/// Files an accented Latin letter under its plain small form.
char32_t AlphabeticalLetterOf(char32_t character) {
    constexpr std::u32string_view plainForms = U"aaaaaaaceeeeiiiidnooooo÷ouuuuyþy";
    const char32_t small = SmallLetterOf(character);
    return small >= U'à' && small <= U'ÿ' ? plainForms[small - U'à'] : small;
}

std::size_t MissingWidth(std::string_view text, int width) {
    return std::max(width - CountCodePoints(text), 0);
}

} // namespace

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view others = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= U'\t' && character <= U'\r') || (character >= 0x2000 && character <= 0x200A) ||
           others.find(character) != std::u32string_view::npos;
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

bool ContainsText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return SplitAny(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyPieces empty) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces) {
    std::string result;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (index > 0) {
            result += separator;
        }
        result += pieces[index];
    }
    return result;
}

std::string Trim(std::string_view text) {
    return TrimStart(TrimEnd(text));
}

std::string TrimStart(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!IsWhiteSpace(NextCodePoint(text, offset))) {
            return std::string(text.substr(start));
        }
    }
    return {};
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, offset))) {
            end = offset;
        }
    }
    return std::string(text.substr(0, end));
}

std::string PadLeft(std::string_view text, int width, char filler) {
    return std::string(MissingWidth(text, width), filler).append(text);
}

std::string PadRight(std::string_view text, int width, char filler) {
    return std::string(text).append(MissingWidth(text, width), filler);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return std::string(text);
    }
    std::string result;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, CapitalLetterOf);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, SmallLetterOf);
}

std::string ToTitleCase(std::string_view text) {
    std::u32string characters = ToCodePoints(text);
    const auto end = characters.end();
    for (auto word = std::find_if(characters.begin(), end, IsCasedLetter); word != end;) {
        const auto wordEnd = std::find_if_not(word, end, ContinuesTitleWord);
        if (std::any_of(word, wordEnd, [](char32_t letter) { return CapitalLetterOf(letter) != letter; })) {
            std::transform(word, wordEnd, word, SmallLetterOf);
            *word = CapitalLetterOf(*word);
        }
        word = std::find_if(wordEnd, end, IsCasedLetter);
    }
    return FromCodePoints(characters);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return left.size() == right.size() && ToLower(left) == ToLower(right);
}

int CompareAlphabetically(std::string_view left, std::string_view right) {
    const int order = MapCodePoints(left, AlphabeticalLetterOf).compare(MapCodePoints(right, AlphabeticalLetterOf));
    return order != 0 ? order : left.compare(right);
}

std::size_t IgnoreCase::Hash(View key) {
    return std::hash<std::string>()(ToLower(key));
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text.at(offset++));
    if (lead < 0x80) {
        return lead;
    }
    const std::size_t followers = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
    if (lead < 0xC0 || lead > 0xF4 || followers > text.size() - offset) {
        return ReplacementCodePoint;
    }
    char32_t character = lead & (0x3F >> followers);
    for (const char follower : text.substr(offset, followers)) {
        if ((follower & 0xC0) != 0x80) {
            return ReplacementCodePoint;
        }
        character = character << 6 | (follower & 0x3F);
    }
    constexpr std::array<char32_t, 4> smallest{0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < smallest[followers] || character > 0x10FFFF || isSurrogate) {
        return ReplacementCodePoint;
    }
    offset += followers;
    return character;
}

void AppendCodePoint(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    constexpr std::array<char32_t, 4> leads{0, 0xC0, 0xE0, 0xF0};
    const int followers = character >= 0x10000 ? 3 : (character >= 0x800 ? 2 : 1);
    text += static_cast<char>(leads[followers] | character >> (6 * followers));
    for (int left = followers - 1; left >= 0; --left) {
        text += static_cast<char>(0x80 | (character >> (6 * left) & 0x3F));
    }
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        characters += NextCodePoint(text, offset);
    }
    return characters;
}

std::string FromCodePoints(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        AppendCodePoint(text, character);
    }
    return text;
}

int CountCodePoints(std::string_view text) {
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        NextCodePoint(text, offset);
    }
    return count;
}

std::string FirstCodePoints(std::string_view text, int count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) {
        NextCodePoint(text, offset);
    }
    return std::string(text.substr(0, offset));
}

std::string Excerpt(std::string_view text, int longest) {
    std::string excerpt = FirstCodePoints(text, longest);
    if (excerpt.size() < text.size()) {
        excerpt += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return excerpt;
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    constexpr std::string_view unreserved = "-_.~";
    std::string result;
    for (const unsigned char byte : text) {
        if (IsAsciiLetter(byte) || IsDigit(byte) || unreserved.find(static_cast<char>(byte)) != unreserved.npos) {
            result += static_cast<char>(byte);
        } else if (byte == ' ') {
            result += '+';
        } else {
            result += {'%', hexDigits[byte >> 4], hexDigits[byte & 0xF]};
        }
    }
    return result;
}

} // namespace Quill::Engine
