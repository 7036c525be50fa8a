#pragma once

#include "FW2/Fwd.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// How the text of a dialogue line is read: the player's name in place of its placeholder, and the escape codes that
/// act on the speaker, each a backslash and one letter. Positions count characters, not bytes.
namespace Quill::FW2::DialogueText {

constexpr std::string_view NamePlaceholder = "[Name]";
/// What hides the part of a line that is not typed yet, laid out so that the words stand still while typing.
constexpr std::string_view HiddenTextTag = "<color=#00000000>";
/// Back, dim, flip, pause and up.
constexpr std::u32string_view EscapeCodes = U"bdfpu";

/// A line with the player's name put in. The name is what the player typed, so none of its characters begins or ends
/// an escape code or a tag: a name such as "Bo\p" or "<b>Bo" is shown as it stands and neither pauses nor acts.
struct Line {
    std::u32string characters;
    /// One for each of `characters`: whether it came from the name.
    std::vector<bool> isName;

    std::string Text() const;
    /// For a rich label: the line's own tags act, the name's brackets are shown as typed.
    std::string LabelText() const;
};

/// In one pass, so that a name that itself holds the placeholder stays as typed.
Line WithName(std::string_view text, std::string_view nickname);

/// The code of the escape that begins at `index`, or 0. A backslash that stands last, or is followed by another
/// letter, is plain text.
char EscapeCodeAt(std::u32string_view text, std::size_t index);
/// The same, where a backslash or a letter of the name is text.
char EscapeCodeAt(const Line& line, std::size_t index);

std::string StripEscapeCodes(std::string_view text);
Line WithoutEscapeCodes(const Line& line);
/// For a rich label, as `LabelText` gives it.
std::string StripEscapeCodes(const Line& line);

/// The first `count` characters of `whole`, then the rest hidden, for a rich label.
std::string Revealed(const Line& whole, std::size_t count);

/// The key of a line: "intro.line.07" for index 6 of "intro", ".line." being `separator`.
std::string LineKey(std::string_view id, std::string_view separator, int index);

} // namespace Quill::FW2::DialogueText
