/*
 * Drives a scripted lesson one step at a time, from its loading to its completion or its early
 * end. Loading marks the lesson active, starting suspends saving, and then DoNextTutorialStep
 * announces a step, whose dialogue and highlighted targets report back before it goes live.
 * Records arriving through OnTutorialEvent count those targets, end waits, or match the step's
 * trigger, upon which the window hides and the stored callback moves on. The step index ties this
 * together: delayed work remembers the index or step it began with and gives up once that has
 * changed. However the lesson ends, the active state and suspended saving have to be settled once,
 * by OnTutorialComplete or by ReleaseUnfinishedTutorial.
 */
#include "FW2/Core/Onboarding/Tutorial/TutorialSequenceController.h"

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialHighlightController.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialSceneController.h"
#include "FW2/Core/Onboarding/Tutorial/UITutorialObjectBase.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

/// How long an in-level sequence that does not wait for patrons gives the level to open before it counts as loaded.
constexpr int GameplayLoadMilliseconds = 3750;
// Pause between a matching button tap and the leaving of its step; OnTriggerSignal checks
// afterwards that the step is still the current one.
constexpr int ButtonTriggerDelayMilliseconds = 200;
// The same pause for steps that end on a counter event, whatever kind of event it is.
constexpr int CounterTriggerDelayMilliseconds = 300;
// How long a step that ends on a screen tap stays locked after tapping has been switched on, so
// OnScreenTap ignores taps made in that time.
constexpr int ScreenTapSetUpMilliseconds = 500;

// Missing results, or results without a level result, count as not won, so callers may pass null.
bool IsWon(const Ref<ResultsOptions>& results) {
    return results && results->LevelResult() && results->LevelResult()->IsSuccess();
}

} // namespace

QUILL_REGISTER(TutorialSequenceController, BaseBehaviour);

// Registers fields and methods under string names, so a method such as DoNextStepCallback can be
// reached by name without a direct call. A renamed member must keep its string, or whatever refers
// to that name has to change with it.
void TutorialSequenceController::Describe(TypeBuilder<TutorialSequenceController>& type) {
    using Self = TutorialSequenceController;
    type.Field<&Self::_tutorialHighlightController>("tutorialHighlightController")
        .Field<&Self::_uiCamera>("uiCamera")
        .Field<&Self::_onAwaitSceneLoad>("onAwaitSceneLoad")
        .Field<&Self::_onTutorialSequenceStartGameplayEvent>("onTutorialSequenceStartGameplayEvent")
        .Field<&Self::_onTutorialSequenceStartUIEvent>("onTutorialSequenceStartUIEvent")
        .Field<&Self::_onProgressDialogueEvent>("onProgressDialogueEvent")
        .Field<&Self::_onTutorialSequenceStarted>("onTutorialSequenceStarted")
        .Field<&Self::_onTutorialSequenceProgress>("onTutorialSequenceProgress")
        .Field<&Self::_onTutorialSequenceFinished>("onTutorialSequenceFinished")
        .Field<&Self::_onTutorialCompleted>("onTutorialCompleted")
        .Field<&Self::_onTutorialShowWindowEvent>("onTutorialShowWindowEvent")
        .Field<&Self::_onTutorialHideWindowEvent>("onTutorialHideWindowEvent")
        .Field<&Self::_onTutorialMoveWindowEvent>("onTutorialMoveWindowEvent")
        .Field<&Self::_updateTutorialWindowIndicators>("updateTutorialWindowIndicators")
        .Field<&Self::_onTutorialItemActionEvent>("onTutorialItemActionEvent")
        .Field<&Self::_screenTapEvent>("screenTapEvent")
        .Field<&Self::_toggleTappableObjects>("toggleTappableObjects")
        .Field<&Self::_onWaitEvent>("onWaitEvent")
        .Field<&Self::_coinResourceAnimator>("coinResourceAnimator")
        .Field<&Self::_fameResourceAnimator>("fameResourceAnimator")
        .Field<&Self::_manaResourceAnimator>("manaResourceAnimator")
        .Field<&Self::_tokenResourceAnimator>("tokenResourceAnimator")
        .Field<&Self::_onGameplayTutorialStarted>("onGameplayTutorialStarted")
        .Field<&Self::_onGameplayTutorialStartedWithWait>("onGameplayTutorialStartedWithWait")
        .Field<&Self::_patronMask>("patronMask")
        .Field<&Self::_lockTutorialCatalog>("lockTutorialCatalog")
        .Method<&Self::DoNextStepCallback>("DoNextStepCallback")
        .Method<&Self::OnDialogueSequenceProgressed>("OnDialogueSequenceProgressed")
        .Method<&Self::OnScreenTap>("OnScreenTap")
        .Method<&Self::ResolveClicks>("ResolveClicks")
        .Method<&Self::ForceNextTutorialStep>("ForceNextTutorialStep")
        .Method<&Self::OnSkipTutorialSequence>("OnSkipTutorialSequence")
        .Method<&Self::OnSkipAndDisableTutorialSequence>("OnSkipAndDisableTutorialSequence")
        .Method<&Self::OnSkipSequenceAndFTUE>("OnSkipSequenceAndFTUE")
        .Method<&Self::OnLoadResultsScreen>("OnLoadResultsScreen")
        .Method<&Self::TestCoinVFX>("TestCoinVFX")
        .Method<&Self::TestManaVFX>("TestManaVFX")
        .Method<&Self::TestFameVFX>("TestFameVFX");
}

