/*
 * Turns a tool's catalog entry and saved record into what the level shows: instantiated art,
 * attribute values raised as events, and skeleton skins. The local helpers read the chapter, the
 * record and the equipped skin, and treat missing data as an empty result, so the classes share
 * the same fallbacks. Art and attributes load by themselves on the first frame, while skins are
 * chosen when content or a builder asks for them. An active tool catalog has to exist by then;
 * without one the lookups log a message and stop.
 */
#include "FW2/Core/InLevel/Tools/ToolLoaders.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Economy/Prices/GameEconomyConfig.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Level/Tools/ToolCatalogUtility.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

#include <algorithm>
#include <numeric>

namespace Quill::FW2 {

QUILL_REGISTER(ToolAssetLoader, BaseBehaviour);
QUILL_REGISTER(ToolAttributeLoader, BaseBehaviour);
QUILL_REGISTER(ToolSkeletonAnimationSkinLoader, BaseBehaviour);
QUILL_REGISTER(ToolSkeletonAnimationSkinBuilder, BaseBehaviour);
QUILL_REGISTER(ToolCombinationSkeletonAnimationSkinKeyProvider, BaseBehaviour);

namespace {

constexpr std::string_view NoActiveCatalog = "No active tool catalog";

// The Ref stays empty when the call fills nothing in, so callers test the chapter itself.
Ref<IChapterSaveData> LastVisitedChapterData() {
    Ref<IChapterSaveData> chapter;
    GameSessionUtility::GetLastVisitedChapterData(chapter);
    return chapter;
}

// A missing chapter and a tool without a record both end as an empty record, which the callers
// read as a tool at its defaults.
Ref<IToolSaveData> RecordOf(const Ref<IChapterSaveData>& chapter, const std::string& toolKey) {
    Ref<IToolSaveData> record;
    if (chapter) {
        chapter->TryGetTool(toolKey, record);
    }
    return record;
}

/// Empty when nothing is worn.
std::string EquippedSkinKey(const Ref<IToolSaveData>& record) {
    Ref<ISkinData> skin;
    if (record && record->TryGetEquippedSkin(skin)) {
        return skin->Key();
    }
    return "";
}

/// The config of the catalog's tool of that key, when it is one.
Ref<ToolConfig> ToolConfigIn(const Ref<IToolCatalog>& catalog, const std::string& key, bool& isListed) {
    // Null has two causes, and isListed tells them apart: the key is not in the catalog, or the
    // listed tool's config is not a ToolConfig. ToolAssetLoader shows its locked states only for
    // the first. The catalog must not be empty, as it is used unchecked.
    Ref<IToolDefinition> tool;
    isListed = catalog->TryGetTool(key, tool);
    return isListed ? tool->Config().As<ToolConfig>() : nullptr;
}

/// The skin a tool wears in the level and the art of it to show.
struct ToolLook {
    Ref<ISkinConfig> skin;
    // This value stands for a tool without a record, matching the level 1 that ToolLevelIn gives.
    Constants::ToolAssetLevelType levelType = Constants::ToolAssetLevelType::Level1;
};

/// An equipped skin's art serves every level; without one the default skin shows the tool's level. An equipped skin
/// that the config lacks leaves none, rather than the default.
ToolLook ToolLookOf(const ToolConfig& config, const Ref<IToolSaveData>& record) {
    ToolLook look{.skin = config.GetDefaultSkin()};
    if (!record) {
        return look;
    }
    // The saved number is cast directly, so the values of ToolAssetLevelType have to stay in step
    // with the level numbers in the save. A record at level 3 with no equipped skin gives the
    // default skin with the type whose value is 3; with an equipped skin that the config knows,
    // the 3 is replaced by Universal.
    look.levelType = static_cast<Constants::ToolAssetLevelType>(record->Level());
    const std::string equipped = EquippedSkinKey(record);
    if (!equipped.empty()) {
        look.skin = config.GetSkin(equipped);
        if (look.skin) {
            look.levelType = Constants::ToolAssetLevelType::Universal;
        }
    }
    return look;
}

} // namespace

int ToolLevelIn(const Ref<IChapterSaveData>& chapter, const std::string& toolKey) {
    const Ref<IToolSaveData> record = RecordOf(chapter, toolKey);
    return record ? record->Level() : 1;
}

void ToolAssetLoader::Describe(TypeBuilder<ToolAssetLoader>& type) {
    type.Field<&ToolAssetLoader::_toolKey>("toolKey").Field<&ToolAssetLoader::_lockedStates>("lockedStates");
}

void ToolAssetLoader::OnFirstFrame() {
    Ref<IToolCatalog> catalog;
    if (!ToolCatalogUtility::TryGetActiveToolCatalogInstance(catalog)) {
        Log::Error(NoActiveCatalog);
        return;
    }
    bool isListed = false;
    const Ref<ToolConfig> config = ToolConfigIn(catalog, _toolKey, isListed);
    // Only a tool missing from the catalog counts as locked. A listed tool that lacks a usable
    // config or a chapter leaves the level without art and without placeholders.
    if (!isListed) {
        ShowLockedStates();
        return;
    }
    const Ref<IChapterSaveData> chapter = LastVisitedChapterData();
    if (!config || !chapter) {
        return;
    }
    const ToolLook look = ToolLookOf(*config, RecordOf(chapter, _toolKey));
    // Reached when the equipped skin is unknown to the config, or when there is no default skin to
    // fall back on.
    if (!look.skin) {
        Log::Error("Failed to load a skin for tool " + _toolKey);
        return;
    }
    AssetReference asset;
    // A skin may have no gameplay art for this level type. That is not logged, and nothing is
    // instantiated.
    if (!look.skin->TryGetAssetForType(Constants::ToolAssetSceneType::Gameplay, look.levelType, asset)) {
        return;
    }
    // Not awaited, so OnFirstFrame does not wait for the instance to appear.
    LoadAsync(asset);
}

void ToolAssetLoader::ShowLockedStates() {
    for (const Handle<SceneObject>& locked : _lockedStates) {
        // Empty entries are passed over, so one unset placeholder does not keep the others from
        // showing.
        if (locked) {
            locked->SetActive(true);
        }
    }
}

// The asset is taken by value because the coroutine can outlive the local variable in
// OnFirstFrame; a reference would dangle after the first suspension.
Task<> ToolAssetLoader::LoadAsync(AssetReference asset) {
    const AssetOperationOf<SceneObject> operation =
        asset.InstantiateAsync({.parent = GetObject(), .keep = Keep::LocalPlacement});
    // Attached before the wait, so the release is already arranged while the load is still
    // running.
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    co_await operation;
}

void ToolAttributeEvent::Describe(TypeBuilder<ToolAttributeEvent>& type) {
    type.Field<&ToolAttributeEvent::Identifier>("identifier")
        .Field<&ToolAttributeEvent::OnIntLoaded>("onIntLoaded")
        .Field<&ToolAttributeEvent::OnFloatLoaded>("onFloatLoaded");
}

void ToolAttributeLoader::Describe(TypeBuilder<ToolAttributeLoader>& type) {
    type.Field<&ToolAttributeLoader::_toolKey>("toolKey")
        .Field<&ToolAttributeLoader::_additionalKeys>("additionalKeys")
        .Field<&ToolAttributeLoader::_active>("active")
        .Field<&ToolAttributeLoader::_attributeLoadEvents>("attributeLoadEvents");
}

void ToolAttributeLoader::OnFirstFrame() {
    // An inactive loader leaves _catalog unset as well, and TryGetTool then returns false for
    // every key.
    if (!_active) {
        return;
    }
    if (!ToolCatalogUtility::TryGetActiveToolCatalogInstance(_catalog)) {
        Log::Warning("[" + GetObject()->Name() + "] No active tool catalog");
        return;
    }
    // Every tool is resolved before the first event goes out, so what a listener does cannot
    // change which tools or levels the later events use.
    std::vector<std::pair<Ref<ToolConfig>, int>> tools;
    // The main key leads and the additional ones follow in their order. With "a" as the main key
    // and "b" and "c" added, an attribute that all three have is raised for a, b and c in turn, so
    // a listener that just stores the value ends with c's.
    std::vector<std::string> keys = {_toolKey};
    keys.insert(keys.end(), _additionalKeys.begin(), _additionalKeys.end());
    for (const std::string& key : keys) {
        std::pair<Ref<ToolConfig>, int> tool;
        if (TryGetTool(key, tool)) {
            tools.push_back(tool);
        }
    }
    for (const auto& [config, level] : tools) {
        OnAttributeLoaded(config, level);
    }
}

bool ToolAttributeLoader::TryGetTool(const std::string& key, std::pair<Ref<ToolConfig>, int>& tool) const {
    // An empty key is skipped without a warning, so _toolKey may be left blank when only
    // additional keys are used.
    if (key.empty() || !_catalog) {
        return false;
    }
    bool isListed = false;
    const Ref<ToolConfig> config = ToolConfigIn(_catalog, key, isListed);
    if (!isListed) {
        Log::Warning("[" + GetObject()->Name() + "] Invalid tool " + key +
                     ". Tool doesn't exist in the active catalog.");
        return false;
    }
    const Ref<IChapterSaveData> chapter = LastVisitedChapterData();
    if (!config || !chapter) {
        return false;
    }
    // A tool without a record is still accepted, at level 1.
    tool = {config, ToolLevelIn(chapter, key)};
    return true;
}

// Runs once per tool, so an entry is raised again for each tool that has its attribute. Tools that
// lack the attribute are skipped without a message, and an attribute of none of the three kinds
// below raises nothing.
void ToolAttributeLoader::OnAttributeLoaded(const Ref<ToolConfig>& config, int level) {
    for (const ToolAttributeEvent& entry : _attributeLoadEvents) {
        const Ref<IToolAttribute> attribute = config->GetAttribute(entry.Identifier.Config());
        if (!attribute) {
            continue;
        }
        // A price tier is also a whole number, so it is asked for first.
        if (const Ref<ToolConfig::PriceTierAttribute> tier = attribute.As<ToolConfig::PriceTierAttribute>()) {
            RaisePriceTier(entry, tier->ValueAtLevel(level));
        } else if (const Ref<ToolConfig::IntAttribute> number = attribute.As<ToolConfig::IntAttribute>()) {
            entry.OnIntLoaded.Raise(number->ValueAtLevel(level));
        } else if (const Ref<ToolConfig::FloatAttribute> amount = attribute.As<ToolConfig::FloatAttribute>()) {
            entry.OnFloatLoaded.Raise(amount->ValueAtLevel(level));
        }
    }
}

// The attribute holds only the number of a tier. The amount comes from the economy config and goes
// out through OnFloatLoaded, so content that shows a price has to listen there and not to
// OnIntLoaded.
void ToolAttributeLoader::RaisePriceTier(const ToolAttributeEvent& entry, int tier) {
    const Ref<GameConfig> gameConfig = GameSessionUtility::GetGameConfig().As<GameConfig>();
    if (!gameConfig) {
        Log::Warning("[" + GetObject()->Name() + "] No game config found.");
        return;
    }
    // The balance data is read just below, so a config that has not been initialized yet is
    // initialized here first.
    if (!gameConfig->IsInitialized()) {
        gameConfig->Initialize();
    }
    Ref<GameEconomyConfig::ItemPriceTier> priceTier;
    if (!gameConfig->Balance()->Economy()->TryGetPriceTier(tier, priceTier)) {
        Log::Warning("[" + GetObject()->Name() + "] Failed to get price tier");
        return;
    }
    entry.OnFloatLoaded.Raise(priceTier->Price());
}

void ToolSkeletonAnimationSkinLoader::KeyedSkinData::Describe(TypeBuilder<KeyedSkinData>& type) {
    type.Field<&KeyedSkinData::Key>("key").Field<&KeyedSkinData::Skin>("skin");
}

void ToolSkeletonAnimationSkinLoader::Describe(TypeBuilder<ToolSkeletonAnimationSkinLoader>& type) {
    using Self = ToolSkeletonAnimationSkinLoader;
    type.Field<&Self::_toolKey>("toolKey")
        .Field<&Self::_skeletonAnimation>("skeletonAnimation")
        .Field<&Self::_setToSetupPose>("setToSetupPose")
        .Field<&Self::_skinData>("skinData")
        .Field<&Self::_onLoaded>("onLoaded")
        .Method<&Self::LoadSkin>("LoadSkin");
}

// The first entry with the key wins, and later duplicates are ignored.
std::optional<std::string> ToolSkeletonAnimationSkinLoader::FindSkin(std::string_view key) const {
    for (const KeyedSkinData& entry : _skinData) {
        if (entry.Key == key) {
            return entry.Skin;
        }
    }
    return std::nullopt;
}

std::string ToolSkeletonAnimationSkinLoader::GetSkin() const {
    Ref<IToolCatalog> catalog;
    if (!ToolCatalogUtility::TryGetActiveToolCatalogInstance(catalog)) {
        Log::Error(NoActiveCatalog);
        return "";
    }
    Ref<IToolDefinition> tool;
    // A tool that the catalog lacks is settled here, before the save is read, so a record left for
    // it has no influence on the skin.
    if (!catalog->TryGetTool(_toolKey, tool)) {
        return FindSkin("0").value_or("");
    }
    const Ref<IChapterSaveData> chapter = LastVisitedChapterData();
    // An equipped key of "default" is treated like no equipped skin, and the level decides. With
    // level 2 saved, "default" or nothing equipped looks up the entry "2", while an equipped
    // "gold" looks up the entry "gold".
    const std::string equipped = EquippedSkinKey(RecordOf(chapter, _toolKey));
    // An equipped skin without an entry does not fall back to the level's.
    if (!equipped.empty() && equipped != "default") {
        return FindSkin(equipped).value_or("");
    }
    return FindSkin(std::to_string(ToolLevelIn(chapter, _toolKey))).value_or("");
}

// Without a fitting skin the figure keeps what it wears, and OnLoaded is not raised.
void ToolSkeletonAnimationSkinLoader::LoadSkin() {
    const std::string skin = GetSkin();
    if (skin.empty() || !_skeletonAnimation) {
        return;
    }
    _skeletonAnimation->GetSkeleton()->SetSkin(skin);
    if (_setToSetupPose) {
        _skeletonAnimation->GetSkeleton()->SetToSetupPose();
    }
    // Comes last, so listeners find the new skin, and the setup pose if asked for, already
    // applied.
    OnLoaded();
}

void ToolSkeletonAnimationSkinBuilder::Describe(TypeBuilder<ToolSkeletonAnimationSkinBuilder>& type) {
    using Self = ToolSkeletonAnimationSkinBuilder;
    type.Field<&Self::_skeletonAnimation>("skeletonAnimation")
        .Field<&Self::_baseSkins>("baseSkins")
        .Field<&Self::_toolSkinLoaders>("toolSkinLoaders")
        .Field<&Self::_setToSetupPose>("setToSetupPose")
        .Method<&Self::BuildAndLoadSkin>("BuildAndLoadSkin")
        .Method<&Self::SetToSetupPose>("SetToSetupPose");
}

// Takes only the skin names from the loaders. Their own skeleton and setup pose settings play no
// part here, since the result goes on this builder's figure.
void ToolSkeletonAnimationSkinBuilder::BuildAndLoadSkin() {
    // The name is built from the object's: an object called "Stove" gives "StovefinalSkin".
    ComposedSkin skin(_skeletonAnimation, GetObject()->Name() + "finalSkin");
    skin.AddAll(_baseSkins);
    // Base skins are added first and the tool skins after them in list order, so reordering the
    // list changes the order of composition.
    for (const Handle<ToolSkeletonAnimationSkinLoader>& loader : _toolSkinLoaders) {
        if (!loader) {
            continue;
        }
        const std::string name = loader->GetSkin();
        // A loader with no fitting skin adds nothing and does not report itself as loaded.
        if (!name.empty()) {
            skin.Add(name);
            // Tells the loader's own listeners that its skin was taken, as LoadSkin is not called
            // on this path. It runs ahead of PutOn and the setup pose.
            loader->OnLoaded();
        }
    }
    skin.PutOn();
    if (_setToSetupPose) {
        SetToSetupPose();
    }
}

void ToolSkeletonAnimationSkinBuilder::SetToSetupPose() {
    _skeletonAnimation->GetSkeleton()->SetToSetupPose();
}

void ToolCombinationSkeletonAnimationSkinKeyProvider::KeyedSkinData::Describe(TypeBuilder<KeyedSkinData>& type) {
    type.Field<&KeyedSkinData::Key>("key").Field<&KeyedSkinData::LevelVariantKey>("levelVariantKey");
}

void ToolCombinationSkeletonAnimationSkinKeyProvider::ToolCombinationSkinBundle::Describe(
    TypeBuilder<ToolCombinationSkinBundle>& type) {
    type.Field<&ToolCombinationSkinBundle::SkinGroupKey>("skinGroupKey")
        .Field<&ToolCombinationSkinBundle::ComponentToolKeys>("componentToolKeys")
        .Field<&ToolCombinationSkinBundle::SkinData>("skinData");
}

void ToolCombinationSkeletonAnimationSkinKeyProvider::Describe(
    TypeBuilder<ToolCombinationSkeletonAnimationSkinKeyProvider>& type) {
    using Self = ToolCombinationSkeletonAnimationSkinKeyProvider;
    type.Field<&Self::_combinationBehavior>("combinationBehavior")
        .Field<&Self::_skinGroups>("skinGroups")
        .Field<&Self::_onFinalSkinKeyFound>("onFinalSkinKeyFound")
        .Method<&Self::GetSkinKey>("GetSkinKey")
        .Method<&Self::Test>("Test");
}

// Needs at least one level, since the lowest, highest and first have no value in an empty list and
// the average would divide by zero; the caller handles that case itself. For levels 4, 5 and 2 the
// lowest is 2, the highest 5, the average 3 and the first 4.
std::optional<int> ToolCombinationSkeletonAnimationSkinKeyProvider::Combine(const std::vector<int>& levels) const {
    switch (_combinationBehavior) {
    case CombinationBehavior::TakeLowestLevel:
        return *std::ranges::min_element(levels);
    case CombinationBehavior::TakeHighestLevel:
        return *std::ranges::max_element(levels);
    case CombinationBehavior::TakeAverageLevel: {
        const double sum = std::accumulate(levels.begin(), levels.end(), 0.0);
        // The cast cuts the fraction off instead of rounding: 11 / 3 is about 3.67 and becomes 3.
        return static_cast<int>(sum / static_cast<double>(levels.size()));
    }
    case CombinationBehavior::FirstToolLevel:
        return levels.front();
    }
    // Reached only when the stored behavior is none of the named values.
    return std::nullopt;
}

// Finds the group, gathers the saved levels of its tools, combines them into one and looks up the
// entry for it. The event is raised only on the path that reaches the end: a missing catalog, an
// unknown group and the "default" answer all return before it.
std::optional<std::string>
ToolCombinationSkeletonAnimationSkinKeyProvider::GetLevelledSkinKey(const std::string& skinGroupKey) {
    Ref<IToolCatalog> catalog;
    if (!ToolCatalogUtility::TryGetActiveToolCatalogInstance(catalog)) {
        Log::Error(NoActiveCatalog);
        return std::nullopt;
    }
    const auto bundle = std::ranges::find(_skinGroups, skinGroupKey, &ToolCombinationSkinBundle::SkinGroupKey);
    if (bundle == _skinGroups.end()) {
        return std::nullopt;
    }
    const Ref<IChapterSaveData> chapter = LastVisitedChapterData();
    std::vector<int> levels;
    for (const std::string& key : bundle->ComponentToolKeys) {
        Ref<IToolDefinition> tool;
        if (!catalog->TryGetTool(key, tool)) {
            // A single unlisted tool decides for the whole group, whatever levels were gathered
            // before it.
            return "default";
        }
        // Tools without a record are left out rather than counted as level 1. With one tool at
        // level 4 and another without a record, the lowest level is 4, and FirstToolLevel means
        // the first tool that has a record.
        if (const Ref<IToolSaveData> record = RecordOf(chapter, key)) {
            levels.push_back(record->Level());
        }
    }
    // A group none of whose tools has a record is at level 1, as a single tool without one is.
    const std::optional<int> level = levels.empty() ? std::optional<int>(1) : Combine(levels);
    // The empty string remains only when Combine gives no level. A level without an entry turns
    // the result into nullopt instead.
    std::optional<std::string> result = std::string();
    if (level) {
        // The key has to match the level's decimal text exactly, and no nearby level is tried:
        // level 3 with entries "1" and "2" finds nothing.
        const auto entry = std::ranges::find(bundle->SkinData, std::to_string(*level), &KeyedSkinData::Key);
        result = entry == bundle->SkinData.end() ? std::nullopt : std::optional(entry->LevelVariantKey);
    }
    // The event cannot carry nullopt, so listeners receive an empty string when no entry fits.
    _onFinalSkinKeyFound.Raise(result.value_or(""));
    return result;
}

// Runs the real lookup, so it can also raise _onFinalSkinKeyFound besides writing to the log.
void ToolCombinationSkeletonAnimationSkinKeyProvider::Test(const std::string& key) {
    const std::optional<std::string> skinKey = GetLevelledSkinKey(key);
    Log::Info(skinKey ? "Skin key of " + key + ": " + *skinKey : "No skin key for " + key);
}

} // namespace Quill::FW2
