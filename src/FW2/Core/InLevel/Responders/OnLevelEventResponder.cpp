/*
 * Passes signals from the game-session and player-data broadcasters on to events that content can
 * wire. Each of the three responders subscribes when it is enabled and drops its subscriptions
 * when it is disabled. The item and level responders skip an event that nothing is wired to, while
 * the player-data responder subscribes without asking. The subscriptions refer to event members of
 * their responder, so they must not outlive the component.
 */
#include "FW2/Core/InLevel/Responders/OnLevelEventResponder.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Vellum/Core/Items/ItemSignals.h"

namespace Quill::FW2 {

QUILL_REGISTER(OnItemEventResponder, BaseBehaviour);
QUILL_REGISTER(OnLevelEventResponder, BaseBehaviour);
QUILL_REGISTER(OnPlayerDataEventResponder, BaseBehaviour);

namespace {

/// Raises `event` with the item of each `TSignal`, if content has wired it.
template <class TSignal>
void RelayItems(Subscriptions& subscriptions, const Handle<Object>& owner, const Event<Handle<IItem>>& event) {
    // Wiring is looked at here alone, during the enable: an event wired afterwards stays silent
    // until the next enable.
    if (!event.IsWired()) {
        return;
    }
    // The lambda holds a reference to `event`, not a copy, so the argument has to be a member that
    // lives as long as the subscription; a temporary would leave the reference dangling.
    subscriptions += GameSessionEventBroadcaster::Subscribe<TSignal>(
        owner, [&event](const TSignal& signal) { event.Raise(signal.item); });
}

/// Raises `event` with each `TSignal` on the broadcaster `TBroadcaster`.
template <class TBroadcaster, class TSignal>
void Relay(Subscriptions& subscriptions, const Handle<Object>& owner, const Event<TSignal>& event) {
    // `TSignal` is deduced from the event, so the type of the member passed in decides which
    // signal is listened for. The `template` keyword is required because `Subscribe` is looked up
    // in a template parameter.
    subscriptions +=
        TBroadcaster::template Subscribe<TSignal>(owner, [&event](const TSignal& signal) { event.Raise(signal); });
}

// Fixes the broadcaster to the game session's and adds the wiring test that `Relay` leaves out.
template <class TSignal>
void RelayWiredLevel(Subscriptions& subscriptions, const Handle<Object>& owner, const Event<TSignal>& event) {
    if (event.IsWired()) {
        Relay<GameSessionEventBroadcaster>(subscriptions, owner, event);
    }
}

} // namespace

void OnItemEventResponder::Describe(TypeBuilder<OnItemEventResponder>& type) {
    type.Field<&OnItemEventResponder::_onStored>("onStored")
        .Field<&OnItemEventResponder::_onMerged>("onMerged")
        .Field<&OnItemEventResponder::_onServed>("onServed")
        .Field<&OnItemEventResponder::_onFulfilled>("onFulfilled")
        .Field<&OnItemEventResponder::_onUnfulfilled>("onUnfulfilled")
        .Field<&OnItemEventResponder::_onDiscarded>("onDiscarded")
        .Field<&OnItemEventResponder::_onDestroyed>("onDestroyed");
}

void OnItemEventResponder::OnEnable() {
    _itemDisposables = Subscriptions();
    RelayItems<IOnItemStoredEventData>(_itemDisposables, this, _onStored);
    RelayItems<IOnItemMergedEventData>(_itemDisposables, this, _onMerged);
    RelayItems<IOnItemServedEventData>(_itemDisposables, this, _onServed);
    RelayItems<IOnItemFulfilledEventData>(_itemDisposables, this, _onFulfilled);
    // The names differ in this pair: the unfulfillable signal feeds the event that content knows
    // as `onUnfulfilled`.
    RelayItems<IOnItemUnfulfillableEventData>(_itemDisposables, this, _onUnfulfilled);
    RelayItems<IOnItemDiscardedEventData>(_itemDisposables, this, _onDiscarded);
    RelayItems<IOnItemDestroyedEventData>(_itemDisposables, this, _onDestroyed);
}

void OnLevelEventResponder::Describe(TypeBuilder<OnLevelEventResponder>& type) {
    type.Field<&OnLevelEventResponder::_onLevelInitialized>("onLevelInitialized")
        .Field<&OnLevelEventResponder::_onLevelStarted>("onLevelStarted")
        .Field<&OnLevelEventResponder::_onLevelCompleted>("onLevelCompleted")
        .Field<&OnLevelEventResponder::_onLevelFailed>("onLevelFailed")
        .Field<&OnLevelEventResponder::_onLevelQuit>("onLevelQuit")
        .Field<&OnLevelEventResponder::_onLevelRestart>("onLevelRestart");
}

void OnLevelEventResponder::OnEnable() {
    // Clearing first keeps a repeated enable from adding a second set of listeners, which would
    // raise each event twice.
    _listeners.Clear();
    RelayWiredLevel(_listeners, this, _onLevelInitialized);
    RelayWiredLevel(_listeners, this, _onLevelStarted);
    RelayWiredLevel(_listeners, this, _onLevelCompleted);
    RelayWiredLevel(_listeners, this, _onLevelFailed);
    RelayWiredLevel(_listeners, this, _onLevelQuit);
    RelayWiredLevel(_listeners, this, _onLevelRestart);
}

void OnPlayerDataEventResponder::Describe(TypeBuilder<OnPlayerDataEventResponder>& type) {
    type.Field<&OnPlayerDataEventResponder::_onPlayerDataLoaded>("onPlayerDataLoaded")
        .Field<&OnPlayerDataEventResponder::_onPlayerDataReplaced>("onPlayerDataReplaced")
        .Field<&OnPlayerDataEventResponder::_onPlayerDataSaving>("onPlayerDataSaving")
        .Field<&OnPlayerDataEventResponder::_onPlayerDataSaved>("onPlayerDataSaved")
        .Field<&OnPlayerDataEventResponder::_onPlayerDataCreated>("onPlayerDataCreated")
        .Field<&OnPlayerDataEventResponder::_onPlayerDataDeleted>("onPlayerDataDeleted")
        .Field<&OnPlayerDataEventResponder::_onPlayerDataLoadAborted>("onPlayerDataLoadAborted")
        .Field<&OnPlayerDataEventResponder::_onPlayerDataSavingSuspended>("onPlayerDataSavingSuspended")
        .Field<&OnPlayerDataEventResponder::_onPlayerDataSavingReenabled>("onPlayerDataSavingReenabled");
}

// Seven events go through `Relay`, which picks the signal by the event's type. The suspended and
// reenabled events share one type, so `Relay` would raise both for every such signal; a single
// subscription chooses between them instead. A signal with `isSuspended` true raises
// `_onPlayerDataSavingSuspended` alone, one with false raises `_onPlayerDataSavingReenabled`
// alone.
void OnPlayerDataEventResponder::OnEnable() {
    _listeners.Clear();
    Relay<PlayerDataEventBroadcaster>(_listeners, this, _onPlayerDataLoaded);
    Relay<PlayerDataEventBroadcaster>(_listeners, this, _onPlayerDataReplaced);
    Relay<PlayerDataEventBroadcaster>(_listeners, this, _onPlayerDataSaving);
    Relay<PlayerDataEventBroadcaster>(_listeners, this, _onPlayerDataSaved);
    Relay<PlayerDataEventBroadcaster>(_listeners, this, _onPlayerDataCreated);
    Relay<PlayerDataEventBroadcaster>(_listeners, this, _onPlayerDataDeleted);
    Relay<PlayerDataEventBroadcaster>(_listeners, this, _onPlayerDataLoadAborted);
    // Saving is suspended and taken up again under the one signal, which tells the two apart.
    _listeners += PlayerDataEventBroadcaster::Subscribe<OnPlayerDataSavingSuspendedEvent>(
        this, [this](const OnPlayerDataSavingSuspendedEvent& signal) {
            (signal.isSuspended ? _onPlayerDataSavingSuspended : _onPlayerDataSavingReenabled).Raise(signal);
        });
}

} // namespace Quill::FW2
