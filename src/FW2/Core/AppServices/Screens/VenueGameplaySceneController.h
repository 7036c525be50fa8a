#pragma once

#include "FW2/Core/AppServices/Screens/GameSceneControllerWithOptions.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"
#include "FW2/Core/Events/SceneEventData.h"

#include <optional>

namespace Quill::FW2 {

class ResultsOptions;
class ResultsSceneController;
class VenueGameplayController;

/// The controller of a level's scene. It hands out the level to play, makes the level's items and tools the ones the
/// game uses, and passes the results screen's choices on to the level.
class VenueGameplaySceneController : public GameSceneControllerWithOptions<VenueGameplayOptions> {
public:
    static constexpr std::string_view OPTIONS_PARAM_KEY = VenueGameplayOptions::ParamKey;

    static void Describe(TypeBuilder<VenueGameplaySceneController>& type);

    /// Bound to the results loader's loaded event: the screen's exits reach the level from then on.
    void OnResultSceneLoaded(const SceneEventData<ResultsSceneController, ResultsOptions>& e);

    // Both leave the level and close its scene once the level has played its way out.
    void OnWinOutro();
    void OnHome();
    void OnRetry();

    /// Valid once the scene is loaded.
    Observable<Handle<VenueGameplayController>> OnSceneUnloadingAsObservable() const;
    const Handle<VenueGameplayController>& GameplayController() const { return _gameplayController; }

protected:
    void InitializeOnSceneLoaded() override;

private:
    void LeaveLevel();
    void OnDestroy() override;

    Handle<VenueGameplayController> _gameplayController;
    /// Made by the first results screen; each screen's subscriptions stay until this scene goes.
    std::optional<Subscriptions> _resultDisposables;
};

/// The controller of the venue hub's scene. Showing the hub makes its season and chapter the last visited ones.
class VenueHubSceneController : public GameSceneControllerWithOptions<VenueHubSceneOptions> {
public:
    static constexpr std::string_view OptionsParamKey = VenueHubSceneOptions::ParamKey;

protected:
    void OnInitialized() override;
};

} // namespace Quill::FW2
