/*
 * Carries the text of the global MiniJsonSerializer over a stream.
 */
#include "Trellis/Serialization/Json/MiniJsonStreamSerializer.h"

#include "Engine/Core/Global.h"
#include "Trellis/IO/TextEncoding.h"
#include "Trellis/Serialization/Json/MiniJsonSerializer.h"

namespace Quill::Trellis {

void MiniJsonStreamSerializer::SerializeOfType(Stream& stream, RecordType type, const AnyValue& graph) {
    // The conversion runs inside CloseAfter too, so a graph that cannot be written still gets the
    // stream closed.
    CloseAfter(stream, [&] {
        const std::string json = Global<MiniJsonSerializer>().SerializeOfType(type, graph);
        stream.Write(EncodeTextFile(json, TextEncoding::UTF8NoBOM));
    });
}

AnyValue MiniJsonStreamSerializer::DeserializeOfType(Stream& stream, RecordType type) {
    std::string json;
    CloseAfter(stream, [&] { json = DecodeTextFile(stream.ReadToEnd(), TextEncoding::UTF8); });
    // Parsing needs only the decoded text, so it starts after the stream is closed.
    return Global<MiniJsonSerializer>().DeserializeOfType(type, json);
}

} // namespace Quill::Trellis
