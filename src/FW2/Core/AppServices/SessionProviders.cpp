/*
 * Resolves the configuration and the player's save through short chains: a scene component
 * forwards to its provider, a provider with an asset or inline data of its own returns that, and
 * otherwise the current controller is asked. The lookup is repeated on every call and nothing is
 * cached here, so results follow the controller as it comes and goes.
 */
#include "FW2/Core/AppServices/SessionProviders.h"

#include "FW2/Core/AppServices/GameData/GameDataService.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(ServiceGameConfigProvider, IGameConfigProvider);
QUILL_REGISTER(AssetGameConfigProvider, ServiceGameConfigProvider);
QUILL_REGISTER(ServicePlayerSaveDataProvider, IPlayerSaveDataProvider);
QUILL_REGISTER(SerializedPlayerSaveDataProvider, ServicePlayerSaveDataProvider);
QUILL_REGISTER(GameConfigProvider, BaseBehaviour);
QUILL_REGISTER(PlayerSaveDataProvider, BaseBehaviour);

Ref<IGameConfig> ServiceGameConfigProvider::GetGameConfig() const {
    const Ref<GameDataController> controller = GameDataController::GetInstance();
    return controller ? controller->GameConfig() : nullptr;
}

void AssetGameConfigProvider::Describe(TypeBuilder<AssetGameConfigProvider>& type) {
    type.Field<&AssetGameConfigProvider::_gameConfigAsset>("gameConfigAsset");
}

Ref<IGameConfig> AssetGameConfigProvider::GetGameConfig() const {
    // The qualified call runs the base's version; unqualified, it would call this override again
    // without end. The asset alone decides: if it is set but its Data() is null, the service is
    // not asked.
    return _gameConfigAsset ? _gameConfigAsset->Data() : ServiceGameConfigProvider::GetGameConfig();
}

Ref<IPlayerSaveData> ServicePlayerSaveDataProvider::GetPlayerSaveData() const {
    const Ref<PlayerDataController> controller = PlayerDataController::GetInstance();
    return controller ? controller->PlayerSaveData() : nullptr;
}

void SerializedPlayerSaveDataProvider::Describe(TypeBuilder<SerializedPlayerSaveDataProvider>& type) {
    type.Field<&SerializedPlayerSaveDataProvider::_playerSaveData>("playerSaveData");
}

Ref<IPlayerSaveData> SerializedPlayerSaveDataProvider::GetPlayerSaveData() const {
    return _playerSaveData ? _playerSaveData : ServicePlayerSaveDataProvider::GetPlayerSaveData();
}

void GameConfigProvider::Describe(TypeBuilder<GameConfigProvider>& type) {
    // The member starts as a ServiceGameConfigProvider, so a new component has a source to forward
    // to before content names one.
    type.Field<&GameConfigProvider::_provider>("provider");
}

void PlayerSaveDataProvider::Describe(TypeBuilder<PlayerSaveDataProvider>& type) {
    type.Field<&PlayerSaveDataProvider::_provider>("provider");
}

} // namespace Quill::FW2