void TutorialSequenceController::OnEnable() {
    // The active check keeps a second enabling from subscribing twice, which would count each
    // target and each patron double.
    if (!_tutorialEventListener.IsActive()) {
        _tutorialEventListener = GameSessionEventBroadcaster::Subscribe<Ref<ITutorialEventData>>(
            this, [this](const Ref<ITutorialEventData>& record) { OnTutorialEvent(record); });
    }
    if (!_tutorialTimerEventListener.IsActive()) {
        _tutorialTimerEventListener = GameSessionEventBroadcaster::Subscribe<Ref<TutorialTimerEventData>>(
            this, &TutorialSequenceController::OnTimerEvent);
    }
    // A level left from its pause, or tried again from there, ends without results.
    if (!_levelQuitListener.IsActive()) {
        _levelQuitListener =
            GameSessionEventBroadcaster::Subscribe<OnLevelQuitEventData>(this, [this] { EndUnfinishedTutorial(); });
    }
    if (!_levelRestartListener.IsActive()) {
        _levelRestartListener =
            GameSessionEventBroadcaster::Subscribe<OnLevelRestartEventData>(this, [this] { EndUnfinishedTutorial(); });
    }
}

void TutorialSequenceController::OnDisable() {
    _tutorialEventListener.Dispose();
    _tutorialTimerEventListener.Dispose();
    _levelQuitListener.Dispose();
    _levelRestartListener.Dispose();
}

// Covers a screen that goes in any other way than through EndUnfinishedTutorial. After a
// completion or an earlier release the call does nothing.
void TutorialSequenceController::OnDestroy() {
    ReleaseUnfinishedTutorial();
}

void TutorialSequenceController::ReleaseUnfinishedTutorial() {
    if (!_tutorialSequenceDefinition || _isCompleted || _isReleased) {
        return;
    }
    // Released once: by the time the screen goes, the same tutorial may be running again in a new attempt.
    _isReleased = true;
    // The elements that copies stand in for show again, which they do only while the tutorial still counts as active.
    if (_tutorialHighlightController) {
        _tutorialHighlightController->ResetHighlights();
    }
    // A tutorial left half-way (its level lost or left, its screen closed) is offered again later; until then the
    // game must save as it did before it began.
    if (_suspendedSaving && !_disableSavePersistent) {
        // Saving stays suspended when the current step asked for that persistently; otherwise the
        // suspension that StartTutorialSequence made is undone here, and only if it was made.
        GameSessionUtility::SuspendSaving(false);
        _suspendedSaving = false;
    }
    std::string activeKey;
    const Handle<TutorialActiveState> state = TutorialActiveState::Instance();
    // The active state is shared by all lessons, so it is cleared only while it still names this
    // one. If another lesson's key has taken its place, that lesson stays active.
    if (state && state->TryGetActiveTutorialState(activeKey) && activeKey == _tutorialSequenceDefinition->Key()) {
        state->ToggleTutorialState(false, "");
    }
}

// Needs a loaded definition, as it is dereferenced unchecked. The other methods reach it only
// after testing the definition or finding a current step.
const std::vector<Ref<Tutorial::TutorialStep>>& TutorialSequenceController::Steps() const {
    return _tutorialSequenceDefinition->Config()->TutorialSequence()->tutorialSteps;
}

// Gives null before loading and once the steps are used up, which callers take as "nothing to
// show". With three steps, indices 0 to 2 give a step and 3 gives null.
Ref<Tutorial::TutorialStep> TutorialSequenceController::CurrentStep() const {
    if (!_tutorialSequenceDefinition) {
        return nullptr;
    }
    const std::vector<Ref<Tutorial::TutorialStep>>& steps = Steps();
    return _stepCount >= 0 && _stepCount < static_cast<int>(steps.size()) ? steps[_stepCount] : nullptr;
}

// Compares with "at least" because a skip can carry the index beyond the size: with five steps
// SkipRemainingSteps sets 5, and the next advance makes it 6.
bool TutorialSequenceController::IsPastLastStep() const {
    return _tutorialSequenceDefinition && _stepCount >= static_cast<int>(Steps().size());
}

