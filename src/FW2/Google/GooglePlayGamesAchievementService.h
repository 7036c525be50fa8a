#pragma once

#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Google/EpicAchievementCatalog.h"
#include "FW2/Google/GooglePlayGamesSavedGames.h"
#include "Trellis/Core/PropertyChanged.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"

#include <map>
#include <string>
#include <unordered_set>

namespace Quill::FW2 {

class GameDataService;
class GooglePlayGamesAchievementController;
class PlayerDataService;

/// Mirrors the player's epics to the platform's achievements, one way: on the first save after an epic's progress
/// changed, or a new epic record came, it reports every mapped, unfinished epic's per cent at once.
///
/// Progress changes only raise a flag, and nothing is sent while the player is not signed in: the flag then waits for
/// a save made signed in, and a sign-in reports at once what the save holds, so that the account's achievements
/// follow progress made before it, as the game's own list does. It always watches the one save that the player-data
/// service last created, loaded or put in place of another; the per cent is worked out in 32-bit floats, so that 530
/// of 1000 gives 52, and an epic whose tier targets sum to nothing is skipped.
class GooglePlayGamesAchievementService final
    : public GameService<GooglePlayGamesAchievementService, GooglePlayGamesAchievementController> {
public:
    static void Describe(TypeBuilder<GooglePlayGamesAchievementService>& type);

    /// The manager is there and ready, this service is ready, and the player is signed in.
    bool IsFeatureAvailable() const;

    /// Syncs against the current configuration and save, whatever the flag.
    Task<> SyncAchievements();
    Task<> SyncAchievements(Ref<IGameConfig> gameConfig, Ref<IPlayerSaveData> playerSaveData);

    /// The per cent that an epic's progress is of the sum of its tier targets, floored in 32-bit floats; empty for
    /// targets that sum to nothing, which give no per cent at all.
    static std::optional<float> ProgressPercentage(std::int64_t totalProgress, std::int64_t totalTarget);

    bool TryGet(Ref<IGameConfig>& gameConfig) const;
    bool TryGet(Ref<IPlayerSaveData>& playerSaveData) const;

private:
    void InitializeService();
    void OnDestroy() override;
    Ref<GooglePlayGamesAchievementController> CreateController_Internal() override;

    void Observe(const Ref<IPlayerSaveData>& playerSaveData);
    void Observe(const Ref<IEpicSaveData>& epicSaveData);
    void OnPlayerDataCreated(const OnPlayerDataCreatedEvent& e);
    void OnPlayerDataLoaded(const OnPlayerDataLoadedEvent& e);
    void OnPlayerDataReplaced(const OnPlayerDataReplacedEvent& e);
    void OnPlayerDataSaved(const OnPlayerDataSavedEvent& e);
    Task<> SyncOnSave(Ref<IPlayerSaveData> playerSaveData);
    void OnSignInStatusChanged();
    /// Whether an epic that is mirrored has progress to report.
    bool HasProgressToMirror(const Ref<IPlayerSaveData>& playerSaveData) const;
    void OnPlayerProgressPropertyChanged(const PropertyChangedEventData& e);
    void OnEpicPropertyChanged(const PropertyChangedEventData& e);
    /// Empty when the epic is not to be reported.
    std::optional<AchievementProgressReport> ReportOf(const Ref<IEpicSaveData>& epic, const Ref<EpicCatalog>& catalog,
                                                      const std::map<std::string, PlatformAchievement>& reported) const;

    Handle<EpicAchievementCatalog> _epicAchievementCatalog;
    Handle<GameDataService> _gameDataService;
    Handle<PlayerDataService> _playerDataService;
    std::unordered_set<Handle<IEpicSaveData>> _observedEpics;
    Subscriptions _playerDataServiceListeners;
    Subscriptions _playerDataListeners;
    bool _syncAchievements = false;
    std::map<std::string, EpicAchievementMapping> _mappings;
};

/// What a client holds of `GooglePlayGamesAchievementService`.
class GooglePlayGamesAchievementController final
    : public GameServiceController<GooglePlayGamesAchievementController, GooglePlayGamesAchievementService> {
public:
    using GameServiceController::GameServiceController;
};

} // namespace Quill::FW2
