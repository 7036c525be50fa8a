#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/IO/Stream.h"
#include "Trellis/Serialization/RecordType.h"

namespace Quill::Trellis {

/// Writes one record to a stream and reads it back. Failures are thrown; the file pipeline turns them into codes.
///
/// The awaitable forms test their token and then do all their work inside the call, so that the game cannot change a
/// record halfway through, nor quit with a file half written. Those of the other pipeline stages do the same. A
/// serializer whose records the game never changes may do its work on the worker thread instead; the blocking forms
/// never wait.
class IStreamSerializer : public virtual Object {
public:
    virtual void SerializeOfType(Stream& stream, RecordType type, const AnyValue& graph) = 0;
    virtual AnyValue DeserializeOfType(Stream& stream, RecordType type) = 0;
    /// Writes the records as a copy, such as an upload carries, and not as their save: what a save marks on them, that
    /// they hold no unsaved change and when they were written, is left as it was, so that a change not yet saved is
    /// still saved by the next save that asks whether anything changed. A serializer that marks nothing on what it
    /// writes writes a copy as it writes a save.
    virtual void SerializeCopyOfType(Stream& stream, RecordType type, const AnyValue& graph) {
        SerializeOfType(stream, type, graph);
    }

    virtual Task<> SerializeOfTypeAsync(Ref<Stream> stream, RecordType type, AnyValue graph,
                                        CancellationToken token = {});
    virtual Task<AnyValue> DeserializeOfTypeAsync(Ref<Stream> stream, RecordType type, CancellationToken token = {});

    template <class T>
    void Serialize(Stream& stream, Payload<T> graph) {
        SerializeOfType(stream, RecordType::Of<T>(), std::move(graph));
    }

    template <class T>
    void SerializeCopy(Stream& stream, Payload<T> graph) {
        SerializeCopyOfType(stream, RecordType::Of<T>(), std::move(graph));
    }

    template <class T>
    Payload<T> Deserialize(Stream& stream) {
        return PayloadOf<T>(DeserializeOfType(stream, RecordType::Of<T>()));
    }

    template <class T>
    Task<> SerializeAsync(Ref<Stream> stream, Payload<T> graph, CancellationToken token = {}) {
        return SerializeOfTypeAsync(stream, RecordType::Of<T>(), std::move(graph), token);
    }

    /// Serializes the graph as its own class.
    Task<> SerializeAsync(Ref<Stream> stream, AnyValue graph, CancellationToken token = {});

    template <class T>
    Task<Payload<T>> DeserializeAsync(Ref<Stream> stream, CancellationToken token = {}) {
        co_return PayloadOf<T>(co_await DeserializeOfTypeAsync(stream, RecordType::Of<T>(), token));
    }
};

using StreamSerializer = IStreamSerializer;

} // namespace Quill::Trellis
