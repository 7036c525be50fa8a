#pragma once

#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "FW2/Core/Economy/ContentRoles.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// One shift in a chapter's venue, with a variant for each star and for the extra shift, and the stories around it.
class LevelConfig final : public DataConfigBase, public virtual IHasListElementLabel, public virtual IRequirable {
public:
    static void Describe(TypeBuilder<LevelConfig>& type);

    const std::vector<Ref<LevelVariant>>& Variants() const { return _variants; }
    /// By its exact key: a normal variant and its hard twin do not stand in for each other.
    bool TryGetVariant(const Constants::LevelVariantType& variantType, Ref<LevelVariant>& variant) const;
    Ref<LevelVariant> GetVariant(const Constants::LevelVariantType& variantType) const;

    bool HasPreGameplayStory() const { return static_cast<bool>(_preGameplayStory); }
    const Ref<StorySceneDefinition>& PreGameplayStoryScene() const { return _preGameplayStory; }
    bool HasPostGameplayStory() const { return static_cast<bool>(_postGameplayStory); }
    const Ref<StorySceneDefinition>& PostGameplayStoryScene() const { return _postGameplayStory; }
    bool HasVenueHubStory() const { return static_cast<bool>(_venueHubStory); }
    const Ref<StorySceneDefinition>& VenueHubStoryScene() const { return _venueHubStory; }

    // These give the catalog's own entry of that key, which unlike the scenes above knows its episode number.
    bool TryGetPreGameplayStory(const Ref<StorySceneCatalog>& storyCatalog,
                                Ref<StorySceneDefinition>& storyScene) const;
    Ref<StorySceneDefinition> GetPreGameplayStory(const Ref<StorySceneCatalog>& storyCatalog) const;
    bool TryGetPostGameplayStory(const Ref<StorySceneCatalog>& storyCatalog,
                                 Ref<StorySceneDefinition>& storyScene) const;
    Ref<StorySceneDefinition> GetPostGameplayStory(const Ref<StorySceneCatalog>& storyCatalog) const;

    std::string ListElementLabel() const override { return Key(); }
    std::string ToString() const override { return ListElementLabel(); }

private:
    std::vector<Ref<LevelVariant>> _variants;
    Ref<StorySceneDefinition> _preGameplayStory;
    Ref<StorySceneDefinition> _postGameplayStory;
    Ref<StorySceneDefinition> _venueHubStory;
};

/// A level in a catalog.
class LevelDefinition : public LabelledDefinitionOf<LevelConfig> {};

using LevelConfigAsset = DataConfigAssetBase<LevelConfig>;

} // namespace Quill::FW2