Task<> TutorialSequenceController::LoadTutorialSequence(Handle<TutorialSceneController> sceneController,
                                                        bool isGameplay, Ref<ITutorialSequenceDefinition> definition,
                                                        bool saveOnSequenceEnd) {
    // From here on OnLevelEnd and EndUnfinishedTutorial treat the lesson as loaded. While the
    // definition is null they only note that the level has ended, and that note is read just
    // below.
    _tutorialSequenceDefinition = definition;
    _sceneController = sceneController;
    _saveOnSequenceEnd = saveOnSequenceEnd;
    _isGameplay = isGameplay;
    // A lesson whose level is over already has nothing left to teach: its screen goes before it ever shows, and the
    // lesson is offered again on the level's next start.
    if (isGameplay && _levelEndedBeforeLoad) {
        // Marking it released makes a later StartTutorialSequence return at once, so saving is not
        // suspended for a lesson that is closing.
        _isReleased = true;
        CloseScreen();
        co_return;
    }
    TutorialActiveState::Toggle(true, definition->Key());
    if (isGameplay) {
        const Ref<TutorialConfig>& sequence = definition->Config()->TutorialSequence();
        // The first step of a level lesson changes the level before it is shown, so its
        // modifications are applied here; ContinueNextTutorialStep leaves them out for step 0 in
        // return.
        if (const Ref<Tutorial::TutorialStep> first = CurrentStep()) {
            first->ApplyMods(_timerMap);
        }
        const Ref<TutorialGameplayEventData> record = New<TutorialGameplayEventData>();
        record->SetKey(definition->Key());
        record->SetIsTutorialOngoing(true);
        if (sequence->waitForPatrons) {
            // Set before the event is raised, so that counter events arriving from then on are
            // counted by OnWaitingSignal.
            _waitActive = true;
            _onGameplayTutorialStartedWithWait.Raise(record);
        } else {
            _waitActive = false;
            _onGameplayTutorialStarted.Raise(record);
            co_await Delay(GameplayLoadMilliseconds);
            // The controller may have been destroyed during the delay, and no member may be
            // touched then. The same check follows the other delays in this class.
            if (!IsAlive()) {
                co_return;
            }
        }
    }
    // OnScreenTap ignores taps until this is set, so a tap made while the level is still opening
    // has no effect.
    _tutorialStarted = true;
}

void TutorialSequenceController::StartTutorialSequence() {
    // A tutorial whose level ended while its lines were still loading does not start behind its closing screen.
    if (_isReleased) {
        return;
    }
    GameSessionUtility::SuspendSaving(true);
    // Remembers that the suspension is this lesson's own, which is what ReleaseUnfinishedTutorial
    // goes by when it resumes saving.
    _suspendedSaving = true;
    const Ref<Tutorial::TutorialStep> first = CurrentStep();
    // A first step that needs a scene parks the start here. OnWaitingSignal takes it up again when
    // the scene reports itself loaded, and raises the start event for the interface in place of
    // this method.
    if (first && first->WaitForSceneLoad()) {
        _waitingForSceneLoadBeforeStart = true;
        _waitActive = true;
        return;
    }
    if (_isGameplay) {
        // While patrons are still awaited, a call gets no further than suspending saving;
        // OnPatronArrivedAtCounter calls again when enough have come, and that call passes.
        if (_waitActive) {
            return;
        }
        _onTutorialSequenceStartGameplayEvent.Raise();
    } else {
        _onTutorialSequenceStartUIEvent.Raise();
    }
    _onTutorialSequenceStarted.Raise(New<TutorialStartedEventData>(_tutorialSequenceDefinition->Key()));
    // Keeps the index, so that step 0 is shown rather than step 1.
    DoNextTutorialStep(true, false);
}

// Only occupied visitor slots raise the count. With two patrons to wait for, the first leaves the
// count at 1 and the wait goes on; the second makes it 2, clears the wait and starts the lesson.
void TutorialSequenceController::OnPatronArrivedAtCounter(const Ref<ITutorialEventData>& record) {
    const Ref<TutorialCounterEventData> counter = record.As<TutorialCounterEventData>();
    if (counter && counter->TutorialCounterEvent() == TutorialCounterEventType::VisitorSlotOccupied) {
        ++_waitedPatrons;
    }
    if (_waitedPatrons == _tutorialSequenceDefinition->Config()->TutorialSequence()->patronsToResume) {
        _waitActive = false;
        StartTutorialSequence();
    }
}

// keepStepCount shows the step at the current index, for the start and after a scene wait;
// otherwise the index moves on first. bypassSceneLoadCheck passes both the lock and the step's own
// scene wait, since the caller has just seen that wait end.
void TutorialSequenceController::DoNextTutorialStep(bool keepStepCount, bool bypassSceneLoadCheck) {
    if (_isFinished || (_sequenceLocked && !bypassSceneLoadCheck)) {
        return;
    }
    if (!keepStepCount) {
        ++_stepCount;
        PassStepsAlreadyDone();
    }
    const Ref<Tutorial::TutorialStep> step = CurrentStep();
    std::vector<std::string> kept;
    // The coming step's target keys go along with the reset, so that elements wanted by both steps
    // can be told apart from those that are done. A step that hides the overlay names none.
    if (step && !step->HideOverlay()) {
        for (const TutorialItem& item : step->Actions()) {
            kept.push_back(item.FullKey());
        }
    }
    _tutorialHighlightController->ResetHighlights(kept);
    // Targets are counted afresh for each step. A count carried over would make the next step look
    // ready before its own targets had arrived.
    _highlightedObjectCount = 0;
    if (!step) {
        FinishSequence();
        // A lesson that does not save at its end is finished here but not completed: its active
        // state and the suspended saving remain until a won level, a forced skip or a release
        // settles them.
        if (_saveOnSequenceEnd) {
            OnTutorialComplete();
        }
        return;
    }
    if (step->WaitForSceneLoad() && !bypassSceneLoadCheck) {
        // A scene that reported itself before the step asked for it satisfies the wait at once.
        // The exchange uses that report up, so the next waiting step needs one of its own.
        if (!std::exchange(_sceneLoadedBeforeWait, false)) {
            _waitActive = true;
            _onAwaitSceneLoad.Raise();
            StartRoutine(WaitForSceneLoad(SceneLoadWaitFrames));
            return;
        }
    }
    ShowStep(step);
}

