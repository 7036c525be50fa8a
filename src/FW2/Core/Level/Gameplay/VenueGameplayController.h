#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "FW2/Core/Level/IVenueGameplayController.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"

namespace Quill::FW2 {

class LevelDefinitionPath;
class LevelDrain;
class ResultsOptions;
class VenueGameplayOptions;
class VenueGameplaySceneController;

enum class GameplayState {
    Uninitialized,
    Initialized,
    Started,
    Restart,
    Restarting,
    Restarted,
    Paused,
    Resumed,
    Ended,
    Unloading
};
QUILL_ENUM(GameplayState, Uninitialized, Initialized, Started, Restart, Restarting, Restarted, Paused, Resumed, Ended,
           Unloading);

/// Takes the gameplay scene through a level: start, pause, restart, end and leave. The scene's content calls
/// `Initialize` once and `Play` for each attempt.
class VenueGameplayController final : public IdentifiableGameSceneBehaviour, public virtual IVenueGameplayController {
public:
    static void Describe(TypeBuilder<VenueGameplayController>& type);
    /// The one registered with that scene's controller, if there is one.
    static Handle<VenueGameplayController> FindIn(const Handle<GameSceneController>& sceneController);

    VenueGameplayController() { _identifier = DefaultIdentifier; }

    GameplayState State() const { return _state; }
    void SetState(GameplayState state) { _state = state; }
    bool Paused() const;
    Handle<FW2::LevelDirector> LevelDirector() const override { return _levelDirector; }
    const Ref<VenueGameplayOptions>& GameplayOptions() const { return _gameplayOptions; }
    const OrderComplexityGroups& OrderComplexityMap() const override { return _orderComplexityMap; }

    /// Does nothing for the controller of another kind of scene.
    void Initialize(const Handle<GameSceneController>& controller);
    void Play();
    void Pause(bool pause);
    /// With `force`, the abandoned attempt counts as a failed level.
    void Restart(bool force);
    /// Lets nobody else in, and ends the level once the shop has emptied. With `force`, or under a time limit, the
    /// visitors are sent away.
    void OnLimitReached(bool force = false);
    /// Leaves the level, and saves nothing of it.
    void Exit();
    /// The callback runs when the transition has hidden the scene.
    void Unload(Action<> callback);
    void EnableDispatcher(bool enable);

    Observable<Handle<VenueGameplayController>> OnStartedAsObservable() const { return _onStarted; }
    Observable<Handle<VenueGameplayController>> OnRestartAsObservable() const { return _onRestart; }
    Observable<Handle<VenueGameplayController>> OnRestartingAsObservable() const { return _onRestarting; }
    Observable<Handle<VenueGameplayController>> OnRestartedAsObservable() const { return _onRestarted; }
    Observable<Handle<VenueGameplayController>> OnPausedAsObservable() const { return _onPaused; }
    Observable<Handle<VenueGameplayController>> OnResumedAsObservable() const { return _onResumed; }
    Observable<Handle<VenueGameplayController>> OnEndedAsObservable() const { return _onEnded; }
    Observable<Handle<VenueGameplayController>> OnUnloadingAsObservable() const { return _onUnloading; }
    Observable<Ref<ResultsOptions>> OnSetResultOptionAsObservable() const { return _onSetResultOption; }

private:
    friend class LevelDrain;
    using StateEvent = Event<Handle<VenueGameplayController>>;

    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnTimelinePaused();

    void Enter(GameplayState state, const StateEvent& event);
    template <class TSignal>
    void Publish(const Handle<ILevelSession>& session) const;
    /// Runs `onCompleted` once the transition has played the other way, or at once without one.
    void PlayTransitionFlipped(Action<> onCompleted);
    void BeginNextAttempt(bool force);
    void CancelDrain();
    void End();
    void OnLevelCompleted(const Ref<ResultsOptions>& options);
    void OnLevelFailed(const Ref<ResultsOptions>& options);
    void BuildOrderComplexityMap();

    Vec3 _initialPosition{};
    Handle<FeedbackPlayer> _gameplayFeedback;
    Handle<FW2::LevelDirector> _levelDirector;
    StateEvent _onStarted;
    StateEvent _onRestart;
    StateEvent _onRestarting;
    StateEvent _onRestarted;
    StateEvent _onPaused;
    StateEvent _onResumed;
    StateEvent _onEnded;
    StateEvent _onUnloading;
    Event<Ref<ResultsOptions>> _onSetResultOption;

    Handle<VenueGameplaySceneController> _sceneController;
    Ref<VenueGameplayOptions> _gameplayOptions;
    Ref<LevelDefinitionPath> _levelDefinitionPath;
    OrderComplexityGroups _orderComplexityMap;
    GameplayState _state = GameplayState::Uninitialized;
    /// The next `Play` begins a later attempt.
    bool _restart = false;
    // Kept apart from the state, which a pause after the end overwrites: an attempt pays out once.
    bool _hasEnded = false;
    /// The drain finished while the level was paused; the level ends as it resumes.
    bool _endHeld = false;
    Ref<LevelDrain> _drain;
    Subscription _timelinePauseDisposable;
};

} // namespace Quill::FW2
