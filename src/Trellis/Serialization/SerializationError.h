#pragma once

#include "Engine/Core/Errors.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// A record could not be turned into bytes or text, or back.
QUILL_ERROR(SerializationError, Exception);

/// Runs work that parses text, and reports malformed text as the `SerializationError` that the file pipeline expects.
template <class Work>
auto ReadingText(Work work) {
    try {
        return work();
    } catch (const FormatError& error) {
        throw SerializationError(error.what());
    }
}

} // namespace Quill::Trellis
