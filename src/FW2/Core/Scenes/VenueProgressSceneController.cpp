/*
 * Opens the venue progress screen from a season key and a chapter key. The keys are resolved to
 * records first, the records travel as options in the scene's load parameters, and the optional
 * callback is hooked to the load's completion.
 */
#include "FW2/Core/Scenes/VenueProgressSceneController.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressBarController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueProgressSceneController,
               UnloadsOnDismiss<UIViewSceneControllerWithOptions<VenueProgressSceneOptions>>);

void VenueProgressSceneController::Describe(TypeBuilder<VenueProgressSceneController>& type) {
    type.Field<&VenueProgressSceneController::_progressBar>("progressBar");
}

void VenueProgressSceneController::LoadVenueProgressScene(const std::string& seasonKey, const std::string& chapterKey,
                                                          Action<> callback) {
    Log::Info(seasonKey + " " + chapterKey);
    const auto [season, seasonData, chapter, chapterData] =
        GameSessionUtility::GetAndInitializeSeasonAndChapter(seasonKey, chapterKey);

    const Ref<VenueProgressSceneOptions> options = New<VenueProgressSceneOptions>(season, chapter);
    // The options must go in under VenueProgressSceneOptions::ParamKey, the same key that the
    // controller publishes as OPTIONS_PARAM_KEY.
    const Ref<GameSceneHandle> load = GameSceneManager::Instance()->LoadGameScene(
        GameScene::VenueProgress, GameSceneLoadMode::AdditiveActive,
        {{std::string(VenueProgressSceneOptions::ParamKey), AnyValue(options)}});
    if (callback) {
        // First() limits the callback to one run, and the lambda holds its own copy because this
        // method returns without waiting for the load.
        load->Completed().First().Subscribe(load, [callback](const Ref<ProgressHandle>&) { callback(); });
    }
}

} // namespace Quill::FW2
