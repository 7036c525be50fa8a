/*
 * Once the level's scene is loaded, finds the registered gameplay controller, then takes the items
 * and tools from the scene's options, initialises those catalogs and makes them the active ones.
 * The exits act on the handle kept at that point: two leave through one shared unload, the third
 * restarts the level in place. They use the handle without a test, so the load step has to have
 * found the controller before an exit is called.
 */
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"

#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Tools/ToolCatalogUtility.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueGameplaySceneController, GameSceneControllerWithOptions<VenueGameplayOptions>);

namespace {

// Passes over an empty catalog and one that is already initialised, so a catalog that several
// levels share is not set up twice.
template <class TCatalog>
void InitializeIfNeeded(const Ref<TCatalog>& catalog) {
    if (catalog && !catalog->IsInitialized()) {
        catalog->Initialize();
    }
}

} // namespace

void VenueGameplaySceneController::Describe(TypeBuilder<VenueGameplaySceneController>& type) {
    type.Method<&VenueGameplaySceneController::OnWinOutro>("OnWinOutro")
        .Method<&VenueGameplaySceneController::OnHome>("OnHome")
        .Method<&VenueGameplaySceneController::OnRetry>("OnRetry");
}

void VenueGameplaySceneController::InitializeOnSceneLoaded() {
    Handle<IGameSceneBehaviour> behaviour;
    if (!TryGetRegisteredGameSceneBehaviour(VenueGameplayController::DefaultIdentifier, behaviour) ||
        !behaviour.Is<VenueGameplayController>()) {
        return;
    }
    // Kept before the options are looked at, so the exits work even in a scene that came without a
    // level variant.
    _gameplayController = behaviour.Cast<VenueGameplayController>();
    const Ref<VenueGameplayOptions> options = GetOptions();
    if (!options || !options->LevelVariant()) {
        return;
    }
    // The variant's own items win over the chapter's, which are asked for only when the variant
    // has none. The tools below have no such second source.
    Ref<IItemCatalog> items = options->LevelVariant()->Items();
    if (!items && options->Chapter()) {
        items = options->Chapter()->Config()->Items();
    }
    InitializeIfNeeded(items);
    // The provider holds its own reference to the catalog, as it is called after this method and
    // its locals are gone.
    Vellum::ItemCatalogUtility::SetActiveItemCatalogProvider([items] { return items; });

    const Ref<IToolCatalog> tools = options->LevelVariant()->Tools();
    InitializeIfNeeded(tools);
    ToolCatalogUtility::SetActiveToolCatalog([tools] { return tools; });
}

Observable<Handle<VenueGameplayController>> VenueGameplaySceneController::OnSceneUnloadingAsObservable() const {
    return _gameplayController->OnUnloadingAsObservable();
}

void VenueGameplaySceneController::LeaveLevel() {
    // The scene goes only once the level has played its way out, so that nothing of it is cut short.
    _gameplayController->Unload(WhileAlive(this, [this] { UnloadScene(); }));
}

void VenueGameplaySceneController::OnWinOutro() {
    LeaveLevel();
}

void VenueGameplaySceneController::OnHome() {
    LeaveLevel();
}

void VenueGameplaySceneController::OnRetry() {
    _gameplayController->Restart(false);
}

} // namespace Quill::FW2
