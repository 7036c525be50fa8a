#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Ref.h"
#include "Engine/IO/Stream.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// Compressed data is damaged, cut short, or of another format.
QUILL_ERROR(InvalidDataError, Exception);

enum class ZlibFraming { GZip, RawDeflate };

/// The returned streams own the given one, as every TransformStream does.
Ref<Stream> CreateDeflatingStream(Ref<Stream> stream, ZlibFraming framing);
Ref<Stream> CreateInflatingStream(Ref<Stream> stream, ZlibFraming framing);

} // namespace Quill::Trellis
