/*
 * Carries a patron from the queue to the exit by moving _phase on in answer to calls and events.
 * Getting a slot starts the walk in, and arrival starts the wait. A fulfilled order or depleted
 * patience then leads to OnExit, which pays, frees the slot and starts the walk out; the end of
 * the level can lead there sooner. Some steps run a frame late and test _phase again before
 * acting, so that a patron does not leave twice. The session and the patience must be set before
 * the patron gets its slot.
 */
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"

#include "Engine/Async/Wait.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Level/Patrons/PatronPerkBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Vellum/Core/GameSessionEventPublisher.h"
#include "Vellum/Core/Items/OrderBehaviour.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronBehaviour, PatronBehaviour::DataBehaviour);

using Constants::PatronMood;
using Constants::PatronPhase;

Ref<IPatronDefinitionBridge> PatronBehaviour::FetchDefinition() const {
    if (!_identifier.PatronKey().empty()) {
        return _identifier.FetchDefinition();
    }
    const Ref<IPatronConfigBridge> config = Config();
    return config ? FindPatronDefinition(config->Key()) : nullptr;
}

// SetMood has two overloads, so its address alone would be ambiguous; the cast picks the one that
// takes a float.
void PatronBehaviour::Describe(TypeBuilder<PatronBehaviour>& type) {
    type.Base<DataBehaviour>()
        .Base<ModifiableMixIn>()
        .Base<AbilityUserMixIn>()
        .Field<&PatronBehaviour::_waypointMover>("waypointMover")
        .Field<&PatronBehaviour::_viewRoot>("viewRoot")
        .Field<&PatronBehaviour::_perkRoot>("perkRoot")
        .Field<&PatronBehaviour::_dropZone>("dropZone")
        .Field<&PatronBehaviour::_isFirstVisit>("isFirstVisit")
        .Field<&PatronBehaviour::_onInitialized>("onInitialized")
        .Field<&PatronBehaviour::_onViewAssigned>("onViewAssigned")
        .Field<&PatronBehaviour::_onMoodChanged>("onMoodChanged")
        .Field<&PatronBehaviour::_onPhaseChanged>("onPhaseChanged")
        .Field<&PatronBehaviour::_onMovementSpeedModified>("onMovementSpeedModified")
        .Field<&PatronBehaviour::_onInstantiateView>("onInstantiateView")
        .Method<&PatronBehaviour::AssignView>("AssignView")
        .Method<&PatronBehaviour::FulfillOrder>("FulfillOrder")
        .Method<&PatronBehaviour::ReceiveDroppableItem>("ReceiveDroppableItem")
        .Method<&PatronBehaviour::ReceivePlaceableItem>("ReceivePlaceableItem")
        .Method<&PatronBehaviour::Destroy>("Destroy")
        .Method<static_cast<void (PatronBehaviour::*)(float)>(&PatronBehaviour::SetMood)>("SetMood");
}

void PatronBehaviour::OnAwake() {
    // A second awakening must not leave two subscriptions behind, or each arrival would be handled
    // twice.
    _moverDisposables.Clear();
    if (_waypointMover) {
        _moverDisposables += _waypointMover->OnWaypointMovementCompletedAsObservable().Subscribe(
            this, [this](const IWaypointMovementEvent& e) { OnWaypointReached(e); });
    }
}

void PatronBehaviour::OnDestroy() {
    _patienceDisposables.Clear();
    _orderDisposables.Clear();
    _moverDisposables.Clear();
    _abilityDisposables.Clear();
    StopObservingAbilities();
}

// Session and decision are stored before the other overload raises _onInitialized, so its
// listeners can read both.
void PatronBehaviour::Initialize(const Handle<ILevelSession>& session,
                                 const std::vector<Ref<IItemDefinition>>& decidedItems) {
    _levelSession = session;
    Decide(decidedItems);
    Initialize();
}

void PatronBehaviour::Initialize() {
    const Ref<IPatronConfigBridge> config = Config();
    // The base speed is taken from the config only here, so a config set later does not change it.
    // Without a config it is 0.
    _movementSpeed.SetBaseValue(config ? config->MovementSpeed() : 0.0f);
    // A new patron is Happy already, so this raises no event for it; it matters when a patron
    // whose mood has dropped is initialized again.
    SetMood(PatronMood::Happy, false);
    // Set before the event, so that a listener asking IsInitialized gets true.
    _isInitialized = true;
    _onInitialized.Raise(this);
}

