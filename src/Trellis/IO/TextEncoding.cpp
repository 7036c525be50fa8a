/*
 * Converts between UTF-8 text in memory and the bytes of a file. UTF-8 passes through unchanged,
 * while the other encodings go one code point at a time through CodeUnits, which holds a unit's
 * size and byte order. The two file functions only deal with the byte-order mark and leave the
 * rest to EncodeText and DecodeText.
 */
#include "Trellis/IO/TextEncoding.h"

#include "Engine/Core/Strings/Strings.h"

#include <cstdint>

namespace Quill::Trellis {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t LastAscii = 0x7F;
constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
// Each half of a surrogate pair carries ten bits, hence 0x400 values.
constexpr char32_t SurrogateRange = 0x400;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;
// U+FEFF as UTF-8 text; encoding it like any other text yields the mark of each other encoding.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// The fixed-size code units of every encoding but UTF-8.
struct CodeUnits {
    explicit CodeUnits(TextEncoding encoding) {
        using enum TextEncoding;
        isBigEndian = encoding == UTF16BigEndian || encoding == UTF32BigEndian;
        if (encoding != Ascii) {
            size = encoding == UTF16LittleEndian || encoding == UTF16BigEndian ? 2 : 4;
        }
    }

    void Put(char32_t unit, Bytes& bytes) const {
        for (std::size_t index = 0; index < size; ++index) {
            bytes.push_back(static_cast<std::uint8_t>(unit >> Shift(index)));
        }
    }

    /// The unit at the front, or 0 when too few bytes are left.
    char32_t Peek(ByteView bytes) const {
        char32_t unit = 0;
        for (std::size_t index = 0; index < size && size <= bytes.size(); ++index) {
            unit |= char32_t{bytes[index]} << Shift(index);
        }
        return unit;
    }

    // For the two-byte unit 0xD83D, big-endian shifts by 8 and then 0, giving D8 3D; little-endian
    // gives 3D D8.
    std::size_t Shift(std::size_t index) const { return 8 * (isBigEndian ? size - 1 - index : index); }

    std::size_t size = 1;
    bool isBigEndian = false;
};

bool IsUtf8(TextEncoding encoding) {
    return encoding == TextEncoding::UTF8 || encoding == TextEncoding::UTF8NoBOM;
}

bool IsSurrogate(char32_t unit, char32_t first) {
    return unit >= first && unit < first + SurrogateRange;
}

// Removes one unit from the front, or two for a surrogate pair. The caller must make sure that at
// least one whole unit is left.
char32_t TakeCharacter(ByteView& bytes, const CodeUnits& units) {
    const char32_t unit = units.Peek(bytes);
    bytes = bytes.subspan(units.size);
    if (units.size == 1) {
        return unit <= LastAscii ? unit : U'?';
    }
    // At the end of the input this is 0, which is no low surrogate, so a high one standing last
    // counts as malformed.
    const char32_t next = units.Peek(bytes);
    if (units.size == 2 && IsSurrogate(unit, FirstHighSurrogate) && IsSurrogate(next, FirstLowSurrogate)) {
        bytes = bytes.subspan(units.size);
        // D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200, which is 0x1F600.
        return FirstSupplementary + (unit - FirstHighSurrogate) * SurrogateRange + (next - FirstLowSurrogate);
    }
    const bool isMalformed =
        IsSurrogate(unit, FirstHighSurrogate) || IsSurrogate(unit, FirstLowSurrogate) || unit > LastCodePoint;
    // Only the malformed unit has been taken; the one after it is decoded on its own merits.
    return isMalformed ? ReplacementCharacter : unit;
}

} // namespace

Bytes EncodeText(std::string_view text, TextEncoding encoding) {
    if (IsUtf8(encoding)) {
        return ToBytes(AsBytes(text));
    }
    const CodeUnits units(encoding);
    Bytes bytes;
    for (const char32_t character : ToCodePoints(text)) {
        if (units.size == 1 && character > LastAscii) {
            units.Put(U'?', bytes);
        } else if (units.size == 2 && character >= FirstSupplementary) {
            // The reverse of TakeCharacter: 0x1F600 less 0x10000 is 0xF600, which splits into 0x3D
            // and 0x200, and so into D83D DE00.
            units.Put(FirstHighSurrogate + (character - FirstSupplementary) / SurrogateRange, bytes);
            units.Put(FirstLowSurrogate + (character - FirstSupplementary) % SurrogateRange, bytes);
        } else {
            units.Put(character, bytes);
        }
    }
    return bytes;
}

std::string DecodeText(ByteView bytes, TextEncoding encoding) {
    if (IsUtf8(encoding)) {
        return std::string(AsText(bytes));
    }
    const CodeUnits units(encoding);
    std::string text;
    while (bytes.size() >= units.size) {
        AppendCodePoint(text, TakeCharacter(bytes, units));
    }
    // Bytes too few for a whole unit become a single replacement character, however many they are.
    if (!bytes.empty()) {
        AppendCodePoint(text, ReplacementCharacter);
    }
    return text;
}

Bytes EncodeTextFile(std::string_view text, TextEncoding encoding) {
    const bool hasMark = encoding != TextEncoding::Ascii && encoding != TextEncoding::UTF8NoBOM;
    // The mark goes in front as text, so that it is encoded with the same unit size and byte order
    // as the rest.
    return EncodeText(std::string(hasMark ? ByteOrderMark : "").append(text), encoding);
}

std::string DecodeTextFile(ByteView bytes, TextEncoding encoding) {
    using enum TextEncoding;
    // UTF-32 first, since its little-endian mark begins with that of UTF-16.
    for (const TextEncoding marked : {UTF32LittleEndian, UTF32BigEndian, UTF16LittleEndian, UTF16BigEndian, UTF8}) {
        const Bytes mark = EncodeText(ByteOrderMark, marked);
        if (AsText(bytes).starts_with(AsText(mark))) {
            return DecodeText(bytes.subspan(mark.size()), marked);
        }
    }
    return DecodeText(bytes, encoding);
}

} // namespace Quill::Trellis
