/*
 * Ties a level's config to the season and chapter around it and to the objects found from them.
 * The level config is the base class, while the season and chapter configs sit in wrapper members,
 * so each of the three keys is read from its own wrapper. Const getters share mutable fields for
 * what has been looked up, and the virtual fetch methods are the lookups.
 */
#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>

namespace Quill::FW2 {

/// Names one level of one chapter of one season, and maybe one of its variants; it finds the level's definition,
/// variant and record when first asked, and keeps them.
class LevelIdentifier : public DataConfigWrapper<ILevelConfig> {
public:
    static void Describe(TypeBuilder<LevelIdentifier>& type);

    Ref<ISeasonConfig> SeasonConfig() const;
    void SetSeasonConfig(const Ref<ISeasonConfig>& season);
    // Returns a reference to the member, so a later change of season shows through it; copy the
    // Ref to keep the old one.
    const Ref<ISeasonDefinition>& Season() const { return _seasonDefinition; }
    void SetSeason(const Ref<ISeasonDefinition>& season);
    Ref<IChapterConfig> ChapterConfig() const;
    void SetChapterConfig(const Ref<IChapterConfig>& chapter);
    const Ref<IChapterDefinition>& Chapter() const { return _chapterDefinition; }
    void SetChapter(const Ref<IChapterDefinition>& chapter);
    Ref<ILevelDefinition> Level() const;
    void SetLevel(const Ref<ILevelDefinition>& level);
    Ref<ILevelVariant> LevelVariant() const;
    void SetLevelVariant(const Ref<ILevelVariant>& variant) { _levelVariant = variant; }

    // Empty without the config.
    std::string SeasonKey() const { return _season.ConfigKey(); }
    std::string ChapterKey() const { return _chapter.ConfigKey(); }
    std::string LevelKey() const { return ConfigKey(); }
    // Worked out from the key at each call, without needing the variant itself to be found.
    Constants::LevelVariantType LevelVariantType() const {
        return Constants::LevelVariantType::VariantForKey(_variantKey);
    }
    Ref<ILevelSaveData> Data() const;

    virtual Ref<ILevelDefinition> FetchDefinition() const;
    virtual Ref<ILevelVariant> FetchVariant() const;
    virtual Ref<ILevelSaveData> FetchSaveData() const;

private:
    DataConfigWrapper<ISeasonConfig> _season;
    DataConfigWrapper<IChapterConfig> _chapter;
    std::string _variantKey;
    // Mutable because `Data()` is const yet keeps what it finds.
    mutable Ref<ILevelSaveData> _data;
    Ref<ISeasonDefinition> _seasonDefinition;
    Ref<IChapterDefinition> _chapterDefinition;
    mutable Ref<ILevelDefinition> _levelDefinition;
    mutable Ref<ILevelVariant> _levelVariant;
};

} // namespace Quill::FW2
