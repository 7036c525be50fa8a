#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

#include <string>

namespace Quill::FW2 {
class IPlayerDataSaveContext;
} // namespace Quill::FW2

/// How every feature reaches the configuration, the active save slot and saving.
///
/// Each call asks the running services, so the answers follow a change of slot: ask again rather than keep a save
/// record. Whatever needs a service that is not running throws `InvalidOperationError`, apart from the saving calls.
namespace Quill::FW2::GameSessionUtility {

/// It may not be initialised yet.
Ref<IGameConfig> GetGameConfig();
/// Empty when the load at start-up was abandoned.
Ref<IPlayerSaveData> GetPlayerSaveData();

// These initialise the configuration on first use, as does everything below that looks something up.
bool GetAndInitialize(Ref<IGameConfig>& gameConfig);
bool GetAndInitialize(Ref<IGameConfig>& gameConfig, Ref<IPlayerSaveData>& playerData);

// Where the player was last; in a new save, the first season and chapter. They create no records.
bool GetLastVisitedSeasonDefinition(Ref<ISeasonDefinition>& season);
bool GetLastVisitedSeasonData(Ref<ISeasonSaveData>& season);
bool GetLastVisitedChapterDefinition(Ref<IChapterDefinition>& chapter);
bool GetLastVisitedChapterData(Ref<IChapterSaveData>& chapter);
/// Neither checks the keys nor saves.
void SetLastVisitedSeasonChapter(const std::string& seasonKey, const std::string& chapterKey);

// These create the records that the save lacks. A key that names nothing leaves both results empty.
bool GetAndInitializeSeason(const std::string& seasonKey, Ref<ISeasonDefinition>& season,
                            Ref<ISeasonSaveData>& seasonData);
void GetAndInitializeChapter(const std::string& seasonKey, const std::string& chapterKey,
                             Ref<IChapterDefinition>& chapter, Ref<IChapterSaveData>& chapterData);

/// A season and one of its chapters, with the player's records of both.
struct SeasonAndChapter {
    Ref<ISeasonDefinition> season;
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterDefinition> chapter;
    Ref<IChapterSaveData> chapterData;
};
/// `GetAndInitializeSeason`, then `GetAndInitializeChapter`.
SeasonAndChapter GetAndInitializeSeasonAndChapter(const std::string& seasonKey, const std::string& chapterKey);

// Of the last visited chapter.
Ref<IDecorationCatalog> GetActiveDecorationCatalog();
bool TryGetDecorationDataForActiveChapter(const Ref<IDecorationDefinition>& definition, Ref<IDecorationSaveData>& data);

/// Saves the active slot, and tells whether it was written. It need not be awaited.
Task<bool> SaveToDiskAsync(const Ref<IPlayerDataSaveContext>& context = nullptr);
/// While saving is suspended, requests are dropped rather than queued.
void SuspendSaving(bool enabled);
bool GetSavingSuspendedStatus();

} // namespace Quill::FW2::GameSessionUtility
