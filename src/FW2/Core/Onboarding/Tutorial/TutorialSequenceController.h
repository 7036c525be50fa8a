#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <optional>
#include <string>
#include <utility>

namespace Quill::Engine {
class Camera;
} // namespace Quill::Engine

namespace Quill::FW2 {

class ResourceAnimator;
class TutorialHighlightController;
class TutorialSceneController;

/// Plays a scripted tutorial from its first step to its last, in the hub or in a level, and records it as done.
///
/// A step is shown, and becomes live once each of its targets has announced itself and its line has been shown, or
/// 15 frames after it was shown without them. It ends only on its own trigger; a tap or a signal meant for another
/// step changes nothing. A trigger that comes while the step is still being set up is kept, and ends the step once it
/// is live. Saving is suspended while the tutorial runs, and resumed when it completes or when the
/// controller goes without completing, so that a tutorial left half-way never keeps the game from saving.
class TutorialSequenceController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static constexpr int FallbackFrames = 15;
    /// How long a step of a lesson of the screens stands without a target of its own before the lesson ends.
    static constexpr float TargetGraceSeconds = 1.0f;
    /// The least number of frames that the same moment spans, however slow each frame is.
    static constexpr int TargetGraceFrames = 15;
    /// How long a step of free play waits for the screen of what it asks to come, in seconds and in frames.
    static constexpr float FreeTargetComingSeconds = 10.0f;
    static constexpr int FreeTargetComingFrames = 600;
    static constexpr int SceneLoadWaitFrames = 300;
    static constexpr int NoStep = -1;

    static void Describe(TypeBuilder<TutorialSequenceController>& type);

    Task<> LoadTutorialSequence(Handle<TutorialSceneController> sceneController, bool isGameplay,
                                Ref<ITutorialSequenceDefinition> definition, bool saveOnSequenceEnd);
    void StartTutorialSequence();
    /// Shows the current step, or the next one; past the last, finishes the sequence.
    void DoNextTutorialStep(bool keepStepCount, bool bypassSceneLoadCheck);
    /// Makes the shown step live: its modifications, its window, the overlay and its highlights.
    Task<> ContinueNextTutorialStep();
    void OnTutorialComplete();
    /// Hides the window; `callback` runs when it has hidden. A later call replaces an earlier callback.
    void HideWindowAndDoNextStep(Action<> callback);

