/*
 * Turns reports from content, level signals and level list selections into events that content can
 * bind to. Two of the behaviours record the last reported state of a key and compare the record
 * with a configured list, one raising on the spot, the other after a wait that ends in a second
 * check. The other three look at the level itself: an order placed in it, its fail flags, or its
 * goal as selected in the list. Where one needs the scene's options, a WhenInitialized callback
 * supplies them, and until it has run a check that needs the level does not pass.
 */
#include "FW2/Core/Onboarding/Tutorial/ContextualTutorialTriggers.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Mutators/LevelMutatorDefinitionBase.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Hub/LevelList/LevelListRoad.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialLoading.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(ContextualTutorialClearedTutorialConditionTrigger, BaseBehaviour);
QUILL_REGISTER(ContextualTutorialGameplayConditionTrigger, BaseBehaviour);
QUILL_REGISTER(ContextualTutorialOrderedItemTrigger, BaseBehaviour);
QUILL_REGISTER(ContextualTutorialLevelHasFailConditionTrigger, BaseBehaviour);
QUILL_REGISTER(ContextualTutorialLevelHasNonEarningsGoalTrigger, BaseBehaviour);

void GameplayCondition::Describe(TypeBuilder<GameplayCondition>& type) {
    type.Field<&GameplayCondition::_key>("key").Field<&GameplayCondition::_state>("state");
}

void GameplayCondition::UpdateState(bool state) {
    _state = state;
    Log::Info(Format("updated {0} state to {1}", _key, state));
}

// Stops at the first row with this key. A key reported for the first time is added at the end and
// leaves no line in the log, since that line comes from UpdateState.
void ConditionStates::SetState(const std::string& key, bool state) {
    for (GameplayCondition& condition : _conditions) {
        if (condition.Key() != key) {
            continue;
        }
        // A row of hearts tells its state at every tick; only a change is worth the log's line.
        if (condition.State() != state) {
            condition.UpdateState(state);
        }
        return;
    }
    _conditions.emplace_back(key, state);
}

// A key that was never reported fails the check, even where the required state is false. With "a"
// required false and nothing recorded the result is false; after SetState("a", false) it is true.
// Rows for keys that are not required have no influence.
bool ConditionStates::Meets(const std::vector<GameplayCondition>& required) const {
    return std::ranges::all_of(required, [this](const GameplayCondition& condition) {
        const auto found = std::ranges::find(_conditions, condition.Key(), &GameplayCondition::Key);
        return found != _conditions.end() && found->State() == condition.State();
    });
}

void ContextualTutorialClearedTutorialConditionTrigger::Describe(
    TypeBuilder<ContextualTutorialClearedTutorialConditionTrigger>& type) {
    using Self = ContextualTutorialClearedTutorialConditionTrigger;
    type.Field<&Self::gameplayConditions>("gameplayConditions")
        .Field<&Self::onGameplayConditionsMet>("onGameplayConditionsMet")
        .Method<&Self::SetConditionTrue>("SetConditionTrue")
        .Method<&Self::SetConditionFalse>("SetConditionFalse")
        .Method<&Self::CheckGameplayConditions>("CheckGameplayConditions");
}

// The exchange returns the old flag and sets it, so the first call goes on to the loop and any
// later one returns at once.
void ContextualTutorialClearedTutorialConditionTrigger::OnFirstFrame() {
    if (std::exchange(_onStartCheck, true)) {
        return;
    }
    // The check runs after each key, yet a list of two different keys with nothing recorded before
    // cannot pass early: after the first key the second still has no state. The event can thus
    // come only with the last key. An empty list raises nothing here, as the loop has no pass.
    for (const GameplayCondition& condition : gameplayConditions) {
        SetGameplayConditionState(condition.Key(), TutorialLoading::IsTutorialCompleted(condition.Key()));
    }
}

// The check follows every report, also one that repeats the state already held, so the event is
// raised again each time the conditions are met.
void ContextualTutorialClearedTutorialConditionTrigger::SetGameplayConditionState(const std::string& key, bool state) {
    runtimeGameplayConditions.SetState(key, state);
    CheckGameplayConditions();
}

void ContextualTutorialClearedTutorialConditionTrigger::CheckGameplayConditions() {
    if (runtimeGameplayConditions.Meets(gameplayConditions)) {
        onGameplayConditionsMet.Raise();
    }
}

