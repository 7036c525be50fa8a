/*
 * Runs the lessons queued during a level: it holds the shop, shows a step's line and hand, and
 * goes on at a tap or a trigger. A queue that arrives goes to StartQueue, or into _eventQueue
 * while another runs. StartStep ends the step before, takes the next from the queue's front, and
 * turns to EndQueue when none is left. _currentEvent without _currentStep means that a queue is
 * still waiting for its patrons or its pest. What a step sets up, EndStep takes back, so a step
 * must not be dropped without it. ReleaseUnfinishedTutorial clears up after an attempt that stops
 * midway.
 */
#include "FW2/Core/Onboarding/GameplayUI/TutorialGameplayUIController.h"

#include "Engine/Async/Wait.h"
#include "Engine/UI/Image.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Tutorials/TutorialStep.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Session/LevelTimeline.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/ILevelMap.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Mechanics/Timers/Timer.h"
#include "FW2/Core/Onboarding/GameplayUI/TutorialOverlayBehaviour.h"
#include "FW2/Core/Onboarding/Tutorial/VisitorSlotTutorialEventResponder.h"
#include "FW2/Core/Onboarding/TutorialDialogueBehaviour.h"
#include "FW2/Core/Onboarding/TutorialQueueTrack.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Touch/TriggerSwitch.h"

#include <algorithm>
#include <cctype>

namespace Quill::FW2 {

QUILL_REGISTER(TutorialGameplayUIController, BaseBehaviour);

namespace {

// For these hands SetHand also sends a message to each of the step's interactable objects, besides
// the hand's own target.
bool ReachesAGroup(TutorialHand hand) {
    return hand == TutorialHand::Slide || hand == TutorialHand::PointAtGroup;
}

// These hands have two ends, so they need a destination as well as a target. Slide is in both
// groups: it has a destination and reaches a group.
bool DragsOrSlides(TutorialHand hand) {
    return hand == TutorialHand::Drag || hand == TutorialHand::Slide;
}

/// A line that names no entry of its table is no line at all.
bool HasLine(const LocalizedString& line) {
    // SetContent and OnDialogueShow both ask here, so they agree on whether a step has a line. The
    // text is looked up only for a reference that is not empty.
    return !line.IsEmpty() && !line.GetLocalizedString().empty();
}

template <class TSignal>
void PublishKeyed(const std::string& key) {
    const Ref<TSignal> signal = New<TSignal>();
    signal->SetKey(key);
    GameSessionEventBroadcaster::Publish(signal);
}

} // namespace

void TutorialGameplayUIController::Describe(TypeBuilder<TutorialGameplayUIController>& type) {
    using Self = TutorialGameplayUIController;
    type.Field<&Self::_canvasView>("canvasView")
        .Field<&Self::_overlayButton>("overlayButton")
        .Field<&Self::_overlay>("overlay")
        .Field<&Self::_pleaseWait>("pleaseWait")
        .Field<&Self::_dialogue>("dialogue")
        .Field<&Self::_handTap>("handTap")
        .Field<&Self::_handPointer>("handPointer")
        .Field<&Self::_handDrag>("handDrag")
        .Field<&Self::_handDragDestination>("handDragDestination")
        .Field<&Self::_dialoguePlacements>("dialoguePlacements")
        .Field<&Self::_onDisplayTouchToggled>("onDisplayTouchToggled")
        .Method<&Self::OnScreenTap>("OnScreenTap")
        .Method<&Self::OnDialogueShow>("OnDialogueShow")
        .Method<&Self::OnOverlayFadeOut>("OnOverlayFadeOut")
        .Method<&Self::OnGameRestart>("OnGameRestart");
}

TutorialGameplayUIController::TutorialGameplayUIController() = default;
TutorialGameplayUIController::~TutorialGameplayUIController() = default;

Ref<ApplicationGameStateData> TutorialGameplayUIController::State() {
    // Looked up on first use and then kept. While no manager is registered the result is null, and
    // the next call tries again.
    if (!_state) {
        if (const Handle<ApplicationManager> manager = ApplicationManager::FindRegisteredInstance()) {
            _state = manager->GameStateData();
        }
    }
    return _state;
}

// Start and end.

void TutorialGameplayUIController::OnFirstFrame() {
    Init(true);
    // Queues are listened for before the scene controller is looked up, so a queue is heard even
    // if the level's own hooks are set later.
    Observe();
    const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*this);
    if (!controller) {
        return;
    }
    // A controller that is already initialized is taken as it is; otherwise only its first report
    // counts, so the level's hooks are set once.
    if (controller->IsInitialized()) {
        OnInitialized(controller);
        return;
    }
    _gameDisposables += controller->OnInitializedAsObservable().First().Subscribe(
        this, [this](const Handle<GameSceneController>& initialized) { OnInitialized(initialized); });
}

