#pragma once

#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Shop/VenueHubEvents.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

class VenueGameplayController;

/// The overworld map's own behaviour: a level started from the map puts the map in play mode until the level goes,
/// and the map's buttons are answered a frame after they are clicked.
class OverworldController : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<OverworldController>& type);

    /// Bound to the loaded event of the loader that starts a level from the map.
    virtual void OnSceneLoaded(const VenueGameplaySceneLoader::OnSceneLoadedEventData& e);
    virtual void OnGameplaySceneUnloading(const Handle<VenueGameplayController>& gameplayController);
    virtual void EnterPlayMode();
    virtual void ExitPlayMode();

    void OpenBetaFeedback(const Ref<UIButtonClickEvent>& click);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

protected:
    void OnDestroy() override;

private:
    Event<Ref<OnEnterPlayModeEvent>> _onEnterPlayMode;
    Event<Ref<OnExitPlayModeEvent>> _onExitPlayMode;
    // For content to listen to; the map has no daily-login mode of its own to enter.
    Event<Ref<OnEnterDailyLoginModeEvent>> _onEnterDailyLoginModeEvent;
    Event<Ref<OnExitDailyLoginModeEvent>> _onExitDailyLoginModeEvent;
    Subscription _onGameplaySceneUnloading;
    Ref<UIButtonClickEvent> _resolvableEvent;
};

/// Loads the continent of the season that the map shows.
class OverworldInstantiator final : public DynamicRuntimeInstantiator<OverworldController> {
public:
    static void Describe(TypeBuilder<OverworldInstantiator>& type);

    /// Bound to the map scene's season: content calls it.
    virtual void LoadOverworld(const Ref<ISeasonDefinition>& season);
    /// Takes the continent of the season's default skin, or of its first skin without a default.
    virtual void PrepareSeason(const Ref<ISeasonDefinition>& season);
    virtual void LoadOverworldGameObject();

private:
    Ref<ISeasonDefinition> _season;
    AssetReference _overworldAsset;
};

} // namespace Quill::FW2