void PatronBehaviour::Decide(const std::vector<Ref<IItemDefinition>>& items) {
    _decision = New<OrderDecision>(items);
}

Ref<IPatronConfigBridge> PatronBehaviour::Config() const {
    // A lookup that finds nothing leaves _config null, so the next call asks the identifier again.
    if (!_config) {
        _config = _identifier.Config();
    }
    return _config;
}

// While no save is loaded and no record is held yet, the identifier throws InvalidOperationError,
// which passes through here to PatronLevel, InstantiatePerks and InstantiateView.
Ref<IPatronSaveData> PatronBehaviour::Data() const {
    if (!_data) {
        _data = _identifier.Data();
    }
    return _data;
}

int PatronBehaviour::PatronLevel() const {
    const Ref<IPatronSaveData> data = Data();
    return data ? data->Level() : 1;
}

Handle<IVisitorSlot> PatronBehaviour::Slot() const {
    return _slot;
}

Handle<IVisitorQueue> PatronBehaviour::Queue() const {
    return _queue;
}

Curve PatronBehaviour::MovementCurve() const {
    const Ref<IPatronConfigBridge> config = Config();
    return config ? config->MovementCurve() : Curve();
}

Observable<Handle<IModdableWaypointMovable>> PatronBehaviour::OnMovementSpeedModifiedAsObservable() const {
    return Observable<Handle<IPatron>>(_onMovementSpeedModified).Select([](const Handle<IPatron>& patron) {
        return patron.As<IModdableWaypointMovable>();
    });
}

// Dropping the earlier subscription first means that only the newest order can get the patron
// served. A null order is allowed: it ends the subscription and leaves Order empty.
void PatronBehaviour::AttachOrder(const Handle<IOrder>& order) {
    DetachOrder();
    _order = order;
    if (order) {
        _orderDisposables += order->OnFulfilledAsObservable().Subscribe(
            this, [this](const Handle<IOrder>& fulfilled) { OnOrderFulfilled(fulfilled); });
    }
}

void PatronBehaviour::DetachOrder() {
    _orderDisposables.Clear();
}

// Attaching does not bring the mood up to date. That happens at the next OnWaited event, or when
// OnAssignedToSlot calls OnPatienceUpdated itself.
void PatronBehaviour::AttachPatience(const Handle<IPatience>& patience) {
    DetachPatience();
    _patience = patience;
    if (patience) {
        _patienceDisposables += patience->OnWaitedAsObservable().Subscribe(
            this, [this](const Handle<IPatience>& waited) { OnPatienceUpdated(waited); });
        _patienceDisposables += patience->OnDepletedAsObservable().Subscribe(
            this, [this](const Handle<IPatience>& depleted) { OnPatienceDepleted(depleted); });
    }
}

void PatronBehaviour::DetachPatience() {
    _patienceDisposables.Clear();
}

// A queue of another type leaves _queue as it was, yet the patron still counts as queued. As
// _phase starts out as Queued, a new patron raises no phase event here. The session is optional at
// this point, unlike in OnAssignedToSlot.
void PatronBehaviour::OnQueued(const Handle<IVisitorQueue>& queue) {
    if (const Handle<VisitorQueueBehaviour> queueBehaviour = queue.As<VisitorQueueBehaviour>()) {
        _queue = queueBehaviour;
    }
    SetPhase(PatronPhase::Queued, false);
    if (_levelSession) {
        _levelSession->Progress()->AddQueuedPatron(1);
    }
}

