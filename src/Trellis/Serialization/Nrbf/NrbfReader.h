#pragma once

#include "Engine/IO/Bytes.h"
#include "Trellis/Serialization/Nrbf/NrbfGraph.h"

#include <string>

namespace Quill::Trellis {

/// Why a stream could not be read.
enum class NrbfError {
    None,
    /// The stream ends before its last record.
    Truncated,
    /// A record, a type or a value that the format does not allow.
    Malformed,
    /// A class that the binder does not know.
    UnknownType,
    /// A reference to an object that the stream never holds.
    MissingObject,
    /// A length or a count beyond what the stream can hold.
    TooLarge,
    /// Records or objects nested beyond the limit.
    TooDeep,
    /// An object that contains itself, which no record tree can hold.
    Cycle,
    /// A value that does not fit the field it is stored in, or a root of the wrong type.
    WrongType,
    /// A part of the format that this reader does not read: remote calls and arrays of more than one dimension.
    Unsupported,
};

struct NrbfLimits {
    /// How deep records may lie inside one another in the stream, and objects in the graph. The formatter writes only
    /// value types in place, and a player's records nest a dozen levels.
    int maxDepth = 64;
    /// How many elements all arrays and instances together may declare for each byte of the stream, beyond a few
    /// thousand that any stream may. Each costs sixteen bytes whether the stream stores it or a run of nulls stands
    /// for it.
    size_t elementsPerByte = 8;
};

struct NrbfReadResult {
    NrbfError error = NrbfError::None;
    std::string message;
    NrbfGraph graph;

    bool Succeeded() const { return error == NrbfError::None; }
};

/// Reads one object graph of the binary-formatter stream format, and nothing of any program's types: each class goes
/// to the binder, which may refuse it. References may point forward; they are checked once the stream has ended.
///
/// Bad input never costs more than the stream's own size in kind: a length or a count must fit in the bytes that are
/// left, and all arrays together may declare at most eight elements for each byte of the stream unless the limits say
/// otherwise (a list's storage is longer than its size, and its empty tail is written in two bytes). A failure is
/// logged in one plain line.
NrbfReadResult ReadNrbf(ByteView bytes, const NrbfTypeBinder& binder, const NrbfLimits& limits = {});

} // namespace Quill::Trellis
