/*
 * Binds a level's variants and stories to data and answers lookups over them. Variants are
 * searched in the level's own list, while the stories before and after play are exchanged for the
 * matching entry of a catalog that the caller supplies. Each TryGet method wraps its Get twin and
 * reports whether the result is set.
 */
#include "FW2/Core/Config/Levels/LevelConfig.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"

namespace Quill::FW2 {

namespace {

// Uses the level's scene only for its key, so the result is the catalog's object and not the one
// passed in. A missing scene or a missing catalog gives an empty reference.
Ref<StorySceneDefinition> EntryForScene(const Ref<StorySceneCatalog>& catalog, const Ref<StorySceneDefinition>& scene) {
    return scene && catalog ? catalog->GetDefinition(scene->Key()) : nullptr;
}

} // namespace

QUILL_REGISTER(LevelConfig, DataConfigBase);
QUILL_REGISTER(LevelConfigAsset, DataConfigAsset);
QUILL_REGISTER(LevelDefinition, LabelledDefinitionOf<LevelConfig>);

void LevelConfig::Describe(TypeBuilder<LevelConfig>& type) {
    type.Field<&LevelConfig::_variants>("variants")
        .Field<&LevelConfig::_preGameplayStory>("preGameplayStory")
        .Field<&LevelConfig::_postGameplayStory>("postGameplayStory")
        .Field<&LevelConfig::_venueHubStory>("venueHubStory");
}

bool LevelConfig::TryGetVariant(const Constants::LevelVariantType& variantType, Ref<LevelVariant>& variant) const {
    // The output is assigned before the test, so a miss clears whatever the caller had in it.
    variant = GetVariant(variantType);
    return static_cast<bool>(variant);
}

Ref<LevelVariant> LevelConfig::GetVariant(const Constants::LevelVariantType& variantType) const {
    // Takes the first variant in list order whose key matches, so a later duplicate key is never
    // reached. Every entry examined is dereferenced, so the list must not hold empty references.
    return FirstOrDefault(_variants,
                          [&](const Ref<LevelVariant>& variant) { return variant->Key() == variantType.Key(); });
}

bool LevelConfig::TryGetPreGameplayStory(const Ref<StorySceneCatalog>& storyCatalog,
                                         Ref<StorySceneDefinition>& storyScene) const {
    storyScene = GetPreGameplayStory(storyCatalog);
    return static_cast<bool>(storyScene);
}

Ref<StorySceneDefinition> LevelConfig::GetPreGameplayStory(const Ref<StorySceneCatalog>& storyCatalog) const {
    return EntryForScene(storyCatalog, _preGameplayStory);
}

bool LevelConfig::TryGetPostGameplayStory(const Ref<StorySceneCatalog>& storyCatalog,
                                          Ref<StorySceneDefinition>& storyScene) const {
    storyScene = GetPostGameplayStory(storyCatalog);
    return static_cast<bool>(storyScene);
}

Ref<StorySceneDefinition> LevelConfig::GetPostGameplayStory(const Ref<StorySceneCatalog>& storyCatalog) const {
    return EntryForScene(storyCatalog, _postGameplayStory);
}

} // namespace Quill::FW2