void PatronBehaviour::OnAssignedToSlot(const Handle<IVisitorSlot>& slot) {
    const Handle<VisitorSlotBehaviour> slotBehaviour = slot.As<VisitorSlotBehaviour>();
    if (!slotBehaviour) {
        throw InvalidOperationError("Unhandled visitor slot type.");
    }
    // Queue and slot are settled before the phase changes and the entered event goes out, so
    // listeners to either find the patron at its slot.
    _queue = nullptr;
    _slot = slotBehaviour;
    GetObject()->SetParent(slotBehaviour->GetObject());
    if (const Handle<IWaypoint> entry = slotBehaviour->PreferredEntryPoint()) {
        GetTransform()->SetPosition(entry->Transform()->Position());
    }
    // Perks come before the phase change. One that alters the speed of a patron still in Queued
    // reaches OnMovementSpeedChanged without starting a walk there, so the Move below is the
    // first.
    InstantiatePerks();
    InstantiateView();
    // Sets the starting mood from the attached patience, which must not be null here.
    OnPatienceUpdated(Patience());
    SetPhase(PatronPhase::Entering, false);
    _levelSession->Progress()->AddEnteredPatron(1);
    GameSessionEventBroadcaster::Publish(OnPatronEnteredEventData{{.session = _levelSession, .patron = this}});
    // The walk starts last, with the phase already Entering, because PlaceOrderRoutine gives up in
    // any other phase when the patron arrives.
    if (_waypointMover) {
        _waypointMover->Move(_levelSession->MovementTimer(), this, slotBehaviour);
    }
}

// Arrival at a slot starts the order, and arrival at the exit point of the patron's own slot ends
// the visit; other waypoints are ignored. _slot is still set on the way out, since OnExit vacates
// the slot without clearing the handle.
void PatronBehaviour::OnWaypointReached(const IWaypointMovementEvent& e) {
    if (e.waypoint.Is<IVisitorSlot>()) {
        PlaceOrder();
        return;
    }
    // Testing e.waypoint keeps an empty waypoint from matching a slot that has no exit point.
    if (_slot && e.waypoint && e.waypoint == _slot->PreferredExitPoint()) {
        StartRoutine(Left());
    }
}

void PatronBehaviour::PlaceOrder() {
    StartRoutine(PlaceOrderRoutine());
}

Routine PatronBehaviour::PlaceOrderRoutine() {
    co_await NextFrame();
    // The level's end may have sent the patron out while it sat down.
    if (_phase != PatronPhase::Entering) {
        co_return;
    }
    // From here on depleted patience can send the patron out, even before its order is placed.
    SetPhase(PatronPhase::Waiting, false);
    // The order may be attached after the patron has sat down, so the condition reads _order
    // afresh each time it is tested.
    co_await WaitUntil([this] { return _order && _order->IsPlaced(); });
    GameSessionEventBroadcaster::Publish(OnPatronOrderedEventData{{.session = _levelSession, .patron = this}, _order});
}

void PatronBehaviour::OnOrderFulfilled(const Handle<IOrder>& /*order*/) {
    StartRoutine(ServeAndExitNextFrame());
}

// The phase stays Waiting during the frame between the completed order and the serving, which is
// why OnPatienceDepleted has to look at IsFulfilled as well.
Routine PatronBehaviour::ServeAndExitNextFrame() {
    co_await NextFrame();
    // Patience that ran out, or the level's end, may have sent the patron out meanwhile; it leaves and pays once.
    if (_phase != PatronPhase::Waiting) {
        co_return;
    }
    OnOrderFulfilled();
    OnExit();
}

// Hearts are counted as they stand at this moment, not when the order was completed a frame
// earlier. A patron without patience counts as fulfilled but adds no hearts.
void PatronBehaviour::OnOrderFulfilled() {
    SetPhase(PatronPhase::Fulfilled, false);
    const Ref<ILevelProgress>& progress = _levelSession->Progress();
    progress->AddFulfilledPatron(1);
    if (_patience) {
        progress->AddHearts(_patience->CurrentHeartsCount());
        progress->AddGoldenHearts(_patience->CurrentGoldenHeartsCount());
    }
    GameSessionEventBroadcaster::Publish(OnPatronServedEventData{{.definition = Definition(), .patron = this}});
}

// Adds no hearts and does not send the patron out by itself; OnPatienceDepleted calls OnExit
// afterwards.
void PatronBehaviour::OnOrderUnfulfilled() {
    SetPhase(PatronPhase::Unfulfilled, false);
    _levelSession->Progress()->AddUnfulfilledPatron(1);
    GameSessionEventBroadcaster::Publish(OnPatronUnservedEventData{{.definition = Definition(), .patron = this}});
}

void PatronBehaviour::OnPatienceUpdated(const Handle<IPatience>& patience) {
    const float hearts = patience->CurrentHearts();
    // A bound belongs to the lower mood: 2.5 hearts give Happy, exactly 2.0 give Bored, and 1.0 or
    // fewer give Angry.
    if (hearts > 2.0f) {
        SetMood(PatronMood::Happy, false);
    } else if (hearts > 1.0f) {
        SetMood(PatronMood::Bored, false);
    } else {
        SetMood(PatronMood::Angry, false);
    }
}

