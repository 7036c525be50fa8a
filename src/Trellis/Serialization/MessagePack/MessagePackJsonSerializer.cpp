/*
 * Joins MessagePackSerializer to the JSON conversion: writing encodes the graph and turns the
 * bytes into text, and reading goes the opposite way.
 */
#include "Trellis/Serialization/MessagePack/MessagePackJsonSerializer.h"

#include "Trellis/Serialization/MessagePack/MessagePackJson.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::Trellis {

std::string MessagePackJsonSerializer::SerializeOfType(RecordType type, const AnyValue& graph) {
    // Takes over only the resolver, because with compression the text would show an envelope
    // instead of the record's keys.
    const Bytes encoded = MessagePackSerializer::SerializeOfType(type, graph, {.resolver = Options.resolver});
    MessagePackReader reader(encoded);
    return ReadAsJson(reader).Dump();
}

AnyValue MessagePackJsonSerializer::DeserializeOfType(RecordType type, std::string_view json) {
    MessagePackWriter writer;
    ReadingText([&] { WriteFromJson(writer, Json::Parse(json)); });
    return MessagePackSerializer::DeserializeOfType(type, writer.Written(), Options);
}

} // namespace Quill::Trellis
