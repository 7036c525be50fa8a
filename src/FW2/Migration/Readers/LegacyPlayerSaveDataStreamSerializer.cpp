#include "FW2/Migration/Readers/LegacyPlayerSaveDataStreamSerializer.h"

#include "Engine/Core/TypeNames.h"
#include "FW2/Legacy/Record.h"
#include "FW2/Legacy/RecordType.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataSerializationBinder.h"
#include "FW2/Migration/Readers/LegacyRecordFiller.h"
#include "Trellis/Serialization/Nrbf/NrbfReader.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::FW2 {

QUILL_REGISTER(LegacyPlayerSaveDataStreamSerializer, IStreamSerializer);
QUILL_REGISTER(LegacyPlayerSaveDataStreamSerializerBehaviour, StreamSerializerBehaviour);

void LegacyPlayerSaveDataStreamSerializer::SerializeOfType(Stream&, RecordType type, const AnyValue&) {
    throw NotSupportedError("The previous version's player file is only ever read, so " + type.FullName() +
                            " is not written.");
}

AnyValue LegacyPlayerSaveDataStreamSerializer::DeserializeOfType(Stream& stream, RecordType type) {
    const Bytes bytes = stream.ReadToEnd();
    const NrbfReadResult read = ReadNrbf(bytes, LegacyPlayerSaveDataSerializationBinder());
    if (!read.Succeeded()) {
        throw Trellis::SerializationError("The previous version's player file cannot be read: " + read.message + ".");
    }
    const NrbfObject* root = read.graph.Root();
    const auto* legacy = root && root->kind == NrbfObject::Kind::Class
                             ? static_cast<const LegacyStreamType*>(read.graph.ClassOf(*root).binding.type)
                             : nullptr;
    if (!legacy || !legacy->record) {
        throw Trellis::SerializationError("The previous version's player file holds no record at its root.");
    }
    const Ref<Legacy::Record> record = LegacyRecordFiller(read.graph).ReadRoot(*legacy->record());
    const Legacy::Record& made = *record;
    if (!IsDerivedFrom(typeid(made), type.Id())) {
        throw Trellis::SerializationError("The previous version's player file holds a " + std::string(legacy->name) +
                                          ", not a " + type.FullName() + ".");
    }
    return AnyValue(record);
}

} // namespace Quill::FW2