void ContextualTutorialGameplayConditionTrigger::Describe(
    TypeBuilder<ContextualTutorialGameplayConditionTrigger>& type) {
    using Self = ContextualTutorialGameplayConditionTrigger;
    type.Field<&Self::gameplayConditions>("gameplayConditions")
        .Field<&Self::onGameplayConditionsMet>("onGameplayConditionsMet")
        .Method<&Self::SetConditionTrue>("SetConditionTrue")
        .Method<&Self::SetConditionFalse>("SetConditionFalse");
}

void ContextualTutorialGameplayConditionTrigger::OnEnable() {
    // Room for a wait at every tick of half a second's frames, taken before play.
    _holdEnds.reserve(64);
    // The flag starts as true, so reports made before the first start of a level can fire too.
    // After a level's end it stays false until the next start.
    _compositeDisposable +=
        GameSessionEventBroadcaster::Subscribe<OnLevelStartedEventData>(this, [this] { _canTrigger = true; });
    // A level ends as completed or failed; neither is published under the record of its base.
    _compositeDisposable +=
        GameSessionEventBroadcaster::Subscribe<OnLevelCompletedEventData>(this, [this] { _canTrigger = false; });
    _compositeDisposable +=
        GameSessionEventBroadcaster::Subscribe<OnLevelFailedEventData>(this, [this] { _canTrigger = false; });
}

void ContextualTutorialGameplayConditionTrigger::OnDisable() {
    _onInitialized.Dispose();
    _compositeDisposable.Clear();
}

// The state is recorded even when the check fails, so that a later report of another key can
// complete the set. Only a report that leaves all conditions met begins a wait.
void ContextualTutorialGameplayConditionTrigger::SetGameplayConditionState(const std::string& key, bool state) {
    runtimeGameplayConditions.SetState(key, state);
    if (!CheckGameplayConditions()) {
        return;
    }
    // The waits of a routine that its object's deactivation ended went with it.
    if (!_holding.IsRunning()) {
        _holdEnds.clear();
    }
    // All waits have the same length, so adding at the back keeps the list sorted and its front is
    // the next to end. Reports at 10.0 and 10.2 give 10.5 and 10.7.
    _holdEnds.push_back(Time::PreciseNow() + HoldSeconds);
    // One routine for all the waits: a routine begun at each tick took memory at each tick.
    if (!_holding.IsRunning()) {
        _holding = StartRoutine(FireAsHoldsEnd());
    }
}

Routine ContextualTutorialGameplayConditionTrigger::FireAsHoldsEnd() {
    // As close as a wait's own end is to its time.
    constexpr double Tolerance = 1e-6;
    while (!_holdEnds.empty()) {
        // Sleeps only for what is left until the oldest end. With ends at 10.5 and 10.7 and a
        // start at 10.0 it waits 0.5 seconds, handles the first, then waits 0.2 more.
        co_await Wait{.seconds = _holdEnds.front() - Time::PreciseNow()};
        // Waits begun in one frame end in one frame. The raise may begin another, behind these.
        while (!_holdEnds.empty() && _holdEnds.front() <= Time::PreciseNow() + Tolerance) {
            // Removed before the raise, because a handler may report a condition and so add to
            // this same list.
            _holdEnds.erase(_holdEnds.begin());
            // The conditions or the level may have changed during the wait, so both are looked at
            // again. A wait that fails here is dropped, and those behind it still get their own
            // check.
            if (CheckGameplayConditions() && _canTrigger) {
                onGameplayConditionsMet.Raise();
            }
        }
    }
}

void ContextualTutorialOrderedItemTrigger::Describe(TypeBuilder<ContextualTutorialOrderedItemTrigger>& type) {
    type.Field<&ContextualTutorialOrderedItemTrigger::_itemKey>("itemKey")
        .Field<&ContextualTutorialOrderedItemTrigger::_goalTypes>("goalTypes")
        .Field<&ContextualTutorialOrderedItemTrigger::_mutatorKey>("mutatorKey")
        .Field<&ContextualTutorialOrderedItemTrigger::_onConditionMet>("onConditionMet");
}

