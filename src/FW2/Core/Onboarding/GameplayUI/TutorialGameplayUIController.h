#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Events/Event.h"
#include "Engine/Events/Subscription.h"
#include "Engine/UI/PressHold.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Visitors/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <deque>
#include <vector>

namespace Quill::Trellis {
class GameSceneController;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class ApplicationGameStateData;
class LevelDirector;
class TutorialDialogueBehaviour;
class TutorialOverlayBehaviour;
class TutorialPleaseWaitBehaviour;
class TutorialUICanvasView;
class VenueGameplayController;
struct OnPatronOrderedEventData;
struct OnPestPesteredEventData;

/// Plays a level's tutorial: the queues of steps that its script hands over, one queue at a time and one step at a
/// time. A step says a line, points a hand at keyed objects, lights them up, pauses timers, and ends on its trigger or,
/// without one, on a tap. It reaches the shop floor only by keyed signals; while a queue runs the whole floor is pushed
/// out of reach, and the object that a hand points at comes forward again. What of the shop lies on the display, over
/// the lesson's dimming, goes out of reach while a step shows by `onDisplayTouchToggled`: a tap there lands on the
/// dimming.
///
/// Saving is suspended from the first queue until the last one ends. An attempt that ends, is left or is tried again
/// before then drops its lesson, resumes saving and ends the tutorial, so that the game saves again afterwards; the
/// lesson is not completed, and the next attempt plays it from the start. A level paused and resumed meanwhile is held
/// again as the lesson held it.
class TutorialGameplayUIController final : public BaseBehaviour {
public:
    /// How far back the shop floor goes while it may not be touched.
    static constexpr float TUTORIAL_INTERACT_OFFSET = 5.0f;

    static void Describe(TypeBuilder<TutorialGameplayUIController>& type);

    TutorialGameplayUIController();
    ~TutorialGameplayUIController() override;

    // Bound in the scene.
    void OnScreenTap(const Ref<UIButtonClickEvent>& click);
    void OnDialogueShow();
    void OnOverlayFadeOut();
    void OnGameRestart();

    bool IsRunning() const { return static_cast<bool>(_currentEvent); }
    bool IsWaiting() const { return !_currentStep; }
    const Handle<VenueGameplayController>& GameplayController() const { return _gameplayController; }
    void SetGameplayController(const Handle<VenueGameplayController>& controller) { _gameplayController = controller; }
    /// Empty while no application manager runs.
    Ref<ApplicationGameStateData> State();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void Init(bool disableCanvas);
    void HideHands();
    void Observe();
    void Dispose();
    void OnInitialized(const Handle<GameSceneController>& controller);
    void OnGameStart();

    void OnTutorialQueued(const Ref<ITutorialQueueEventData>& queue);
    void OnPatronOrdered(const OnPatronOrderedEventData& ordered);
    void OnPestPestered(const OnPestPesteredEventData& pestered);
    void StartQueue(const Ref<ITutorialQueueEventData>& queue);
    void WaitForCoinsPaid();
    /// The overlay over the level, and its button that takes the tap meant for the lesson.
    void CoverLevel();
    void EndQueue();
    void CompleteTutorial();
    /// Drops the lesson of an attempt that ends before it, without completing it.
    void ReleaseUnfinishedTutorial();

    void StartStep();
    /// Whether the player has done in this attempt what the step's line asks for.
    bool IsAskedActDone(const TutorialStep& step) const;
    void EndStep();
    void SetTrigger();
    void SetContent();
    void SetAction();
    void SetHand();
    void ToggleSwitches();
    void PublishHand(Ref<OnTutorialHandToggledEventData> hand) const;

    // The subscriptions of each kind of trigger.
    void TriggerOnItem(TutorialTrigger trigger);
    void TriggerOnSlot(TutorialTrigger trigger);
    void TriggerOnPayment(TutorialTrigger trigger);
    void TriggerOnProcessStopped();
    void TriggerOnNoCoinsOnCounter();
    void TriggerOnSwitch();
    void WatchProcessing(const Handle<IItem>& item);
    /// Ends the step unless another has begun meanwhile.
    Routine AdvanceNextFrame(Ref<TutorialStep> step);

