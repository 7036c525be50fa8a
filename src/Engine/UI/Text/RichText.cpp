/*
 * Turns marked-up UTF-8 text into a flat list of characters that each carry their complete style.
 * The parser either consumes a whole tag or appends one code point, and most tags only change the
 * state that `Append` stamps on what follows. A tag that is unknown or malformed stays in the
 * output as ordinary text. Escaping and plain parsing are the two ways to show brackets literally.
 */
#include "Engine/UI/Text/RichText.h"

#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Strings/Strings.h"

#include <charconv>
#include <cstdint>

namespace Quill::Engine {

namespace {

constexpr float SuperscriptScale = 0.5f;
constexpr float SuperscriptRise = 0.35f;
constexpr float LargestSizePercent = 1000;
// Holds a sprite's place in the list; `spriteIndex` tells which sprite it is.
constexpr char32_t ObjectReplacementCharacter = 0xFFFC;

bool TryDropPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// A closing tag with nothing open changes nothing, yet still counts as a tag and is not shown.
template <class T>
void CloseInnermost(std::vector<T>& open) {
    if (!open.empty()) {
        open.pop_back();
    }
}

/// Keeps a stack for each kind of tag, so that tags of different kinds need not nest.
class RichTextParser final {
public:
    std::vector<StyledCharacter> Parse(std::string_view text, size_t most) {
        // The loop has no step of its own: either call moves `offset` on. `most` limits the
        // characters produced, not the bytes read, so tags that append nothing are free.
        for (size_t offset = 0; offset < text.size() && _characters.size() < most;) {
            if (!TryReadTag(text, offset)) {
                Append(NextCodePoint(text, offset));
            }
        }
        return std::move(_characters);
    }

private:
    bool TryReadTag(std::string_view text, size_t& offset) {
        if (text[offset] != '<') {
            return false;
        }
        // Stopping at either bracket keeps a stray one from swallowing a later tag: in "1 < 2
        // <b>x" the first search meets the second "<", so the first is shown and "<b>" still
        // works.
        const size_t end = text.find_first_of("<>", offset + 1);
        // `TryApply` must change no state when it returns false, because the "<" is then appended
        // as text and the rest is read again from the next byte.
        if (end == std::string_view::npos || text[end] != '>' || !TryApply(text.substr(offset + 1, end - offset - 1))) {
            return false;
        }
        offset = end + 1;
        return true;
    }

    bool TryApply(std::string_view tag) {
        // A prefix is dropped only when it matches, so each later test still sees the whole tag.
        if (TryDropPrefix(tag, "/")) {
            return TryClose(tag);
        }
        if (TryDropPrefix(tag, "color=#")) {
            return TryOpenColor(tag);
        }
        if (TryDropPrefix(tag, "size=")) {
            return TryOpenSize(tag);
        }
        if (TryDropPrefix(tag, "sprite index=")) {
            return TryAppendSprite(tag);
        }
        if (tag == "b") {
            _bold = true;
        } else if (tag == "sup") {
            _superscript = true;
        } else if (tag == "br") {
            Append('\n');
        } else if (tag == "lt") {
            Append('<');
        } else if (tag == "gt") {
            Append('>');
        } else {
            return false;
        }
        return true;
    }

    bool TryClose(std::string_view name) {
        if (name == "color") {
            CloseInnermost(_colors);
        } else if (name == "size") {
            CloseInnermost(_scales);
        } else if (name == "b") {
            _bold = false;
        } else if (name == "sup") {
            _superscript = false;
        } else {
            return false;
        }
        return true;
    }

    bool TryOpenColor(std::string_view digits) {
        std::uint32_t value = 0;
        const char* end = digits.data() + digits.size();
        // Requiring the parse to end at the last digit refuses text such as "12G456". Eight hex
        // digits just fill 32 bits, so the value cannot overflow.
        if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end) {
            return false;
        }
        // Six digits get full alpha: "FF8000" becomes 0xFF8000FF, which splits into 255, 128, 0
        // and 255.
        if (digits.size() == 6) {
            value = value << 8 | 0xFF;
        }
        const auto channel = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
        _colors.push_back({channel(24), channel(16), channel(8), channel(0)});
        return true;
    }

    bool TryOpenSize(std::string_view value) {
        float percent = 0;
        if (!value.ends_with('%') || !TryParse(value.substr(0, value.size() - 1), percent)) {
            return false;
        }
        // Written as a negation so that NaN is refused too. "150%" gives 1.5, while "0%" and
        // "1001%" stay visible as text.
        if (!(percent > 0 && percent <= LargestSizePercent)) {
            return false;
        }
        _scales.push_back(percent / 100);
        return true;
    }

    bool TryAppendSprite(std::string_view value) {
        int index = 0;
        if (!TryParse(value, index)) {
            return false;
        }
        // The index is not checked against any sheet here.
        Append(ObjectReplacementCharacter).spriteIndex = index;
        return true;
    }

    // The returned reference holds only until the next call, which may move the list's storage.
    StyledCharacter& Append(char32_t character) {
        StyledCharacter styled{.character = character, .bold = _bold};
        if (!_colors.empty()) {
            styled.color = _colors.back();
        }
        if (!_scales.empty()) {
            // The innermost size replaces the outer ones: 50% inside 200% gives 0.5, not 1.
            styled.scale = _scales.back();
        }
        if (_superscript) {
            // Superscript does multiply, so within 200% it comes out at 1.
            styled.scale *= SuperscriptScale;
            styled.rise = SuperscriptRise;
        }
        return _characters.emplace_back(styled);
    }

    std::vector<StyledCharacter> _characters;
    std::vector<Color32> _colors;
    std::vector<float> _scales;
    // A flag, not a depth: one "</b>" ends bold however often it was opened.
    bool _bold = false;
    bool _superscript = false;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, size_t most) {
    return RichTextParser().Parse(text, most);
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // Each bracket is a byte of its own in UTF-8, never part of a longer character.
        if (character == '<') {
            // The parser turns these tags back into single brackets, so "a<b" travels as "a<lt>b"
            // and is shown as "a<b".
            escaped += "<lt>";
        } else if (character == '>') {
            escaped += "<gt>";
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text, size_t most) {
    std::vector<StyledCharacter> characters;
    for (size_t offset = 0; offset < text.size() && characters.size() < most;) {
        characters.push_back({.character = NextCodePoint(text, offset)});
    }
    return characters;
}

} // namespace Quill::Engine
