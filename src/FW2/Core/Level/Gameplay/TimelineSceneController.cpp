/*
 * Runs scenes that are led by a timeline, and the splash and title scenes. A timeline scene
 * reports itself initialised once its objects are loaded, starts its director when it is
 * initialised, and learns of the end from a marker that the timeline sends. The splash scene
 * answers that end by moving on to the next scene.
 */
#include "FW2/Core/Level/Gameplay/TimelineSceneController.h"

#include "FW2/Core/Level/TimelineMarkers.h"

namespace Quill::FW2 {

QUILL_REGISTER(TimelineSceneController, GameSceneController);
QUILL_REGISTER(SplashSceneController, TimelineSceneController);
// Not a timeline scene: it builds on the navigation stack's controller, so none of the steps above
// apply to it.
QUILL_REGISTER(TitleSceneController, UINavigationStackViewSceneController);

void TimelineSceneController::Describe(TypeBuilder<TimelineSceneController>& type) {
    // The tag ties `OnAssetsLoaded` to the objects-loaded phase of the scene's initialisation.
    type.Field<&TimelineSceneController::_director>("director")
        .Tagged<&TimelineSceneController::OnAssetsLoaded>("OnAssetsLoaded",
                                                          GameSceneInitializationPhase::OnObjectsLoaded);
}

void TimelineSceneController::OnAssetsLoaded() {
    SetInitialized();
}

void TimelineSceneController::OnInitialized() {
    // Without a director nothing plays, yet the started hook and the base still run.
    if (_director) {
        _director->Play();
    }
    OnTimelineStarted();
    GameSceneController::OnInitialized();
}

void TimelineSceneController::OnNotify(const Handle<TimelinePlayer>& /*origin*/,
                                       const Handle<ITimelineNotification>& notification) {
    // The end is taken from the marker, not from the player stopping, so a timeline that lacks one
    // does not reach `OnTimelineEnded` this way. Other notifications are ignored.
    if (notification.Is<TimelineEndMarker>()) {
        OnTimelineEnded();
    }
}

void SplashSceneController::Describe(TypeBuilder<SplashSceneController>& type) {
    type.Field<&SplashSceneController::_nextSceneLoader>("nextSceneLoader")
        .Field<&SplashSceneController::_onSplashEnded>("onSplashEnded")
        .Method<&SplashSceneController::OnPlatformLogoStarted>("OnPlatformLogoStarted")
        .Method<&SplashSceneController::OnPlatformLogoEnded>("OnPlatformLogoEnded")
        .Method<&SplashSceneController::OnDeveloperLogoStarted>("OnDeveloperLogoStarted")
        .Method<&SplashSceneController::OnDeveloperLogoEnded>("OnDeveloperLogoEnded")
        .Method<&SplashSceneController::OnPublisherLogoStarted>("OnPublisherLogoStarted")
        .Method<&SplashSceneController::OnPublisherLogoEnded>("OnPublisherLogoEnded")
        .Method<&SplashSceneController::OnEngineLogoStarted>("OnEngineLogoStarted")
        .Method<&SplashSceneController::OnEngineLogoEnded>("OnEngineLogoEnded")
        .Method<&SplashSceneController::OnMiddlewareLogoStarted>("OnMiddlewareLogoStarted")
        .Method<&SplashSceneController::OnMiddlewareLogoEnded>("OnMiddlewareLogoEnded")
        .Method<&SplashSceneController::OnStart>("OnStart")
        .Method<&SplashSceneController::OnEnd>("OnEnd");
}

void SplashSceneController::OnTimelineEnded() {
    // Listeners hear of the end before the next scene is asked for. With no loader set, the event
    // is all that happens.
    _onSplashEnded.Raise();
    if (_nextSceneLoader) {
        _nextSceneLoader->Load();
    }
}

void TitleSceneController::Describe(TypeBuilder<TitleSceneController>& type) {
    type.Field<&TitleSceneController::_play>("play");
}

} // namespace Quill::FW2
