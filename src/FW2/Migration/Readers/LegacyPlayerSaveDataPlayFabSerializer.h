#pragma once

#include "FW2/Legacy/PlayerSaveData.h"

namespace Quill::FW2 {

class LegacyPlayerSaveDataSerializerStrategy;

/// The JSON text of the previous version's records in the backend's user data.
class LegacyPlayerSaveDataPlayFabSerializer final : public Legacy::IPlayerSaveDataSerializer {
public:
    /// One strategy, with its tables, serves every serializer.
    static const LegacyPlayerSaveDataSerializerStrategy& SERIALIZER_STRATEGY();

    std::string Serialize(const Legacy::ValueType& type, const void* value) const override;
    void Deserialize(std::string_view json, const Legacy::ValueType& type, void* value) const override;

    using IPlayerSaveDataSerializer::Deserialize;
    using IPlayerSaveDataSerializer::Serialize;
};

} // namespace Quill::FW2
