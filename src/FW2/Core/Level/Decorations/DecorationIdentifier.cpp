/*
 * Finds a decoration's definition in the game's content and its record in the player's save,
 * starting from a season, a chapter and the decoration's key. Each search narrows in that order,
 * and a missing step gives null. The two yes-or-no questions also turn an `InvalidOperationError`
 * into false, while the fetching methods let it through.
 */
#include "FW2/Core/Level/Decorations/DecorationIdentifier.h"

#include "FW2/Core/AppServices/ChapterIdentifier.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationIdentifier, DataConfigWrapper<DecorationConfig>);

void DecorationIdentifier::Describe(TypeBuilder<DecorationIdentifier>& type) {
    type.Field<&DecorationIdentifier::_season>("season").Field<&DecorationIdentifier::_chapter>("chapter");
}

// One evaluator is made per construction and reused by `IsAvailable`, which can change it although
// the method is const.
DecorationIdentifier::DecorationIdentifier() : _availabilityEvaluator(New<ChapterBasedRequirementEvaluator>()) {}

Ref<ISeasonConfig> DecorationIdentifier::Season() const {
    return _season.Config();
}

Ref<IChapterConfig> DecorationIdentifier::Chapter() const {
    return _chapter.Config();
}

Ref<IDecorationSaveData> DecorationIdentifier::Data() const {
    // Only a found record is kept. A call before the player owns the decoration returns null, and
    // the next one searches again.
    if (!_data) {
        _data = FetchSaveData();
    }
    return _data;
}

bool DecorationIdentifier::IsOwned() const {
    try {
        Ref<IChapterDefinition> chapter;
        Ref<IChapterSaveData> chapterData;
        GameSessionUtility::GetAndInitializeChapter(SeasonKey(), ChapterKey(), chapter, chapterData);
        Ref<IDecorationSaveData> decoration;
        // Asks the chapter's record on each call and not the kept `_data`, so the answer follows
        // the current save.
        return chapterData && chapterData->TryGetDecoration(DecorationKey(), decoration);
    } catch (const InvalidOperationError&) {
        return false;
    }
}

bool DecorationIdentifier::IsAvailable() const {
    try {
        // The evaluator keeps its season and chapter between calls, so both are set anew before
        // `Evaluate`.
        _availabilityEvaluator->SetSeason(Season());
        _availabilityEvaluator->SetChapter(Chapter());
        const Ref<IDecorationConfig> config = Config();
        // Without a config there are no requirements to read, and the decoration counts as
        // unavailable.
        if (!config) {
            return false;
        }
        return _availabilityEvaluator->Evaluate(config->AvailabilityRequirements());
    } catch (const InvalidOperationError&) {
        return false;
    }
}

// Looks only at content, so it can find a decoration the player does not own.
Ref<IDecorationDefinition> DecorationIdentifier::FetchDefinition() const {
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    Ref<SeasonDefinition> season;
    if (!gameConfig || !gameConfig->Content()->Seasons()->TryGetSeason(SeasonKey(), season)) {
        return nullptr;
    }
    Ref<ChapterDefinition> chapter;
    if (!season->Config()->Chapters()->TryGetChapter(ChapterKey(), chapter)) {
        return nullptr;
    }
    const Ref<DecorationCatalog> decorations = chapter->Config()->Decorations();
    Ref<IDecorationDefinition> decoration;
    // A chapter may have no decoration catalog, which gives the same null as an unknown key.
    if (!decorations || !decorations->TryGetDecoration(DecorationKey(), decoration)) {
        return nullptr;
    }
    return decoration;
}

Ref<IDecorationSaveData> DecorationIdentifier::FetchSaveData() const {
    const Ref<IChapterSaveData> chapter = FetchChapterData();
    Ref<IDecorationSaveData> decoration;
    if (chapter) {
        // The result can be ignored because `decoration` starts null: no chapter and no such
        // decoration both return null.
        chapter->TryGetDecoration(DecorationKey(), decoration);
    }
    return decoration;
}

Ref<IChapterSaveData> DecorationIdentifier::FetchChapterData() const {
    ChapterIdentifier chapter;
    // The temporary identifier needs both the chapter and its season before it can fetch the
    // record.
    chapter.SetConfig(Chapter());
    chapter.SetSeason(Season());
    return chapter.FetchSaveData();
}

} // namespace Quill::FW2
