#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Serialization/StreamSerializerBehaviour.h"

namespace Quill::FW2 {

/// Reads the previous version's player file: a binary-formatter stream whose classes only the legacy binder chooses,
/// read into the legacy records by member name. A stream that fails to read hands on nothing.
///
/// The read runs inside the call, as every serializer's does: the records are the main thread's objects.
class LegacyPlayerSaveDataStreamSerializer final : public StreamSerializer {
public:
    /// The running game never writes a legacy file; this throws `NotSupportedError`.
    void SerializeOfType(Stream& stream, RecordType type, const AnyValue& graph) override;
    /// Throws `SerializationError` for a stream that is not one, a class outside the binder's table, a value that
    /// does not fit its field, and a root that is not a `type`.
    AnyValue DeserializeOfType(Stream& stream, RecordType type) override;
};

/// The legacy serializer as scene data gives it to a loader.
using LegacyPlayerSaveDataStreamSerializerBehaviour =
    Trellis::StreamSerializerBehaviourOf<LegacyPlayerSaveDataStreamSerializer>;

} // namespace Quill::FW2