void TutorialGameplayUIController::OnDestroy() {
    CancelAndDisposeTimers();
    _gameDisposables.Clear();
    Dispose();
    // Left before its last queue ended: the level is over for this tutorial, and the game must save again.
    if (std::exchange(_holdsSaving, false)) {
        GameSessionUtility::SuspendSaving(false);
        TutorialActiveState::Toggle(false, "");
    }
}

// With false the canvas stays on, so that the overlay can still fade on it; OnOverlayFadeOut then
// turns it off.
void TutorialGameplayUIController::Init(bool disableCanvas) {
    HideHands();
    if (_overlayButton) {
        _overlayButton->SetEnabled(false);
    }
    if (disableCanvas && _canvasView) {
        _canvasView->SetEnabled(false);
    }
}

void TutorialGameplayUIController::HideHands() {
    SetShown(_handTap, false);
    SetShown(_handPointer, false);
    SetShown(_handDrag, false);
    // The hand at a drag's end goes with the one at its start: alone it would point at an empty place.
    SetShown(_handDragDestination, false);
}

// Subscriptions are kept in three lists with different lives: _tutorialDisposables is renewed
// here, _triggerDisposables is cleared as a step ends, and _gameDisposables lasts until OnDestroy.
void TutorialGameplayUIController::Observe() {
    // Observed again on a restart: once is enough.
    _tutorialDisposables.Clear();
    _tutorialDisposables += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialQueueEventData>>(
        this, [this](const Ref<ITutorialQueueEventData>& queue) { OnTutorialQueued(queue); });
    _tutorialDisposables += GameSessionEventBroadcaster::Subscribe<OnPatronOrderedEventData>(
        this, [this](const OnPatronOrderedEventData& ordered) { OnPatronOrdered(ordered); });
    _tutorialDisposables += GameSessionEventBroadcaster::Subscribe<OnPestPesteredEventData>(
        this, [this](const OnPestPesteredEventData& pestered) { OnPestPestered(pestered); });
}

// The level's own hooks in _gameDisposables stay, so a restart is still heard after a lesson is
// over.
void TutorialGameplayUIController::Dispose() {
    _tutorialDisposables.Clear();
    _triggerDisposables.Clear();
}

void TutorialGameplayUIController::OnGameRestart() {
    // Acts of the last attempt would make IsAskedActDone skip steps that the player must do again
    // in this one.
    _actsDone.clear();
    // The new attempt's script hands its lesson over again from the start.
    ReleaseUnfinishedTutorial();
    Observe();
}

// Can run with no queue under way, since restarts, endings and unloading all lead here whether or
// not a lesson is on.
void TutorialGameplayUIController::ReleaseUnfinishedTutorial() {
    EndStep();
    // EndStep returns early without a step, but a queue that waits for patrons holds the shop
    // before its first step, so the hold is released here too.
    ReleaseShop();
    if (_currentEvent) {
        // StartQueue passed the speed, and this passes its negative, so the two cancel: a queue
        // with 2 gives 2 and then -2.
        UpdateSimulationTime(-_currentEvent->simulationSpeed);
    }
    _currentEvent = nullptr;
    _eventQueue.clear();
    _triggerDisposables.Clear();
    _waitingForPest = false;
    _holdsTimeline = false;
    SetShown(_dialogue, false);
    SetShown(_pleaseWait, false);
    Init(false);
    ToggleInteraction(true);
    // Not completed: the lesson is offered again, and the game saves as it did before it began.
    if (std::exchange(_holdsSaving, false)) {
        GameSessionUtility::SuspendSaving(false);
        TutorialActiveState::Toggle(false, "");
    }
    // When there is no overlay, or TryDim returns false, the canvas is dealt with directly. The
    // active state has to be cleared before this, because OnOverlayFadeOut leaves the canvas on
    // while a tutorial is active.
    if (!_overlay || !_overlay->TryDim(false)) {
        OnOverlayFadeOut();
    }
}

