/*
 * Takes a level through its attempts and reports progress through the controller's events and
 * signals on the game-session channel. Initialize prepares the director's session and Play starts
 * it. OnLimitReached shuts the entrances and hands over to a LevelDrain, which calls End once the
 * counter is clear. End waits out a pause, saves the progress and branches on the session's
 * result. Restart and Unload cancel a waiting drain before they stop the level, so an old attempt
 * cannot end a later one. The level director must be set before Initialize or Play, which use it
 * unchecked.
 */
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"

#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/LevelDefinitionPath.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Level/GameplayLookup.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Queues/VisitorDispatcher.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/ILevelMap.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Rules/Progression/ProgressDataUtility.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"

#include <utility>

namespace Quill::FW2 {

namespace {

/// The coins of the slot's own counter.
Handle<PaymentHandler> PaymentHandlerOf(const Handle<IVisitorSlot>& slot) {
    // A slot of another class gives null, so the result has to be tested before use.
    const Handle<VisitorSlotBehaviour> counter = slot.As<VisitorSlotBehaviour>();
    return counter ? counter->GetComponentInChildren<PaymentHandler>() : nullptr;
}

} // namespace

/// One end of a level: it waits until no patron is left at the counter, collects the coins left on it one pile at a
/// time, and then ends the level.
class LevelDrain final : public Object {
public:
    LevelDrain(const Handle<VenueGameplayController>& controller, bool force)
        : _controller(controller), _force(force) {}

    bool Force() const { return _force; }

    // Covers the visitor slots only; auxiliary slots do not hold the level open. Without a map
    // there is nothing to wait for, and the level ends within this call.
    void Watch(const Handle<ILevelMap>& map) {
        if (map) {
            for (const Handle<VisitorSlotBehaviour>& slot : map->VisitorSlots()) {
                Watch(slot);
            }
        }
        // Set only after the whole loop. Sending a visitor away while slots are still being
        // registered may raise an event that reaches TryEnd, which would otherwise end the level
        // before the later slots were looked at.
        _last = true;
        TryEnd();
    }

    void Dispose() { _visitorSlotStateDisposables.Clear(); }

private:
    void Watch(const Handle<IVisitorSlot>& slot) {
        if (!slot) {
            return;
        }
        _visitorSlotStateDisposables +=
            slot->OnFreedAsObservable().Subscribe(this, [this](const Handle<IVisitorSlot>&) { TryEnd(); });
        // A patron served after the limit leaves a payment that must be collected before the level ends.
        _visitorSlotStateDisposables += slot->OnBlockedAsObservable().Subscribe(this, &LevelDrain::OnBlocked);
        _visitorSlotStateDisposables +=
            slot->OnVacatedAsObservable().Subscribe(this, [this](const Handle<IVisitorSlot>& vacated) {
                _patronsOnSlots.Remove(vacated);
                TryEnd();
            });
        _visitorSlotStateDisposables += slot->OnOccupiedAsObservable().Subscribe(this, &LevelDrain::OnOccupied);
        // The subscriptions report only changes from now on, so what already blocks or occupies
        // the slot is fed through the same handlers by hand.
        if (slot->IsBlocked()) {
            OnBlocked(slot);
        }
        if (slot->IsOccupied()) {
            OnOccupied(slot);
        }
    }

    // Also runs for a visitor who takes a slot after the drain has begun. Patrons hold the level
    // open until their slot is vacated; other visitors are only remembered, to be told at the end.
    void OnOccupied(const Handle<IVisitorSlot>& slot) {
        const Handle<IVisitor> occupant = slot->Occupant();
        if (!occupant) {
            return;
        }
        if (occupant.Is<IPatron>()) {
            _patronsOnSlots.Add(slot);
        } else {
            _occupantsOnSlots.Add(occupant);
        }
        // Without force or a time limit, patrons are left to finish in their own time. With
        // either, a visitor who is not a patron and is still there at the end gets OnLevelEnded a
        // second time from TryEnd.
        if (_force || IsTimeLimited()) {
            occupant->OnLevelEnded();
        }
    }

