/*
 * Wraps a plain stream serializer in a component by forwarding each operation to the object that
 * `Stage()` returns. The wrapper does no serialization work and adds no state of its own, so
 * results, exceptions and cancellation are those of the wrapped serializer.
 */
#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/IO/StageBehaviour.h"
#include "Trellis/Serialization/MessagePack/MessagePackBinaryStreamSerializer.h"
#include "Trellis/Serialization/StreamSerializer.h"

namespace Quill::Trellis {

/// A stream serializer that scene data can give to a saver or a loader.
class StreamSerializerBehaviour : public BaseBehaviour, public IStreamSerializer {};

template <class T>
class StreamSerializerBehaviourOf : public StageBehaviour<StreamSerializerBehaviour, T> {
public:
    Ref<T> Serializer() { return this->Stage(); }

    void SerializeOfType(Stream& stream, RecordType type, const AnyValue& graph) override {
        Serializer()->SerializeOfType(stream, type, graph);
    }

    AnyValue DeserializeOfType(Stream& stream, RecordType type) override {
        return Serializer()->DeserializeOfType(stream, type);
    }

    // The inherited default would call `SerializeOfType`, and so write a save where the wrapped
    // serializer tells a copy from one.
    void SerializeCopyOfType(Stream& stream, RecordType type, const AnyValue& graph) override {
        Serializer()->SerializeCopyOfType(stream, type, graph);
    }

    // Forwarded because the inherited default would run the blocking form inline, even where the
    // wrapped serializer does its work on the worker thread.
    Task<> SerializeOfTypeAsync(Ref<Stream> stream, RecordType type, AnyValue graph,
                                CancellationToken token = {}) override {
        return Serializer()->SerializeOfTypeAsync(stream, type, graph, token);
    }

    Task<AnyValue> DeserializeOfTypeAsync(Ref<Stream> stream, RecordType type, CancellationToken token = {}) override {
        return Serializer()->DeserializeOfTypeAsync(stream, type, token);
    }
};

using MessagePackBinaryStreamSerializerBehaviour = StreamSerializerBehaviourOf<MessagePackBinaryStreamSerializer>;

} // namespace Quill::Trellis
