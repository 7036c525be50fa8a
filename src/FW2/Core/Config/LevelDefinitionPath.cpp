/*
 * Resolves a season, chapter, level and variant from four stored keys. Each getter first asks the
 * one above it, so a call to Variant() on a fresh path walks from the running game's configuration
 * down through all four steps. Results are kept in mutable members, which lets the const getters
 * fill them in.
 */
#include "FW2/Core/Config/LevelDefinitionPath.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/CurrentGameConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelDefinitionPath, GameConfigContentPath);

void LevelDefinitionPath::Describe(TypeBuilder<LevelDefinitionPath>& type) {
    // Only the keys are bound to data; the resolved references are working state and are left out.
    type.Field<&LevelDefinitionPath::_seasonKey>("seasonKey")
        .Field<&LevelDefinitionPath::_chapterKey>("chapterKey")
        .Field<&LevelDefinitionPath::_levelKey>("levelKey")
        .Field<&LevelDefinitionPath::_variantKey>("variantKey");
}

// Takes steps that are already resolved, so a getter whose reference is set returns it without a
// lookup by key.
LevelDefinitionPath::LevelDefinitionPath(Ref<SeasonDefinition> season, Ref<ChapterDefinition> chapter,
                                         Ref<LevelDefinition> level, Ref<LevelVariant> variant)
    : _season(std::move(season)),
      _chapter(std::move(chapter)),
      _level(std::move(level)),
      _variant(std::move(variant)) {}

Ref<SeasonDefinition> LevelDefinitionPath::Season() const {
    Ref<GameConfig> gameConfig;
    // The kept reference is tested first, so the game configuration is fetched only while the
    // season is still unresolved.
    if (!_season && CurrentGameConfig::GetAndInitialize(gameConfig)) {
        _season = gameConfig->Content()->Seasons()->GetSeason(_seasonKey);
    }
    return _season;
}

Ref<ChapterDefinition> LevelDefinitionPath::Chapter() const {
    // The call to Season() is what fills _season, so it must come before _season is read in the
    // body. Level() and Variant() rely on their parent getters in the same way.
    if (!_chapter && Season()) {
        _chapter = _season->Config()->GetChapter(_chapterKey);
    }
    return _chapter;
}

Ref<LevelDefinition> LevelDefinitionPath::Level() const {
    if (!_level && Chapter()) {
        _level = _chapter->Config()->GetLevel(_levelKey);
    }
    return _level;
}

Ref<LevelVariant> LevelDefinitionPath::Variant() const {
    if (!_variant && Level()) {
        // The stored string is turned into a variant type first, because LevelConfig looks
        // variants up by type.
        _variant = _level->Config()->GetVariant(Constants::LevelVariantType::VariantForKey(_variantKey));
    }
    return _variant;
}

bool LevelDefinitionPath::TryFetchDefinitions(Ref<SeasonDefinition>& season, Ref<ChapterDefinition>& chapter,
                                              Ref<LevelDefinition>& level, Ref<LevelVariant>& variant) const {
    // All four outputs are overwritten, even on failure. If the season resolves but the chapter
    // key finds nothing on a fresh path, season is set, the other three are empty and the result
    // is false.
    season = Season();
    chapter = Chapter();
    level = Level();
    variant = Variant();
    return season && chapter && level && variant;
}

} // namespace Quill::FW2