void PatronBehaviour::OnPatienceDepleted(const Handle<IPatience>& /*patience*/) {
    // Only a patron still waiting gives up. One whose order is complete is served on the next frame, however
    // little patience it had left; one that was sent out is already on its way.
    if (_phase != PatronPhase::Waiting || (_order && _order->IsFulfilled())) {
        return;
    }
    // This moves the phase away from Waiting, so a further depletion event stops at the test
    // above.
    OnOrderUnfulfilled();
    // The flag goes before the patron leaves: the last patron's leaving can end the level, whose result would then
    // be saved as won without it.
    if (_levelSession && _levelSession->LevelVariant() &&
        HasFlag(_levelSession->LevelVariant()->FailFlags(), Constants::FailFlags::AngryPatron)) {
        TriggerFailFlagEventData signal;
        signal.session = _levelSession;
        signal.failFlag = Constants::FailFlags::AngryPatron;
        GameSessionEventBroadcaster::Publish(signal);
    }
    OnExit();
}

// The common way out for served, unserved and level-ended patrons. The phase changes first, so
// that a pending ServeAndExitNextFrame finds the patron no longer Waiting and stops. On all three
// routes the payment handler is called before the slot hears that it is vacated.
void PatronBehaviour::OnExit() {
    SetPhase(PatronPhase::Exiting, false);
    if (_slot && _slot->PaymentHandler()) {
        _slot->PaymentHandler()->Pay(this);
    }
    if (_slot) {
        _slot->OnVacated(this);
    }
    DetachPatience();
    DetachOrder();
    GameSessionEventBroadcaster::Publish(OnPatronExitedEventData{{.patron = this}});
    // A delegate that answers true has taken over the walk out and runs the callback later; on
    // false, or without a delegate, the patron leaves at once. WhileAlive ties the callback to
    // this patron, which may be gone by then.
    if (_exitDelegate && _exitDelegate(WhileAlive(this, [this] { Leave(); }))) {
        return;
    }
    Leave();
}

// Walks to the exit point, where OnWaypointReached starts Left. Without a mover, a slot or an exit
// point there is no walk, and the phase stays Exiting.
void PatronBehaviour::Leave() {
    if (!_waypointMover || !_slot || !_slot->PreferredExitPoint()) {
        return;
    }
    _waypointMover->Move(_levelSession->MovementTimer(), this, _slot->PreferredExitPoint());
}

// Destroys only the view; the patron's own object stays, and Destroy is what removes it.
Routine PatronBehaviour::Left() {
    co_await NextFrame();
    SetPhase(PatronPhase::Exited, false);
    if (const Handle<PatronView> view = View()) {
        Engine::Destroy(view->GetObject());
    }
}

// Goes straight to OnExit, so a patron sent out here is counted neither as fulfilled nor as
// unfulfilled.
void PatronBehaviour::OnLevelEnded() {
    if (_phase == PatronPhase::Entering || _phase == PatronPhase::Waiting) {
        OnExit();
    }
}

// Passes the request to the delegate and changes no phase itself; serving starts when the attached
// order reports that it is fulfilled. Without a delegate nothing happens, and the two receivers
// below work the same way.
void PatronBehaviour::FulfillOrder() {
    if (_tappableFulfillOrderDelegate) {
        _tappableFulfillOrderDelegate(this);
    }
}

void PatronBehaviour::ReceiveDroppableItem(const OnReceiveDropZoneEventData& e) {
    if (_receiveDroppableItemDelegate) {
        _receiveDroppableItemDelegate(e);
    }
}

void PatronBehaviour::ReceivePlaceableItem(const OnReceivePlaceTargetEventData& e) {
    if (_receivePlaceableItemDelegate) {
        _receivePlaceableItemDelegate(e);
    }
}

void PatronBehaviour::Destroy() {
    if (_slot) {
        _slot->OnVacated(this);
    }
    Engine::Destroy(GetObject());
}

// The value is stored before the event, so a listener that reads Mood gets the new one. SetPhase
// keeps the same order.
void PatronBehaviour::SetMood(PatronMood mood, bool force) {
    if (mood == _mood && !force) {
        return;
    }
    _mood = mood;
    _onMoodChanged.Raise(this);
}

