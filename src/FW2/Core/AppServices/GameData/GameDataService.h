#pragma once

#include "FW2/Core/AppServices/GameData/GameConfigVersions.h"
#include "FW2/Core/Config/CurrentGameConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"
#include "Trellis/GameSkeleton/Serialization/FileResults.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class GameDataController;

/// Holds the game's configuration: the one built in, or a stored copy that its selector prefers.
///
/// While registered, it is what `CurrentGameConfig` answers with.
class GameDataService final : public GameService<GameDataService, GameDataController>, public IGameConfigHolder {
public:
    static void Describe(TypeBuilder<GameDataService>& type);

    /// Throws before the service is initialised. It is for the reader to initialise the configuration.
    const Ref<IGameConfig>& GameConfig() const override;
    const Handle<GameConfigAsset>& BundledGameConfig() const { return _bundledGameConfig; }

    /// Makes it the active one, unless the approver refuses, and stores it. Tells whether it was stored; it stays
    /// active even if it was not.
    Task<bool> OverwriteGameConfigAsync(Ref<IGameConfig> gameConfig);

    // The stored copy is the configuration as content would write it, so what it links to stays a link.
    Task<LoadFileResultOf<IGameConfig>> LoadGameConfigDataFromDiskAsync();
    Task<SaveFileResultOf<IGameConfig>> WriteGameConfigDataToDiskAsync();
    Task<> DeleteGameConfigDataFromDiskAsync() const;

    Observable<OnGameConfigDataLoadedEvent> OnGameConfigDataLoadedAsObservable() const { return _onGameConfigLoaded; }
    Observable<OnGameConfigDataOverwrittenEvent> OnGameConfigDataOverwrittenAsObservable() const {
        return _onGameConfigOverwritten;
    }

    bool RegisterWithGameServiceManager() override;
    bool UnregisterWithGameServiceManager(bool destroy) override;

private:
    Task<> InitializeService();

    Handle<GameConfigAsset> _bundledGameConfig;
    std::string _gameConfigDataPath = "Config/game.dat";
    /// Without one, the stored copy is never read.
    Ref<IGameConfigSelector> _gameConfigSelector;
    /// Without one, any replacement is allowed.
    Ref<IGameConfigOverwriteApprover> _gameConfigApprover;
    Event<OnGameConfigDataLoadedEvent> _onGameConfigLoaded;
    Event<OnGameConfigDataOverwrittenEvent> _onGameConfigOverwritten;

    Ref<IGameConfig> _gameConfig;
    /// Screens and records keep links into whichever configuration they met, so none is ever let go.
    std::vector<Ref<IGameConfig>> _replacedGameConfigs;
};

/// What a feature holds of `GameDataService`.
class GameDataController final : public GameServiceController<GameDataController, GameDataService> {
public:
    using GameServiceController::GameServiceController;

    Ref<IGameConfig> GameConfig() const { return GetGameService()->GameConfig(); }
    Task<bool> OverwriteGameConfigAsync(const Ref<IGameConfig>& gameConfig) const {
        return GetGameService()->OverwriteGameConfigAsync(gameConfig);
    }

    Observable<OnGameConfigDataLoadedEvent> OnGameConfigDataLoadedAsObservable() const {
        return GetGameService()->OnGameConfigDataLoadedAsObservable();
    }
    Observable<OnGameConfigDataOverwrittenEvent> OnGameConfigDataOverwrittenAsObservable() const {
        return GetGameService()->OnGameConfigDataOverwrittenAsObservable();
    }
};

} // namespace Quill::FW2