    void StartTimers();
    Routine PauseAfter(float delay, void (LevelDirector::*pause)());
    /// Holds what costs the player while the lesson waits for them: every patron's hearts, the workers' abilities at
    /// work, the level's clock and, with `arrivals`, the script that brings the next ones in. Tools, movement and
    /// payments go on.
    void HoldShop(bool arrivals);
    /// Gives back what the hold took, and only that: what was held before it stays held.
    void ReleaseShop();
    /// Puts back the holds of the queue and its step once the player has paused and resumed the level.
    void HoldAgainAfterResume();
    void CancelDelayedTimers();
    void CancelAndDisposeTimers();

    void ToggleInteraction(bool on);
    void UpdateSimulationTime(float speed);
    Handle<FW2::LevelDirector> LevelDirector() const;
    /// The map's visitor slots, then its auxiliary ones.
    std::vector<Handle<VisitorSlotBehaviour>> AllSlots() const;

    Handle<IItem> _currentItem;
    std::vector<Handle<VisitorSlotBehaviour>> _remainingSlots;
    RoutineHandle _pauseSimulationDelayRoutine;
    RoutineHandle _pauseDurationDelayRoutine;
    RoutineHandle _pauseToolsDelayRoutine;
    RoutineHandle _pauseAbilitiesDelayRoutine;
    RoutineHandle _pauseActionsDelayRoutine;
    RoutineHandle _pauseComboDelayRoutine;
    Handle<TutorialUICanvasView> _canvasView;
    Handle<UIButton> _overlayButton;
    Handle<TutorialOverlayBehaviour> _overlay;
    Handle<TutorialPleaseWaitBehaviour> _pleaseWait;
    Handle<TutorialDialogueBehaviour> _dialogue;
    Handle<SceneObject> _handTap;
    Handle<SceneObject> _handPointer;
    Handle<SceneObject> _handDrag;
    Handle<SceneObject> _handDragDestination;
    std::vector<Handle<Transform>> _dialoguePlacements;
    /// Raised with false as a step begins and with true as it ends: whether what the display holds over the dimming may
    /// be touched.
    Event<bool> _onDisplayTouchToggled;
    Ref<TutorialStep> _currentStep;
    Subscriptions _tutorialDisposables;
    Subscriptions _triggerDisposables;
    Subscriptions _gameDisposables;
    std::deque<Ref<ITutorialQueueEventData>> _eventQueue;
    Ref<ITutorialQueueEventData> _currentEvent;
    /// The acts of the attempt that a line can ask for, as they were done.
    std::vector<TutorialTrigger> _actsDone;
    int _patronCount = 0;
    bool _waitingForPest = false;
    Handle<VenueGameplayController> _gameplayController;
    Ref<ApplicationGameStateData> _state;
    /// Saving was suspended for a tutorial that has not completed.
    bool _holdsSaving = false;
    /// The pauses of the current step that have begun.
    std::vector<void (LevelDirector::*)()> _heldTimers;
    /// The track's marker has held the level's script until the current queue ends.
    bool _holdsTimeline = false;
    /// What the shop's hold covers while the lesson waits for the player, and the timers that it paused itself.
    bool _holdsShop = false;
    bool _holdsArrivals = false;
    std::vector<Ref<ITimer>> _shopHolds;
    /// A line takes no tap for a moment as it comes: in the middle of play the player's next tap was aimed at the shop
    /// before the line was there, and the second of a double tap at the line before, and either would end it unread.
    Ref<PressHold> _lineHold;
    static constexpr double LineHoldSeconds = 0.8;
    /// A line that a tap ends stands until it can have been read: a glance at its box, then its words at a reading
    /// pace. Meanwhile the shop's floor stays in reach, and a tap on it goes to the floor and leaves the line up; only
    /// a tap on the box itself ends the line sooner.
    static constexpr float GlanceSeconds = 0.4f;
    static constexpr float ReadWordsPerSecond = 4.0f;
    static float ReadingSeconds(const std::string& line);
    Routine ReadLine(Ref<TutorialStep> step, float seconds);
    /// Whether a tap on the shop's floor reaches the floor rather than the lesson's overlay.
    void SetShopInReach(bool inReach);
    bool IsFloorInReach() const;
    RoutineHandle _readingRoutine;
    bool _isReading = false;
    bool _floorWasInReach = false;
};

} // namespace Quill::FW2