void ContextualTutorialOrderedItemTrigger::OnEnable() {
    _onInitialized = TutorialLoading::WhenInitialized(
        *this, TutorialLoading::SceneControllerOf(*this), [this](const Handle<GameSceneController>& c) {
            // In a scene of another kind the cast gives nothing and the options stay null, so a
            // trigger with goal types or a mutator configured does not fire there.
            if (const auto gameplay = c.As<VenueGameplaySceneController>()) {
                _options = gameplay->GetOptions();
            }
        });
    _subscriptions += GameSessionEventBroadcaster::Subscribe<OnPatronOrderedEventData>(
        this, [this](const OnPatronOrderedEventData& ordered) {
            // Items that are null or have no config are left out. A missing order gives an empty
            // list, which can still satisfy a trigger that has no item key.
            std::vector<std::string> keys;
            if (ordered.order) {
                for (const Handle<IItem>& item : ordered.order->Items()) {
                    if (item && item->Config()) {
                        keys.push_back(item->Config()->Key());
                    }
                }
            }
            OnOrdered(keys);
        });
    _subscriptions +=
        GameSessionEventBroadcaster::Subscribe<OnLevelStartedEventData>(this, [this] { _canTrigger = true; });
    _subscriptions +=
        GameSessionEventBroadcaster::Subscribe<OnLevelCompletedEventData>(this, [this] { _canTrigger = false; });
    _subscriptions +=
        GameSessionEventBroadcaster::Subscribe<OnLevelFailedEventData>(this, [this] { _canTrigger = false; });
}

void ContextualTutorialOrderedItemTrigger::OnDisable() {
    _onInitialized.Dispose();
    _subscriptions.Clear();
}

void ContextualTutorialOrderedItemTrigger::OnOrdered(const std::vector<std::string>& itemKeys) {
    if (_conditionMet || !_canTrigger || !IsLevelOfItsKind()) {
        return;
    }
    if (!_itemKey.empty() && std::ranges::find(itemKeys, _itemKey) == itemKeys.end()) {
        return;
    }
    // Set before the routine starts, so that further orders during its wait do not begin a second
    // one.
    _conditionMet = true;
    StartRoutine(FireOnceNoLessonSpeaks());
}

// An empty filter is ignored and the configured ones must all pass. With a goal type and a mutator
// key set, a level with the right goal but without that mutator gives false. With neither set the
// answer is true even before the options are there.
bool ContextualTutorialOrderedItemTrigger::IsLevelOfItsKind() const {
    if (_goalTypes.empty() && _mutatorKey.empty()) {
        return true;
    }
    const Ref<ILevelVariant> variant = _options ? _options->LevelVariant() : nullptr;
    if (!variant) {
        return false;
    }
    if (!_goalTypes.empty() && std::ranges::find(_goalTypes, variant->GoalType()) == _goalTypes.end()) {
        return false;
    }
    return _mutatorKey.empty() ||
           std::ranges::any_of(variant->Mutators(), [this](const Ref<ILevelMutatorDefinition>& mutator) {
               return mutator && mutator->Key() == _mutatorKey;
           });
}

Routine ContextualTutorialOrderedItemTrigger::FireOnceNoLessonSpeaks() {
    co_await WaitUntil([] { return !TutorialActiveState::IsTutorialActive(); });
    // The level may have ended while the other lesson was speaking; then nothing is raised.
    if (_canTrigger) {
        _onConditionMet.Raise();
    }
}

void ContextualTutorialLevelHasFailConditionTrigger::Describe(
    TypeBuilder<ContextualTutorialLevelHasFailConditionTrigger>& type) {
    type.Field<&ContextualTutorialLevelHasFailConditionTrigger::onConditionMet>("onConditionMet")
        .Method<&ContextualTutorialLevelHasFailConditionTrigger::OnGameplayStart>("OnGameplayStart");
}

void ContextualTutorialLevelHasFailConditionTrigger::OnFirstFrame() {
    _onInitialized = TutorialLoading::WhenInitialized(
        *this, TutorialLoading::SceneControllerOf(*this), [this](const Handle<GameSceneController>& c) {
            if (const auto gameplay = c.As<VenueGameplaySceneController>()) {
                _options = gameplay->GetOptions();
            }
        });
}

// Does nothing while the options or their variant are still missing, so the scene's controller
// must be initialized before content calls this.
void ContextualTutorialLevelHasFailConditionTrigger::OnGameplayStart() {
    if (_options && _options->LevelVariant() && _options->LevelVariant()->FailFlags() != Constants::FailFlags::None) {
        onConditionMet.Raise();
    }
}

