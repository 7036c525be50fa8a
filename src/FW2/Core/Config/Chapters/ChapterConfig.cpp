/*
 * Puts a chapter's catalogs, single resources and affinity ladder behind one config. The catalog
 * accessors ask their wrapper on each call, while the resource accessors search the resource
 * catalog by type and keep what they find. Initialising runs through the members first and then
 * sorts the affinity levels, a step that the loyalty look-up also takes by itself when it comes
 * first.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LockConfig.h"
#include "FW2/Core/Config/Structures/StructureCatalog.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Economy/Tips/TipConfig.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"

namespace Quill::FW2 {

QUILL_REGISTER(ChapterConfig, NamedConfig);
QUILL_REGISTER(ChapterConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(ChapterConfigAsset, DataConfigAsset);
QUILL_REGISTER(ChapterDefinition, NumberedDefinitionOf<ChapterConfig>);
QUILL_REGISTER(ChapterCatalog, NumberedCatalog<ChapterDefinition>);
QUILL_REGISTER(ChapterCatalogAsset, DefinitionCatalogAsset);

// Describes only what is written in a config. The cached resources and the sorted affinity ladder
// are derived at run time, so they have no key here.
void ChapterConfig::Describe(TypeBuilder<ChapterConfig>& type) {
    type.Base<SkinnableMixIn>()
        .Base<AvailabilityMixIn>()
        .Field<&ChapterConfig::_resources>("resources")
        .Field<&ChapterConfig::_patronLoyalty>("patronLoyalty")
        .Field<&ChapterConfig::_affinityLevels>("affinityLevels")
        .Field<&ChapterConfig::_items>("items")
        .Field<&ChapterConfig::_levels>("levels")
        .Field<&ChapterConfig::_bonusLevels>("bonusLevels")
        .Field<&ChapterConfig::_levelLocks>("levelLocks")
        .Field<&ChapterConfig::_tools>("tools")
        .Field<&ChapterConfig::_decorations>("decorations")
        .Field<&ChapterConfig::_workers>("workers")
        .Field<&ChapterConfig::_structures>("structures")
        .Field<&ChapterConfig::_ranks>("ranks")
        .Field<&ChapterConfig::_quests>("quests")
        .Field<&ChapterConfig::_episodes>("episodes")
        .Field<&ChapterConfig::_tips>("tips");
}

// Searches only while the cache is empty. A hit is kept for the life of the config, even if the
// catalog changes later; a miss leaves the cache empty, so a chapter without that resource
// searches again on every call.
template <class TDefinition>
Ref<TDefinition> ChapterConfig::CachedResource(Ref<TDefinition>& cache) const {
    if (!cache) {
        TryFindResource(cache);
    }
    return cache;
}

Ref<ManaDefinition> ChapterConfig::Mana() const {
    return CachedResource(_mana);
}

Ref<CoinDefinition> ChapterConfig::Coin() const {
    return CachedResource(_coin);
}

Ref<AppetizerDefinition> ChapterConfig::Appetizer() const {
    return CachedResource(_appetizer);
}

Ref<FameDefinition> ChapterConfig::Fame() const {
    return CachedResource(_fame);
}

Ref<KeyDefinition> ChapterConfig::UnlockKey() const {
    return CachedResource(_unlockKey);
}

Ref<ResourceCatalog> ChapterConfig::Resources() const {
    return _resources.Catalog();
}

Ref<ChapterLevelCatalog> ChapterConfig::Levels() const {
    return _levels.Catalog();
}

Ref<LevelCatalog> ChapterConfig::BonusLevels() const {
    return _bonusLevels.Catalog();
}

Ref<LockCatalog> ChapterConfig::LevelLocks() const {
    return _levelLocks.Catalog();
}

Ref<IItemCatalog> ChapterConfig::Items() const {
    return _items.Catalog();
}

Ref<ToolCatalog> ChapterConfig::Tools() const {
    return _tools.Catalog();
}

Ref<DecorationCatalog> ChapterConfig::Decorations() const {
    return _decorations.Catalog();
}

Ref<WorkerCatalog> ChapterConfig::Workers() const {
    return _workers.Catalog();
}

Ref<StructureCatalog> ChapterConfig::Structures() const {
    return _structures.Catalog();
}

Ref<RankCatalog> ChapterConfig::Ranks() const {
    return _ranks.Catalog();
}

Ref<QuestCatalog> ChapterConfig::Quests() const {
    return _quests.Catalog();
}

Ref<StorySceneCatalog> ChapterConfig::Episodes() const {
    return _episodes.Catalog();
}

Ref<TipCatalog> ChapterConfig::Tips() const {
    return _tips.Catalog();
}

Ref<LevelDefinition> ChapterConfig::GetLevel(std::string_view levelKey) const {
    return Levels() ? Levels()->GetLevel(levelKey) : nullptr;
}

Ref<LevelDefinition> ChapterConfig::GetLevel(int levelNumber) const {
    return Levels() ? Levels()->GetLevel(levelNumber) : nullptr;
}

// A reference taken before the ladder is prepared keeps showing the written order, because
// preparing fills a second vector and leaves this one as it was.
const std::vector<Ref<AffinityLevel>>& ChapterConfig::AffinityLevels() const {
    return _runtimeAffinityLevels ? *_runtimeAffinityLevels : _affinityLevels;
}

// Prepares the ladder first, since the spans compared below are placed there. A loyalty that no
// level covers, or a chapter without levels, empties the output and gives false.
bool ChapterConfig::TryGetAffinityLevelForLoyalty(float loyalty, Ref<AffinityLevel>& affinityLevel) const {
    PrepareAffinityLevels();
    affinityLevel = FirstOrDefault(AffinityLevels(), [&](const Ref<AffinityLevel>& level) {
        // Loyalty is clamped to the end of the top level, so that is where a fully loyal patron stands.
        const bool isFullyLoyal = level == Last(AffinityLevels()) && loyalty == level->MaxLoyaltyExclusive();
        // With levels spanning 0 to 10, 10 to 25 and 25 to 50, a loyalty of 10 belongs to the
        // second, and 50 reaches the third only through isFullyLoyal.
        return loyalty >= level->MinLoyaltyInclusive() && (loyalty < level->MaxLoyaltyExclusive() || isFullyLoyal);
    });
    return static_cast<bool>(affinityLevel);
}

// The members go first so that the patron loyalty has had its turn before its maximum closes the
// top level. If a look-up has already built the ladder, the second step does nothing.
void ChapterConfig::Initialize() {
    InitializePresent(Members());
    PrepareAffinityLevels();
}

// Initialize and IsInitialized both work from this list. A catalog added to the config must be
// added here too, or it is neither initialised nor counted.
InitializableList ChapterConfig::Members() const {
    return {_patronLoyalty, Resources(), Levels(),      BonusLevels(), LevelLocks(), Items(),    Quests(),
            Structures(),   Tools(),     Decorations(), Workers(),     Ranks(),      Episodes(), Tips()};
}

// Gives the first match in catalog order, and nothing when the chapter has no resource catalog.
Ref<RuntimeDefinition> ChapterConfig::FindResource(bool (*isWanted)(const RefBase&)) const {
    return Resources() ? FirstOrDefault(Resources()->Resources(), isWanted) : nullptr;
}

// Builds the ladder once and returns at once afterwards. It needs a patron loyalty as soon as
// there is one affinity level; with none, the loop never reads it and an empty ladder is stored.
void ChapterConfig::PrepareAffinityLevels() const {
    if (_runtimeAffinityLevels) {
        return;
    }
    // Copies the references, not the levels, so sorting spares the written order while Place still
    // acts on the shared level objects.
    std::vector<Ref<AffinityLevel>> ladder = _affinityLevels;
    SortBy(ladder, [](const Ref<AffinityLevel>& level) { return level->LoyaltyRequirement(); });
    for (int index = 0; index < Count(ladder); ++index) {
        const bool isTop = index == Count(ladder) - 1;
        // Each level ends where the next begins, which is why the sort comes first. Requirements
        // of 0, 10 and 25 with a maximum of 50 give Place(0, 10), Place(1, 25) and Place(2, 50).
        ladder[index]->Place(index, isTop ? static_cast<float>(_patronLoyalty->MaxQuantity())
                                          : ladder[index + 1]->LoyaltyRequirement());
    }
    _runtimeAffinityLevels = std::move(ladder);
}

} // namespace Quill::FW2
