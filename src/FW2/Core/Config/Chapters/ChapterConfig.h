/*
 * Declares a chapter's config, the numbered definition that places it in a season, and the catalog
 * of those definitions. The config's catalogs sit in wrappers and are handed out by accessors, so
 * callers test for an absent one before using it. Single resources and the sorted affinity levels
 * are worked out on demand from const methods, which is why their storage is mutable. Initialising
 * the config passes through its members and then fixes the affinity ladder.
 */
#pragma once

#include "FW2/Core/Config/Affinity.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Data/Initialization.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Data/NumberedCatalog.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "Vellum/Core/Fwd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// One venue of a season: its levels, currencies, items, tools, staff, quests and story. Any catalog may be absent.
class ChapterConfig final : public NamedConfig,
                            public SkinnableMixIn<SkinConfig<Constants::ChapterAssetType>>,
                            public AvailabilityMixIn,
                            public virtual IInitializable,
                            public virtual IRequirable {
public:
    static void Describe(TypeBuilder<ChapterConfig>& type);

    // Each is the first of its kind among `Resources`.
    Ref<ManaDefinition> Mana() const;
    Ref<CoinDefinition> Coin() const;
    Ref<AppetizerDefinition> Appetizer() const;
    Ref<FameDefinition> Fame() const;
    Ref<KeyDefinition> UnlockKey() const;

    // Matches by dynamic_cast, so a resource of a derived type counts as well. The lambda captures
    // nothing and can therefore pass as the plain function pointer that FindResource takes. The
    // output is always overwritten, and is empty when nothing matches or there is no resource
    // catalog.
    template <class TDefinition>
    bool TryFindResource(Ref<TDefinition>& resource) const {
        resource = FindResource([](const RefBase& entry) {
                       return dynamic_cast<TDefinition*>(entry.GetUntyped()) != nullptr;
                   }).template As<TDefinition>();
        return static_cast<bool>(resource);
    }

    const Ref<PatronLoyaltyDefinition>& PatronLoyalty() const { return _patronLoyalty; }

    Ref<ResourceCatalog> Resources() const;
    Ref<ChapterLevelCatalog> Levels() const;
    Ref<LevelCatalog> BonusLevels() const;
    Ref<LockCatalog> LevelLocks() const;
    Ref<IItemCatalog> Items() const;
    Ref<ToolCatalog> Tools() const;
    Ref<DecorationCatalog> Decorations() const;
    Ref<WorkerCatalog> Workers() const;
    Ref<StructureCatalog> Structures() const;
    Ref<RankCatalog> Ranks() const;
    Ref<QuestCatalog> Quests() const;
    Ref<StorySceneCatalog> Episodes() const;
    Ref<TipCatalog> Tips() const;

    // The look-ups of `Levels`, which here also answer when there is no such catalog.
    Ref<LevelDefinition> GetLevel(std::string_view levelKey) const;
    Ref<LevelDefinition> GetLevel(int levelNumber) const;
    // The argument's type picks the overload: text looks up a key, an integer a level number. On a
    // miss the output is emptied and does not keep its earlier value.
    bool TryGetLevel(const auto& keyOrNumber, Ref<LevelDefinition>& level) const {
        level = GetLevel(keyOrNumber);
        return static_cast<bool>(level);
    }

    /// In the order they were written until the first look-up or `Initialize`; from then on, lowest first.
    const std::vector<Ref<AffinityLevel>>& AffinityLevels() const;
    bool TryGetAffinityLevelForLoyalty(float loyalty, Ref<AffinityLevel>& affinityLevel) const;

    // Worked out from the members on each call, with no flag of its own. The affinity ladder plays
    // no part in the answer.
    bool IsInitialized() const override { return AreInitialized(Members()); }
    void Initialize() override;
    std::string ToString() const override { return ListElementLabel(); }

private:
    InitializableList Members() const;
    Ref<RuntimeDefinition> FindResource(bool (*isWanted)(const RefBase&)) const;
    // Defined in the source file, so only code there can use it; the five resource accessors do.
    template <class TDefinition>
    Ref<TDefinition> CachedResource(Ref<TDefinition>& cache) const;
    // Const because the const loyalty look-up calls it; it replaces only the mutable ladder,
    // though it also places the shared levels.
    void PrepareAffinityLevels() const;

    DefinitionCatalogWrapper<ResourceCatalog> _resources;
    Ref<PatronLoyaltyDefinition> _patronLoyalty;
    // Kept in the written order, and the source from which the sorted ladder is built.
    std::vector<Ref<AffinityLevel>> _affinityLevels;
    DefinitionCatalogWrapper<IItemCatalog> _items;
    DefinitionCatalogWrapper<ChapterLevelCatalog> _levels;
    DefinitionCatalogWrapper<LevelCatalog> _bonusLevels;
    DefinitionCatalogWrapper<LockCatalog> _levelLocks;
    DefinitionCatalogWrapper<ToolCatalog> _tools;
    DefinitionCatalogWrapper<DecorationCatalog> _decorations;
    DefinitionCatalogWrapper<WorkerCatalog> _workers;
    DefinitionCatalogWrapper<StructureCatalog> _structures;
    DefinitionCatalogWrapper<RankCatalog> _ranks;
    DefinitionCatalogWrapper<QuestCatalog> _quests;
    DefinitionCatalogWrapper<StorySceneCatalog> _episodes;
    DefinitionCatalogWrapper<TipCatalog> _tips;

    // Filled by the first successful search for each kind. Empty means either not asked for yet or
    // not found, and both lead to a new search.
    mutable Ref<CoinDefinition> _coin;
    mutable Ref<AppetizerDefinition> _appetizer;
    mutable Ref<ManaDefinition> _mana;
    mutable Ref<FameDefinition> _fame;
    mutable Ref<KeyDefinition> _unlockKey;
    // Optional, so that a ladder not yet prepared differs from one prepared with no levels; an
    // empty vector alone would be rebuilt on every look-up.
    mutable std::optional<std::vector<Ref<AffinityLevel>>> _runtimeAffinityLevels;
};

/// A chapter in its season.
class ChapterDefinition final : public NumberedDefinitionOf<ChapterConfig> {
public:
    // Reads the number held by the base, so the chapter number and the definition's own number are
    // one value.
    int ChapterNumber() const { return _number; }
    void SetChapterNumber(int number) { _number = number; }
};

/// A season's chapters.
class ChapterCatalog final : public NumberedCatalog<ChapterDefinition> {
public:
    const std::vector<Ref<ChapterDefinition>>& Chapters() const { return Definitions(); }
    // Takes a key or a number and leaves the choice of look-up to the base catalog's overloads.
    bool TryGetChapter(const auto& keyOrNumber, Ref<ChapterDefinition>& chapter) const {
        return TryGetDefinition(keyOrNumber, chapter);
    }
    Ref<ChapterDefinition> GetChapter(const auto& keyOrNumber) const { return GetDefinition(keyOrNumber); }
};

using ChapterConfigAsset = DataConfigAssetBase<ChapterConfig>;
using ChapterCatalogAsset = DefinitionCatalogAssetBase<ChapterCatalog>;

} // namespace Quill::FW2
