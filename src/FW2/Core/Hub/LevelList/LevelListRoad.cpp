/*
 * Answers questions about an opened or closed level list and turns a played level into a reload of
 * the hub. The lookups start from the list's event data, where the controller may be absent, and
 * report a missing piece as null, false or the None scene. The reload builds its options with the
 * shared HubOptionsFor and adds the request to start the level.
 */
#include "FW2/Core/Hub/LevelList/LevelListRoad.h"

#include "FW2/Core/AppServices/SceneLoading/LoadingMechanism.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2::LevelListRoad {

Handle<VenueLevelsView> LevelsViewOf(const LevelListSceneEventData& levelList) {
    return levelList.gameSceneController ? levelList.gameSceneController->View().As<VenueLevelsView>() : nullptr;
}

Ref<LevelListSceneOptions> OptionsOf(const LevelListSceneEventData& levelList) {
    // A controller that still exists is asked first; the options carried by the event are the
    // fallback.
    return levelList.gameSceneController ? levelList.gameSceneController->GetOptions() : levelList.options;
}

bool IsInChapterOfList(const OnPlayLevelEvent& played, const Ref<LevelListSceneOptions>& options) {
    if (!options || !options->Season() || !options->Chapter() || !played.Season() || !played.Chapter()) {
        return false;
    }
    // Season and chapter are compared by key, so two separate definition objects for the same
    // chapter still match.
    return options->Season()->Key() == played.Season()->Key() && options->Chapter()->Key() == played.Chapter()->Key();
}

void ReloadHubWithLevel(const GameScene& hubScene, const OnPlayLevelEvent& played) {
    const Ref<VenueHubSceneOptions> options = HubOptionsFor(played);
    // This flag has to be set before the options become load parameters; without it the hub would
    // open with the level chosen but not started.
    options->SetLoadLevel(true);
    GameSceneManager::Instance()->LoadGameScene(hubScene, GameSceneLoadMode::SingleRoot, ParametersFor(options),
                                                LoadingDisplay(GameScene::TransitionLoader));
}

GameScene SceneOfLoader(const Component& loader) {
    const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*loader.GetObject());
    return controller ? controller->GetGameScene() : GameScene::None;
}

} // namespace Quill::FW2::LevelListRoad