    // Bound in the scene.
    void DoNextStepCallback();
    void OnDialogueSequenceProgressed();
    void OnScreenTap();
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);
    void ForceNextTutorialStep();
    void OnSkipTutorialSequence(bool force);
    void OnSkipAndDisableTutorialSequence();
    void OnSkipSequenceAndFTUE();
    void OnLoadResultsScreen(const Ref<ResultsOptions>& results);
    void TestCoinVFX();
    void TestManaVFX();
    void TestFameVFX();

    Task<> OnTutorialEvent(Ref<ITutorialEventData> record);
    void OnTimerEvent(const Ref<TutorialTimerEventData>& record);

    /// The index of the current step, from 0.
    int StepCount() const { return _stepCount; }
    bool IsFinished() const { return _isFinished; }
    /// Whether the tutorial was given up without completing, as when its level ended first.
    bool IsReleased() const { return _isReleased; }
    const Ref<ITutorialSequenceDefinition>& TutorialSequenceDefinition() const { return _tutorialSequenceDefinition; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine ContinueTutorialFallback(int currentStepCount);
    /// Ends a lesson of the screens whose live step has been without a target of its own for a moment.
    Routine WatchStepTargets(int currentStepCount);
    /// Ends a step of free play, as done, once the player has left the screen of what it waits for without doing it.
    Routine WatchFreeStep(int currentStepCount);
    Routine WaitForSceneLoad(float duration);

    const std::vector<Ref<Tutorial::TutorialStep>>& Steps() const;
    /// The step at `stepCount`, or null past the end.
    Ref<Tutorial::TutorialStep> CurrentStep() const;
    /// Whether a sequence is loaded and its last step is behind it.
    bool IsPastLastStep() const;
    bool IsStepReady(const Tutorial::TutorialStep& step) const;
    /// Runs the set-up of the shown step once, whichever of its announcements, its line or the fallback comes last.
    void ContinueShownStep();
    void ShowStep(const Ref<Tutorial::TutorialStep>& step);
    /// Leaves the last step behind: no step shows after this.
    void FinishSequence();
    void OnPatronArrivedAtCounter(const Ref<ITutorialEventData>& record);
    bool OnWaitingSignal(const Ref<ITutorialEventData>& record);
    Task<> OnItemTarget(Ref<TutorialItemTargetEventData> record);
    Task<> OnTriggerSignal(Ref<ITutorialEventData> record);
    void OnLevelEnd(const Ref<ResultsOptions>& results);
    /// Clears the shown step's highlights and changes and counts every step as passed, for a lesson that ends before
    /// its last step; false when no step runs.
    bool SkipRemainingSteps();
    /// Closes the screen of an in-level tutorial whose level ended other than won, leaving the tutorial undone.
    void EndUnfinishedTutorial();
    /// Whether the step ends only by a tap on one of its own targets, so that without them nothing could end it.
    bool NeedsItsTargets(const Tutorial::TutorialStep& step) const;
    /// Closes a lesson of the screens whose target is not on its screen, leaving the lesson undone, to come again when
    /// its target is there: its blocker would otherwise take every tap, for good.
    void EndLessonWithoutItsTarget();
    /// Dismisses and unloads the tutorial's screen.
    void CloseScreen();
    /// Whether the signal ends the step: its own trigger, or a tap on a control that its hand shows.
    bool MatchesTrigger(const Tutorial::TutorialStep& step, const Ref<ITutorialEventData>& record) const;
    static bool IsHandTarget(const Tutorial::TutorialStep& step, const std::string& key);
    /// Passes the next steps that ask for the tap that ended the step before, such as the tap on the chest that the
    /// step pointing at it took: a step never asks for what is done.
    void PassStepsAlreadyDone();
    void LeaveStep(const Ref<Tutorial::TutorialStep>& step);
    void PlayResourceAnimations(const Tutorial::TutorialStep& step) const;
    void SetUICameraActive(bool isActive) const;
    /// What completion would leave undone, for a controller that goes with its tutorial unfinished.
    void ReleaseUnfinishedTutorial();

    Handle<TutorialHighlightController> _tutorialHighlightController;
    Subscription _tutorialEventListener;
    Subscription _tutorialTimerEventListener;
    Subscription _levelQuitListener;
    Subscription _levelRestartListener;
    Handle<Camera> _uiCamera;
    Event<> _onAwaitSceneLoad;
    Event<> _onTutorialSequenceStartGameplayEvent;
    Event<> _onTutorialSequenceStartUIEvent;
    Event<int, int, bool> _onProgressDialogueEvent;
    Event<Ref<TutorialStartedEventData>> _onTutorialSequenceStarted;
    Event<Ref<TutorialNextEventData>> _onTutorialSequenceProgress;
    Event<Ref<TutorialEndedEventData>> _onTutorialSequenceFinished;
    Event<> _onTutorialCompleted;
    Event<> _onTutorialShowWindowEvent;
    Event<> _onTutorialHideWindowEvent;
    Event<TutorialWindowContent> _onTutorialMoveWindowEvent;
    Event<Ref<Tutorial::TutorialStep>> _updateTutorialWindowIndicators;
    Event<Ref<TutorialActionEventData>> _onTutorialItemActionEvent;
    Event<> _screenTapEvent;
    Event<bool> _toggleTappableObjects;
    Event<> _onWaitEvent;
    Handle<ResourceAnimator> _coinResourceAnimator;
    Handle<ResourceAnimator> _fameResourceAnimator;
    Handle<ResourceAnimator> _manaResourceAnimator;
    Handle<ResourceAnimator> _tokenResourceAnimator;
    Event<Ref<TutorialGameplayEventData>> _onGameplayTutorialStarted;
    Event<Ref<TutorialGameplayEventData>> _onGameplayTutorialStartedWithWait;
    Handle<SceneObject> _patronMask;
    Handle<TutorialSequenceCatalogAsset> _lockTutorialCatalog;
    OrderedMap<std::string, Handle<IModdableProgressTimer>> _timerMap;
    bool _tutorialStarted = false;
    bool _isFinished = false;
    bool _isPendingDialogueUpdate = false;
    bool _sequenceLocked = false;
    bool _sceneLoadedBeforeWait = false;
    bool _disableSavePersistent = false;
    Ref<ITutorialSequenceDefinition> _tutorialSequenceDefinition;
    bool _saveOnSequenceEnd = false;
    int _highlightedObjectCount = 0;
    bool _isGameplay = false;
    bool _waitingForSceneLoadBeforeStart = false;
    bool _waitActive = false;
    int _waitedPatrons = 0;
    Handle<TutorialSceneController> _sceneController;
    Action<> _nextStepCallback;
    /// The tap, by input and key, that ended the step before, until the next step is shown.
    std::optional<std::pair<TutorialInputType, std::string>> _actDone;
    /// The step whose trigger came before the step was live, or `NoStep`.
    int _earlyTriggerStepCount = NoStep;
    /// The last step whose trigger came, so that it is no longer held to its targets as it is left; or `NoStep`.
    int _triggeredStepCount = NoStep;
    int _stepCount = 0;
    /// The step whose set-up has run, so that a late announcement after the fallback does not run it again.
    int _continuedStepCount = -1;
    /// Whether saving was suspended by this controller and not resumed yet.
    bool _suspendedSaving = false;
    bool _isCompleted = false;
    /// Whether what the tutorial held (saving, the active state) was given back without completing it.
    bool _isReleased = false;
    /// Whether the level ended (won, lost, left or tried again) before the sequence had loaded.
    bool _levelEndedBeforeLoad = false;
};

} // namespace Quill::FW2
