#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Events/Event.h"
#include "FW2/Legacy/PlayerSaveData.h"
#include "FW2/PlayFab/LoginResult.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <cstddef>

namespace Quill::FW2 {

/// Builds the previous version's player from the user data that a backend login brought back, and tells the scene
/// whether that worked. A value that cannot be read fails the whole load: no partly read player is handed on. So does
/// an account without any record, which holds no game of the previous version.
///
/// The user data is outside input, as the player's file is: data whose keys and values hold more than
/// `MaxUserDataSize` bytes together is refused unread, and the refusal is logged with its reason.
class LegacyPlayerSaveDataCloudHandler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LegacyPlayerSaveDataCloudHandler>& type);

    /// As for the player's file: ten times the hundred kilobytes or so of a player of the previous version.
    static constexpr std::size_t MaxUserDataSize = 1 << 20;

    /// For content: keeps the outcome, a player or nothing.
    void InvokeLoadLegacyPlayerDataFromPlayFabLoginResultAsync(Ref<LoginResult> result);
    /// Ends before it returns.
    Task<Ref<Legacy::PlayerSaveData>> LoadLegacyPlayerDataFromPlayFabLoginResultAsync(Ref<LoginResult> result);
    /// A new player whose records read and write JSON.
    static Ref<Legacy::PlayerSaveData> CreateEmptyLocalDataContainer();

    const Ref<Legacy::PlayerSaveData>& LegacyPlayerSaveData() const { return _legacyPlayerSaveData; }

private:
    static const Legacy::IPlayerSaveDataSerializer& PLAYFAB_SERIALIZER();
    Ref<Legacy::PlayerSaveData> Load(const Ref<LoginResult>& result);
    Ref<Legacy::PlayerSaveData> Fail();

    Ref<Legacy::PlayerSaveData> _legacyPlayerSaveData;
    Event<Ref<Legacy::PlayerSaveData>> _onLegacyPlayerSaveDataLoaded;
    Event<> _onLegacyPlayerSaveDataLoadFailed;
};

} // namespace Quill::FW2