void TutorialGameplayUIController::OnInitialized(const Handle<GameSceneController>& controller) {
    Handle<IGameSceneBehaviour> gameplay;
    // A scene whose "gameplay" behaviour is missing or of another type gets none of the hooks
    // below, nor does a level whose timeline has no children.
    if (!controller->TryGetRegisteredGameSceneBehaviour("gameplay", gameplay) ||
        !gameplay.Is<VenueGameplayController>()) {
        return;
    }
    _gameplayController = gameplay.As<VenueGameplayController>();
    const Handle<FW2::LevelDirector> director = LevelDirector();
    const Handle<LevelSession> session = director ? director->RootSession() : nullptr;
    const Handle<LevelTimeline> timeline = session ? session->Timeline() : nullptr;
    if (!timeline || timeline->Children().empty()) {
        return;
    }
    // What the player does that a line may ask for, from each attempt's start.
    _gameDisposables += GameSessionEventBroadcaster::Subscribe<OnAppetizerGiven>(
        this, [this] { _actsDone.push_back(TutorialTrigger::AppetizerGivenEvent); });
    _gameDisposables += GameSessionEventBroadcaster::Subscribe<OnPestEliminatedEventData>(
        this, [this] { _actsDone.push_back(TutorialTrigger::PestEliminatedEvent); });
    _gameDisposables += _gameplayController->OnStartedAsObservable().Subscribe(this, [this] { OnGameStart(); });
    _gameDisposables += _gameplayController->OnRestartAsObservable().Subscribe(this, [this] { OnGameRestart(); });
    // An attempt that ends, or is left, in the middle of its lesson leaves nothing waiting on it.
    _gameDisposables +=
        _gameplayController->OnEndedAsObservable().Subscribe(this, [this] { ReleaseUnfinishedTutorial(); });
    _gameDisposables +=
        _gameplayController->OnUnloadingAsObservable().Subscribe(this, [this] { ReleaseUnfinishedTutorial(); });
    _gameDisposables += _gameplayController->OnResumedAsObservable().Subscribe(this, [this] {
        if (_currentEvent) {
            HoldAgainAfterResume();
        }
    });
    // A timeline pause counts as the lesson's own only while a queue runs; EndQueue resumes the
    // timeline and clears the flag.
    _gameDisposables += GameSessionEventBroadcaster::Subscribe<OnTimelinePauseEventData>(this, [this] {
        if (_currentEvent) {
            _holdsTimeline = true;
        }
    });
}

void TutorialGameplayUIController::OnGameStart() {
    _actsDone.clear();
    const Handle<LevelSession> session = LevelDirector() ? LevelDirector()->RootSession() : nullptr;
    const Handle<LevelTimeline> timeline = session ? session->Timeline() : nullptr;
    if (!timeline) {
        return;
    }
    for (const Handle<IPlayableSequence>& child : timeline->Children()) {
        // Children of other kinds are passed over: of five children with two tutorial tracks, two
        // start events go out, each with its track's key.
        if (const Handle<TutorialQueueTrack> track = child.As<TutorialQueueTrack>()) {
            GameSessionEventBroadcaster::Publish(New<TutorialStartedEventData>(track->TutorialSaveKey()));
        }
    }
}

// Queues.

void TutorialGameplayUIController::OnTutorialQueued(const Ref<ITutorialQueueEventData>& queue) {
    // Done before the check for a running queue, so saving is also suspended on behalf of a queue
    // that only joins the line.
    GameSessionUtility::SuspendSaving(true);
    _holdsSaving = true;
    TutorialActiveState::Toggle(true, queue->Key());
    if (_currentEvent) {
        _eventQueue.push_back(queue);
        return;
    }
    StartQueue(queue);
}

