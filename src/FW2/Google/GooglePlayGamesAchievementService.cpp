/*
 * Mirrors the progress of epics onto the platform's achievements. Changes to the watched save only
 * set `_syncAchievements`; the next save made while signed in spends that mark on one sync, and a
 * sign-in starts a sync of its own. A sync loads the platform's list of achievements, works out a
 * percentage for each mapped epic that is not completed there, and sends the reports together.
 * When the player's record is created, loaded or replaced, the watching moves to the new record.
 */
#include "FW2/Google/GooglePlayGamesAchievementService.h"

#include "FW2/Core/AppServices/GameData/GameDataService.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataService.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Save/Bases/PropertyNotifier.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Google/GooglePlayGamesManager.h"

#include <algorithm>
#include <cmath>

namespace Quill::FW2 {

namespace {

// Both names are compared with what the change events carry; if one stops matching, progress goes
// unnoticed without an error.
constexpr std::string_view TotalProgressProperty = "TotalProgress";
constexpr std::string_view EpicRecordTypeName = "EpicSaveData";

} // namespace

QUILL_REGISTER(GooglePlayGamesAchievementService,
               GameService<GooglePlayGamesAchievementService, GooglePlayGamesAchievementController>);

void GooglePlayGamesAchievementService::Describe(TypeBuilder<GooglePlayGamesAchievementService>& type) {
    type.Field<&GooglePlayGamesAchievementService::_epicAchievementCatalog>("epicAchievementCatalog")
        .Field<&GooglePlayGamesAchievementService::_gameDataService>("gameDataService")
        .Field<&GooglePlayGamesAchievementService::_playerDataService>("playerDataService")
        .Tagged<&GooglePlayGamesAchievementService::InitializeService>("InitializeService", InitializeMethodAttribute);
}

Ref<GooglePlayGamesAchievementController> GooglePlayGamesAchievementService::CreateController_Internal() {
    return New<GooglePlayGamesAchievementController>(this);
}

bool GooglePlayGamesAchievementService::IsFeatureAvailable() const {
    const Handle<GooglePlayGamesManager> manager = GooglePlayGamesManager::FindRegisteredInstance();
    // Looked up afresh at each call, so a manager that registers late or a player who signs out is
    // noticed without an event.
    return manager && IsInitialized() && manager->IsInitialized() && manager->IsAuthenticated();
}

// Start and end.

void GooglePlayGamesAchievementService::InitializeService() {
    // Both data services must be up first: the code below subscribes to the one and reads its
    // record, and syncs take the config from the other.
    if (!_gameDataService || !_gameDataService->IsInitialized()) {
        throw InvalidOperationError("This service requires an initialized GameDataService");
    }
    if (!_playerDataService || !_playerDataService->IsInitialized()) {
        throw InvalidOperationError("This service requires an initialized PlayerDataService");
    }
    _mappings.clear();
    if (_epicAchievementCatalog) {
        for (const EpicAchievementMapping& mapping : _epicAchievementCatalog->Mappings()) {
            // `emplace` keeps the first entry and answers false for a repeated key. The throw
            // comes before anything is subscribed or marked as initialized, so a catalogue with a
            // double key stops the start.
            if (!_mappings.emplace(mapping.EpicKey(), mapping).second) {
                throw ArgumentError("An item with the same key has already been added. Key: " + mapping.EpicKey());
            }
        }
    }
    // Cleared first, so that a second start does not leave two subscriptions, each answering the
    // same save.
    _playerDataServiceListeners.Clear();
    _playerDataServiceListeners += _playerDataService->OnPlayerDataCreatedAsObservable().Subscribe(
        this, &GooglePlayGamesAchievementService::OnPlayerDataCreated);
    _playerDataServiceListeners += _playerDataService->OnPlayerDataLoadedAsObservable().Subscribe(
        this, &GooglePlayGamesAchievementService::OnPlayerDataLoaded);
    // A cloud copy or a migration puts another record in place of the loaded one, which would otherwise be watched
    // long after it has gone.
    _playerDataServiceListeners += _playerDataService->OnPlayerDataReplacedAsObservable().Subscribe(
        this, &GooglePlayGamesAchievementService::OnPlayerDataReplaced);
    _playerDataServiceListeners += _playerDataService->OnPlayerDataSavedAsObservable().Subscribe(
        this, &GooglePlayGamesAchievementService::OnPlayerDataSaved);
    // The manager is optional here. One that registers after this point is not listened to, but
    // saves still sync, since they look the manager up themselves.
    if (const Handle<GooglePlayGamesManager> manager = GooglePlayGamesManager::FindRegisteredInstance()) {
        _playerDataServiceListeners +=
            manager->OnStatusChangedAsObservable().Subscribe(this, [this] { OnSignInStatusChanged(); });
    }
    // The player's data may have been loaded before the subscriptions above, and its event would
    // then be missed. A null record is fine and only clears the watching.
    Observe(_playerDataService->PlayerSaveData());
    // Must come before the call below, which gives up as long as `IsInitialized` is false.
    SetInitialized();
    // The start's silent sign-in may have answered before this service was up.
    OnSignInStatusChanged();
}

void GooglePlayGamesAchievementService::OnDestroy() {
    // Both groups are dropped before the base class ends the service, so no later save or change
    // calls into a destroyed object.
    _playerDataServiceListeners.Clear();
    _playerDataListeners.Clear();
    GameService::OnDestroy();
}

// Watching.

void GooglePlayGamesAchievementService::Observe(const Ref<IPlayerSaveData>& playerSaveData) {
    // The listeners and the set of watched epics must be emptied together. If the set stayed full,
    // an epic seen before would be skipped as watched although its listener is gone.
    _playerDataListeners.Clear();
    _observedEpics.clear();
    const Ref<IPlayerProgressData> progress = playerSaveData ? playerSaveData->Progress() : nullptr;
    if (!progress) {
        return;
    }
    // This listener hears of epics added later; the loop below covers those that the save already
    // holds.
    _playerDataListeners += progress->PropertyChangedAsObservable().Subscribe(
        this, &GooglePlayGamesAchievementService::OnPlayerProgressPropertyChanged);
    for (const Ref<IEpicSaveData>& epic : progress->Epics()) {
        Observe(epic);
    }
}

void GooglePlayGamesAchievementService::Observe(const Ref<IEpicSaveData>& epicSaveData) {
    // The set makes repeated calls harmless: an epic already in it gets no second subscription,
    // and null entries are passed over.
    if (!epicSaveData || !_observedEpics.insert(epicSaveData).second) {
        return;
    }
    _playerDataListeners += epicSaveData->PropertyChangedAsObservable().Subscribe(
        this, &GooglePlayGamesAchievementService::OnEpicPropertyChanged);
}

void GooglePlayGamesAchievementService::OnPlayerDataCreated(const OnPlayerDataCreatedEvent& e) {
    Observe(e.playerSaveData);
}

void GooglePlayGamesAchievementService::OnPlayerDataLoaded(const OnPlayerDataLoadedEvent& e) {
    Observe(e.playerSaveData);
}

void GooglePlayGamesAchievementService::OnPlayerDataReplaced(const OnPlayerDataReplacedEvent& e) {
    Observe(e.playerSaveData);
}

void GooglePlayGamesAchievementService::OnEpicPropertyChanged(const PropertyChangedEventData& e) {
    if (e.Notifier().Is<IEpicSaveData>() && e.PropertyName() == TotalProgressProperty) {
        // Only a mark is set, so ten steps of progress between two saves cost one sync instead of
        // ten.
        _syncAchievements = true;
    }
}

void GooglePlayGamesAchievementService::OnPlayerProgressPropertyChanged(const PropertyChangedEventData& e) {
    const Ref<IPlayerProgressData> progress = e.Notifier().As<IPlayerProgressData>();
    // The name is built by `PropertyNotifier` in the form it gives to additions, so other changes
    // to the progress record end here.
    if (!progress || e.PropertyName() != PropertyNotifier::GetOnAddedPropertyName(EpicRecordTypeName)) {
        return;
    }
    // A new epic may arrive with progress already made, which its own listener, added only below,
    // would not hear of.
    _syncAchievements = true;
    // The whole list is gone through again, and `Observe` passes over the epics it already
    // watches, so only new ones gain a listener.
    for (const Ref<IEpicSaveData>& epic : progress->Epics()) {
        Observe(epic);
    }
}

// Syncing.

void GooglePlayGamesAchievementService::OnPlayerDataSaved(const OnPlayerDataSavedEvent& e) {
    // The task is started and not awaited, so the save does not wait for the platform.
    SyncOnSave(e.playerSaveData);
}

Task<> GooglePlayGamesAchievementService::SyncOnSave(Ref<IPlayerSaveData> playerSaveData) {
    // Signed out, the change waits for a save made signed in rather than being spent on nothing.
    if (!_syncAchievements || !IsFeatureAvailable()) {
        co_return;
    }
    // Cleared before the wait, not after it: progress made while the sync runs sets the mark again
    // and goes out with the next save, where a later clearing would wipe it out.
    _syncAchievements = false;
    Ref<IGameConfig> gameConfig;
    if (TryGet(gameConfig)) {
        co_await SyncAchievements(gameConfig, playerSaveData);
    }
}

void GooglePlayGamesAchievementService::OnSignInStatusChanged() {
    Ref<IPlayerSaveData> playerSaveData;
    // A sign-in, of the account the device had or of another, reports what the save already holds.
    if (!IsFeatureAvailable() || !TryGet(playerSaveData) || !HasProgressToMirror(playerSaveData)) {
        return;
    }
    // The full sync that follows covers whatever the mark stood for, so the next save need not
    // repeat it.
    _syncAchievements = false;
    static_cast<void>(SyncAchievements());
}

bool GooglePlayGamesAchievementService::HasProgressToMirror(const Ref<IPlayerSaveData>& playerSaveData) const {
    const Ref<IPlayerProgressData> progress = playerSaveData ? playerSaveData->Progress() : nullptr;
    if (!progress) {
        return false;
    }
    return std::ranges::any_of(progress->Epics(), [this](const Ref<IEpicSaveData>& epic) {
        // A null epic is given the end iterator, so the next line rejects it before its progress
        // is read.
        const auto mapping = epic ? _mappings.find(epic->Key()) : _mappings.end();
        return mapping != _mappings.end() && !mapping->second.AchievementId().empty() && epic->TotalProgress() > 0;
    });
}

Task<> GooglePlayGamesAchievementService::SyncAchievements() {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerSaveData;
    if (TryGet(gameConfig) && TryGet(playerSaveData)) {
        co_await SyncAchievements(gameConfig, playerSaveData);
    }
}

Task<> GooglePlayGamesAchievementService::SyncAchievements(Ref<IGameConfig> gameConfig,
                                                           Ref<IPlayerSaveData> playerSaveData) {
    const Handle<GooglePlayGamesManager> manager = GooglePlayGamesManager::FindRegisteredInstance();
    if (!IsFeatureAvailable() || !manager || !manager->IsAuthenticated()) {
        co_return;
    }
    const std::optional<std::vector<PlatformAchievement>> achievements = co_await manager->LoadReportedAchievements();
    // The service or the manager may have gone while the platform was answering, so both are
    // tested again before any member is used.
    if (!IsAlive() || !manager) {
        co_return;
    }
    if (!achievements) {
        // The platform may answer at the next save: the progress waits for it, as it does while signed out.
        _syncAchievements = true;
        Log::Warning("The platform gave no list of the player's achievements; their progress is reported after the "
                     "next save.");
        co_return;
    }
    std::map<std::string, PlatformAchievement> reported;
    for (const PlatformAchievement& achievement : *achievements) {
        // Keyed by id for the look-ups in `ReportOf`. An id that comes twice ends the sync with an
        // error before anything is reported.
        if (!reported.emplace(achievement.id, achievement).second) {
            throw ArgumentError("An item with the same key has already been added. Key: " + achievement.id);
        }
    }
    // Without a catalogue `ReportOf` turns down each epic, so the list stays empty and nothing is
    // sent.
    const Ref<EpicCatalog> catalog = gameConfig->Content() ? gameConfig->Content()->Epics() : nullptr;
    std::vector<AchievementProgressReport> reports;
    for (const Ref<IEpicSaveData>& epic : playerSaveData->Progress()->Epics()) {
        if (std::optional<AchievementProgressReport> report = ReportOf(epic, catalog, reported)) {
            reports.push_back(std::move(*report));
        }
    }
    // An empty list ends here, without a call to the platform.
    if (reports.empty()) {
        co_return;
    }
    co_await manager->ReportProgress(std::move(reports));
}

std::optional<AchievementProgressReport>
GooglePlayGamesAchievementService::ReportOf(const Ref<IEpicSaveData>& epic, const Ref<EpicCatalog>& catalog,
                                            const std::map<std::string, PlatformAchievement>& reported) const {
    Ref<EpicDefinition> definition;
    // An epic that has not begun is not reported as 0, and one that the config no longer knows has
    // no targets to measure against.
    if (epic->TotalProgress() == 0 || !catalog || !catalog->TryGetEpic(epic->Key(), definition)) {
        return std::nullopt;
    }
    const auto mapping = _mappings.find(epic->Key());
    if (mapping == _mappings.end() || mapping->second.AchievementId().empty()) {
        return std::nullopt;
    }
    const std::string& achievementId = mapping->second.AchievementId();
    const auto achievement = reported.find(achievementId);
    // Only an achievement listed as completed is left out. One that the platform did not list is
    // still reported.
    if (achievement != reported.end() && achievement->second.completed) {
        return std::nullopt;
    }
    // The targets of all tiers are added up, so tiers of 100, 400 and 500 give 1000, and a total
    // progress of 530 is measured against that sum rather than against one tier. A missing tier or
    // target adds 0.
    std::int64_t totalTarget = 0;
    if (definition->Config()) {
        for (const Ref<TaskTier>& tier : definition->Config()->Tiers()) {
            totalTarget += tier && tier->Target() ? tier->Target()->Value() : 0;
        }
    }
    const std::optional<float> percentage = ProgressPercentage(epic->TotalProgress(), totalTarget);
    // An epic without a config, or whose targets add up to 0, has no percentage and so gives no
    // report.
    if (!percentage) {
        return std::nullopt;
    }
    return AchievementProgressReport{achievementId, *percentage};
}

std::optional<float> GooglePlayGamesAchievementService::ProgressPercentage(std::int64_t totalProgress,
                                                                           std::int64_t totalTarget) {
    // Keeps the division below from a zero target; the caller takes the empty answer as nothing to
    // report.
    if (totalTarget == 0) {
        return std::nullopt;
    }
    // Each step is rounded to a float before the next, as the platform's own figures are: 530 of 1000 is 52.
    const float progress = static_cast<float>(totalProgress);
    const float target = static_cast<float>(totalTarget);
    // As a float, 0.53 lies slightly under its true value, so the product stays just below 53 and
    // the floor makes it 52. Joining the steps or using doubles could change such results.
    const float quotient = progress / target;
    const float percentage = quotient * 100.0f;
    // Rounds down, so 999 of 1000 is told as 99 and not yet as 100.
    return std::floor(percentage);
}

// Look-ups.

bool GooglePlayGamesAchievementService::TryGet(Ref<IGameConfig>& gameConfig) const {
    // On a false answer the out parameter is null, whatever it held before.
    gameConfig = _gameDataService ? _gameDataService->GameConfig() : nullptr;
    if (!gameConfig) {
        return false;
    }
    // The first look-up initializes a config that is not ready, so callers get one they can read
    // at once.
    if (!gameConfig->IsInitialized()) {
        gameConfig->Initialize();
    }
    return true;
}

bool GooglePlayGamesAchievementService::TryGet(Ref<IPlayerSaveData>& playerSaveData) const {
    // Null before any player data exists; callers then skip their sync.
    playerSaveData = _playerDataService ? _playerDataService->PlayerSaveData() : nullptr;
    return static_cast<bool>(playerSaveData);
}

} // namespace Quill::FW2
