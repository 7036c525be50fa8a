#pragma once

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Config/Tools/ToolAttribute.h"
#include "FW2/Core/InLevel/Figures/SkeletonAnimationSkinBuilder.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Framework/DataConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// A tool's level for the level's looks and numbers: its record's in the chapter last visited, else 1.
int ToolLevelIn(const Ref<IChapterSaveData>& chapter, const std::string& toolKey);

/// Puts the tool's look for its level or equipped skin into the level, or shows placeholders for a tool that the
/// level does not have.
class ToolAssetLoader final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolAssetLoader>& type);

private:
    void OnFirstFrame() override;
    /// What a tool that the chapter's catalog does not list shows instead.
    void ShowLockedStates();
    Task<> LoadAsync(AssetReference asset);

    std::string _toolKey;
    std::vector<Handle<SceneObject>> _lockedStates;
};

/// One of a tool's numbers, and where to send its value at the tool's level.
struct ToolAttributeEvent {
    static void Describe(TypeBuilder<ToolAttributeEvent>& type);

    DataConfigWrapper<ToolAttributeIdentifier> Identifier;
    Event<int> OnIntLoaded;
    Event<float> OnFloatLoaded;
};

/// Hands the tool's numbers at its level to content once the level starts: a brewing time to a tool timer, a count
/// to a progress bar, a price tier's price.
class ToolAttributeLoader final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolAttributeLoader>& type);

    bool TryGetTool(const std::string& key, std::pair<Ref<ToolConfig>, int>& tool) const;
    void OnAttributeLoaded(const Ref<ToolConfig>& config, int level);

private:
    void OnFirstFrame() override;
    void RaisePriceTier(const ToolAttributeEvent& entry, int tier);

    std::string _toolKey;
    std::vector<std::string> _additionalKeys;
    bool _active = true;
    std::vector<ToolAttributeEvent> _attributeLoadEvents;
    Ref<IToolCatalog> _catalog;
};

/// Chooses the skin of a tool's figure for its level, or for the skin the player equipped.
class ToolSkeletonAnimationSkinLoader final : public BaseBehaviour, public IToolSkinLoader {
public:
    /// A skin name under a level's number, an equipped skin's key, or "0" for a tool the level lacks.
    struct KeyedSkinData {
        static void Describe(TypeBuilder<KeyedSkinData>& type);

        std::string Key;
        std::string Skin;
    };

    static void Describe(TypeBuilder<ToolSkeletonAnimationSkinLoader>& type);

    /// Empty when no entry fits.
    std::string GetSkin() const override;
    void LoadSkin();
    void OnLoaded() override { _onLoaded.Raise(); }

private:
    std::optional<std::string> FindSkin(std::string_view key) const;

    std::string _toolKey;
    Handle<WorldSkeleton> _skeletonAnimation;
    bool _setToSetupPose = true;
    std::vector<KeyedSkinData> _skinData;
    Event<> _onLoaded;
};

/// Dresses a figure in its base skins with the skins that several tool skin loaders choose over them.
class ToolSkeletonAnimationSkinBuilder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolSkeletonAnimationSkinBuilder>& type);

    void BuildAndLoadSkin();
    void SetToSetupPose();

private:
    Handle<WorldSkeleton> _skeletonAnimation;
    std::vector<std::string> _baseSkins;
    std::vector<Handle<ToolSkeletonAnimationSkinLoader>> _toolSkinLoaders;
    bool _setToSetupPose = false;
};

/// How the levels of a group of tools make one.
enum class CombinationBehavior { TakeLowestLevel, TakeAverageLevel, TakeHighestLevel, FirstToolLevel };
QUILL_ENUM(CombinationBehavior, TakeLowestLevel, TakeAverageLevel, TakeHighestLevel, FirstToolLevel);

/// Picks one skin key for a group of tools that are drawn as one figure, from their combined levels.
class ToolCombinationSkeletonAnimationSkinKeyProvider final : public BaseBehaviour {
public:
    /// A skin key under a level's number.
    struct KeyedSkinData {
        static void Describe(TypeBuilder<KeyedSkinData>& type);

        std::string Key;
        std::string LevelVariantKey;
    };

    /// The tools of one group and their skin keys.
    struct ToolCombinationSkinBundle {
        static void Describe(TypeBuilder<ToolCombinationSkinBundle>& type);

        std::string SkinGroupKey;
        std::vector<std::string> ComponentToolKeys;
        std::vector<KeyedSkinData> SkinData;
    };

    static void Describe(TypeBuilder<ToolCombinationSkeletonAnimationSkinKeyProvider>& type);

    /// "default" when a tool of the group is not in the level; nothing when no entry fits.
    std::optional<std::string> GetLevelledSkinKey(const std::string& skinGroupKey);
    void GetSkinKey(const std::string& skinGroupKey) { GetLevelledSkinKey(skinGroupKey); }
    void Test(const std::string& key);

private:
    std::optional<int> Combine(const std::vector<int>& levels) const;

    CombinationBehavior _combinationBehavior = CombinationBehavior::TakeLowestLevel;
    std::vector<ToolCombinationSkinBundle> _skinGroups;
    Event<std::string> _onFinalSkinKeyFound;
};

} // namespace Quill::FW2
