#include "FW2/Core/Level/Gameplay/GameplayAssetLoader.h"

#include "Engine/Assets/AssetReference.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Items/Content/ItemConfig.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Level/Orders/OrderBehaviourBridge.h"
#include "FW2/Core/Level/Queues/VisitorQueueTracks.h"
#include "SpineExtensions/AssetManagement/SkeletonAssetLoaders.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"
#include "Vellum/Core/Catalog/ItemDefinitionBase.h"

namespace Quill::FW2 {

namespace {

template <class TConfig, class TAssetType>
bool TryGetDefaultSkinAsset(const Ref<TConfig>& config, TAssetType assetType, AssetReference& reference) {
    if (!config || !config->GetDefaultSkin()) {
        return false;
    }
    return config->GetDefaultSkin()->TryGetAssetForType(assetType, reference) && reference.IsSet();
}

Ref<ItemConfig> ItemConfigOf(const Ref<IItemDefinition>& itemDefinition) {
    return itemDefinition ? itemDefinition->Config().As<ItemConfig>() : nullptr;
}

/// The configurations of the visitors that the tracks of type `TTrack` of the variant's script draw from, each once, in
/// the tracks' order. `definitionsOf` gives a track's definitions.
template <class TTrack, class TConfig, class TDefinitionsOf>
std::vector<Ref<TConfig>> VisitorsOfScript(const Ref<ILevelVariant>& variant, TDefinitionsOf definitionsOf) {
    std::vector<Ref<TConfig>> configs;
    const Ref<ScenarioTimelineBase> timeline = variant ? variant->Timeline() : nullptr;
    if (!timeline) {
        return configs;
    }
    for (const Handle<IPlayableSequence>& track : timeline->Children()) {
        const Handle<TTrack> typedTrack = track.As<TTrack>();
        if (!typedTrack) {
            continue;
        }
        for (const auto& definition : definitionsOf(*typedTrack)) {
            const Ref<TConfig> config = definition ? definition->Config() : nullptr;
            if (config && !Contains(configs, config)) {
                configs.push_back(config);
            }
        }
    }
    return configs;
}

std::vector<Ref<PatronConfig>> PatronsOfScript(const Ref<ILevelVariant>& variant) {
    return VisitorsOfScript<PatronQueueTrack, PatronConfig>(variant, [](const PatronQueueTrack& track) {
        const Ref<PatronCatalog> catalog = track.PatronCatalog();
        return catalog ? catalog->Patrons() : std::vector<Ref<PatronDefinition>>();
    });
}

std::vector<Ref<PestConfig>> PestsOfScript(const Ref<ILevelVariant>& variant) {
    return VisitorsOfScript<PestQueueTrack, PestConfig>(variant, [](const PestQueueTrack& track) {
        const Ref<PestCatalog> catalog = track.PestCatalog();
        return catalog ? catalog->Pests() : std::vector<Ref<PestDefinition>>();
    });
}

/// The patron's template of that type, read at once: waiting for it, and then for what it names, would hold the scene
/// back a frame longer than its items do. Empty when the patron has none, or when it cannot be read, which is logged.
Handle<SceneObject> ReadAtOnce(const Ref<PatronConfig>& config, Constants::PatronAssetType type) {
    AssetReference reference;
    if (!TryGetDefaultSkinAsset(config, type, reference) || !Global<AssetStore>().Contains(reference.Id())) {
        return nullptr;
    }
    try {
        return Global<AssetStore>().Load<SceneObject>(reference.Id());
    } catch (const std::exception& error) {
        // As a load that fails: the level goes on without it, and the patron's own load says so again.
        Log::Error("Could not load \"" + reference.Id() + "\": " + error.what());
        return nullptr;
    }
}

} // namespace

QUILL_REGISTER(GameplayAssetLoader, GameSkeletonLoaderBase);

void GameplayAssetLoader::Describe(TypeBuilder<GameplayAssetLoader>& /*type*/) {}

Ref<ProgressHandle> GameplayAssetLoader::Load() {
    const Ref<ProgressHandle> handle = PrepareHandle();
    LoadAll();
    return handle;
}

Task<> GameplayAssetLoader::LoadAll() {
    SetInitializing();
    std::vector<Task<>> loads;
    const Handle<GameSceneController> scene = GameSceneUtility::GetOwningGameSceneController(*this);
    const Handle<VenueGameplaySceneController> gameplayScene = scene.As<VenueGameplaySceneController>();
    Handle<IGameSceneBehaviour> behaviour;
    if (gameplayScene &&
        gameplayScene->TryGetRegisteredGameSceneBehaviour(VenueGameplayController::DefaultIdentifier, behaviour) &&
        behaviour.Is<VenueGameplayController>()) {
        const Ref<VenueGameplayOptions> options = gameplayScene->GetOptions();
        const Ref<ChapterConfig> chapter = options && options->Chapter() ? options->Chapter()->Config() : nullptr;
        const Ref<IItemCatalog> catalog = options && options->LevelVariant() && chapter
                                              ? options->LevelVariant()->ItemsOr(chapter->Items())
                                              : nullptr;
        loads.push_back(InstantiateShopTable(chapter, behaviour.Cast<VenueGameplayController>()->GetObject()));
        loads.push_back(PreloadItemAtlas(chapter));
        if (catalog) {
            for (const Ref<IItemDefinition>& item : catalog->Items()) {
                loads.push_back(PreloadItemBase(item));
                loads.push_back(PreloadItemView(item));
            }
        }
        // Reading a figure measures each of its parts, which takes too long for the frame in which a patron comes in.
        // The templates that a visitor is made from, too, which the first of each kind would otherwise read in the
        // frame in which it comes in.
        const Ref<ILevelVariant> variant = options ? options->LevelVariant() : nullptr;
        const std::vector<Ref<PatronConfig>> patrons = PatronsOfScript(variant);
        loads.push_back(PreloadPatronFiguresInTurn(patrons));
        for (const Ref<PatronConfig>& patron : patrons) {
            loads.push_back(PreloadPatronBase(patron));
        }
        for (const Ref<PestConfig>& pest : PestsOfScript(variant)) {
            loads.push_back(PreloadPest(pest));
        }
    }
    co_await WhenAll(std::move(loads));
    if (IsAlive()) {
        SetInitialized();
    }
}

Task<> GameplayAssetLoader::InstantiateShopTable(Ref<IChapterConfig> config, Handle<SceneObject> parent) {
    AssetReference shop;
    if (!TryGetDefaultSkinAsset(config, Constants::ChapterAssetType::Shop, shop)) {
        co_return;
    }
    // The instance gives its asset back when it is destroyed with the scene.
    co_await shop.InstantiateAsync({.parent = parent, .keep = Keep::LocalPlacement});
}

Task<> GameplayAssetLoader::PreloadItemAtlas(Ref<IChapterConfig> config) {
    AssetReference atlas;
    if (!TryGetDefaultSkinAsset(config, Constants::ChapterAssetType::ItemAtlas, atlas)) {
        co_return;
    }
    const AssetOperation operation = atlas.LoadSeparatelyAsync<Object>();
    _handles.push_back(operation);
    co_await operation.AsTask();
    if (!IsAlive()) {
        co_return;
    }
    // An atlas that loads its pictures itself is ready only once they are.
    if (const Handle<SceneObject> loaded = operation.Result().As<SceneObject>()) {
        if (const Handle<AsyncRuntimeAssetLoader> runtimeLoader = loaded->GetComponent<AsyncRuntimeAssetLoader>()) {
            co_await runtimeLoader->LoadAssetAsync();
        }
    }
}

Task<> GameplayAssetLoader::PreloadItemBase(Ref<IItemDefinition> itemDefinition) {
    AssetReference base;
    if (TryGetDefaultSkinAsset(ItemConfigOf(itemDefinition), Constants::ItemAssetType::Gameplay, base)) {
        co_await Preload(base);
    }
}

Task<> GameplayAssetLoader::PreloadItemView(Ref<IItemDefinition> itemDefinition) {
    AssetReference view;
    if (TryGetDefaultSkinAsset(ItemConfigOf(itemDefinition), Constants::ItemAssetType::View, view)) {
        co_await Preload(view);
    }
}

Task<> GameplayAssetLoader::Preload(AssetReference reference) {
    const AssetOperation operation = reference.LoadSeparatelyAsync<SceneObject>();
    _handles.push_back(operation);
    co_await operation.AsTask();
}

Task<> GameplayAssetLoader::PreloadPatronFigures(Ref<PatronConfig> config) {
    // The view's own loaders are left as they are: its instances load their figures as before, and find them read.
    const Handle<SceneObject> loaded = ReadAtOnce(config, Constants::PatronAssetType::View);
    if (!loaded) {
        co_return;
    }
    std::vector<std::string> figures;
    for (const Handle<SpineExtensions::AssetReferenceSkeletonDataAssetLoader>& figure :
         loaded->GetComponentsInChildren<SpineExtensions::AssetReferenceSkeletonDataAssetLoader>(Inactive::Include)) {
        if (figure->AssetToLoad().IsSet()) {
            figures.push_back(figure->AssetToLoad().Id());
        }
    }
    // One at a time, since each is read and measured in the frame in which its load completes.
    for (const std::string& figure : figures) {
        co_await PreloadFigure(AssetReference(figure));
        if (!IsAlive()) {
            co_return;
        }
    }
}

Task<> GameplayAssetLoader::PreloadPatronFiguresInTurn(std::vector<Ref<PatronConfig>> patrons) {
    for (const Ref<PatronConfig>& patron : patrons) {
        co_await PreloadPatronFigures(patron);
        if (!IsAlive()) {
            co_return;
        }
    }
}

Task<> GameplayAssetLoader::PreloadPatronBase(Ref<PatronConfig> config) {
    const Handle<SceneObject> loaded = ReadAtOnce(config, Constants::PatronAssetType::Gameplay);
    if (!loaded) {
        co_return;
    }
    std::vector<Task<>> loads;
    loads.push_back(Preload(AssetReference(Global<AssetStore>().IdOf(*loaded))));
    for (const Handle<OrderBehaviourBridge>& order :
         loaded->GetComponentsInChildren<OrderBehaviourBridge>(Inactive::Include)) {
        if (order->OrderItemAsset().IsSet()) {
            loads.push_back(Preload(AssetReference(order->OrderItemAsset().Id())));
        }
    }
    co_await WhenAll(std::move(loads));
}

Task<> GameplayAssetLoader::PreloadPest(Ref<PestConfig> config) {
    std::vector<Task<>> loads;
    for (const Constants::PestAssetType type : {Constants::PestAssetType::Gameplay, Constants::PestAssetType::View}) {
        AssetReference reference;
        if (TryGetDefaultSkinAsset(config, type, reference)) {
            loads.push_back(Preload(reference));
        }
    }
    co_await WhenAll(std::move(loads));
}

Task<> GameplayAssetLoader::PreloadFigure(AssetReference figure) {
    const AssetOperation operation = figure.LoadSeparatelyAsync<SkeletonData>();
    _handles.push_back(operation);
    co_await operation.AsTask();
}

void GameplayAssetLoader::OnDestroy() {
    for (const AssetOperation& operation : std::exchange(_handles, {})) {
        if (operation.IsValid()) {
            operation.Release();
        }
    }
    GameSkeletonLoaderBase::OnDestroy();
}

} // namespace Quill::FW2
