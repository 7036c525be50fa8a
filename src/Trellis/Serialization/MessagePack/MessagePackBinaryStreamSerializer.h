#pragma once

#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"
#include "Trellis/Serialization/StreamSerializer.h"

namespace Quill::Trellis {

/// The serializer of the save files: MessagePack in an LZ4 block array. It leaves the stream open.
class MessagePackBinaryStreamSerializer final : public StreamSerializer {
public:
    static MessagePackSerializerOptions DefaultOptions() {
        return {.compression = MessagePackCompression::Lz4BlockArray};
    }

    void SerializeOfType(Stream& stream, RecordType type, const AnyValue& graph) override;
    AnyValue DeserializeOfType(Stream& stream, RecordType type) override;
    void SerializeCopyOfType(Stream& stream, RecordType type, const AnyValue& graph) override;

    MessagePackSerializerOptions Options = DefaultOptions();
};

} // namespace Quill::Trellis
