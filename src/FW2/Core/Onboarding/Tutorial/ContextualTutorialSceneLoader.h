#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/UI/PressHold.h"
#include "FW2/Core/AppServices/SceneLoading/GameSceneLoaderWithOptions.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialSceneController.h"

#include <string>

namespace Quill::FW2 {

/// Plays one tutorial of the content's contextual tutorials, chosen by key, when its scene comes up or when a trigger
/// names it. It waits for a player who has completed a tutorial already, and never starts while another one runs.
///
/// Inside a level it opens nothing by itself: it tells `OnPlayContextualTutorialAsObservable`, and the level's own
/// tutorial runner plays the steps. A level whose timeline has a tutorial of its own takes no contextual one.
class ContextualTutorialSceneLoader final
    : public GameSceneLoaderWithOptionsOf<TutorialSceneController, TutorialSceneControllerOptions> {
public:
    static void Describe(TypeBuilder<ContextualTutorialSceneLoader>& type);

    ContextualTutorialSceneLoader();
    ~ContextualTutorialSceneLoader() override;

    /// Whether the tutorial of `_tutorialKey` is due, and which it is.
    bool LoadContextualTutorialSequence(Ref<ITutorialSequenceDefinition>& tutorial);

    virtual void OnSceneLoaded(const Ref<VenueGameplayOptions>& options);
    virtual void OnSceneLoaded();
    void UpdateKeyAndLoad(const std::string& key);
    /// Starts the prepared tutorial, or the next one that is prepared, unless another runs or it is completed by now.
    void TestTutorialScene();

    const Ref<TutorialSceneControllerOptions>& GetOptions() const { return Options(); }
    Observable<Handle<ContextualTutorialSceneLoader>> OnOptionsSetAsObservable() const { return _onOptionsSet; }
    Observable<Handle<ContextualTutorialSceneLoader>> OnPlayContextualTutorialAsObservable() const {
        return _onPlayContextualTutorial;
    }

    const std::string& TutorialKey() const { return _tutorialKey; }
    bool ActiveLevelHasTutorial() const { return activeLevelHasTutorial; }

private:
    void OnHostInitialized(const Handle<GameSceneController>& host) override;
    void OnDisable() override;
    void OnLoadSceneCompleted(const OnSceneLoadedEventData& loaded) override;
    void OnDestroy() override;
    void Dispose();
    /// Options for the tutorial, then the tell that they are set, then the start when the loader plays by itself.
    void OfferTutorial(const Ref<ITutorialSequenceDefinition>& tutorial, bool isGameplay, bool play);
    Routine OpenOnceInFront();
    void Open(const Ref<TutorialSceneControllerOptions>& options);

    std::string _tutorialKey;
    bool _autoPlay = true;
    bool _setIsFinishedOnComplete = true;
    Event<> _testEvent;
    Event<Handle<ContextualTutorialSceneLoader>> _onOptionsSet;
    bool activeLevelHasTutorial = false;
    Event<Handle<ContextualTutorialSceneLoader>> _onPlayContextualTutorial;
    Subscription _deferredloaderDispoable;
    RoutineHandle _opening;
    /// A lesson of the screens that this loader marked as running, and its screen once that is there.
    std::string _marked;
    Handle<TutorialSceneController> _lessonScreen;
    /// The screen under a lesson of the screens takes no tap while the lesson comes.
    Ref<PressHold> _comingHold;
    static constexpr double ComingHoldSeconds = 3.0;
};

} // namespace Quill::FW2