    void OnBlocked(const Handle<IVisitorSlot>& slot) {
        const Handle<PaymentHandler> payment = PaymentHandlerOf(slot);
        // A slot can be blocked by something other than its coins, and such a blocker is not
        // collected. Nothing is collected here either: the pile waits for the next TryEnd, such as
        // the one that follows the patron leaving the slot.
        if (payment && Contains(slot->Blockers(), Handle<IBlocker>(payment))) {
            _paymentsToClear.Add(payment);
        }
    }

    bool IsTimeLimited() const {
        const Handle<LevelSession> session = _controller->LevelDirector()->RootSession();
        return session && session->LevelVariant()->LimitType() == Constants::LimitType::Time;
    }

    void TryEnd() {
        // Patrons come before payments. With one patron still seated and two piles on the counter,
        // nothing is collected until that patron's slot is vacated.
        if (!_last || !_controller || !_patronsOnSlots.empty()) {
            return;
        }
        if (!_paymentsToClear.empty()) {
            // Collecting frees the slot, whose freed event comes back here for the next pile.
            const Handle<PaymentHandler> next = *_paymentsToClear.begin();
            if (next) {
                next->Collect();
            }
            // A pile that was gone, or had nothing in it, would otherwise hold the level open for good.
            if (_paymentsToClear.Remove(next)) {
                TryEnd();
            }
            return;
        }
        // The subscriptions go before the remaining visitors are told, so a slot they free or
        // vacate in response cannot enter TryEnd again and end the level twice.
        Dispose();
        // Those that left in the meantime were destroyed.
        for (const Handle<IVisitor>& occupant : _occupantsOnSlots.ToList()) {
            if (occupant) {
                occupant->OnLevelEnded();
            }
        }
        _controller->End();
    }

