#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "Trellis/Fwd.h"

#include <cstdint>

namespace Quill::Trellis {

/// A moment as the timestamp extension counts it: from 1970 in UTC, with the fraction always counted forwards.
struct MessagePackTimestamp {
    static MessagePackTimestamp From(DateTime time);
    /// A `SerializationError` for a moment outside the years 1 to 9999.
    DateTime ToDateTime() const;

    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
};

} // namespace Quill::Trellis