void PatronBehaviour::SetMood(float progress) {
    // For example, 0.5 gives Happy, 0.3 gives Bored, and 0.2 or less gives Angry.
    if (progress > 0.4f) {
        SetMood(PatronMood::Happy, false);
    } else if (progress > 0.2f) {
        SetMood(PatronMood::Bored, false);
    } else {
        SetMood(PatronMood::Angry, false);
    }
}

void PatronBehaviour::SetPhase(PatronPhase phase, bool force) {
    if (phase == _phase && !force) {
        return;
    }
    _phase = phase;
    _onPhaseChanged.Raise(this);
}

void PatronBehaviour::AddMovementSpeedModifier(float modValue) {
    // When this returns false, no event is raised and a walk under way goes on untouched.
    if (_movementSpeed.AddToModValue(modValue)) {
        OnMovementSpeedChanged();
    }
}

void PatronBehaviour::AddMovementSpeedMultiplier(float modValue) {
    if (_movementSpeed.AddToMultValue(modValue)) {
        OnMovementSpeedChanged();
    }
}

// Listeners hear of the new speed in every phase, but only Entering and Exiting have a walk to
// restart.
void PatronBehaviour::OnMovementSpeedChanged() {
    _onMovementSpeedModified.Raise(this);
    if (!_waypointMover || !_slot || !_levelSession) {
        return;
    }
    // The walk under way starts a new leg from where the patron stands, at the new speed.
    if (_phase == PatronPhase::Exiting && _slot->PreferredExitPoint()) {
        _waypointMover->Move(_levelSession->MovementTimer(), this, _slot->PreferredExitPoint());
    } else if (_phase == PatronPhase::Entering) {
        _waypointMover->Move(_levelSession->MovementTimer(), this, _slot);
    }
}

void PatronBehaviour::InstantiateAbility(const Ref<IPatronPerkConfig>& config) {
    AbilityUserMixIn::InstantiateAbility(config);
}

// Each perk adds its own subscription, and all of them last until OnDestroy clears
// _abilityDisposables.
void PatronBehaviour::OnAbilityInstantiated(const Handle<IPatronPerk>& perk) {
    if (!perk) {
        return;
    }
    AbilityUserMixIn::OnAbilityInstantiated(perk);
    _abilityDisposables += perk->OnActivatedAsObservable().Subscribe(
        this, [this](const Handle<IAbility>& ability) { OnAbilityActivated(ability); });
}

void PatronBehaviour::OnAbilityActivated(const Handle<IAbility>& /*ability*/) {
    GameSessionEventBroadcaster::Publish(OnPatronPerkActivatedEventData{});
}

// The player's equipped perks win over the config's defaults. The defaults step in only when there
// is no record or its lookup fails; a lookup that succeeds with an empty list gives no perks.
void PatronBehaviour::InstantiatePerks() {
    const Ref<IPatronConfigBridge> config = Config();
    std::vector<Ref<IPatronPerkDefinition>> perks;
    const Ref<IPatronSaveData> data = Data();
    if (!data || !data->TryGetEquippedPerks(Definition(), perks)) {
        perks = config ? config->GetDefaultPerks() : std::vector<Ref<IPatronPerkDefinition>>();
    }
    for (const Ref<IPatronPerkDefinition>& perk : perks) {
        if (perk) {
            InstantiateAbility(perk->Config());
        }
    }
}

void PatronBehaviour::InstantiateView() {
    // Keeps a patron that already has a view from asking for a second one.
    if (View()) {
        return;
    }
    const Ref<IPatronConfigBridge> config = Config();
    if (!config) {
        return;
    }
    Ref<PatronConfig::SkinConfig> skin;
    const Ref<IPatronSaveData> data = Data();
    if (!data || !data->TryGetEquippedSkin(config, skin)) {
        skin = config->GetDefaultSkin();
    }
    AssetReference view;
    if (!skin || !skin->TryGetAssetForType(Constants::PatronAssetType::View, view)) {
        return;
    }
    // This only announces which asset is wanted; the view itself comes in through AssignView.
    _onInstantiateView.Raise(AssetReference(view.Id()));
}

void PatronBehaviour::AssignView(const Handle<PatronView>& view) {
    SetView(view);
    _onViewAssigned.Raise(this);
}

} // namespace Quill::FW2
