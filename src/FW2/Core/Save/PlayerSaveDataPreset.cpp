#include "FW2/Core/Save/PlayerSaveDataPreset.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerSaveDataPreset, IPlayerSaveDataPreset);
QUILL_REGISTER(PlayerSaveDataPresetAsset, BaseScriptableObject);

void PlayerSaveDataPreset::Describe(TypeBuilder<PlayerSaveDataPreset>& type) {
    type.Field<&PlayerSaveDataPreset::_serializer>("serializer").Field<&PlayerSaveDataPreset::_data>("data");
}

void PlayerSaveDataPreset::ApplyTo(const Ref<IPlayerSaveData>& playerSaveData) {
    if (!playerSaveData) {
        throw InvalidOperationError("Only PlayerSaveData is supported.");
    }
    try {
        ReadFields(WriteFields(*_data), *playerSaveData);
        // Records from JSON are born dirty, and under a clean root they would keep their changes to themselves.
        playerSaveData->CleanDescendants();
        playerSaveData->OnAfterDeserialize();
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to apply preset to player save data: ") + error.what());
    }
}

Ref<IPlayerSaveData> PlayerSaveDataPreset::Create() {
    try {
        return CopyThroughSerializer();
    } catch (const std::exception&) {
        const Ref<IPlayerSaveData> save = New<PlayerSaveData>();
        ApplyTo(save);
        return save;
    }
}

Task<Ref<IPlayerSaveData>> PlayerSaveDataPreset::CreateAsync() {
    // The serializers' awaitable forms also do all their work inside the call.
    co_return Create();
}

Ref<IPlayerSaveData> PlayerSaveDataPreset::CopyThroughSerializer() const {
    MemoryStream stream;
    // The preset is content: a save made from it leaves it as it was.
    _serializer->SerializeCopy<PlayerSaveData>(stream, _data);
    stream.SetPosition(0);
    return _serializer->Deserialize<PlayerSaveData>(stream);
}

void PlayerSaveDataPresetAsset::Describe(TypeBuilder<PlayerSaveDataPresetAsset>& type) {
    type.Field<&PlayerSaveDataPresetAsset::_preset>("preset");
}

} // namespace Quill::FW2
