/*
 * Models a chapter's story as a numbered list of episodes, each with a name and, if it has one, a
 * link to its dialogue. The catalogue holds definitions, a definition carries the number and its
 * config, and the config leads through an asset handle to the story itself. Most methods only give
 * the inherited ones names that suit episodes.
 */
#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Dialogue/DialogueConfig.h"
#include "FW2/Core/Data/LocalizedMixIns.h"
#include "FW2/Core/Data/NumberedCatalog.h"
#include "FW2/Core/Economy/Fwd.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// One episode of a chapter's story.
class StorySceneConfig final : public DataConfigBase, public NamedMixIn {
public:
    static void Describe(TypeBuilder<StorySceneConfig>& type);

    // An episode has a single name, which serves as both the full and the short one.
    const LocalizedString& FullName() const override { return _episodeName; }
    const LocalizedString& ShortName() const override { return _episodeName; }
    /// Empty for a scene without one.
    Ref<DialogueConfig> Dialogue() const { return _dialogueAsset ? _dialogueAsset->Data() : nullptr; }

    std::string ToString() const override { return ListElementLabel(); }

private:
    LocalizedString _episodeName;
    // May be unset, which is why Dialogue tests it before reading the data.
    Handle<DialogueConfigAsset> _dialogueAsset;
};

/// An episode in its chapter.
class StorySceneDefinition final : public NumberedDefinitionOf<StorySceneConfig> {
public:
    int EpisodeNumber() const { return _number; }
    // Writes the number only; it does not move the episode within its catalogue.
    void SetEpisodeNumber(int number) { _number = number; }
};

/// A chapter's episodes, in the order they are told.
class StorySceneCatalog final : public NumberedCatalog<StorySceneDefinition> {
public:
    const std::vector<Ref<StorySceneDefinition>>& StoryScenes() const { return Definitions(); }
    // The parameter is a template, so that a key or a number goes unchanged to the matching
    // inherited lookup.
    bool TryGetStoryScene(const auto& keyOrNumber, Ref<StorySceneDefinition>& storyScene) const {
        return TryGetDefinition(keyOrNumber, storyScene);
    }
    Ref<StorySceneDefinition> GetStoryScene(const auto& keyOrNumber) const { return GetDefinition(keyOrNumber); }
};

using StorySceneConfigAsset = DataConfigAssetBase<StorySceneConfig>;
using StorySceneCatalogAsset = DefinitionCatalogAssetBase<StorySceneCatalog>;

} // namespace Quill::FW2
