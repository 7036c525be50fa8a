#pragma once

#include "Trellis/Serialization/StreamSerializer.h"

namespace Quill::Trellis {

/// The text of `MiniJsonSerializer` as UTF-8 without a byte-order mark. It closes the stream, also when it fails.
class MiniJsonStreamSerializer final : public StreamSerializer {
public:
    void SerializeOfType(Stream& stream, RecordType type, const AnyValue& graph) override;
    AnyValue DeserializeOfType(Stream& stream, RecordType type) override;
};

} // namespace Quill::Trellis
