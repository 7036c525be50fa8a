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
///
/// The file is outside input, so what it may cost is bounded before and while it is read: a file larger than
/// `MaxFileSize` is refused unread, its graph may declare one element for each of its bytes, and its records may take
/// `MaxRecordBytesPerByte` bytes of memory for each. A refusal is logged with its reason.
class LegacyPlayerSaveDataStreamSerializer final : public StreamSerializer {
public:
    /// Ten times the hundred kilobytes or so of a player of the previous version.
    static constexpr std::size_t MaxFileSize = 1 << 20;
    /// A player's records take about a third of the bytes of its file, whose class records name every member.
    static constexpr std::size_t MaxRecordBytesPerByte = 8;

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
    static Bytes ReadFile(Stream& stream);
    static Ref<Legacy::Record> Read(const Bytes& bytes, RecordType type);
};

/// The legacy serializer as scene data gives it to a loader.
using LegacyPlayerSaveDataStreamSerializerBehaviour =
    Trellis::StreamSerializerBehaviourOf<LegacyPlayerSaveDataStreamSerializer>;

} // namespace Quill::FW2
