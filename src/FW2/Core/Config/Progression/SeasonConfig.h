/*
 * Models a season as a config, a numbered catalog entry and the catalog that holds the entries. A
 * lookup by key or number gives an entry, whose config leads on to the season's own chapter
 * catalog. The config keeps no initialised state: it asks its chapters for it and passes
 * Initialize on to them.
 */
#pragma once

#include "FW2/Core/Config/Chapters/ChapterConfig.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// A continent of the overworld: its chapters, and the coin that they share.
class SeasonConfig final : public NamedConfig,
                           public SkinnableMixIn<SkinConfig<Constants::SeasonAssetType>>,
                           public AvailabilityMixIn,
                           public virtual IInitializable {
public:
    static void Describe(TypeBuilder<SeasonConfig>& type);

    const Ref<CoinDefinition>& Coin() const { return _coin; }

    /// Every season has one.
    Ref<ChapterCatalog> Chapters() const { return _chapters.Catalog(); }
    // Taking `auto` lets one method serve both keys and numbers: the argument's type picks the
    // catalog's lookup.
    bool TryGetChapter(const auto& keyOrNumber, Ref<ChapterDefinition>& chapter) const {
        return Chapters()->TryGetChapter(keyOrNumber, chapter);
    }
    Ref<ChapterDefinition> GetChapter(const auto& keyOrNumber) const { return Chapters()->GetChapter(keyOrNumber); }

    // Uses the chapter catalog without a null check, as do Initialize and the chapter lookups, so
    // the catalog must be set before any of them is called.
    bool IsInitialized() const override { return Chapters()->IsInitialized(); }
    void Initialize() override { Chapters()->Initialize(); }
    std::string ToString() const override { return ListElementLabel(); }

private:
    Ref<CoinDefinition> _coin;
    DefinitionCatalogWrapper<ChapterCatalog> _chapters;
};

/// A season in the game. A new player starts in number 1.
class SeasonDefinition final : public NumberedDefinitionOf<SeasonConfig> {
public:
    // Another name for the number kept by the numbered base, not a second one.
    int SeasonNumber() const { return _number; }
    void SetSeasonNumber(int number) { _number = number; }
};

/// The game's seasons.
class SeasonCatalog final : public NumberedCatalog<SeasonDefinition> {
public:
    const std::vector<Ref<SeasonDefinition>>& Seasons() const { return Definitions(); }
    bool TryGetSeason(const auto& keyOrNumber, Ref<SeasonDefinition>& season) const {
        return TryGetDefinition(keyOrNumber, season);
    }
    Ref<SeasonDefinition> GetSeason(const auto& keyOrNumber) const { return GetDefinition(keyOrNumber); }
};

using SeasonConfigAsset = DataConfigAssetBase<SeasonConfig>;
using SeasonCatalogAsset = DefinitionCatalogAssetBase<SeasonCatalog>;

} // namespace Quill::FW2
