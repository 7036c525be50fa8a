#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Serialization/StreamSerializerBehaviour.h"

namespace Quill::FW2::Legacy {
class Record;
}

namespace Quill::FW2 {

/// Reads the previous version's player file: a binary-formatter stream whose classes only the legacy binder chooses,
/// read into the legacy records by member name. A stream that fails to read hands on nothing.
///
/// The awaitable forms take the stream's bytes, or give them, on the caller's thread, and read or write the records
/// on the worker thread; the caller goes on in a later frame on its own thread. A record read there is the game's
/// only once it is handed back, and a graph being written must not change until its task has ended. None of it
/// touches the stored settings: the records' repairs, which do, are their owner's to run afterwards.
class LegacyPlayerSaveDataStreamSerializer final : public StreamSerializer {
public:
    /// Writes the graph under this version's names for the legacy classes, which read back by name. Nothing in the
    /// running game writes a legacy file.
    void SerializeOfType(Stream& stream, RecordType type, const AnyValue& graph) override;
    /// Throws `SerializationError` for a stream that is not one, a class outside the binder's table, a value that
    /// does not fit its field, and a root that is not a `type`.
    AnyValue DeserializeOfType(Stream& stream, RecordType type) override;

    Task<> SerializeOfTypeAsync(Ref<Stream> stream, RecordType type, AnyValue graph,
                                CancellationToken token = {}) override;
    Task<AnyValue> DeserializeOfTypeAsync(Ref<Stream> stream, RecordType type, CancellationToken token = {}) override;

private:
    static Ref<Legacy::Record> RootOf(RecordType type, const AnyValue& graph);
    static Ref<Legacy::Record> Read(const Bytes& bytes, RecordType type);
};

/// The legacy serializer as scene data gives it to a loader.
using LegacyPlayerSaveDataStreamSerializerBehaviour =
    Trellis::StreamSerializerBehaviourOf<LegacyPlayerSaveDataStreamSerializer>;

} // namespace Quill::FW2
