/*
 * Turns the user data of a backend login into a legacy player, within the call and without
 * suspending. Both load methods hand the login to `Load`, which refuses missing, empty and
 * oversized data before it copies a record, then lets a fresh root ingest the rest. A refusal or a
 * read error leaves through `Fail`, so the scene gets an event and the caller a null player. The
 * two differ in where the player goes: one stores it in the component, the other returns it.
 */
#include "FW2/Migration/Readers/LegacyPlayerSaveDataCloudHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataPlayFabSerializer.h"

namespace Quill::FW2 {

QUILL_REGISTER(LegacyPlayerSaveDataCloudHandler, BaseBehaviour);

namespace {

/// The bytes of the keys and the values.
std::size_t SizeOf(const OrderedMap<std::string, UserDataRecord>& userData) {
    std::size_t size = 0;
    for (const auto& [key, record] : userData) {
        size += key.size() + record.Value.size();
    }
    return size;
}

} // namespace

void LegacyPlayerSaveDataCloudHandler::Describe(TypeBuilder<LegacyPlayerSaveDataCloudHandler>& type) {
    type.Field<&LegacyPlayerSaveDataCloudHandler::_onLegacyPlayerSaveDataLoaded>("onLegacyPlayerSaveDataLoaded")
        .Field<&LegacyPlayerSaveDataCloudHandler::_onLegacyPlayerSaveDataLoadFailed>("onLegacyPlayerSaveDataLoadFailed")
        .Method<&LegacyPlayerSaveDataCloudHandler::InvokeLoadLegacyPlayerDataFromPlayFabLoginResultAsync>(
            "InvokeLoadLegacyPlayerDataFromPlayFabLoginResultAsync");
}

const Legacy::IPlayerSaveDataSerializer& LegacyPlayerSaveDataCloudHandler::PLAYFAB_SERIALIZER() {
    // Built on the first call and kept until the program ends, so the pointer that each root
    // receives stays valid for as long as the root lives.
    static const LegacyPlayerSaveDataPlayFabSerializer serializer;
    return serializer;
}

// Overwrites the stored player with the outcome, so a failed load also clears one that an earlier
// load had left.
void LegacyPlayerSaveDataCloudHandler::InvokeLoadLegacyPlayerDataFromPlayFabLoginResultAsync(Ref<LoginResult> result) {
    _legacyPlayerSaveData = Load(result);
}

Task<Ref<Legacy::PlayerSaveData>>
LegacyPlayerSaveDataCloudHandler::LoadLegacyPlayerDataFromPlayFabLoginResultAsync(Ref<LoginResult> result) {
    co_return Load(result);
}

Ref<Legacy::PlayerSaveData> LegacyPlayerSaveDataCloudHandler::CreateEmptyLocalDataContainer() {
    const auto root = New<Legacy::PlayerSaveData>();
    root->SetSerializer(&PLAYFAB_SERIALIZER());
    return root;
}

// The login result itself must not be null: it is read before the first check.
Ref<Legacy::PlayerSaveData> LegacyPlayerSaveDataCloudHandler::Load(const Ref<LoginResult>& result) {
    const std::optional<GetPlayerCombinedInfoResultPayload>& payload = result->InfoResultPayload();
    if (!payload || !payload->UserData) {
        Log::Warning("The backend login brought no user data of the previous version.");
        return Fail();
    }
    // An account without a single record holds no game of the previous version: the login that was asked to
    // create one when missing has just made it. Carrying it over would fill a slot with a blank shop.
    if (payload->UserData->empty()) {
        Log::Info("The backend account holds no data of the previous version.");
        return Fail();
    }
    // Exactly 1,048,576 bytes still pass; one more is refused.
    if (SizeOf(*payload->UserData) > MaxUserDataSize) {
        Log::Warning(Format("The previous version's user data could not be read: it holds more than {0} bytes, far "
                            "more than any player's.",
                            MaxUserDataSize));
        return Fail();
    }
    try {
        Legacy::UserData userData;
        for (const auto& [key, record] : *payload->UserData) {
            userData.Add(key, record.Value);
        }
        const Ref<Legacy::PlayerSaveData> root = CreateEmptyLocalDataContainer();
        root->IngestUserData(userData);
        // These three come from the login, not from the records, and are set before the event so
        // that listeners receive a finished player.
        root->SetPlayFabId(result->PlayFabId());
        root->SetIsSynced(true);
        root->SetDataVersion(payload->UserDataVersion);
        _onLegacyPlayerSaveDataLoaded.Raise(root);
        return root;
    } catch (const std::exception& error) {
        Log::Warning(std::string("The previous version's user data could not be read: ") + error.what());
        return Fail();
    }
}

Ref<Legacy::PlayerSaveData> LegacyPlayerSaveDataCloudHandler::Fail() {
    _onLegacyPlayerSaveDataLoadFailed.Raise();
    return nullptr;
}

} // namespace Quill::FW2
