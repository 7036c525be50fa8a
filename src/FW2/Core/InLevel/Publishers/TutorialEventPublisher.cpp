/*
 * Forwards tutorial happenings from content to the game session's broadcaster. Handlers that
 * receive a finished record pass it on, and the others build one from a key, a flag, a timer or
 * the level's results. The type named in `Publish` decides which listeners are reached, and four
 * are in use: the general tutorial contract, and separate ones for loading, for gameplay tutorials
 * and for timers. Input and counter reports go through two small helpers that differ from each
 * other only in the record they build. Nothing is stored between calls, so the handlers can be
 * called in any order.
 */
#include "FW2/Core/InLevel/Publishers/TutorialEventPublisher.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialEventPublisher, BaseBehaviour);

void TutorialEventPublisher::Describe(TypeBuilder<TutorialEventPublisher>& type) {
    using Self = TutorialEventPublisher;
    // The names given here are what content calls. Where two overloads share a name, a lambda
    // stands for each of them, because a bare pointer to an overloaded method would be ambiguous.
    type.Method<&Self::OnItemActionEvent>("OnItemActionEvent")
        .Method<&Self::OnTutorialNextEvent>("OnTutorialNextEvent")
        .Method<&Self::OnTutorialStartEvent>("OnTutorialStartEvent")
        .Method<&Self::OnTutorialEndEvent>("OnTutorialEndEvent")
        .Method<&Self::OnTutorialItemTargetEvent>("OnTutorialItemTargetEvent")
        .Method<&Self::OnTutorialLoadEvent>("OnTutorialLoadEvent")
        .Method<&Self::OnLevelEnd>("OnLevelEnd")
        .Method<&Self::OnExitTutorialEvent>("OnExitTutorialEvent")
        .Method<&Self::OnSceneLoadedEvent>("OnSceneLoadedEvent")
        .Method<[](const Self& self, const std::string& key, bool isOngoing) {
            self.OnTutorialLevelDirectorEvent(key, isOngoing);
        }>("OnTutorialLevelDirectorEvent")
        .Method<[](const Self& self, const Ref<TutorialGameplayEventData>& record) {
            self.OnTutorialLevelDirectorEvent(record);
        }>("OnTutorialLevelDirectorEvent")
        .Method<[](const Self& self, const std::string& key) { self.OnGameplayTutorialStart(key); }>(
            "OnGameplayTutorialStart")
        .Method<[](const Self& self, const Ref<TutorialGameplayEventData>& record) {
            self.OnGameplayTutorialStart(record);
        }>("OnGameplayTutorialStart")
        .Method<&Self::OnGameplayTutorialEnd>("OnGameplayTutorialEnd")
        .Method<&Self::RegisterToolTimerEvent>("RegisterToolTimerEvent")
        .Method<&Self::OnScreenTapInputEvent>("OnScreenTapInputEvent")
        .Method<&Self::OnItemTapInputEvent>("OnItemTapInputEvent")
        .Method<&Self::OnUITapInputEvent>("OnUITapInputEvent")
        .Method<&Self::OnItemAddedInputEvent>("OnItemAddedInputEvent")
        .Method<&Self::OnItemModifiedInputEvent>("OnItemModifiedInputEvent")
        .Method<&Self::OnItemTransferredInputEvent>("OnItemTransferredInputEvent")
        .Method<&Self::OnItemDiscardedInputEvent>("OnItemDiscardedInputEvent")
        .Method<&Self::OnPatronOccupiedCounterEvent>("OnPatronOccupiedCounterEvent")
        .Method<&Self::OnPatronVacatedCounterEvent>("OnPatronVacatedCounterEvent")
        .Method<&Self::OnCoinsPaidCounterEvent>("OnCoinsPaidCounterEvent")
        .Method<&Self::OnCoinsCollectedCounterEvent>("OnCoinsCollectedCounterEvent");
}

// Taking the interface type means that every concrete record goes out under the same contract.
// Listeners have to look at the record itself to tell a start from an end or an input from a
// counter.
void TutorialEventPublisher::PublishTutorialEvent(const Ref<ITutorialEventData>& record) {
    GameSessionEventBroadcaster::Publish<Ref<ITutorialEventData>>(record);
}

// All input handlers meet here, so the key says what was touched and the enum value says how.
void TutorialEventPublisher::PublishInput(const std::string& key, TutorialInputType input) {
    PublishTutorialEvent(New<TutorialInputEventData>(key, input));
}

// The counterpart of `PublishInput` for slots and coins; the separate record type keeps counter
// reports apart from player input.
void TutorialEventPublisher::PublishCounter(const std::string& key, TutorialCounterEventType counterEvent) {
    PublishTutorialEvent(New<TutorialCounterEventData>(key, counterEvent));
}

void TutorialEventPublisher::OnItemActionEvent(const Ref<TutorialActionEventData>& record) const {
    PublishTutorialEvent(record);
}

void TutorialEventPublisher::OnTutorialNextEvent(const Ref<TutorialNextEventData>& record) const {
    PublishTutorialEvent(record);
}

void TutorialEventPublisher::OnTutorialStartEvent(const Ref<TutorialStartedEventData>& record) const {
    PublishTutorialEvent(record);
}

void TutorialEventPublisher::OnTutorialEndEvent(const Ref<TutorialEndedEventData>& record) const {
    PublishTutorialEvent(record);
}

void TutorialEventPublisher::OnTutorialItemTargetEvent(const Ref<TutorialItemTargetEventData>& record) const {
    PublishTutorialEvent(record);
}

