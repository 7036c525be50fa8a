#pragma once

#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// A source of the configuration, for a scene that is wired to one rather than asking `GameSessionUtility`. None of
/// them initialises it.
class IGameConfigProvider : public virtual Object {
public:
    virtual Ref<IGameConfig> GetGameConfig() const = 0;
};

/// The same for the player's save.
class IPlayerSaveDataProvider : public virtual Object {
public:
    virtual Ref<IPlayerSaveData> GetPlayerSaveData() const = 0;
};

/// The running service's configuration, or nothing when there is no service.
class ServiceGameConfigProvider : public IGameConfigProvider {
public:
    Ref<IGameConfig> GetGameConfig() const override;
};

/// The configuration of an asset, or the service's when it names none.
class AssetGameConfigProvider final : public ServiceGameConfigProvider {
public:
    static void Describe(TypeBuilder<AssetGameConfigProvider>& type);

    Ref<IGameConfig> GetGameConfig() const override;

private:
    Handle<GameConfigAsset> _gameConfigAsset;
};

/// The active slot's save, or nothing when there is no service.
class ServicePlayerSaveDataProvider : public IPlayerSaveDataProvider {
public:
    Ref<IPlayerSaveData> GetPlayerSaveData() const override;
};

/// A save that is written into the scene, or the service's when there is none.
class SerializedPlayerSaveDataProvider final : public ServicePlayerSaveDataProvider {
public:
    static void Describe(TypeBuilder<SerializedPlayerSaveDataProvider>& type);

    Ref<IPlayerSaveData> GetPlayerSaveData() const override;

private:
    Ref<IPlayerSaveData> _playerSaveData;
};

/// Puts a source of the configuration into a scene.
class GameConfigProvider final : public BaseBehaviour, public IGameConfigProvider {
public:
    static void Describe(TypeBuilder<GameConfigProvider>& type);

    Ref<IGameConfig> GetGameConfig() const override { return _provider->GetGameConfig(); }

private:
    Ref<IGameConfigProvider> _provider = New<ServiceGameConfigProvider>();
};

/// Puts a source of the player's save into a scene.
class PlayerSaveDataProvider final : public BaseBehaviour, public IPlayerSaveDataProvider {
public:
    static void Describe(TypeBuilder<PlayerSaveDataProvider>& type);

    Ref<IPlayerSaveData> GetPlayerSaveData() const override { return _provider->GetPlayerSaveData(); }

private:
    Ref<IPlayerSaveDataProvider> _provider = New<ServicePlayerSaveDataProvider>();
};

} // namespace Quill::FW2
