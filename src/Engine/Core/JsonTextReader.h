#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Json.h"

#include <string_view>

namespace Quill::Engine {

/// Reads JSON text straight into a `Json`, in one pass and without the library parser's tokens and callbacks: reading
/// the content's files that way was a fifth of a start.
///
/// It reads only what it is sure of. Whatever the library parser would refuse or read some other way (a mistake, a
/// number past a double's range, a zero byte, a byte order mark that is not one, nesting near the limit, a repeated
/// key) it declines, and `Json::Parse` hands that text to the library parser, which reads it or says what is wrong. So
/// every text reads to the same tree, and fails with the same message, as it did through the library alone.
class JsonTextReader final {
public:
    /// False, with `out` unspecified, for any text that it declines.
    static bool TryRead(std::string_view text, Json& out);

    /// Reads the text through as `TryRead` would, keeping nothing, and hands `visitText` each text value (not the
    /// keys) in the order of the text. False for a text that `TryRead` would decline, which may have been visited in
    /// part.
    static bool TryScan(std::string_view text, const Function<void(std::string_view)>& visitText);
};

} // namespace Quill::Engine