// Takes one of three ways. A queue that waits for patrons covers the level and counts from 0; one
// that waits only for a pest leaves the floor in reach; one that waits for neither starts its
// first step at once. A queue that waits for both is covered and needs both conditions met.
void TutorialGameplayUIController::StartQueue(const Ref<ITutorialQueueEventData>& queue) {
    _currentEvent = queue;
    HideHands();
    if (_canvasView) {
        _canvasView->SetEnabled(true);
    }
    UpdateSimulationTime(queue->simulationSpeed);
    ToggleInteraction(false);
    if (queue->waitForPatron) {
        _patronCount = 0;
        CoverLevel();
    }
    _waitingForPest = queue->waitForPest;
    if (queue->waitForPest) {
        if (!queue->waitForPatron) {
            // Takes back the toggle above: the player goes on playing until the pest comes.
            ToggleInteraction(true);
        }
        if (queue->tutorialPestTrigger == TutorialPestTrigger::CoinsPaidEvent) {
            WaitForCoinsPaid();
        }
    }
    if (!queue->waitForPatron && !queue->waitForPest) {
        if (_overlay) {
            _overlay->Enable();
        }
        StartStep();
    }
}

// A payment at one of the slots covers the level, but does not start the step: that is still left
// to OnPestPestered. Slots without a payment handler are passed over.
void TutorialGameplayUIController::WaitForCoinsPaid() {
    const Handle<ILevelMap> map = LevelDirector() ? LevelDirector()->Map() : nullptr;
    if (!map) {
        return;
    }
    for (const Handle<VisitorSlotBehaviour>& slot : map->VisitorSlots()) {
        if (!slot || !slot->PaymentHandler()) {
            continue;
        }
        _triggerDisposables += slot->PaymentHandler()->OnPaidAsObservable().Subscribe(this, [this] {
            ToggleInteraction(false);
            CoverLevel();
        });
    }
}

void TutorialGameplayUIController::CoverLevel() {
    if (_overlayButton) {
        // A tap that reaches OnScreenTap during the wait finds no current step and goes to
        // _pleaseWait.
        _overlayButton->SetEnabled(true);
    }
    if (_overlay) {
        _overlay->Enable();
    }
}

void TutorialGameplayUIController::OnPatronOrdered(const OnPatronOrderedEventData& ordered) {
    // Orders that come while a step is up are not counted.
    if (!_currentEvent || _currentStep || !ordered.patron.Is<PatronBehaviour>()) {
        return;
    }
    _patronCount++;
    // With a patronCount of 2, the first order gives 1 and only holds the shop; the second gives 2
    // and starts the step. While a pest is still awaited, enough orders alone do not start it.
    if (!_waitingForPest && _patronCount >= _currentEvent->patronCount) {
        StartStep();
        return;
    }
    // The shop is covered while the others come, so nobody's hearts may fade meanwhile, nor the level's clock run.
    HoldShop(false);
}

void TutorialGameplayUIController::OnPestPestered(const OnPestPesteredEventData& pestered) {
    if (!_currentEvent || _currentStep || !pestered.pest.Is<PestBehaviour>()) {
        return;
    }
    // Cleared even if patrons are still lacking. With a patronCount of 2 and one order in, nothing
    // starts here, but the second order then finds no pest awaited and starts the step.
    _waitingForPest = false;
    if (_patronCount >= _currentEvent->patronCount) {
        ToggleInteraction(false);
        StartStep();
    }
}

void TutorialGameplayUIController::EndQueue() {
    const Handle<FW2::LevelDirector> director = LevelDirector();
    if (director) {
        director->ResumeTimeline();
    }
    _holdsTimeline = false;
    // Must come before StartQueue, which replaces _currentEvent and with it the speed to take
    // back.
    UpdateSimulationTime(-_currentEvent->simulationSpeed);
    // A waiting queue goes first: isLast is looked at only when the line is empty.
    if (!_eventQueue.empty()) {
        const Ref<ITutorialQueueEventData> next = _eventQueue.front();
        _eventQueue.pop_front();
        StartQueue(next);
        return;
    }
    // A queue that is not the last leaves saving suspended and the canvas on, for the lesson to go
    // on with its next queue.
    if (_currentEvent->isLast) {
        Init(false);
        Dispose();
        ToggleInteraction(true);
        CompleteTutorial();
        // Another lesson may still come in this attempt, such as a contextual one that a thief brings after another
        // has ended: unheard, it would leave its tutorial active for good, and no lesson could start again.
        Observe();
    }
    // Cleared only now, because CompleteTutorial reads the key from it.
    _currentEvent = nullptr;
}