void ContextualTutorialLevelHasNonEarningsGoalTrigger::Describe(
    TypeBuilder<ContextualTutorialLevelHasNonEarningsGoalTrigger>& type) {
    using Self = ContextualTutorialLevelHasNonEarningsGoalTrigger;
    using LevelListLoaded = void (Self::*)(const LevelListSceneEventData&);
    // OnSceneLoaded has two overloads, and the cast picks the one that takes the event data.
    type.Field<&Self::_onConditionMet>("onConditionMet")
        .Method<static_cast<LevelListLoaded>(&Self::OnSceneLoaded)>("OnSceneLoaded")
        .Method<&Self::OnLevelListSceneUnloaded>("OnLevelListSceneUnloaded");
}

void ContextualTutorialLevelHasNonEarningsGoalTrigger::OnFirstFrame() {
    _onInitialized = TutorialLoading::WhenInitialized(*this, TutorialLoading::SceneControllerOf(*this),
                                                      [this](const Handle<GameSceneController>& c) {
                                                          if (const auto list = c.As<LevelListSceneController>()) {
                                                              OnSceneLoaded(list);
                                                          }
                                                      });
}

void ContextualTutorialLevelHasNonEarningsGoalTrigger::OnDisable() {
    _onInitialized.Dispose();
    _onLevelSelected.Dispose();
    _levelListSceneLoadDisposable.Dispose();
}

void ContextualTutorialLevelHasNonEarningsGoalTrigger::OnSceneLoaded(const LevelListSceneEventData& levelList) {
    OnSceneLoaded(levelList.gameSceneController);
}

// Reached from the first frame's callback and from content's scene event, possibly both for one
// list. The IsActive checks keep a second call from subscribing twice.
void ContextualTutorialLevelHasNonEarningsGoalTrigger::OnSceneLoaded(
    const Handle<LevelListSceneController>& levelList) {
    const Handle<VenueLevelsView> view =
        levelList ? levelList->View().As<VenueLevelsView>() : Handle<VenueLevelsView>();
    if (_conditionMet || !view) {
        return;
    }
    if (const Ref<LevelListLevelData>& selected = view->SelectedLevel()) {
        SetSelectedLevel(selected->LevelVariant());
    }
    _levelLoaded = false;
    if (!_onLevelSelected.IsActive()) {
        _onLevelSelected = view->OnLevelSelectedAsObservable().Subscribe(
            this, [this](const Ref<OnLevelSelectedEvent>& selected) { SetSelectedLevel(selected->LevelVariant()); });
    }
    if (!_levelListSceneLoadDisposable.IsActive()) {
        // The subscription is to the interface's record, so other tutorial events arrive here as
        // well and the type test picks out the loaded scene.
        _levelListSceneLoadDisposable = GameSessionEventBroadcaster::Subscribe<Ref<ITutorialEventData>>(
            this, [this](const Ref<ITutorialEventData>& record) {
                if (record.Is<TutorialSceneLoadedEventData>()) {
                    _levelLoaded = true;
                }
            });
    }
}

// A null variant or an earnings goal leaves the subscription in place, so a later selection can
// still qualify.
void ContextualTutorialLevelHasNonEarningsGoalTrigger::SetSelectedLevel(const Ref<ILevelVariant>& variant) {
    if (!variant || variant->GoalType() == Constants::GoalType::Earnings) {
        return;
    }
    _onLevelSelected.Dispose();
    _waiting = StartRoutine(WaitForTutorialScene());
}

// Asks a flag at each frame instead of awaiting the event, so a tutorial scene that loaded between
// the list's opening and the selection counts too: the loop is then skipped and the event raised
// without a wait.
Routine ContextualTutorialLevelHasNonEarningsGoalTrigger::WaitForTutorialScene() {
    while (!_levelLoaded) {
        co_await NextFrame();
    }
    Log::Info("condition met");
    _conditionMet = true;
    _onConditionMet.Raise();
}

// Stopping the wait keeps a tutorial that loads after the list has gone from raising the event.
// Unless the condition was already met, the next OnSceneLoaded subscribes afresh.
void ContextualTutorialLevelHasNonEarningsGoalTrigger::OnLevelListSceneUnloaded() {
    _waiting.Stop();
    _onLevelSelected.Dispose();
    _levelListSceneLoadDisposable.Dispose();
}

} // namespace Quill::FW2
