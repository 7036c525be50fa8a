/*
 * Turns the loading and unloading of a level into play-mode events for the overworld's content,
 * resolves its button clicks, and loads the season's overworld object. Each load raises the enter
 * event, and the scene's unloading, followed through one stored subscription, raises the exit
 * event. The instantiator works in two steps that share an asset reference: a season's skin fills
 * it, then the load reads it.
 */
#include "FW2/Core/Hub/Overworld/OverworldController.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/AppServices/BetaContentService.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(OverworldController, BaseBehaviour);
QUILL_REGISTER(OverworldInstantiator, DynamicRuntimeInstantiator<OverworldController>);

void OverworldController::Describe(TypeBuilder<OverworldController>& type) {
    type.Field<&OverworldController::_onEnterPlayMode>("onEnterPlayMode")
        .Field<&OverworldController::_onExitPlayMode>("onExitPlayMode")
        .Field<&OverworldController::_onEnterDailyLoginModeEvent>("onEnterDailyLoginModeEvent")
        .Field<&OverworldController::_onExitDailyLoginModeEvent>("onExitDailyLoginModeEvent")
        .Method<&OverworldController::OnSceneLoaded>("OnSceneLoaded")
        .Method<&OverworldController::EnterPlayMode>("EnterPlayMode")
        .Method<&OverworldController::ExitPlayMode>("ExitPlayMode")
        .Method<&OverworldController::OpenBetaFeedback>("OpenBetaFeedback")
        .Method<&OverworldController::ResolveClicks>("ResolveClicks");
}

void OverworldController::OnSceneLoaded(const VenueGameplaySceneLoader::OnSceneLoadedEventData& e) {
    const Handle<VenueGameplaySceneController> scene = e.gameSceneController;
    // One subscription at a time: while one is active, another load does not add a second, so a
    // single unloading raises a single exit event. The enter event below is raised whether or not
    // the load brought a scene controller.
    if (!_onGameplaySceneUnloading.IsActive() && scene) {
        _onGameplaySceneUnloading =
            scene->OnSceneUnloadingAsObservable().Subscribe(this, &OverworldController::OnGameplaySceneUnloading);
    }
    EnterPlayMode();
}

void OverworldController::OnGameplaySceneUnloading(const Handle<VenueGameplayController>& /*gameplayController*/) {
    // Ends the subscription first, so that the next load finds it inactive and subscribes to its
    // own scene. Left active, it would keep the next level's unloading from being followed.
    _onGameplaySceneUnloading.Dispose();
    ExitPlayMode();
}

void OverworldController::EnterPlayMode() {
    _onEnterPlayMode.Raise(New<OnEnterPlayModeEvent>());
}

void OverworldController::ExitPlayMode() {
    _onExitPlayMode.Raise(New<OnExitPlayModeEvent>());
}

void OverworldController::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    if (!click || !click->IsResolvable()) {
        return;
    }
    _resolvableEvent = click;
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, _resolvableEvent));
    _resolvableEvent = nullptr;
}

void OverworldController::OpenBetaFeedback(const Ref<UIButtonClickEvent>& click) {
    BetaContentController::TryOpenBetaFeedback();
    // The click is resolved whatever came of the attempt to open the feedback.
    ResolveClicks(click);
}

void OverworldController::OnDestroy() {
    _onGameplaySceneUnloading.Dispose();
}

void OverworldInstantiator::Describe(TypeBuilder<OverworldInstantiator>& type) {
    type.Field<&OverworldInstantiator::_overworldAsset>("overworldAsset")
        .Method<&OverworldInstantiator::LoadOverworld>("LoadOverworld")
        .Method<&OverworldInstantiator::PrepareSeason>("PrepareSeason")
        .Method<&OverworldInstantiator::LoadOverworldGameObject>("LoadOverworldGameObject");
}

void OverworldInstantiator::LoadOverworld(const Ref<ISeasonDefinition>& season) {
    // Must come first: the load reads the asset reference that this call fills.
    PrepareSeason(season);
    LoadOverworldGameObject();
}

void OverworldInstantiator::PrepareSeason(const Ref<ISeasonDefinition>& season) {
    _season = season;
    const Ref<SeasonConfig> config = season ? season->Config() : nullptr;
    // A season that is null, or has no config or no skins, leaves the asset reference as it was,
    // be it content's own value or that of an earlier season.
    if (!config || config->TypedSkins().empty()) {
        return;
    }
    const Ref<SkinConfig<Constants::SeasonAssetType>> skin = config->GetDefaultOrFirstSkin();
    // A separate variable, so that a skin without a continent does not overwrite the reference
    // already held.
    AssetReference continent;
    if (skin && skin->TryGetAssetForType(Constants::SeasonAssetType::Continent, continent)) {
        _overworldAsset = continent;
    }
}

void OverworldInstantiator::LoadOverworldGameObject() {
    if (!_overworldAsset.IsSet()) {
        Log::Error("Use PrepareSeason first.");
        return;
    }
    LoadGameObject(_overworldAsset);
}

} // namespace Quill::FW2
