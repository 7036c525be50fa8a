/*
 * Loads the language window from an asset and, from the first opening on, reacts to locale changes
 * by loading the current root scene again. The spawn routine hands the new window the settings
 * root controller, then subscribes to the localization. The change handler looks for a loaded
 * title, hub or map, in that order, and reloads at most one of them with the options it needs to
 * come back to the same place.
 */
#include "FW2/Core/Scenes/LanguageWindowSpawnHandler.h"

#include "Engine/Core/Global.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneController.h"
#include "FW2/Core/Hub/Overworld/OverworldSceneController.h"
#include "FW2/Core/Level/Gameplay/TimelineSceneController.h"
#include "FW2/Core/Settings/LanguageSelectionView.h"
#include "FW2/Core/Settings/ScreenSceneControllers.h"
#include "FW2/Core/Settings/SettingsWindowController.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {

QUILL_REGISTER(LanguageWindowSpawnHandler, BaseBehaviour);

namespace {

/// The controller of the first instance of the scene; empty, with `hasInstance` false, when none is loaded.
Handle<GameSceneController> ControllerOf(const GameScene& scene, bool& hasInstance) {
    // The instance and its controller are reported apart, because a loaded scene may have no
    // controller and must still count as loaded.
    const Handle<GameSceneInstance> instance = GameSceneManager::Instance()->GetLoadedGameSceneInstance(scene);
    hasInstance = static_cast<bool>(instance);
    return instance ? instance->GetGameSceneController() : nullptr;
}

void ReloadAsRoot(const GameScene& scene, GameSceneParameters parameters = {}) {
    GameSceneManager::Instance()->LoadGameScene(scene, GameSceneLoadMode::SingleRoot, std::move(parameters),
                                                LoadingDisplay(GameScene::QuickLoader));
}

void ReloadVenueHub(const VenueHubSceneController& hub) {
    const Ref<VenueHubSceneOptions> current = hub.GetOptions();
    // Only season and chapter go into the fresh options, and both stay null when the hub had none.
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(current ? current->Season() : nullptr);
    options->SetChapter(current ? current->Chapter() : nullptr);
    ReloadAsRoot(GameScene::VenueHub, {{std::string(VenueHubSceneOptions::ParamKey), AnyValue(options)}});
}

} // namespace

void LanguageWindowSpawnHandler::Describe(TypeBuilder<LanguageWindowSpawnHandler>& type) {
    using Self = LanguageWindowSpawnHandler;
    type.Field<&Self::_template>("template")
        .Field<&Self::_settingsRootController>("settingsRootController")
        .Field<&Self::_sceneController>("sceneController")
        .Field<&Self::_spawnParent>("spawnParent")
        .Method<&Self::SpawnLanguageSelector>("SpawnLanguageSelector");
}

Task<> LanguageWindowSpawnHandler::SpawnLanguageSelector() {
    const AssetOperationOf<SceneObject> loading =
        _template.InstantiateAsync({.parent = _spawnParent ? _spawnParent->GetObject() : nullptr});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> window = co_await loading;
    // The handler may have been destroyed while the load was pending. This check comes before any
    // member is touched, and the window that has just arrived is destroyed with no one left to own
    // it.
    if (!IsAlive()) {
        Destroy(window);
        co_return;
    }
    _instantiatedObject = window;
    if (const Handle<LanguageSelectionView> view = window ? window->GetComponent<LanguageSelectionView>() : nullptr) {
        view->Initialize(_settingsRootController);
    }
    // Opening the window a second time finds the subscription active and skips this.
    if (!_onSelectedLocaleChanged.IsActive()) {
        _onSelectedLocaleChanged = Global<Localization>().SelectedLocaleChanged().Subscribe(
            this, &LanguageWindowSpawnHandler::OnSelectedLocaleChanged);
    }
}

void LanguageWindowSpawnHandler::OnSelectedLocaleChanged(const std::string& /*locale*/) {
    bool hasInstance = false;
    // The condition is hasInstance, not the handle: a loaded title ends the search even if its
    // controller is missing or of another type, in which case nothing reloads. The hub below
    // follows the same rule.
    if (const Handle<GameSceneController> title = ControllerOf(GameScene::Title, hasInstance); hasInstance) {
        if (title.Is<TitleSceneController>()) {
            ReloadAsRoot(GameScene::Title);
        }
        return;
    }
    if (const Handle<GameSceneController> hub = ControllerOf(GameScene::VenueHub, hasInstance); hasInstance) {
        if (const Handle<VenueHubSceneController> venueHub = hub.As<VenueHubSceneController>()) {
            ReloadVenueHub(*venueHub);
        }
        return;
    }
    if (const Handle<GameSceneController> map = ControllerOf(GameScene::Overworld, hasInstance); hasInstance) {
        if (const Handle<OverworldSceneController> overworld = map.As<OverworldSceneController>()) {
            // The map's current options travel along unchanged, whereas the hub's are rebuilt.
            ReloadAsRoot(GameScene::Overworld,
                         {{std::string(OverworldSceneOptions::ParamKey), AnyValue(overworld->GetOptions())}});
        }
    }
}

} // namespace Quill::FW2