void TutorialGameplayUIController::CompleteTutorial() {
    if (!_currentEvent) {
        return;
    }
    // The state is cleared before the overlay fades, since OnOverlayFadeOut turns the canvas off
    // only when no tutorial is active.
    TutorialActiveState::Toggle(false, "");
    if (!_overlay || !_overlay->TryDim(false)) {
        OnOverlayFadeOut();
    }
    // Saving is let go before the completion is recorded, so the record is not made under the
    // suspension. Without player data nothing is recorded, but the end is still published.
    GameSessionUtility::SuspendSaving(false);
    _holdsSaving = false;
    if (const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData()) {
        playerData->Onboarding()->TryCompleteTutorial(_currentEvent->Key());
    }
    GameSessionEventBroadcaster::Publish(New<TutorialEndedEventData>(_currentEvent->Key()));
}

// Steps.

void TutorialGameplayUIController::StartStep() {
    // The step before is ended here, so a tap or a trigger needs only to call StartStep to go on.
    // For a queue's first step this does nothing.
    EndStep();
    // A step that asks for what the player has done already would have them do it again, as a second biscuit given
    // to a patron whom the first has just fed.
    while (!_currentEvent->steps.empty() && IsAskedActDone(*_currentEvent->steps.front())) {
        _currentEvent->steps.pop_front();
    }
    if (_currentEvent->steps.empty()) {
        EndQueue();
        return;
    }
    _currentStep = _currentEvent->steps.front();
    _currentEvent->steps.pop_front();
    // Whatever its own pauses, a step waits for the player: the shop waits with it.
    HoldShop(true);
    _onDisplayTouchToggled.Raise(false);
    // Evaluated before the trigger, line and hand are read from the step below.
    _currentStep->EvaluateVariants();
    SetShown(_pleaseWait, false);
    if (_overlayButton) {
        _overlayButton->SetEnabled(false);
    }
    // A trigger or a line may end the step at once, and start the next.
    const Ref<TutorialStep> step = _currentStep;
    SetTrigger();
    // A changed step has already set its own content and action, or the queue has ended and there
    // is none; going on would do the work twice or read a null step.
    if (_currentStep != step) {
        return;
    }
    SetContent();
    SetAction();
}

bool TutorialGameplayUIController::IsAskedActDone(const TutorialStep& step) const {
    // A step that asks for no act is never skipped. Acts are not used up: one appetizer given
    // skips each later step of the attempt that asks for it.
    const std::optional<TutorialTrigger> asked = step.AskedAct();
    return asked && std::ranges::find(_actsDone, *asked) != _actsDone.end();
}

