#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialSceneController.h"

#include <string>

namespace Quill::FW2 {

class ChapterBasedRequirementEvaluator;
struct OnLevelCompletedEventData;

/// Opens the tutorials of a level variant: its gameplay tutorial inside the level, and its hub tutorial in the hub
/// once the level was won. The first-session road hands it a hub tutorial of its own.
///
/// It never opens the tutorial scene by itself: it raises `_testEvent`, which content binds to `Load`. It raises a hub
/// tutorial only once no other screen lies over its own, nor is on its way: a lesson that began over the level list or
/// the market would point at what that screen covers, and wait for a tap that nothing could give.
///
/// A hub tutorial that it marks as running before its screen is there is its own to give back until that screen's
/// lesson holds it: as the loader's scene goes with no screen there, or as a level's scene comes over the hub. The
/// level ends the hub tutorial as unfinished, its screen with it, so that no level is played with a tutorial running
/// that its own lessons wait on.
class LinearTutorialSceneLoader final
    : public GameSceneLoaderWithOptionsOf<TutorialSceneController, TutorialSceneControllerOptions> {
public:
    using VenueGameplaySceneEventData = VenueGameplaySceneLoader::OnSceneLoadedEventData;

    static void Describe(TypeBuilder<LinearTutorialSceneLoader>& type);

    LinearTutorialSceneLoader();
    ~LinearTutorialSceneLoader() override;

    /// Whether the variant's gameplay or hub tutorial is due, and which it is.
    bool LoadLinearTutorialSequence(const VenueGameplayOptions& options, Ref<ITutorialSequenceDefinition>& tutorial,
                                    bool isGameplay);

    /// Prepares the level's gameplay tutorial; it does not open it.
    virtual void OnSceneLoaded(const Ref<VenueGameplayOptions>& options);
    /// A level has loaded: its completion is listened for.
    virtual void OnSceneLoaded(const VenueGameplaySceneEventData& gameplay);
    /// A level has closed: its hub tutorial is prepared when it was won, and opened when that was asked for before.
    virtual void OnSceneUnloaded(const VenueGameplaySceneEventData& gameplay);
    virtual void SetPostGameplayOptions(const OnLevelCompletedEventData& completed);

    void LoadTutorialScene();
    /// The hub tutorial of the first-session road.
    void TestTutorialScene(const Ref<TutorialSequenceDefinition>& sequence);
    void SaveAfterTutorialInitialized() {}
    void DisposeGameplayListeners();

    bool GameplayLevelWon() const { return _gameplayLevelWon; }

private:
    void OnHostInitialized(const Handle<GameSceneController>& host) override;
    void OnLoadSceneCompleted(const OnSceneLoadedEventData& loaded) override;
    void OnDestroy() override;
    void SetOptionsFor(const Ref<ITutorialSequenceDefinition>& tutorial);
    /// Whether the loader's screen is the one in front, with no other screen loading.
    Routine RaiseOnceInFront(std::string key);
    /// Ends the hub tutorial that the player left behind, begun or not, as unfinished.
    void LeaveHubTutorial();
    /// Gives back the running mark that this loader made, unless another tutorial has taken it since.
    void ReleaseMark();

    Event<std::string> _testEvent;
    bool _gameplayLevelWon = false;
    bool _loadAttempt = false;
    Subscription _onLevelComplete;
    Ref<ChapterBasedRequirementEvaluator> _requirementEvaluator;
    RoutineHandle _raise;
    /// The key of the tutorial that this loader marked as running, until it is given back.
    std::string _marked;
    Handle<TutorialSceneController> _lessonScreen;
};

} // namespace Quill::FW2
