#pragma once

#include "Engine/IO/Bytes.h"
#include "Trellis/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::Trellis {

/// How text lies in a file; in memory it is always UTF-8. All but Ascii and UTF8NoBOM have a byte-order mark.
enum class TextEncoding {
    Ascii,
    UTF8NoBOM,
    UTF8,
    UTF16LittleEndian,
    UTF16BigEndian,
    UTF32LittleEndian,
    UTF32BigEndian,
};

/// Without a mark. A character beyond ASCII becomes "?" in that encoding.
Bytes EncodeText(std::string_view text, TextEncoding encoding);
/// Looks for no mark. What is malformed in UTF-16 or UTF-32 reads as U+FFFD; UTF-8 is passed on as it stands.
std::string DecodeText(ByteView bytes, TextEncoding encoding);

/// The encoding's mark, if it has one, and then the text.
Bytes EncodeTextFile(std::string_view text, TextEncoding encoding);
/// A leading mark overrules the given encoding, and is not part of the text.
std::string DecodeTextFile(ByteView bytes, TextEncoding encoding);

} // namespace Quill::Trellis
