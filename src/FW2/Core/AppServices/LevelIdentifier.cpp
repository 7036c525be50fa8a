/*
 * Names a level by links to its season, chapter and level configurations plus a variant key, and
 * finds the definition, the variant and the save record from those keys. Each is looked up on
 * first use by its own fetch method and then kept. A miss leaves the member empty, so the next use
 * searches again. The setters that take a definition update the link along with it.
 */
#include "FW2/Core/AppServices/LevelIdentifier.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

void LevelIdentifier::Describe(TypeBuilder<LevelIdentifier>& type) {
    // Only the links and the variant key are described. The level, variant and save record are
    // left out, since the keys are enough to find them again.
    type.Base<DataConfigWrapper<ILevelConfig>>()
        .Field<&LevelIdentifier::_season>("season")
        .Field<&LevelIdentifier::_chapter>("chapter")
        .Field<&LevelIdentifier::_variantKey>("variantKey");
}

Ref<ISeasonConfig> LevelIdentifier::SeasonConfig() const {
    return _season.Config();
}

Ref<IChapterConfig> LevelIdentifier::ChapterConfig() const {
    return _chapter.Config();
}

void LevelIdentifier::SetSeasonConfig(const Ref<ISeasonConfig>& season) {
    _season.SetConfig(season);
}

void LevelIdentifier::SetChapterConfig(const Ref<IChapterConfig>& chapter) {
    _chapter.SetConfig(chapter);
}

void LevelIdentifier::SetSeason(const Ref<ISeasonDefinition>& season) {
    // Definition and link change together, so that the season's key and its definition name the
    // same season; null clears both. `SetSeasonConfig` alone changes just the link.
    _seasonDefinition = season;
    SetSeasonConfig(season ? season->Config() : nullptr);
}

void LevelIdentifier::SetChapter(const Ref<IChapterDefinition>& chapter) {
    _chapterDefinition = chapter;
    SetChapterConfig(chapter ? chapter->Config() : nullptr);
}

Ref<ILevelDefinition> LevelIdentifier::Level() const {
    if (!_levelDefinition) {
        _levelDefinition = FetchDefinition();
    }
    return _levelDefinition;
}

void LevelIdentifier::SetLevel(const Ref<ILevelDefinition>& level) {
    // Fills the cache directly, so `Level` answers with this definition without a search. Null
    // empties it, and the next `Level` goes by the keys again.
    _levelDefinition = level;
    SetConfig(level ? level->Config() : nullptr);
}

Ref<ILevelVariant> LevelIdentifier::LevelVariant() const {
    if (!_levelVariant) {
        _levelVariant = FetchVariant();
    }
    return _levelVariant;
}

Ref<ILevelSaveData> LevelIdentifier::Data() const {
    if (!_data) {
        // Once found, the record is kept, so it belongs to the save that was active at the first
        // successful use.
        _data = FetchSaveData();
    }
    return _data;
}

Ref<ILevelDefinition> LevelIdentifier::FetchDefinition() const {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    // The result is ignored on purpose of the lookup: definitions need only the configuration, so
    // an empty save does not stop it. A service that is not running still throws.
    GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    Ref<ILevelDefinition> level;
    // Each step fills the reference that the next one dereferences, so the order is fixed and the
    // first unknown key ends the walk with an empty answer.
    if (!gameConfig->Content()->Seasons()->TryGetSeason(SeasonKey(), season) ||
        !season->Config()->TryGetChapter(ChapterKey(), chapter) || !chapter->Config()->TryGetLevel(LevelKey(), level)) {
        return nullptr;
    }
    return level;
}

Ref<ILevelVariant> LevelIdentifier::FetchVariant() const {
    // Goes by the keys and not through `Level`, so a definition passed to `SetLevel` is not used
    // directly here.
    const Ref<ILevelDefinition> level = FetchDefinition();
    Ref<ILevelVariant> variant;
    if (!level || !level->Config()->TryGetVariant(LevelVariantType(), variant)) {
        return nullptr;
    }
    return variant;
}

Ref<ILevelSaveData> LevelIdentifier::FetchSaveData() const {
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    Ref<IChapterStandardLevelData> level;
    // The same walk through the player's records. An absent save or a missing record at any step
    // gives null, and asking creates nothing, so null can simply mean that the level has no record
    // yet.
    if (!playerData || !playerData->Progress()->TryGetSeason(SeasonKey(), season) ||
        !season->TryGetChapter(ChapterKey(), chapter) || !chapter->TryGetLevel(LevelKey(), level)) {
        return nullptr;
    }
    return level;
}

} // namespace Quill::FW2