// Goes out as `TutorialEventData` and not through `PublishTutorialEvent`, so a listener for
// loading has to subscribe to that type. Switching to the helper would move the record to other
// listeners.
void TutorialEventPublisher::OnTutorialLoadEvent(const std::string& key) const {
    GameSessionEventBroadcaster::Publish<Ref<TutorialEventData>>(New<TutorialEventData>(key));
}

// Wraps the results in a record, so that listeners can read how the level ended from the event
// itself.
void TutorialEventPublisher::OnLevelEnd(const Ref<ResultsOptions>& results) const {
    PublishTutorialEvent(New<TutorialGameplayLevelEndEventData>(results));
}

// Leaving a tutorial is reported with the same record type as a level's end, but built without
// results. A listener for that type must therefore handle both forms.
void TutorialEventPublisher::OnExitTutorialEvent() const {
    PublishTutorialEvent(New<TutorialGameplayLevelEndEventData>());
}

void TutorialEventPublisher::OnSceneLoadedEvent() const {
    PublishTutorialEvent(New<TutorialSceneLoadedEventData>(""));
}

// Builds the record and leaves the sending to the overload below, so that both forms go out under
// the same contract. Key and flag are set first because listeners receive this very record.
void TutorialEventPublisher::OnTutorialLevelDirectorEvent(const std::string& tutorialKey, bool isOngoing) const {
    const Ref<TutorialGameplayEventData> record = New<TutorialGameplayEventData>();
    record->SetKey(tutorialKey);
    record->SetIsTutorialOngoing(isOngoing);
    OnTutorialLevelDirectorEvent(record);
}

void TutorialEventPublisher::OnTutorialLevelDirectorEvent(const Ref<TutorialGameplayEventData>& record) const {
    // The gameplay contract is separate from the general one, so listeners of `ITutorialEventData`
    // alone aren't reached by these calls.
    GameSessionEventBroadcaster::Publish<Ref<ITutorialGameplayEventData>>(record);
}

void TutorialEventPublisher::OnGameplayTutorialStart(const std::string& tutorialKey) const {
    // A start is the shared report with the flag set: the key "intro" would go out as "intro" with
    // ongoing true.
    OnTutorialLevelDirectorEvent(tutorialKey, true);
}

// Sends the record as it came. Unlike the overload with a key, it doesn't set the ongoing flag, so
// the caller must have done so.
void TutorialEventPublisher::OnGameplayTutorialStart(const Ref<TutorialGameplayEventData>& record) const {
    OnTutorialLevelDirectorEvent(record);
}

// Takes no key from content, so a listener should go by the ongoing flag, which is false here, and
// not by which tutorial was started.
void TutorialEventPublisher::OnGameplayTutorialEnd() const {
    OnTutorialLevelDirectorEvent("", false);
}

void TutorialEventPublisher::RegisterToolTimerEvent(const std::string& timerObjectkey,
                                                    const Handle<IModdableProgressTimer>& timer) const {
    // Carries the timer's handle and not a reading of it, so a listener can follow the timer after
    // the event. The key lets it tell several timers apart.
    const Ref<TutorialTimerEventData> record = New<TutorialTimerEventData>();
    record->SetKey(timerObjectkey);
    record->SetTimer(timer);
    GameSessionEventBroadcaster::Publish<Ref<TutorialTimerEventData>>(record);
}

// A tap anywhere on the screen belongs to no item, which is why this input handler alone takes no
// key.
void TutorialEventPublisher::OnScreenTapInputEvent() const {
    PublishInput("", TutorialInputType::ScreenTapped);
}

void TutorialEventPublisher::OnItemTapInputEvent(const std::string& key) const {
    PublishInput(key, TutorialInputType::GameplayItemTapped);
}

void TutorialEventPublisher::OnUITapInputEvent(const std::string& key) const {
    PublishInput(key, TutorialInputType::ButtonTapped);
}

// Adding, modifying and transferring are three different inputs for a slot. A tutorial step that
// waits for one of them isn't told of it by the other two handlers.
void TutorialEventPublisher::OnItemAddedInputEvent(const std::string& key) const {
    PublishInput(key, TutorialInputType::GameplayItemAddedToSlot);
}

void TutorialEventPublisher::OnItemModifiedInputEvent(const std::string& key) const {
    PublishInput(key, TutorialInputType::GameplayItemInSlotModified);
}

void TutorialEventPublisher::OnItemTransferredInputEvent(const std::string& key) const {
    PublishInput(key, TutorialInputType::GameplayItemTransferredToSlot);
}

void TutorialEventPublisher::OnItemDiscardedInputEvent(const std::string& key) const {
    PublishInput(key, TutorialInputType::GameplayItemDiscarded);
}

// The enum speaks of visitors where the method speaks of patrons; the key tells which slot is
// meant.
void TutorialEventPublisher::OnPatronOccupiedCounterEvent(const std::string& key) const {
    PublishCounter(key, TutorialCounterEventType::VisitorSlotOccupied);
}

void TutorialEventPublisher::OnPatronVacatedCounterEvent(const std::string& key) const {
    PublishCounter(key, TutorialCounterEventType::VisitorSlotVacated);
}

// Payment and collection are reported apart, so a step can wait for the coins to appear and
// another for the player to pick them up.
void TutorialEventPublisher::OnCoinsPaidCounterEvent(const std::string& key) const {
    PublishCounter(key, TutorialCounterEventType::CoinsPaid);
}

void TutorialEventPublisher::OnCoinsCollectedCounterEvent(const std::string& key) const {
    PublishCounter(key, TutorialCounterEventType::CoinsCollected);
}

} // namespace Quill::FW2
