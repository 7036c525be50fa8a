/*
 * Resolves legacy indexes and keys in two steps: the migration map gives an entry with a new key,
 * and the game's content turns that key into a definition or skin. The content comes from one game
 * configuration, fetched on demand and held in global state that all the look-ups share. The skin
 * look-ups build on the look-up of their owner, so a skin resolves only when its patron or worker
 * does. A venue resolves to a season first and then to a chapter within it.
 */
#include "FW2/Migration/LegacyPlayerSaveDataMapper.h"

#include "Engine/Core/Global.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Migration/PlayerSaveDataMigrationMapAsset.h"

namespace Quill::FW2::LegacyPlayerSaveDataMapper {

namespace {

// Shared through `Global`, so each call to `GameConfig` sees the same instance.
struct MapperState {
    Ref<IGameConfig> gameConfig;
};

Ref<GameContentConfig> Content() {
    return GameConfig()->Content();
}

} // namespace

Ref<IGameConfig> GameConfig() {
    MapperState& state = Global<MapperState>();
    // Only a successful fetch is stored. After a failure the state stays empty and the next call
    // tries again, so an early call does not fix the answer for later ones.
    if (!state.gameConfig) {
        Ref<IGameConfig> gameConfig;
        if (GameSessionUtility::GetAndInitialize(gameConfig)) {
            state.gameConfig = gameConfig;
        }
        return gameConfig;
    }
    return state.gameConfig;
}

bool TryGetAvatarEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, std::int32_t avatarIndex,
                            Ref<IPlayerAvatarDefinition>& avatarDefinition) {
    avatarDefinition = nullptr;
    AvatarMigrationEntry entry;
    if (!migrationMap.TryGetAvatarMigrationEntry(avatarIndex, entry)) {
        return false;
    }
    return Content()->Avatars()->TryGetDefinition(entry.NewKey(), avatarDefinition);
}

bool TryGetPatronEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, const std::string& legacyKey,
                            Ref<IPatronDefinitionBridge>& patronDefinition) {
    patronDefinition = nullptr;
    PatronMigrationEntry entry;
    if (!migrationMap.TryGetPatronMigrationEntry(legacyKey, entry)) {
        return false;
    }
    // This look-up returns the definition itself, so the answer is whether that reference is set.
    patronDefinition = Content()->Patrons()->GetDefinition(entry.NewKey());
    return static_cast<bool>(patronDefinition);
}

bool TryGetPatronSkinEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, const std::string& legacyPatronKey,
                                const std::string& legacySkinKey, Ref<PatronSkinConfig>& skinConfig) {
    skinConfig = nullptr;
    PatronMigrationEntry entry;
    Ref<IPatronDefinitionBridge> definition;
    PatronMigrationEntry::SkinMigrationEntry skinEntry;
    // The order matters: the entry is needed for its skins, and the second test answers true only
    // with a definition set, which the code below dereferences.
    if (!migrationMap.TryGetPatronMigrationEntry(legacyPatronKey, entry) ||
        !TryGetPatronEquivalent(migrationMap, legacyPatronKey, definition) ||
        !entry.TryGetSkinMigrationEntry(legacySkinKey, skinEntry)) {
        return false;
    }
    const Ref<PatronConfig> config = definition->UntypedConfig().As<PatronConfig>();
    // The skin is searched for only in a configuration that converted to `PatronConfig`; an empty
    // conversion answers false.
    return config && config->TryGetSkin(skinEntry.NewKey(), skinConfig);
}

bool TryGetWorkerEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, std::int32_t workerIndex,
                            Ref<IWorkerDefinition>& workerDefinition) {
    workerDefinition = nullptr;
    WorkerMigrationEntry entry;
    if (!migrationMap.TryGetWorkerMigrationEntry(workerIndex, entry)) {
        return false;
    }
    return Content()->Workers()->TryGetDefinition(entry.NewKey(), workerDefinition);
}

bool TryGetWorkerSkinEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, std::int32_t legacyWorkerIndex,
                                const std::string& legacySkinKey, Ref<WorkerSkinConfig>& skinConfig) {
    skinConfig = nullptr;
    WorkerMigrationEntry entry;
    Ref<IWorkerDefinition> definition;
    WorkerMigrationEntry::SkinMigrationEntry skinEntry;
    // As with patron skins, the worker itself must resolve before its skin entry is read, even
    // when the map knows the skin.
    if (!migrationMap.TryGetWorkerMigrationEntry(legacyWorkerIndex, entry) ||
        !TryGetWorkerEquivalent(migrationMap, legacyWorkerIndex, definition) ||
        !entry.TryGetSkinMigrationEntry(legacySkinKey, skinEntry)) {
        return false;
    }
    const Ref<WorkerConfig> config = definition->UntypedConfig().As<WorkerConfig>();
    return config && config->TryGetSkin(skinEntry.NewKey(), skinConfig);
}

bool TryGetChapterEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, std::int32_t venueIndex,
                             Ref<ISeasonDefinition>& seasonDefinition, Ref<IChapterDefinition>& chapterDefinition) {
    seasonDefinition = nullptr;
    chapterDefinition = nullptr;
    VenueMigrationEntry entry;
    // The entry is filled by the first test and supplies the season key to the second, so the two
    // cannot change places.
    if (!migrationMap.TryGetVenueMigrationEntry(venueIndex, entry) ||
        !Content()->Seasons()->TryGetSeason(entry.NewSeasonKey(), seasonDefinition)) {
        return false;
    }
    const Ref<SeasonConfig> season = seasonDefinition->UntypedConfig().As<SeasonConfig>();
    // By now `seasonDefinition` is already set, and a chapter that is not found does not clear it.
    return season && season->TryGetChapter(entry.NewChapterKey(), chapterDefinition);
}

} // namespace Quill::FW2::LegacyPlayerSaveDataMapper