void TutorialGameplayUIController::EndStep() {
    if (!_currentStep) {
        return;
    }
    // Cleared first, so that what is called or published below already finds no step; the local
    // reference keeps the step's data at hand.
    const Ref<TutorialStep> step = std::exchange(_currentStep, nullptr);
    _readingRoutine.Stop();
    // The stopped routine can no longer take the shop out of reach itself, so an unfinished
    // reading time is closed here.
    if (_isReading) {
        SetShopInReach(false);
    }
    SetShown(_dialogue, false);
    // A hand left up would point at what is done, or at a patron who has gone, until the next step's hand.
    HideHands();
    _triggerDisposables.Clear();
    CancelDelayedTimers();
    const TutorialHand hand = step->TutorialHand();
    // Takes back what the hand brought, by its kind. Point clears only the highlight; Tap also
    // disables the target; PointAtGroup disables the target and the group; Drag and Slide disable
    // the target, the destination and the group.
    if (step->SetHand() && !step->HandTargetKey().empty()) {
        PublishKeyed<OnTutorialClearHighlightEventData>(step->HandTargetKey());
        if (hand != TutorialHand::Point) {
            PublishKeyed<OnTutorialInteractionDisabledEventData>(step->HandTargetKey());
        }
        if (DragsOrSlides(hand)) {
            PublishKeyed<OnTutorialInteractionDisabledEventData>(step->HandDestinationTargetKey());
        }
        if (DragsOrSlides(hand) || hand == TutorialHand::PointAtGroup) {
            for (const std::string& key : step->InteractableObjects()) {
                PublishKeyed<OnTutorialInteractionDisabledEventData>(key);
            }
        }
    }
    for (const std::string& key : step->HighlightedObjectKeys()) {
        PublishKeyed<OnTutorialClearHighlightEventData>(key);
    }
    _heldTimers.clear();
    if (const Handle<FW2::LevelDirector> director = LevelDirector()) {
        // Everything is resumed without asking which of these the step had paused.
        director->ResumeSimulation();
        director->ResumeDuration();
        director->ResumeTools();
        director->ResumeAbilities();
        director->ResumeActions();
        director->ResumeComboTimer();
    }
    // Matches the HoldShop in StartStep, as the raise below matches the one that turned the
    // display's touch off.
    ReleaseShop();
    _onDisplayTouchToggled.Raise(true);
}

void TutorialGameplayUIController::OnScreenTap(const Ref<UIButtonClickEvent>& /*click*/) {
    // A tap ends the current step whatever its kind. Steps with a trigger are kept from it by the
    // overlay button, which OnDialogueShow and SetAction turn on only for steps without one.
    if (_currentStep) {
        StartStep();
        return;
    }
    if (_pleaseWait) {
        _pleaseWait->ContinueWaiting();
    }
}

void TutorialGameplayUIController::OnDialogueShow() {
    // The box may report after its step has ended; there is then nothing to set up.
    if (!_currentStep) {
        return;
    }
    // On a step, SetTrigger and SetHand only tell whether it has a trigger or a hand; the methods
    // of the same names on this class do the setting.
    if (!_currentStep->SetTrigger() && _overlayButton) {
        _overlayButton->SetEnabled(true);
        const LocalizedString line = _currentStep->GetDialogueLine();
        if (HasLine(line)) {
            _readingRoutine = StartRoutine(ReadLine(_currentStep, ReadingSeconds(line.GetLocalizedString())));
        }
    }
    // The hand waits for the box to be shown. For a step without a box, SetAction sets it instead.
    SetHand();
}

float TutorialGameplayUIController::ReadingSeconds(const std::string& line) {
    int words = 0;
    bool inWord = false;
    bool counted = false;
    for (const char c : line) {
        // std::isspace and std::isalnum are undefined for negative values, which a plain char may
        // hold beyond ASCII.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isspace(byte) != 0) {
            inWord = false;
            continue;
        }
        // At the first character of a new word this falls back to false; inside a word it keeps
        // its value, so a word counts once. "Hi there !" gives 2, and "don't" gives 1.
        counted = inWord && counted;
        inWord = true;
        // A mark that stands alone, as French sets its "!" apart, is no word to read; a letter beyond ASCII is.
        if (!counted && (std::isalnum(byte) != 0 || byte >= 0x80)) {
            ++words;
            counted = true;
        }
    }
    // An empty line still gets GlanceSeconds. Two words add 2 / ReadWordsPerSecond to it.
    return GlanceSeconds + static_cast<float>(words) / ReadWordsPerSecond;
}

// Leaves the shop in reach for the time it takes to read the line. The step is held by value, so
// it outlives the wait and can be compared afterwards.
Routine TutorialGameplayUIController::ReadLine(Ref<TutorialStep> step, float seconds) {
    SetShopInReach(true);
    co_await WaitRealSeconds(seconds);
    // If another step is up by now, EndStep has already put the reach back, and doing so again
    // would disturb that step.
    if (_currentStep == step) {
        SetShopInReach(false);
    }
}

