/*
 * Converts between records and JSON text through a parsed JSON value, with one shared strategy
 * doing the mapping in both directions.
 */
#include "FW2/Migration/Readers/LegacyPlayerSaveDataPlayFabSerializer.h"

#include "Engine/Core/Global.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataSerializerStrategy.h"

namespace Quill::FW2 {

const LegacyPlayerSaveDataSerializerStrategy& LegacyPlayerSaveDataPlayFabSerializer::SERIALIZER_STRATEGY() {
    return Engine::Global<LegacyPlayerSaveDataSerializerStrategy>();
}

std::string LegacyPlayerSaveDataPlayFabSerializer::Serialize(const Legacy::ValueType& type, const void* value) const {
    return SERIALIZER_STRATEGY().SerializeObject(type, value).Dump();
}

void LegacyPlayerSaveDataPlayFabSerializer::Deserialize(std::string_view json, const Legacy::ValueType& type,
                                                        void* value) const {
    // The text is parsed before the strategy runs, so a parse that throws leaves `value`
    // untouched.
    SERIALIZER_STRATEGY().DeserializeObject(Engine::Json::Parse(json), type, value);
}

} // namespace Quill::FW2