    Handle<VenueGameplayController> _controller;
    bool _force = false;
    bool _last = false;
    // Holds slots, not patrons, because the vacated event names the slot and that is what has to
    // be removed.
    OrderedSet<Handle<IVisitorSlot>> _patronsOnSlots;
    OrderedSet<Handle<IVisitor>> _occupantsOnSlots;
    OrderedSet<Handle<PaymentHandler>> _paymentsToClear;
    Subscriptions _visitorSlotStateDisposables;
};

QUILL_REGISTER(VenueGameplayController, IdentifiableGameSceneBehaviour);

void VenueGameplayController::Describe(TypeBuilder<VenueGameplayController>& type) {
    using Self = VenueGameplayController;
    // Nothing in this class assigns the position, the feedback or the director, so they come in
    // through these fields. Working state such as _restart and _endHeld is not described.
    type.Field<&Self::_initialPosition>("initialPosition")
        .Field<&Self::_gameplayFeedback>("gameplayFeedback")
        .Field<&Self::_levelDirector>("levelDirector")
        .Field<&Self::_onStarted>("onStarted")
        .Field<&Self::_onRestart>("onRestart")
        .Field<&Self::_onRestarting>("onRestarting")
        .Field<&Self::_onRestarted>("onRestarted")
        .Field<&Self::_onPaused>("onPaused")
        .Field<&Self::_onResumed>("onResumed")
        .Field<&Self::_onEnded>("onEnded")
        .Field<&Self::_onUnloading>("onUnloading")
        .Field<&Self::_onSetResultOption>("onSetResultOption")
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::Play>("Play")
        .Method<&Self::Pause>("Pause")
        .Method<&Self::Restart>("Restart")
        .Method<&Self::OnLimitReached>("OnLimitReached")
        .Method<&Self::Exit>("Exit")
        .Method<&Self::EnableDispatcher>("EnableDispatcher");
}

Handle<VenueGameplayController> VenueGameplayController::FindIn(const Handle<GameSceneController>& sceneController) {
    return FindGameplayController(sceneController).As<VenueGameplayController>();
}

bool VenueGameplayController::Paused() const {
    // Asks the session and not _state, which later transitions overwrite. Without a director or a
    // session the level counts as not paused.
    const Handle<LevelSession> session = _levelDirector ? _levelDirector->RootSession() : nullptr;
    return session && session->IsPaused();
}

void VenueGameplayController::OnFirstFrame() {
    // FindIn can find this controller only once it is registered.
    RegisterWithOwningGameScene();
    GetTransform()->SetPosition(_initialPosition);
    _timelinePauseDisposable = GameSessionEventBroadcaster::Subscribe<ITimelinePauseEventData>(
        this, [this](const ITimelinePauseEventData&) { OnTimelinePaused(); });
}

void VenueGameplayController::OnDestroy() {
    _timelinePauseDisposable.Dispose();
    CancelDrain();
    IdentifiableGameSceneBehaviour::OnDestroy();
}

void VenueGameplayController::OnTimelinePaused() {
    if (_levelDirector) {
        _levelDirector->PauseTimeline();
    }
}

void VenueGameplayController::Enter(GameplayState state, const StateEvent& event) {
    // The state is set before the event, so a listener that reads State() already sees the new
    // one.
    _state = state;
    event.Raise(this);
}

template <class TSignal>
void VenueGameplayController::Publish(const Handle<ILevelSession>& session) const {
    TSignal signal;
    // Without options the three definitions keep the signal's defaults. The session may be null,
    // as it is for a completed level.
    if (_gameplayOptions) {
        signal.chapterDefinition = _gameplayOptions->Chapter();
        signal.levelDefinition = _gameplayOptions->Level();
        signal.levelVariant = _gameplayOptions->LevelVariant();
    }
    signal.levelSession = session;
    GameSessionEventBroadcaster::Publish(signal);
}

void VenueGameplayController::Initialize(const Handle<GameSceneController>& controller) {
    const Handle<VenueGameplaySceneController> gameplayScene = controller.As<VenueGameplaySceneController>();
    if (!gameplayScene) {
        return;
    }
    _sceneController = gameplayScene;
    _gameplayOptions = gameplayScene->GetOptions();
    if (_gameplayOptions) {
        _levelDefinitionPath = New<LevelDefinitionPath>(_gameplayOptions->Season(), _gameplayOptions->Chapter(),
                                                        _gameplayOptions->Level(), _gameplayOptions->LevelVariant());
    }
    // The session is read from the director straight afterwards, so InitLevel has to come before
    // the signal. Without options the path passed here is still null.
    _levelDirector->InitLevel(_levelDefinitionPath);
    Publish<OnLevelInitEventData>(_levelDirector->RootSession());
    if (_gameplayFeedback) {
        _gameplayFeedback->OnCompleted().Clear();
        _gameplayFeedback->Play();
    }
    BuildOrderComplexityMap();
    _state = GameplayState::Initialized;
}

void VenueGameplayController::Play() {
    Engine::Input::SetMultiTouchEnabled(true);
    if (_gameplayOptions && _gameplayOptions->Season() && _gameplayOptions->Chapter()) {
        GameSessionUtility::SetLastVisitedSeasonChapter(_gameplayOptions->Season()->Key(),
                                                        _gameplayOptions->Chapter()->Key());
    }
    _levelDirector->StartLevel();
    // A later attempt passes through Resumed and Restarted before Started. Resumed is raised even
    // if the abandoned attempt was not paused, so listeners cannot pair it with an earlier pause.
    if (_restart) {
        _restart = false;
        Enter(GameplayState::Resumed, _onResumed);
        Enter(GameplayState::Restarted, _onRestarted);
    }
    Enter(GameplayState::Started, _onStarted);
    Publish<OnLevelStartedEventData>(_levelDirector->RootSession());
}

void VenueGameplayController::Pause(bool pause) {
    if (pause == Paused()) {
        return;
    }
    Engine::Input::SetMultiTouchEnabled(!pause);
    if (pause) {
        _levelDirector->PauseLevel();
        Enter(GameplayState::Paused, _onPaused);
    } else {
        _levelDirector->ResumeLevel();
        Enter(GameplayState::Resumed, _onResumed);
        // The level has to be resumed first: End checks Paused() and would hold the end again. The
        // flag is cleared before End runs, so a held end is delivered once.
        if (std::exchange(_endHeld, false)) {
            End();
        }
    }
}

void VenueGameplayController::Restart(bool force) {
    CancelDrain();
    _endHeld = false;
    _restart = true;
    // Fetched before the stop, so that the restart signal carries the attempt being given up and
    // not the next one.
    const Handle<LevelSession> abandoned = _levelDirector->RootSession();
    _levelDirector->StopLevel();
    Enter(GameplayState::Restart, _onRestart);
    Publish<OnLevelRestartEventData>(abandoned);
    PlayTransitionFlipped([this, force] { BeginNextAttempt(force); });
}

void VenueGameplayController::BeginNextAttempt(bool force) {
    if (Paused()) {
        // A paused session ignores a stop; played, it takes one.
        _levelDirector->PlayRootSequence();
    }
    // Every attempt reuses the path built in Initialize. This method prepares the level but does
    // not start it; that is left to Play, which finds _restart still set.
    _levelDirector->InitLevel(_levelDefinitionPath);
    _hasEnded = false;
    // Undoes the closing done by OnLimitReached, and follows InitLevel because it works on the
    // director's map.
    EnableDispatcher(true);
    Publish<OnLevelInitEventData>(_levelDirector->RootSession());
    Enter(GameplayState::Restarting, _onRestarting);
    if (force) {
        // Only the signal goes out. OnLevelFailed is not called, so a forced restart produces no
        // results and no save.
        Publish<OnLevelFailedEventData>(_levelDirector->RootSession());
    }
    if (_gameplayFeedback) {
        // Without this, the callback left by PlayTransitionFlipped would run again when this
        // second transition completes and begin yet another attempt.
        _gameplayFeedback->OnCompleted().Clear();
        _gameplayFeedback->PlayFlipped();
    }
}

void VenueGameplayController::PlayTransitionFlipped(Action<> onCompleted) {
    if (!_gameplayFeedback) {
        onCompleted();
        return;
    }
    // Only the latest request survives. An Unload during a restart's transition drops the pending
    // BeginNextAttempt.
    _gameplayFeedback->OnCompleted().Clear();
    _gameplayFeedback->OnCompleted().Subscribe(this, std::move(onCompleted));
    _gameplayFeedback->PlayFlipped();
}

void VenueGameplayController::OnLimitReached(bool force) {
    EnableDispatcher(false);
    _levelDirector->PauseTimeline();
    // A fail flag may end a drain that is already waiting: the old watch goes, and a forced end stays forced.
    if (_drain) {
        force = force || _drain->Force();
        CancelDrain();
    }
    _drain = New<LevelDrain>(this, force);
    // With an empty counter, Watch gets as far as End, which clears _drain. This second reference
    // keeps the drain alive until Watch has returned.
    const Ref<LevelDrain> drain = _drain;
    drain->Watch(_levelDirector->Map());
}

void VenueGameplayController::CancelDrain() {
    if (_drain) {
        _drain->Dispose();
        _drain = nullptr;
    }
}

void VenueGameplayController::End() {
    _drain = nullptr;
    if (_hasEnded) {
        return;
    }
    // A paused level holds its end as it holds its clocks. A failure plays out on the screen's clock, which a pause
    // does not hold, and the end after it would bring the results under the menu, which would then stand over the
    // next attempt: the end waits for the level to resume, and an attempt left from the menu meanwhile never ends.
    if (Paused()) {
        _endHeld = true;
        return;
    }
    // Stays set until the next attempt is prepared, so a second limit in the same attempt cannot
    // save progress or hand out results again.
    _hasEnded = true;
    Engine::Input::SetMultiTouchEnabled(false);
    // Set without Enter because the ended event is raised later, by OnLevelCompleted or
    // OnLevelFailed.
    _state = GameplayState::Ended;
    _levelDirector->PauseTimeline();
    const Handle<LevelSession> session = _levelDirector->RootSession();
    session->SaveProgress();
    const Ref<ResultsOptions> options = New<ResultsOptions>(Ref<LevelSession>(session.Get()));
    if (session->Result()->IsSuccess()) {
        OnLevelCompleted(options);
    } else {
        OnLevelFailed(options);
    }
}

void VenueGameplayController::OnLevelCompleted(const Ref<ResultsOptions>& options) {
    ProgressDataUtility::Initialize();
    // Creates the level-up options on first use, and the three blocks below share them. With two
    // player level-ups and one unlocked worker, one object carries both lists; with none of the
    // three, the results keep no level-up options.
    const auto levelUpOptions = [&options] {
        if (!options->LevelUpUIOptions()) {
            options->SetLevelUpUIOptions(New<LevelUpUISceneOptions>());
        }
        return options->LevelUpUIOptions();
    };
    if (ProgressDataUtility::PlayerLevelUps().Count() > 0) {
        std::vector<PlayerLevelUpSequence> levelUps;
        for (const auto& [level, rewards] : ProgressDataUtility::PlayerLevelUps()) {
            levelUps.push_back({.level = level, .rewards = rewards});
        }
        levelUpOptions()->SetPlayerLevelUps(std::move(levelUps));
    }
    if (!ProgressDataUtility::UnlockedWorkers().empty()) {
        std::vector<WorkerUnlockSequence> unlocks;
        for (const Ref<IWorkerDefinition>& worker : ProgressDataUtility::UnlockedWorkers()) {
            unlocks.push_back({.worker = worker});
        }
        levelUpOptions()->SetWorkerUnlocks(std::move(unlocks));
    }
    if (ProgressDataUtility::LeveledUpWorkers().Count() > 0) {
        std::vector<WorkerLevelUpSequence> levelUps;
        for (const auto& [worker, rewards] : ProgressDataUtility::LeveledUpWorkers()) {
            levelUps.push_back({.worker = worker});
        }
        levelUpOptions()->SetWorkerLevelUps(std::move(levelUps));
    }
    _onEnded.Raise(this);
    Publish<OnLevelCompletedEventData>(nullptr);
    // Raised once the level-up lists are filled in, since listeners receive this same object.
    _onSetResultOption.Raise(options);
    GameSessionUtility::SaveToDiskAsync();
}

void VenueGameplayController::OnLevelFailed(const Ref<ResultsOptions>& options) {
    _onEnded.Raise(this);
    // Unlike the completed signal, this one carries the session.
    Publish<OnLevelFailedEventData>(_levelDirector->RootSession());
    _onSetResultOption.Raise(options);
    GameSessionUtility::SaveToDiskAsync();
}

void VenueGameplayController::Exit() {
    Publish<OnLevelQuitEventData>(_levelDirector->RootSession());
    // Leaving sends two signals: quit at once, and failed when the transition is over. WhileAlive
    // drops the callback if the controller is gone by then. End is not involved, so no progress is
    // saved.
    Unload(WhileAlive(this, [this] {
        if (_sceneController) {
            _sceneController->UnloadScene();
        }
        Publish<OnLevelFailedEventData>(_levelDirector->RootSession());
    }));
}

void VenueGameplayController::Unload(Action<> callback) {
    CancelDrain();
    _endHeld = false;
    // With a transition, the callback runs after the level has been stopped and Unloading raised.
    // Without one it runs immediately, before both.
    PlayTransitionFlipped([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
    _levelDirector->StopLevel();
    Enter(GameplayState::Unloading, _onUnloading);
}

void VenueGameplayController::EnableDispatcher(bool enable) {
    if (!_levelDirector || !_levelDirector->Map()) {
        return;
    }
    const Handle<ILevelMap> map = _levelDirector->Map();
    // A copy of the list, so that auxiliary slots can be added and treated the same way without
    // changing the map's own.
    std::vector<Handle<VisitorSlotBehaviour>> slots = map->VisitorSlots();
    for (const Handle<AuxiliarySlotBehaviour>& auxiliary : map->AuxiliarySlots()) {
        slots.push_back(auxiliary);
    }
    for (const Handle<VisitorSlotBehaviour>& slot : slots) {
        if (!slot) {
            continue;
        }
        for (const Handle<VisitorDispatcher>& dispatcher : slot->GetComponents<VisitorDispatcher>()) {
            dispatcher->SetEnabled(enable);
            // The queues are switched along with their dispatcher. One named by several
            // dispatchers is just set to the same value again.
            if (dispatcher->PriorityQueue()) {
                dispatcher->PriorityQueue()->SetEnabled(enable);
            }
            for (const Handle<VisitorQueueBehaviour>& queue : dispatcher->PreferredQueues()) {
                if (queue) {
                    queue->SetEnabled(enable);
                }
            }
        }
    }
}

void VenueGameplayController::BuildOrderComplexityMap() {
    Ref<IItemCatalog> catalog;
    // With no active catalog the map stays as it was, which is empty after a first Initialize.
    // Restarts do not rebuild it.
    if (!ItemCatalogUtility::TryGetActiveItemCatalogInstance(catalog)) {
        return;
    }
    for (const auto& [group, complexities] : GroupOrderComplexities(*catalog)) {
        _orderComplexityMap[group] = complexities;
    }
}

} // namespace Quill::FW2
