/*
 * The default awaitable forms run the blocking forms inline, so a serializer that implements just
 * the two pure virtual methods can be awaited as well.
 */
#include "Trellis/Serialization/StreamSerializer.h"

namespace Quill::Trellis {

Task<> IStreamSerializer::SerializeOfTypeAsync(Ref<Stream> stream, RecordType type, AnyValue graph,
                                               CancellationToken token) {
    // A cancelled token ends the call before the stream is touched; once the write has begun,
    // nothing here interrupts it.
    token.ThrowIfCanceled();
    SerializeOfType(*stream, type, graph);
    co_return;
}

Task<AnyValue> IStreamSerializer::DeserializeOfTypeAsync(Ref<Stream> stream, RecordType type, CancellationToken token) {
    token.ThrowIfCanceled();
    co_return DeserializeOfType(*stream, type);
}

Task<> IStreamSerializer::SerializeAsync(Ref<Stream> stream, AnyValue graph, CancellationToken token) {
    return SerializeOfTypeAsync(stream, RecordType::OfValue(graph), graph, token);
}

} // namespace Quill::Trellis
