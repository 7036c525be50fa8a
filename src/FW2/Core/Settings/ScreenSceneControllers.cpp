/*
 * Opens several screens through the scene manager and handles what the settings and quest screens
 * do beyond their base classes. The static load methods pack the options into scene parameters and
 * ask for the scene either beside the open ones or as the single root. The settings controller
 * instead fills in the options held by a configured loader and then starts that configuration. The
 * quest controller adds a save to its dismissal.
 */
#include "FW2/Core/Settings/ScreenSceneControllers.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/SceneLoading/LoadingMechanism.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"
#include "FW2/Core/Settings/SettingsWindowController.h"
#include "FW2/Core/Widgets/SceneLoading/UniversalGameSceneLoader.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/UISceneOperation.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyHostSceneController, UINavigationStackViewSceneControllerWithOptions<PartyHostSceneOptions>);
QUILL_REGISTER(ProfileSceneController, UnloadsOnDismiss<UIViewSceneControllerWithOptions<ProfileSceneOptions>>);
QUILL_REGISTER(SummonWorkerSceneController,
               UnloadsOnDismiss<UINavigationStackViewSceneControllerWithOptions<SummonWorkerSceneOptions>>);
QUILL_REGISTER(SettingsSceneController, UIViewSceneControllerWithOptions<SettingsSceneOptions>);
QUILL_REGISTER(VenueQuestSceneController, UnloadsOnDismiss<UIViewSceneControllerWithOptions<VenueQuestSceneOptions>>);

namespace {

/// The options under their key, and "present", which a screen opened without a sender does not act on.
GameSceneParameters PresentedWith(const Ref<ISceneOptions>& options) {
    GameSceneParameters parameters = ParametersFor(options);
    parameters.emplace_back(UISceneParameter::Operation, std::string(UISceneOperation::Present));
    return parameters;
}

} // namespace

void ProfileSceneController::LoadProfileScene(const Ref<ProfileSceneOptions>& options) {
    GameSceneManager::Instance()->LoadGameScene(GameScene::Profile, GameSceneLoadMode::Additive,
                                                PresentedWith(options));
}

void SummonWorkerSceneController::LoadSummonWorkersScene(const Ref<SummonWorkerSceneOptions>& options) {
    // This one replaces the root and carries only its options, without the "present" operation
    // that the two additive loads here add.
    GameSceneManager::Instance()->LoadGameScene(GameScene::SummonWorkers, GameSceneLoadMode::SingleRoot,
                                                ParametersFor(options));
}

void SettingsSceneController::Describe(TypeBuilder<SettingsSceneController>& type) {
    type.Field<&SettingsSceneController::_settingsWindow>("settingsWindow")
        .Field<&SettingsSceneController::_gameSceneLoader>("gameSceneLoader")
        .Field<&SettingsSceneController::_newGame>("newGame")
        .Field<&SettingsSceneController::_continueGame>("continueGame")
        .Field<&SettingsSceneController::_loadGame>("loadGame")
        .Method<&SettingsSceneController::SetSceneOptions>("SetSceneOptions");
}

void SettingsSceneController::SetSceneOptions(const std::string& configKey) {
    using Loader = UniversalGameSceneLoader::GameSceneWithOptionLoader;
    // Each step yields null when the one before it did or when the type does not match, so one
    // check of `hub` covers an absent loader, a missing configuration and a configuration for
    // another kind of scene.
    const auto configuration = _gameSceneLoader ? _gameSceneLoader->GetConfiguration(configKey) : nullptr;
    const Ref<Loader> loader = configuration ? configuration->loader.As<Loader>() : nullptr;
    const Ref<VenueHubSceneOptions> hub = loader ? loader->options.As<VenueHubSceneOptions>() : nullptr;
    if (!hub) {
        return;
    }
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    GameSessionUtility::GetLastVisitedSeasonDefinition(season);
    GameSessionUtility::GetLastVisitedChapterDefinition(chapter);
    // `hub` is the loader's own options object, so it must be filled before LoadConfiguration
    // starts the load; otherwise the load would begin with whatever season and chapter it held
    // before.
    hub->SetSeason(season);
    hub->SetChapter(chapter);
    _gameSceneLoader->LoadConfiguration(configKey);
}

void VenueQuestSceneController::LoadVenueQuestScene(const Ref<VenueQuestSceneOptions>& options) {
    GameSceneManager::Instance()->LoadGameScene(GameScene::VenueQuest, GameSceneLoadMode::Additive,
                                                PresentedWith(options));
}

void VenueQuestSceneController::OnDismiss() {
    // This override has to ask for the unload itself. The save is only started here, and nothing
    // waits for its result.
    UnloadScene();
    GameSessionUtility::SaveToDiskAsync();
}

} // namespace Quill::FW2