void TutorialSequenceController::FinishSequence() {
    _isFinished = true;
    _sequenceLocked = false;
    _tutorialHighlightController->HideOverlays();
    _onTutorialSequenceFinished.Raise(New<TutorialEndedEventData>());
}

// Lets one act of the player pass several steps in a row that ask for the same thing. If steps 3
// and 4 both wait for the same button, the tap that ends 3 also matches 4, and the index goes on
// to 5. Screen taps are not recorded as acts, so each step that waits for one needs its own tap.
void TutorialSequenceController::PassStepsAlreadyDone() {
    // Only the tap that ended the step before: one made sooner, before a step asked for it, is not kept for it.
    const std::optional<std::pair<TutorialInputType, std::string>> done = std::exchange(_actDone, std::nullopt);
    for (Ref<Tutorial::TutorialStep> step = CurrentStep(); step && done; step = CurrentStep()) {
        const TutorialTriggerAction& trigger = step->ProgressTrigger();
        if (trigger.TriggerIsCounterEvent() || !trigger.KeyedProgress() ||
            std::pair(trigger.Type(), trigger.ObjectKey()) != *done) {
            return;
        }
        // Its changes are the player's all the same, as if the step had been shown and ended at once.
        step->ApplyMods(_timerMap);
        // Cleared straight after being applied, as LeaveStep does for a step that was shown, so
        // nothing of a passed step stays in force during the next one.
        step->ClearMods();
        ++_stepCount;
    }
}

void TutorialSequenceController::ShowStep(const Ref<Tutorial::TutorialStep>& step) {
    _isPendingDialogueUpdate = true;
    // The lock holds until ContinueNextTutorialStep has set the step up. Meanwhile screen taps are
    // ignored, and a trigger that comes early is remembered instead of acted upon.
    _sequenceLocked = true;
    // No step has the index -1, so the first ContinueShownStep for this step gets through, even
    // when the same index is shown again.
    _continuedStepCount = -1;
    _toggleTappableObjects.Raise(false);
    _onTutorialMoveWindowEvent.Raise(step->Content());
    _updateTutorialWindowIndicators.Raise(step);
    // Announces each target the step wants. The targets come back as item target records, which
    // OnItemTarget counts until the step is ready.
    for (const TutorialItem& item : step->Actions()) {
        _onTutorialItemActionEvent.Raise(New<TutorialActionEventData>(item));
    }
    // The index is handed over by value, so a fallback that wakes after the lesson has moved on
    // sees a different index and does nothing.
    StartRoutine(ContinueTutorialFallback(_stepCount));
    if (_waitActive) {
        return;
    }
    const TutorialWindowContent& content = step->Content();
    _onProgressDialogueEvent.Raise(_stepCount, content.DialogueEntryIndexShift(), content.DisableDialogueForThisStep());
}

// A step without actions is ready at once, as 0 is at least 0, and then waits only for its
// dialogue to report.
bool TutorialSequenceController::IsStepReady(const Tutorial::TutorialStep& step) const {
    return _highlightedObjectCount >= static_cast<int>(step.Actions().size());
}

void TutorialSequenceController::ContinueShownStep() {
    // The fallback and a late target may both find the step ready. The step's modifications are granted once; a
    // target that came late is only lifted like the others.
    if (_continuedStepCount == _stepCount) {
        _tutorialHighlightController->SetHighlights();
        return;
    }
    _continuedStepCount = _stepCount;
    ContinueNextTutorialStep();
}

// Keeps a step from hanging when one of its targets never reports: after the set number of frames
// it goes on with those that did. Free-control steps and steps that are ready already are left
// alone.
Routine TutorialSequenceController::ContinueTutorialFallback(int currentStepCount) {
    co_await WaitFrames(FallbackFrames);
    const Ref<Tutorial::TutorialStep> step = CurrentStep();
    if (_stepCount == currentStepCount && step && !step->FreeControlUntilTrigger() && !IsStepReady(*step)) {
        ContinueShownStep();
    }
}

// Ends the lesson when a target the player needs has disappeared. It runs beside the step and
// stops by itself once the lesson is finished, the index changes or the step's trigger has come.
Routine TutorialSequenceController::WatchStepTargets(int currentStepCount) {
    const Ref<Tutorial::TutorialStep> step = CurrentStep();
    if (!step) {
        co_return;
    }
    std::vector<std::string> keys;
    for (const TutorialItem& item : step->Actions()) {
        keys.push_back(item.FullKey());
    }
    // A target that comes late, or is laid out again, is given a moment, and on a slow machine a moment of frames
    // too: a screen that lays itself out over a few frames may take longer than the moment while each frame is slow.
    // Once the step's trigger came, its target has done its part and may go, as the copy of a tapped element does,
    // while the step is left through its delay and the window's hiding.
    float missingSeconds = 0.0f;
    int missingFrames = 0;
    while (!_isFinished && _stepCount == currentStepCount && _triggeredStepCount != currentStepCount) {
        if (_tutorialHighlightController->HasLostAnyOf(keys)) {
            missingSeconds += Time::UnscaledDelta();
            ++missingFrames;
        } else {
            // One frame with all targets present starts the count again, so only an unbroken
            // absence ends the lesson. Both limits must be met: a single long frame satisfies the
            // seconds but not the frames, and many quick frames the reverse.
            missingSeconds = 0.0f;
            missingFrames = 0;
        }
        if (missingSeconds >= TargetGraceSeconds && missingFrames >= TargetGraceFrames) {
            EndLessonWithoutItsTarget();
            co_return;
        }
        co_await NextFrame();
    }
}

