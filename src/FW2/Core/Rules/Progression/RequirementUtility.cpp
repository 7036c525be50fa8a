/*
 * Compares what the active save records with what a requirement asks for. The level, fame and
 * chapter checks share TryGetChapterData, which goes by key from the save to the season and on to
 * the chapter; the patron check reads the inventory instead. Each call fetches the save anew and
 * nothing is kept here between calls.
 */
#include "FW2/Core/Rules/Progression/RequirementUtility.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"

namespace Quill::FW2::RequirementUtility {

namespace {

bool TryGetChapterData(const Ref<ISeasonConfig>& season, const Ref<IChapterConfig>& chapter,
                       Ref<IChapterSaveData>& chapterData) {
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    Ref<ISeasonSaveData> seasonData;
    // The chain stops at the first missing link, so null arguments fail before their keys are
    // read, and seasonData is used only once TryGetSeason has filled it.
    return playerData && season && chapter && playerData->Progress()->TryGetSeason(season->Key(), seasonData) &&
           seasonData->TryGetChapter(chapter->Key(), chapterData);
}

} // namespace

bool EvaluateLevelRequirement(const Ref<ISeasonConfig>& season, const Ref<IChapterConfig>& chapter,
                              const Ref<LevelRequirementConfig>& levelRequirement) {
    Ref<IChapterSaveData> chapterData;
    Ref<IChapterStandardLevelData> levelData;
    // The bound is inclusive: with 30 stars required, 30 pass and 29 fail.
    return TryGetChapterData(season, chapter, chapterData) &&
           chapterData->TryGetLevel(levelRequirement->Key(), levelData) &&
           levelData->TotalStars() >= levelRequirement->TotalStarsRequired();
}

bool EvaluateFameRequirement(const Ref<ISeasonConfig>& season, const Ref<IChapterConfig>& chapter,
                             const Ref<FameRequirementConfig>& fameRequirement) {
    Ref<IChapterSaveData> chapterData;
    if (!TryGetChapterData(season, chapter, chapterData)) {
        return false;
    }
    // A chapter without a record of this fame fails, even when the quantity asked for is 0.
    const Ref<ChapterFameData> fame = chapterData->GetResource<ChapterFameData>(fameRequirement->Key());
    return fame && fame->Quantity() >= fameRequirement->Quantity();
}

bool EvaluateChapterRequirement(const Ref<ISeasonConfig>& season,
                                const Ref<ChapterRequirementConfig>& chapterRequirement) {
    return EvaluateChapterRequirement(season, chapterRequirement->Content());
}

bool EvaluateChapterRequirement(const Ref<ISeasonConfig>& season, const Ref<IChapterConfig>& chapter) {
    Ref<IChapterSaveData> chapterData;
    // The record's existence is the whole test; its contents are not read.
    return TryGetChapterData(season, chapter, chapterData);
}

bool EvaluatePatronRequirement(const Ref<PatronRequirementConfig>& patronRequirement) {
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    Ref<IPatronSaveData> patron;
    // A record alone is not enough: at level 0 the patron still fails, at level 1 she passes.
    return playerData && playerData->Inventory()->TryGetPatron(patronRequirement->Key(), patron) && patron->Level() > 0;
}

} // namespace Quill::FW2::RequirementUtility