void TutorialGameplayUIController::SetShopInReach(bool inReach) {
    // The floor goes back to where the queue had it: a lesson that waits for a thief leaves the floor in reach.
    if (inReach) {
        // Must be read before ToggleInteraction below changes it, and only when the reading
        // begins.
        _floorWasInReach = IsFloorInReach();
    }
    _isReading = inReach;
    // The overlay lets a tap through to the floor; the box, a button of its own, still ends the line. The display stays
    // under the dimming: its workers' spirits are what lessons speak of, and are not set going unread.
    if (_overlayButton) {
        if (const Handle<Image> image = _overlayButton->GetObject()->GetComponent<Image>()) {
            image->SetRaycastTarget(!inReach);
        }
    }
    // A floor that was out of reach goes true and then false again; one that was in reach stays
    // true after the reading.
    ToggleInteraction(inReach || _floorWasInReach);
}

bool TutorialGameplayUIController::IsFloorInReach() const {
    // Reach is read from the gameplay object's depth: exactly 0 is in reach, another value is not.
    // Without a gameplay controller the floor counts as in reach.
    return !_gameplayController || _gameplayController->GetTransform()->Position().z == 0.0f;
}

void TutorialGameplayUIController::OnOverlayFadeOut() {
    // A new lesson may have begun while the overlay faded; it needs the canvas, which then stays
    // on.
    if (!TutorialActiveState::IsTutorialActive() && _canvasView) {
        _canvasView->SetEnabled(false);
    }
}

void TutorialGameplayUIController::SetContent() {
    const LocalizedString line = _currentStep->GetDialogueLine();
    // A step without a line also lifts the dimming, so the level can be seen while the hand or the
    // trigger does the work.
    if (!HasLine(line)) {
        SetShown(_dialogue, false);
        if (_overlay) {
            _overlay->Dim(false);
        }
        return;
    }
    if (_overlay) {
        _overlay->Dim(true);
    }
    if (!_dialogue) {
        return;
    }
    _dialogue->SetDialogue(line);
    const auto placement = static_cast<std::size_t>(_currentStep->GetDialoguePlacement());
    // The placement's value is the index into the list. Outside the list, or at an empty entry,
    // the box stays where it is.
    if (placement < _dialoguePlacements.size() && _dialoguePlacements[placement]) {
        _dialogue->GetTransform()->SetPosition(_dialoguePlacements[placement]->Position());
    }
    _dialogue->SetAnimation(_currentStep->GetDialogueAnimation());
    // The caret marks a line that a tap ends. A line with a trigger shows no such mark, as a tap
    // is not what it waits for.
    if (!_currentStep->SetTrigger()) {
        _dialogue->ToggleCaret();
    } else {
        _dialogue->HideIndicator();
        const TutorialTrigger trigger = _currentStep->Trigger();
        // Any hand but Tap gives the ellipsis. Without a hand the trigger decides: ItemMergedEvent
        // gives it, while one that is not named here leaves the indicator hidden.
        const bool gameActsFirst = _currentStep->SetHand() ? _currentStep->TutorialHand() != TutorialHand::Tap
                                                           : trigger == TutorialTrigger::ItemMergedEvent ||
                                                                 trigger == TutorialTrigger::SlotOccupiedEvent ||
                                                                 trigger == TutorialTrigger::ProcessStoppedEvent;
        if (gameActsFirst) {
            _dialogue->ToggleEllipsis();
        }
    }
    SetShown(_dialogue, true);
    _lineHold = PressHold::Take({.longestSeconds = LineHoldSeconds, .owner = this});
}

