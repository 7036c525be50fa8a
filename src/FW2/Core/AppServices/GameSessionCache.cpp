/*
 * Asks `GameSessionUtility` for whatever is not kept yet. Only a non-empty answer counts as kept,
 * so after a miss the next call asks again. The mode given to the constructor decides whether an
 * `InvalidOperationError` reaches the caller or turns into an empty reference.
 */
#include "FW2/Core/AppServices/GameSessionCache.h"

#include "Engine/Core/Errors.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

GameSessionCache::GameSessionCache(WithoutService withoutService) : _withoutService(withoutService) {}

const Ref<IGameConfig>& GameSessionCache::GameConfig() {
    if (_gameConfig) {
        return _gameConfig;
    }
    if (_withoutService == WithoutService::Throws) {
        _gameConfig = GameSessionUtility::GetGameConfig();
        return _gameConfig;
    }
    try {
        GameSessionUtility::GetAndInitialize(_gameConfig);
    } catch (const InvalidOperationError&) {
        // The call above assigns the reference before it initialises the configuration. If the
        // initialisation is what threw, this keeps a half-prepared configuration from being
        // cached.
        _gameConfig = nullptr;
    }
    return _gameConfig;
}

const Ref<IPlayerSaveData>& GameSessionCache::PlayerSaveData() {
    if (_playerSaveData) {
        return _playerSaveData;
    }
    try {
        _playerSaveData = GameSessionUtility::GetPlayerSaveData();
    } catch (const InvalidOperationError&) {
        if (_withoutService == WithoutService::Throws) {
            throw;
        }
    }
    return _playerSaveData;
}

void GameSessionCache::Fill() {
    GameConfig();
    PlayerSaveData();
}

bool GameSessionCache::HasBoth() {
    // Two separate locals, since joining the calls with `&&` would skip the configuration whenever
    // the save is missing.
    const bool save = PlayerSaveData() != nullptr;
    const bool config = GameConfig() != nullptr;
    return save && config;
}

} // namespace Quill::FW2
