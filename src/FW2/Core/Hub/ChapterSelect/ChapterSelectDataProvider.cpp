/*
 * Flattens the seasons and chapters of the game config into one list of rows, joined by key with
 * the player's progress. Reload builds the list and GetChapterSelectData hands it out, rebuilding
 * it first if asked. Initialize only marks the component ready, so no rows exist until a reload.
 */
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectDataProvider.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/SessionProviders.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(ChapterSelectDataProvider, GameSkeletonBehaviour<ChapterSelectDataProvider>);

void ChapterSelectDataProvider::Describe(TypeBuilder<ChapterSelectDataProvider>& type) {
    type.Field<&ChapterSelectDataProvider::_gameConfigProvider>("gameConfigProvider")
        .Field<&ChapterSelectDataProvider::_playerSaveDataProvider>("playerSaveDataProvider")
        .Method<&ChapterSelectDataProvider::Initialize>("Initialize")
        .Method<&ChapterSelectDataProvider::Reload>("Reload");
}

void ChapterSelectDataProvider::Initialize() {
    SetInitialized();
}

// Only the state is reset; the rows collected so far are kept.
void ChapterSelectDataProvider::OnDisable() {
    _initializationState = GameSkeletonInitializationState::NotInitialized;
}

// Rows are built in a local list and moved into place at the end, so an exception midway leaves
// the earlier rows as they were. Two seasons of 3 chapters each give 8 rows.
void ChapterSelectDataProvider::Reload() {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    std::vector<ChapterSelectData> rows;
    for (const Ref<SeasonDefinition>& season : gameConfig->Content()->Seasons()->Seasons()) {
        Ref<ISeasonSaveData> seasonData;
        playerData->Progress()->TryGetSeason(season->Key(), seasonData);
        rows.emplace_back(true, season, nullptr, nullptr);
        for (const Ref<ChapterDefinition>& chapter : season->Config()->Chapters()->Chapters()) {
            // A chapter is initialised before its row is made, and at most once, so repeated
            // reloads do not redo it.
            if (!chapter->IsInitialized()) {
                chapter->Initialize();
            }
            Ref<IChapterSaveData> chapterData;
            // Without a season record its chapters still get rows, with a null record.
            if (seasonData) {
                seasonData->TryGetChapter(chapter->Key(), chapterData);
            }
            rows.emplace_back(false, season, chapter, chapterData);
        }
    }
    _chapterSelectData = std::move(rows);
}

// The reference is to the stored list. A later reload replaces its contents, so references to
// single rows must not be kept across one.
const std::vector<ChapterSelectData>& ChapterSelectDataProvider::GetChapterSelectData(bool reload) {
    if (reload) {
        Reload();
    }
    if (!_chapterSelectData) {
        _chapterSelectData.emplace();
    }
    return *_chapterSelectData;
}

} // namespace Quill::FW2
