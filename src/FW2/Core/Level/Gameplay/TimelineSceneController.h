#pragma once

#include "Engine/Animation/Timeline/TimelinePlayer.h"
#include "FW2/Core/AppServices/Screens/ISaveSlotSelectionResponder.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneLoader.h"
#include "Trellis/GameSkeleton/UI/ViewScenes/UIViewSceneController.h"

namespace Quill::FW2 {

/// A scene that plays one timeline from the moment it is up, until the timeline's end marker.
class TimelineSceneController : public GameSceneController, public ITimelineNotificationReceiver {
public:
    static void Describe(TypeBuilder<TimelineSceneController>& type);

    /// Anything but the end marker is left to the timeline's own signals.
    void OnNotify(const Handle<TimelinePlayer>& origin, const Handle<ITimelineNotification>& notification) override;

protected:
    virtual void OnAssetsLoaded();
    virtual void OnTimelineStarted() {}
    virtual void OnTimelineEnded() {}
    void OnInitialized() override;

private:
    Handle<TimelinePlayer> _director;
};

/// The logos at start-up. When they are over it hands on to the next screen's loader.
class SplashSceneController final : public TimelineSceneController {
public:
    static void Describe(TypeBuilder<SplashSceneController>& type);

    // The timeline's signals call these, for the logos' own effects.
    void OnPlatformLogoStarted() {}
    void OnPlatformLogoEnded() {}
    void OnDeveloperLogoStarted() {}
    void OnDeveloperLogoEnded() {}
    void OnPublisherLogoStarted() {}
    void OnPublisherLogoEnded() {}
    void OnEngineLogoStarted() {}
    void OnEngineLogoEnded() {}
    void OnMiddlewareLogoStarted() {}
    void OnMiddlewareLogoEnded() {}
    void OnStart() {}
    void OnEnd() {}

private:
    void OnTimelineEnded() override;

    Handle<GameSceneLoaderBase> _nextSceneLoader;
    Event<> _onSplashEnded;
};

/// The title screen. Whatever the player chooses on the save slots opened from it starts the game the same way.
class TitleSceneController final : public UINavigationStackViewSceneController, public ISaveSlotSelectionResponder {
public:
    static void Describe(TypeBuilder<TitleSceneController>& type);

    void OnNewGame() override { _play.Raise(); }
    void OnContinueGame() override { _play.Raise(); }
    void OnLoadGame() override { _play.Raise(); }

private:
    Event<> _play;
};

} // namespace Quill::FW2