void TutorialGameplayUIController::SetAction() {
    const Ref<TutorialStep> step = _currentStep;
    // No box is up, so OnDialogueShow will not bring the hand; it is set at once.
    if (!_dialogue || !_dialogue->GetObject()->IsActiveSelf()) {
        SetHand();
        // Without a line and without a trigger, only a tap can end the step.
        if (!step->SetTrigger() && _overlayButton) {
            _overlayButton->SetEnabled(true);
        }
    }
    // The highlights set here are cleared by EndStep under the same keys, so the two must be
    // changed together.
    if (step->SetHand() && !step->HandTargetKey().empty()) {
        PublishKeyed<OnTutorialSetHighlightEventData>(step->HandTargetKey());
    }
    for (const std::string& key : step->HighlightedObjectKeys()) {
        PublishKeyed<OnTutorialSetHighlightEventData>(key);
    }
    for (const TutorialToolTimerKeyActionPair& pair : step->ToolTimersToModify()) {
        const Ref<OnTutorialTimerModifiedEventData> modified = New<OnTutorialTimerModifiedEventData>();
        modified->SetKey(pair.targetKey);
        modified->toolTimerAction = pair.toolTimerAction;
        GameSessionEventBroadcaster::Publish(modified);
    }
    if (step->ToggleTriggerSwitches()) {
        const Handle<GameSceneController> owner =
            _gameplayController ? GameSceneUtility::GetOwningGameSceneController(*_gameplayController) : nullptr;
        // ToggleSwitches uses the owner and the gameplay controller without checking them, so they
        // are checked here first.
        if (!owner || !owner->IsInitialized()) {
            return;
        }
        ToggleSwitches();
    }
    StartTimers();
}

void TutorialGameplayUIController::ToggleSwitches() {
    const Handle<GameSceneController> owner = GameSceneUtility::GetOwningGameSceneController(*_gameplayController);
    for (const TutorialTriggerSwitchKeyStatePair& pair : _currentStep->SwitchesToToggle()) {
        Handle<IGameSceneBehaviour> behaviour;
        // An empty key, one that is not registered, or an object that is no TriggerSwitch is
        // passed over, and the remaining pairs are still handled.
        if (pair.targetKey.empty() || !owner->TryGetRegisteredGameSceneBehaviour(pair.targetKey, behaviour)) {
            continue;
        }
        if (const Handle<TriggerSwitch> trigger = behaviour.As<TriggerSwitch>()) {
            trigger->Toggle(pair.switchState);
        }
    }
}

// Hides the hands and publishes where the step's hand belongs; it does not show one itself. For a
// Slide with target A, destination B and objects C and D, the messages go out in the order B, C,
// D, A.
void TutorialGameplayUIController::SetHand() {
    HideHands();
    const Ref<TutorialStep> step = _currentStep;
    if (!step || !step->SetHand()) {
        return;
    }
    const TutorialHand hand = step->TutorialHand();
    const Ref<OnTutorialHandToggledEventData> start = New<OnTutorialHandToggledEventData>();
    start->handType = hand;
    start->handOffset = Vec3(step->HandOffset(), 0.0f);
    if (hand == TutorialHand::Tap) {
        start->handTransform = _handTap ? _handTap->GetTransform() : nullptr;
    } else if (DragsOrSlides(hand)) {
        start->handTransform = _handDrag ? _handDrag->GetTransform() : nullptr;
        const Ref<OnTutorialHandToggledEventData> destination = New<OnTutorialHandToggledEventData>();
        destination->handTransform = _handDragDestination ? _handDragDestination->GetTransform() : nullptr;
        destination->handType = hand;
        destination->handOffset = Vec3(step->HandDestinationOffset(), 0.0f);
        destination->SetKey(step->HandDestinationTargetKey());
        PublishHand(destination);
    } else {
        // Point and PointAtGroup share the pointer hand.
        start->handTransform = _handPointer ? _handPointer->GetTransform() : nullptr;
    }
    if (ReachesAGroup(hand)) {
        for (const std::string& key : step->InteractableObjects()) {
            // These messages carry no hand transform: the group's objects learn the kind of hand,
            // but only the target is given the hand itself.
            const Ref<OnTutorialHandToggledEventData> reachable = New<OnTutorialHandToggledEventData>();
            reachable->handType = hand;
            reachable->SetKey(key);
            PublishHand(reachable);
        }
    }
    // Without a target key no start hand is published, so the hands stay hidden as far as this
    // message goes.
    if (!step->HandTargetKey().empty()) {
        start->SetKey(step->HandTargetKey());
        PublishHand(start);
    }
}

void TutorialGameplayUIController::PublishHand(Ref<OnTutorialHandToggledEventData> hand) const {
    // The conversion publishes the message as its interface type, in the way that queues are
    // subscribed to by their interface in Observe.
    GameSessionEventBroadcaster::Publish(Ref<ITutorialHandToggledEventData>(std::move(hand)));
}

} // namespace Quill::FW2