Routine TutorialSequenceController::WatchFreeStep(int currentStepCount) {
    // The lesson has had its last word, and saving waits for it: a player who leaves the screen without doing what the
    // step waits for would otherwise take the lesson along to a level and back, saving nothing, and meet a hub whose
    // controls, made again under a lesson that never lets go, take no tap. Leaving it ends the step as doing it would.
    const std::string key = CurrentStep()->ProgressTrigger().ObjectKey();
    const auto isShown = [&key] {
        return std::ranges::any_of(Global<SceneManager>().FindComponents<UITutorialObjectBase>(),
                                   [&key](const Handle<UITutorialObjectBase>& target) {
                                       return target->InputKey() == key && target->GetObject()->IsActiveInHierarchy();
                                   });
    };
    bool came = false;
    float missingSeconds = 0.0f;
    int missingFrames = 0;
    while (!_isFinished && _stepCount == currentStepCount && _triggeredStepCount != currentStepCount) {
        if (isShown()) {
            came = true;
            missingSeconds = 0.0f;
            missingFrames = 0;
        } else {
            missingSeconds += Time::UnscaledDelta();
            ++missingFrames;
        }
        // Before the target is first seen, the limits for its coming apply; once it has been seen,
        // the grace limits do. Without that distinction, a player still on the way to the target's
        // screen would be judged as having left it.
        const bool left = came ? missingSeconds >= TargetGraceSeconds && missingFrames >= TargetGraceFrames
                               : missingSeconds >= FreeTargetComingSeconds && missingFrames >= FreeTargetComingFrames;
        if (left) {
            LeaveStep(CurrentStep());
            co_return;
        }
        co_await NextFrame();
    }
}

// True for steps that only an input with a particular key can end, made on a lifted element of a
// screen outside a level. If that element goes, nothing can end the step; counter events and
// unkeyed input can still arrive without it.
bool TutorialSequenceController::NeedsItsTargets(const Tutorial::TutorialStep& step) const {
    const TutorialTriggerAction& trigger = step.ProgressTrigger();
    return !_isGameplay && !step.FreeControlUntilTrigger() && !step.HideOverlay() && !step.Actions().empty() &&
           !trigger.TriggerIsCounterEvent() && trigger.KeyedProgress();
}

void TutorialSequenceController::EndLessonWithoutItsTarget() {
    if (_isFinished || _isCompleted || _isReleased) {
        return;
    }
    Log::Warning(Format("The lesson {0} ended unfinished: a target of its step {1} is not on its screen.",
                        _tutorialSequenceDefinition ? _tutorialSequenceDefinition->Key() : std::string(), _stepCount));
    // The remaining steps are skipped first, so the finished lesson has no current step. The
    // listeners go before the release and the closing, so that no late record reaches a lesson
    // that is ending.
    SkipRemainingSteps();
    FinishSequence();
    _tutorialEventListener.Dispose();
    _tutorialTimerEventListener.Dispose();
    ReleaseUnfinishedTutorial();
    CloseScreen();
}

// Dialogue and targets may report in either order, and the later of them continues the step.
// OnItemTarget makes the same check from the other side.
void TutorialSequenceController::OnDialogueSequenceProgressed() {
    _isPendingDialogueUpdate = false;
    const Ref<Tutorial::TutorialStep> step = CurrentStep();
    if (step && IsStepReady(*step)) {
        ContinueShownStep();
    }
}

Task<> TutorialSequenceController::ContinueNextTutorialStep() {
    const Ref<Tutorial::TutorialStep> step = CurrentStep();
    if (!step) {
        co_return;
    }
    // Step 0 of a level lesson had its modifications applied in LoadTutorialSequence; applying
    // them here as well would grant them twice.
    if (!(_isGameplay && _stepCount == 0)) {
        step->ApplyMods(_timerMap);
        _disableSavePersistent = step->PersistentlyDisableSaving();
        PlayResourceAnimations(*step);
        const bool freeControl = step->FreeControlUntilTrigger();
        SetUICameraActive(!freeControl);
        // The trigger's key is passed on only for a free-control step; for other steps it is
        // empty.
        _onTutorialSequenceProgress.Raise(New<TutorialNextEventData>(
            _stepCount, freeControl, freeControl ? step->ProgressTrigger().ObjectKey() : std::string()));
    }
    if (!step->FreeControlUntilTrigger() && !step->Content().DisableDialogueForThisStep()) {
        _onTutorialShowWindowEvent.Raise();
    }
    if (_patronMask) {
        _patronMask->SetActive(_tutorialHighlightController->HasVisitorHighlighted());
    }
    _tutorialHighlightController->ShowOverlay(*step);
    _tutorialHighlightController->SetHighlights();
    if (step->InputDelay() > 0) {
        co_await Delay(step->InputDelay());
        if (!IsAlive()) {
            co_return;
        }
    }
    const bool tapped = step->ProgressTrigger().Type() == TutorialInputType::ScreenTapped;
    _toggleTappableObjects.Raise(tapped);
    if (tapped) {
        co_await Delay(ScreenTapSetUpMilliseconds);
        if (!IsAlive()) {
            co_return;
        }
    }
    _sequenceLocked = false;
    // Forgets a scene report made before the step went live. Only one that arrives from now on can
    // spare the next step its wait.
    _sceneLoadedBeforeWait = false;
    // The exchange clears the remembered trigger whether or not it fits, so one left over from
    // another step cannot end this one. If it does fit, the step is left at once and no watcher is
    // started for it.
    if (std::exchange(_earlyTriggerStepCount, NoStep) == _stepCount) {
        LeaveStep(step);
        co_return;
    }
    if (NeedsItsTargets(*step)) {
        // WatchFreeStep looks for an element with the trigger's key, so a free step without a
        // keyed trigger gets no watcher.
        StartRoutine(WatchStepTargets(_stepCount));
    } else if (step->FreeControlUntilTrigger() && step->ProgressTrigger().KeyedProgress()) {
        StartRoutine(WatchFreeStep(_stepCount));
    }
}

