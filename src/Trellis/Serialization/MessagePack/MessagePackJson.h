#pragma once

#include "Engine/Core/Json.h"
#include "Trellis/Serialization/MessagePack/MessagePackReader.h"
#include "Trellis/Serialization/MessagePack/MessagePackWriter.h"

namespace Quill::Trellis {

/// Reads one value as JSON. What JSON cannot hold (binary data, a timestamp, a NaN, a map with other keys than text)
/// becomes `{"$msgpack": "<its encoding in Base64>"}`, which `WriteFromJson` turns back into the same bytes.
Json ReadAsJson(MessagePackReader& reader);
void WriteFromJson(MessagePackWriter& writer, const Json& value);

} // namespace Quill::Trellis
