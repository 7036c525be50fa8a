#include "FW2/Core/Level/Gameplay/GameplayAssetLoader.h"

#include "Engine/Assets/AssetReference.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/VenueGameplaySceneController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Items/Content/ItemConfig.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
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

/// The patrons that the patron tracks of the variant's script draw from, each once, in the tracks' order.
std::vector<Ref<PatronConfig>> PatronsOfScript(const Ref<ILevelVariant>& variant) {
    std::vector<Ref<PatronConfig>> patrons;
    const Ref<ScenarioTimelineBase> timeline = variant ? variant->Timeline() : nullptr;
    if (!timeline) {
        return patrons;
    }
    for (const Handle<IPlayableSequence>& track : timeline->Children()) {
        const Handle<PatronQueueTrack> patronTrack = track.As<PatronQueueTrack>();
        const Ref<PatronCatalog> catalog = patronTrack ? patronTrack->PatronCatalog() : nullptr;
        if (!catalog) {
            continue;
        }
        for (const Ref<PatronDefinition>& patron : catalog->Patrons()) {
            const Ref<PatronConfig> config = patron ? patron->Config() : nullptr;
            if (config && !Contains(patrons, config)) {
                patrons.push_back(config);
            }
        }
    }
    return patrons;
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
        const Ref<IItemCatalog> catalog =
            options && options->LevelVariant() && chapter ? options->LevelVariant()->ItemsOrThoseOf(*chapter) : nullptr;
        loads.push_back(InstantiateShopTable(chapter, behaviour.Cast<VenueGameplayController>()->GetObject()));
        loads.push_back(PreloadItemAtlas(chapter));
        if (catalog) {
            for (const Ref<IItemDefinition>& item : catalog->Items()) {
                loads.push_back(PreloadItemBase(item));
                loads.push_back(PreloadItemView(item));
            }
        }
        // Reading a figure measures each of its parts, which takes too long for the frame in which a patron comes in.
        for (const Ref<PatronConfig>& patron : PatronsOfScript(options ? options->LevelVariant() : nullptr)) {
            loads.push_back(PreloadPatronFigures(patron));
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
    AssetReference view;
    if (!TryGetDefaultSkinAsset(config, Constants::PatronAssetType::View, view) ||
        !Global<AssetStore>().Contains(view.Id())) {
        co_return;
    }
    // The view is read at once, since waiting for it would hold the scene back a frame longer than its items do. Its
    // own loaders are left as they are: its instances load their figures as before, and find them read.
    Handle<SceneObject> loaded;
    try {
        loaded = Global<AssetStore>().Load<SceneObject>(view.Id());
    } catch (const std::exception& error) {
        // As a load that fails: the level goes on without it, and the patron's own load says so again.
        Log::Error("Could not load \"" + view.Id() + "\": " + error.what());
        co_return;
    }
    std::vector<Task<>> figures;
    for (const Handle<SpineExtensions::AssetReferenceSkeletonDataAssetLoader>& figure :
         loaded->GetComponentsInChildren<SpineExtensions::AssetReferenceSkeletonDataAssetLoader>(Inactive::Include)) {
        if (figure->AssetToLoad().IsSet()) {
            figures.push_back(PreloadFigure(AssetReference(figure->AssetToLoad().Id())));
        }
    }
    co_await WhenAll(std::move(figures));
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
