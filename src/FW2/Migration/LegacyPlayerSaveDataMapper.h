#pragma once

#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Economy/Fwd.h"

#include <cstdint>
#include <string>

namespace Quill::FW2 {

class PlayerSaveDataMigrationMapAsset;

/// Finds what stands in this game for a legacy avatar, patron, worker, skin or venue: the map names it, the content
/// holds it. Every look-up clears its outputs first and answers false when either step finds nothing.
namespace LegacyPlayerSaveDataMapper {

using PatronSkinConfig = PatronConfig::SkinConfig;
using WorkerSkinConfig = WorkerConfig::SkinConfig;

/// Kept from the first look-up that finds a configuration, for the rest of the run.
Ref<IGameConfig> GameConfig();

bool TryGetAvatarEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, std::int32_t avatarIndex,
                            Ref<IPlayerAvatarDefinition>& avatarDefinition);
bool TryGetPatronEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, const std::string& legacyKey,
                            Ref<IPatronDefinitionBridge>& patronDefinition);
bool TryGetPatronSkinEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, const std::string& legacyPatronKey,
                                const std::string& legacySkinKey, Ref<PatronSkinConfig>& skinConfig);
bool TryGetWorkerEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, std::int32_t workerIndex,
                            Ref<IWorkerDefinition>& workerDefinition);
bool TryGetWorkerSkinEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, std::int32_t legacyWorkerIndex,
                                const std::string& legacySkinKey, Ref<WorkerSkinConfig>& skinConfig);
/// A season whose chapter is missing answers false but keeps the season, which the summary shows all the same.
bool TryGetChapterEquivalent(const PlayerSaveDataMigrationMapAsset& migrationMap, std::int32_t venueIndex,
                             Ref<ISeasonDefinition>& seasonDefinition, Ref<IChapterDefinition>& chapterDefinition);

} // namespace LegacyPlayerSaveDataMapper

} // namespace Quill::FW2