void TutorialSequenceController::PlayResourceAnimations(const Tutorial::TutorialStep& step) const {
    const std::pair<bool, Handle<ResourceAnimator>> animations[] = {
        {step.ModifiesCoins(), _coinResourceAnimator},
        {step.ModifiesFame(), _fameResourceAnimator},
        {step.ModifiesMana(), _manaResourceAnimator},
        {step.ModifiesTokens(), _tokenResourceAnimator},
    };
    for (const auto& [modifies, animator] : animations) {
        if (modifies && animator) {
            animator->SpawnAllResources();
        }
    }
}

void TutorialSequenceController::SetUICameraActive(bool isActive) const {
    if (_uiCamera) {
        _uiCamera->GetObject()->SetActive(isActive);
    }
}

Task<> TutorialSequenceController::OnTutorialEvent(Ref<ITutorialEventData> record) {
    // A wait has the first claim on a record. Counter and scene records are used up by it, while
    // targets, level ends and inputs fall through to the checks below.
    if (_waitActive && OnWaitingSignal(record)) {
        co_return;
    }
    if (record.Is<TutorialSceneLoadedEventData>()) {
        _sceneLoadedBeforeWait = true;
        co_return;
    }
    if (const Ref<TutorialItemTargetEventData> target = record.As<TutorialItemTargetEventData>()) {
        co_await OnItemTarget(target);
        co_return;
    }
    if (const Ref<TutorialGameplayLevelEndEventData> levelEnd = record.As<TutorialGameplayLevelEndEventData>()) {
        OnLevelEnd(levelEnd->Results());
        co_return;
    }
    // Once the steps are used up, inputs are dropped here; OnTriggerSignal relies on this, as it
    // uses the current step without testing it.
    if (CurrentStep()) {
        co_await OnTriggerSignal(record);
    }
}

void TutorialSequenceController::OnLevelEnd(const Ref<ResultsOptions>& results) {
    // A level can end before its sequence has loaded, and then there is nothing yet to complete.
    if (!_tutorialSequenceDefinition) {
        _levelEndedBeforeLoad = true;
        return;
    }
    if (!IsWon(results)) {
        EndUnfinishedTutorial();
        return;
    }
    // A won level completes its lesson at whatever step the lesson stands, as a quick player may win before the
    // lesson's last steps: a lesson left running after its level would keep saving suspended and its screen up for
    // good, over the hub and its own lesson.
    if (SkipRemainingSteps()) {
        FinishSequence();
    }
    OnTutorialComplete();
}

// Moves the index to the number of steps, which leaves no current step and makes routines that
// compare indices stop. Returns whether there was a step to skip, so a repeated call changes
// nothing and returns false.
bool TutorialSequenceController::SkipRemainingSteps() {
    const Ref<Tutorial::TutorialStep> step = CurrentStep();
    if (!step) {
        return false;
    }
    _tutorialHighlightController->ResetHighlights();
    step->ClearMods();
    _stepCount = static_cast<int>(Steps().size());
    return true;
}

void TutorialSequenceController::EndUnfinishedTutorial() {
    if (!_tutorialSequenceDefinition) {
        _levelEndedBeforeLoad = true;
        return;
    }
    // Quitting or restarting a level concerns only lessons that belong to a level; one given over
    // another screen carries on.
    if (!_isGameplay || _isCompleted || _isReleased) {
        return;
    }
    // A level lost, left or tried again takes its tutorial with it, at whatever step it stands, and the tutorial is
    // offered again on the level's next start. Left running, its screen would stay over the next one with saving
    // suspended, so that every later save of the player would be dropped.
    SkipRemainingSteps();
    if (!_isFinished) {
        FinishSequence();
    }
    _tutorialEventListener.Dispose();
    _tutorialTimerEventListener.Dispose();
    ReleaseUnfinishedTutorial();
    CloseScreen();
}

void TutorialSequenceController::CloseScreen() {
    if (!_sceneController) {
        return;
    }
    if (const Handle<UIView> view = _sceneController->View()) {
        view->Dismiss(view);
    }
    // The scene is unloaded even when there is no view left to dismiss.
    _sceneController->UnloadScene();
}

