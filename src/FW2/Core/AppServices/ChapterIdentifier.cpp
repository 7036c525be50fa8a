/*
 * Turns a season key and a chapter key into the chapter's definition from the game config, or into
 * its record from the player's save. Both lookups get the config and the save through the session
 * utility, then find the season first, since a chapter is looked up only within its season.
 */
#include "FW2/Core/AppServices/ChapterIdentifier.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

void ChapterIdentifier::Describe(TypeBuilder<ChapterIdentifier>& type) {
    type.Base<DataConfigWrapper<IChapterConfig>>().Field<&ChapterIdentifier::_season>("season");
}

Ref<ISeasonConfig> ChapterIdentifier::Season() const {
    return _season.Config();
}

void ChapterIdentifier::SetSeason(const Ref<ISeasonConfig>& season) {
    _season.SetConfig(season);
}

Ref<IChapterSaveData> ChapterIdentifier::Data() const {
    // Only a record that was found is kept. A null result leaves the field empty, so the next call
    // searches again.
    if (!_data) {
        _data = FetchSaveData();
    }
    return _data;
}

Ref<IChapterDefinition> ChapterIdentifier::FetchDefinition() const {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    // The season is read only once its own lookup has succeeded, so the order of the two tests
    // must stay. Either key unknown gives null.
    if (!gameConfig->Content()->Seasons()->TryGetSeason(SeasonKey(), season) ||
        !season->Config()->TryGetChapter(ChapterKey(), chapter)) {
        return nullptr;
    }
    return chapter;
}

Ref<IChapterSaveData> ChapterIdentifier::FetchSaveData() const {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    // Without a save the chain ends at the first test, before the save is used.
    if (!playerData || !playerData->Progress()->TryGetSeason(SeasonKey(), season) ||
        !season->TryGetChapter(ChapterKey(), chapter)) {
        return nullptr;
    }
    return chapter;
}

} // namespace Quill::FW2
