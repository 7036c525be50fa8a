#pragma once

#include "FW2/Core/AppServices/Screens/GameSceneControllerWithOptions.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"

namespace Quill::FW2 {

class VenueGameplayController;

/// The controller of a level's scene. It hands out the level to play and makes the level's items and tools the ones
/// the game uses. The results screen that its loader opens calls its exits.
class VenueGameplaySceneController : public GameSceneControllerWithOptions<VenueGameplayOptions> {
public:
    static constexpr std::string_view OPTIONS_PARAM_KEY = VenueGameplayOptions::ParamKey;

    static void Describe(TypeBuilder<VenueGameplaySceneController>& type);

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

    Handle<VenueGameplayController> _gameplayController;
};

} // namespace Quill::FW2
