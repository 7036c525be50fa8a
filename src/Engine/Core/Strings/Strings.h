#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. None of them depends on the machine's locale.
namespace Quill::Engine {

constexpr bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

constexpr bool IsAsciiLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsWhiteSpace(char32_t character);
/// Whether the text is empty or all white space.
bool IsBlank(std::string_view text);
bool ContainsText(std::string_view text, std::string_view part);

enum class EmptyPieces { Keep, Drop };

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
/// Splits at each of the ASCII characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyPieces empty = EmptyPieces::Keep);
/// Lines end with "\n", "\r\n" or "\r". A line break at the very end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::string_view separator, const std::vector<std::string>& pieces);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// `width` counts characters, not bytes.
std::string PadLeft(std::string_view text, int width, char filler = ' ');
std::string PadRight(std::string_view text, int width, char filler = ' ');
/// Replaces every occurrence, literally. An empty `from` replaces nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Case is known for the letters of Western European languages, Greek and Cyrillic.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Capitalises each word and lowers the rest of it, but leaves a word that is all capitals alone.
std::string ToTitleCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
/// Negative, zero or positive, in the order a player expects of a list of names: case only breaks ties.
int CompareAlphabetically(std::string_view left, std::string_view right);

/// Key rules for an `OrderedMap` or `OrderedSet` of strings in which case does not matter.
struct IgnoreCase {
    using View = std::string_view;
    static std::size_t Hash(View key);
    static bool Equal(View left, View right) { return EqualsIgnoreCase(left, right); }
};

/// Reads the character at `offset` and moves past it. A malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendCodePoint(std::string& text, char32_t character);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view characters);
int CountCodePoints(std::string_view text);
/// The first `count` characters, or all if there are fewer.
std::string FirstCodePoints(std::string_view text, int count);

/// At most a line's worth of a text that a message quotes, which may have come from anywhere: the first `longest`
/// characters, then "..." and how long the whole is, where it is longer.
std::string Excerpt(std::string_view text, int longest = 80);

/// Escapes a value for a URL query: a space becomes "+", a reserved byte "%" and two lower-case hexadecimal digits.
std::string EscapeUrl(std::string_view text);

} // namespace Quill::Engine