// Returns true when the record is used up, which keeps it from the rest of OnTutorialEvent. A
// scene report that the current step does not wait for is used up too, and the wait stays in
// force.
bool TutorialSequenceController::OnWaitingSignal(const Ref<ITutorialEventData>& record) {
    if (record.Is<TutorialCounterEventData>()) {
        OnPatronArrivedAtCounter(record);
        return true;
    }
    if (!record.Is<TutorialSceneLoadedEventData>()) {
        return false;
    }
    const Ref<Tutorial::TutorialStep> step = CurrentStep();
    if (!step || !step->WaitForSceneLoad()) {
        return true;
    }
    _waitActive = false;
    if (std::exchange(_waitingForSceneLoadBeforeStart, false)) {
        _onTutorialSequenceStartUIEvent.Raise();
    }
    // Shows the waiting step itself: the index is kept, and the scene check is bypassed because
    // this record has just answered it.
    HideWindowAndDoNextStep(WhileAlive(this, [this] { DoNextTutorialStep(true, true); }));
    return true;
}

Task<> TutorialSequenceController::OnItemTarget(Ref<TutorialItemTargetEventData> record) {
    // Taken before the await, since preparing the highlight may outlast the step; comparing with
    // it afterwards shows whether the target still belongs.
    const int shownStep = _stepCount;
    co_await _tutorialHighlightController->AddObjectToHighlight(record->TutorialObject(), record->Action(),
                                                                record->Offset());
    const Ref<Tutorial::TutorialStep> step = CurrentStep();
    // A target that was being prepared while its step ended belongs to no step now.
    if (!IsAlive() || !step || _stepCount != shownStep) {
        co_return;
    }
    ++_highlightedObjectCount;
    // With two targets, the first makes the count 1 and nothing follows. The second makes it 2 and
    // continues the step, unless its dialogue is still pending, in which case
    // OnDialogueSequenceProgressed does so.
    if (IsStepReady(*step) && !_isPendingDialogueUpdate) {
        ContinueShownStep();
    }
}

bool TutorialSequenceController::MatchesTrigger(const Tutorial::TutorialStep& step,
                                                const Ref<ITutorialEventData>& record) const {
    const TutorialTriggerAction& trigger = step.ProgressTrigger();
    if (trigger.TriggerIsCounterEvent()) {
        const Ref<TutorialCounterEventData> counter = record.As<TutorialCounterEventData>();
        return counter && counter->Key() == trigger.ObjectKey() &&
               counter->TutorialCounterEvent() == trigger.CounterEventType();
    }
    const Ref<TutorialInputEventData> input = record.As<TutorialInputEventData>();
    if (!input) {
        return false;
    }
    // A tap on an element that shows the hand ends the step even if the trigger names something
    // else. If the trigger is a screen tap and the hand is on element A, tapping button A matches
    // and tapping button B does not.
    if (input->TutorialInput() == TutorialInputType::ButtonTapped && IsHandTarget(step, input->Key())) {
        return true;
    }
    return (!trigger.KeyedProgress() || input->Key() == trigger.ObjectKey()) &&
           input->TutorialInput() == trigger.Type();
}

bool TutorialSequenceController::IsHandTarget(const Tutorial::TutorialStep& step, const std::string& key) {
    return !step.HideOverlay() && std::ranges::any_of(step.Actions(), [&key](const TutorialItem& item) {
        return item.ShowsTheHand() && item.FullKey() == key;
    });
}

Task<> TutorialSequenceController::OnTriggerSignal(Ref<ITutorialEventData> record) {
    const Ref<Tutorial::TutorialStep> step = CurrentStep();
    if (!MatchesTrigger(*step, record)) {
        co_return;
    }
    // Set before the delay, so the watchers stop at once and do not take a target that vanishes
    // after its tap for a lost one.
    _triggeredStepCount = _stepCount;
    const Ref<TutorialInputEventData> input = record.As<TutorialInputEventData>();
    if (step->ProgressTrigger().TriggerIsCounterEvent()) {
        co_await Delay(CounterTriggerDelayMilliseconds);
    } else if (input && input->TutorialInput() == TutorialInputType::ButtonTapped) {
        co_await Delay(ButtonTriggerDelayMilliseconds);
    }
    // A skip or the level's end may have moved the lesson on during the delay; leaving a step then
    // would end the wrong one.
    if (!IsAlive() || CurrentStep() != step) {
        co_return;
    }
    if (input && input->TutorialInput() != TutorialInputType::ScreenTapped) {
        // Kept for PassStepsAlreadyDone, which uses it up on the next advance.
        _actDone = std::pair(input->TutorialInput(), input->Key());
    }
    if (_sequenceLocked) {
        // The player was quicker than the step's set-up: the step ends as soon as it is live.
        _earlyTriggerStepCount = _stepCount;
        co_return;
    }
    LeaveStep(step);
}

// The step's modifications end before the window hides, while the index moves only when the hiding
// is reported. Until that report comes, this is still the current step.
void TutorialSequenceController::LeaveStep(const Ref<Tutorial::TutorialStep>& step) {
    step->ClearMods();
    HideWindowAndDoNextStep(WhileAlive(this, [this] { DoNextTutorialStep(false, false); }));
}

