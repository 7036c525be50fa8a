/*
 * Keeps a hub's season, chapter, level and variant as keys, and turns them into definitions on
 * demand. The getters build on one another: the variant needs the level, the level needs the
 * chapter, and the chapter needs the season. Each result is cached in a mutable field, while a
 * setter stores definition and key together. The restoring subclass bypasses keys and cache, and
 * asks GameSessionUtility on each call.
 */
#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"

namespace Quill::FW2 {

namespace {

std::string KeyOrEmpty(const Ref<IHasKey>& content) {
    return content ? content->Key() : std::string();
}

Ref<ISeasonDefinition> FindHubSeason(const std::string& seasonKey) {
    // An empty key means that no season was chosen, and returns before the config is fetched.
    if (seasonKey.empty()) {
        return nullptr;
    }
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    return gameConfig->Content()->Seasons()->GetSeason(seasonKey);
}

Ref<IChapterDefinition> FindHubChapter(const Ref<ISeasonDefinition>& season, const std::string& chapterKey) {
    return season && !chapterKey.empty() ? season->Config()->GetChapter(chapterKey) : nullptr;
}

} // namespace

QUILL_REGISTER(VenueHubSceneOptions, ISceneOptions);
QUILL_REGISTER(RestoreVenueHubSceneOptions, VenueHubSceneOptions);

// Just the keys and the flag are described. The cached definitions are left out, as the getters
// can find them again from the keys.
void VenueHubSceneOptions::Describe(TypeBuilder<VenueHubSceneOptions>& type) {
    type.Field<&VenueHubSceneOptions::_seasonKey>("seasonKey")
        .Field<&VenueHubSceneOptions::_chapterKey>("chapterKey")
        .Field<&VenueHubSceneOptions::_loadLevel>("loadLevel")
        .Field<&VenueHubSceneOptions::_levelKey>("levelKey")
        .Field<&VenueHubSceneOptions::_levelVariantKey>("levelVariantKey");
}

Ref<ISeasonDefinition> VenueHubSceneOptions::Season() const {
    if (!_season) {
        _season = FindHubSeason(_seasonKey);
    }
    return _season;
}

// Null clears the key as well, so the getter has nothing to look up. A chapter, level or variant
// already held is not touched, so a caller that moves to another season sets those too.
void VenueHubSceneOptions::SetSeason(const Ref<ISeasonDefinition>& season) {
    _season = season;
    _seasonKey = KeyOrEmpty(season);
}

Ref<IChapterDefinition> VenueHubSceneOptions::Chapter() const {
    if (!_chapter) {
        _chapter = FindHubChapter(Season(), _chapterKey);
    }
    return _chapter;
}

void VenueHubSceneOptions::SetChapter(const Ref<IChapterDefinition>& chapter) {
    _chapter = chapter;
    _chapterKey = KeyOrEmpty(chapter);
}

Ref<ILevelDefinition> VenueHubSceneOptions::Level() const {
    // Chapter() may itself start a lookup, and comes last so that an empty level key costs none.
    if (!_level && !_levelKey.empty() && Chapter()) {
        _level = Chapter()->Config()->GetLevel(_levelKey);
    }
    return _level;
}

void VenueHubSceneOptions::SetLevel(const Ref<ILevelDefinition>& level) {
    _level = level;
    _levelKey = KeyOrEmpty(level);
}

Ref<ILevelVariant> VenueHubSceneOptions::LevelVariant() const {
    if (!_levelVariant && Level()) {
        // The cache is passed as the output, so a variant that is found is kept for the next call.
        // Unlike the other getters, this one does not test its key for being empty.
        Level()->Config()->TryGetVariant(Constants::LevelVariantType::VariantForKey(_levelVariantKey), _levelVariant);
    }
    return _levelVariant;
}

void VenueHubSceneOptions::SetLevelVariant(const Ref<ILevelVariant>& levelVariant) {
    _levelVariant = levelVariant;
    _levelVariantKey = KeyOrEmpty(levelVariant);
}

std::vector<Ref<ITipDefinition>> VenueHubSceneOptions::GetValidGameTips() const {
    std::vector<Ref<ITipDefinition>> tips = GetGlobalTips();
    // This goes by the keys alone, without the cache or the virtual getters. With an empty season
    // key both lookups give null, and just the global tips are returned.
    const Ref<IChapterDefinition> chapter = FindHubChapter(FindHubSeason(_seasonKey), _chapterKey);
    if (chapter && chapter->Config()->Tips()) {
        AddRange(tips, chapter->Config()->Tips()->Definitions());
    }
    return tips;
}

Ref<ISeasonDefinition> RestoreVenueHubSceneOptions::Season() const {
    Ref<ISeasonDefinition> season;
    GameSessionUtility::GetLastVisitedSeasonDefinition(season);
    return season;
}

Ref<IChapterDefinition> RestoreVenueHubSceneOptions::Chapter() const {
    Ref<IChapterDefinition> chapter;
    GameSessionUtility::GetLastVisitedChapterDefinition(chapter);
    return chapter;
}

} // namespace Quill::FW2
