#pragma once

#include "Engine/IO/Bytes.h"
#include "Trellis/Fwd.h"

#include <cstddef>
#include <optional>

/// The two LZ4 wrappings of one encoded MessagePack value; docs/save-format.md gives their bytes.
namespace Quill::Trellis::Lz4Envelope {

/// The most that an envelope may hold: far beyond any save, and all that a damaged length can make us allocate.
inline constexpr std::size_t MaxPlainSize = std::size_t{64} << 20;

Bytes WrapBlockArray(ByteView plain);
Bytes WrapSingleBlock(ByteView plain);

/// The value inside either wrapping; empty when the bytes begin with neither. Damage is a SerializationError.
std::optional<Bytes> Unwrap(ByteView bytes);

} // namespace Quill::Trellis::Lz4Envelope