// The duration is a number of frames and loses any fraction. If no scene reports within them, the
// routine sends the report itself, so the lesson goes on; if the wait ends sooner, it sends
// nothing.
Routine TutorialSequenceController::WaitForSceneLoad(float duration) {
    int remaining = static_cast<int>(duration);
    while (_waitActive && remaining > 0) {
        co_await NextFrame();
        --remaining;
    }
    if (remaining == 0) {
        OnTutorialEvent(New<TutorialSceneLoadedEventData>(""));
    }
}

void TutorialSequenceController::HideWindowAndDoNextStep(Action<> callback) {
    // Stored first: a window that is hidden already reports the end of its hide inside the event.
    _nextStepCallback = std::move(callback);
    _onTutorialHideWindowEvent.Raise();
}

void TutorialSequenceController::DoNextStepCallback() {
    // The callback is taken out before it runs, so one that it stores in turn is kept, and a
    // second report of the same hiding does nothing.
    std::exchange(_nextStepCallback, nullptr).InvokeIfSet();
}

void TutorialSequenceController::OnScreenTap() {
    if (!_tutorialStarted || _isPendingDialogueUpdate || _sequenceLocked) {
        return;
    }
    if (_waitActive) {
        _onWaitEvent.Raise();
        return;
    }
    const Ref<Tutorial::TutorialStep> step = CurrentStep();
    if (step && step->ProgressTrigger().Type() == TutorialInputType::ScreenTapped) {
        // Tapping is switched off before the event goes out. The step is not left here but in
        // OnTriggerSignal, when a matching input record arrives.
        _toggleTappableObjects.Raise(false);
        _screenTapEvent.Raise();
    }
}

void TutorialSequenceController::OnTimerEvent(const Ref<TutorialTimerEventData>& record) {
    // A later timer with the same key replaces the earlier one. Steps find their timers in this
    // map when their modifications are applied, so a timer has to be announced before then.
    _timerMap[record->Key()] = record->Timer();
}

void TutorialSequenceController::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

void TutorialSequenceController::ForceNextTutorialStep() {
    // Clears the highlights at once, without waiting for the window to hide. Past the last step
    // this is all that happens.
    _tutorialHighlightController->ResetHighlights();
    if (const Ref<Tutorial::TutorialStep> step = CurrentStep()) {
        LeaveStep(step);
    }
}

// Without force the lesson runs to its end as if its last step had been left, and is recorded only
// if it saves at its end. Force records it as completed right away, even when no step was left to
// skip.
void TutorialSequenceController::OnSkipTutorialSequence(bool force) {
    if (SkipRemainingSteps()) {
        HideWindowAndDoNextStep(WhileAlive(this, [this] { DoNextTutorialStep(false, false); }));
    }
    if (force) {
        OnTutorialComplete();
    }
}

void TutorialSequenceController::OnSkipAndDisableTutorialSequence() {
    OnSkipTutorialSequence(true);
}

void TutorialSequenceController::OnSkipSequenceAndFTUE() {
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    const Ref<IPlayerOnboardingData> onboarding = GameSessionUtility::GetPlayerSaveData()->Onboarding();
    if (_lockTutorialCatalog) {
        // Marks each lesson of the catalogue as completed. The running one is recorded through the
        // forced skip below, whether or not the catalogue lists it.
        for (const Ref<FW2::TutorialSequenceDefinition>& definition : _lockTutorialCatalog->Data()->Definitions()) {
            onboarding->TryCompleteTutorial(definition->Key());
        }
    }
    OnSkipTutorialSequence(true);
}

void TutorialSequenceController::OnLoadResultsScreen(const Ref<ResultsOptions>& results) {
    // Lost or missing results are ignored here; OnLevelEnd is what ends the lesson of a lost
    // level.
    if (IsWon(results)) {
        OnTutorialComplete();
    }
}

void TutorialSequenceController::OnTutorialComplete() {
    TutorialActiveState::Toggle(false, "");
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    if (!playerData) {
        throw InvalidOperationError("No player save data available.");
    }
    // Recorded before the save below, so the completion is part of what gets written.
    playerData->Onboarding()->TryCompleteTutorial(_tutorialSequenceDefinition->Key());
    // Counted only once it is recorded: a completion that failed still resumes saving when the controller goes.
    _isCompleted = true;
    if (!_disableSavePersistent) {
        // Saving must be resumed before the save is requested, as saves are dropped while it is
        // suspended. A step that disabled saving persistently skips both.
        GameSessionUtility::SuspendSaving(false);
        _suspendedSaving = false;
        GameSessionUtility::SaveToDiskAsync();
    }
    _onTutorialCompleted.Raise();
}

void TutorialSequenceController::TestCoinVFX() {
    if (_coinResourceAnimator) {
        _coinResourceAnimator->SpawnAllResources();
    }
}

void TutorialSequenceController::TestManaVFX() {
    if (_manaResourceAnimator) {
        _manaResourceAnimator->SpawnAllResources();
    }
}

void TutorialSequenceController::TestFameVFX() {
    if (_fameResourceAnimator) {
        _fameResourceAnimator->SpawnAllResources();
    }
}

} // namespace Quill::FW2
