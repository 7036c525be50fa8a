/*
 * Passes streams through MessagePackSerializer under the public Options, which a caller may
 * change. Reading takes everything up to the end of the stream as its input.
 */
#include "Trellis/Serialization/MessagePack/MessagePackBinaryStreamSerializer.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::Trellis {

QUILL_REGISTER(MessagePackBinaryStreamSerializer, IStreamSerializer);

void MessagePackBinaryStreamSerializer::SerializeOfType(Stream& stream, RecordType type, const AnyValue& graph) {
    stream.Write(MessagePackSerializer::SerializeOfType(type, graph, Options));
}

void MessagePackBinaryStreamSerializer::SerializeCopyOfType(Stream& stream, RecordType type, const AnyValue& graph) {
    // Changes a copy of the options, so that isCopy does not stay set for later SerializeOfType
    // calls.
    MessagePackSerializerOptions copy = Options;
    copy.isCopy = true;
    stream.Write(MessagePackSerializer::SerializeOfType(type, graph, copy));
}

AnyValue MessagePackBinaryStreamSerializer::DeserializeOfType(Stream& stream, RecordType type) {
    return MessagePackSerializer::DeserializeOfType(type, stream.ReadToEnd(), Options);
}

} // namespace Quill::Trellis
