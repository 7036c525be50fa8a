/*
 * Carries a pest's order from decision to fulfilment, and holds two behaviours that spoil such an
 * order. The placer stores the decision, follows the attached order's placed and fulfilled events
 * and turns them into phases. The faker and the stealer listen to the placed event of their own
 * order reference and first set up the pest's patience. The faker then marks the items
 * unfulfillable at the end of the frame, whereas the stealer waits until one item is fulfilled and
 * marks the rest. Marking means adding an item state, and the InvalidateItems methods also publish
 * an event for the items.
 */
#include "FW2/Core/Level/Pests/OrderPlacerBehaviour.h"

#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "Vellum/Core/GameSessionEventPublisher.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Items/OrderBehaviour.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"
#include "Vellum/Core/Visitors/IVisitor.h"

namespace Quill::FW2 {

QUILL_REGISTER(OrderPlacerBehaviour, BaseBehaviour);
QUILL_REGISTER(OrderFakerBehaviour, BaseBehaviour);
QUILL_REGISTER(OrderStealerBehaviour, BaseBehaviour);

namespace {

/// No golden hearts, and a first tick on the level's patience clock, for a pest that waits like a patron.
void PreparePatience(const Handle<PatienceBehaviour>& patience, const Handle<OrderPlacerBehaviour>& placer) {
    if (!patience) {
        return;
    }
    // The heart settings are made even when there is no session; only the timer steps below depend
    // on one.
    patience->SetMaxGoldenHearts(0);
    patience->SetHeartDiff(0);
    patience->SetGoldenHeartLimit(0);
    const Handle<ILevelSession> session = placer ? placer->Session() : nullptr;
    if (!session) {
        return;
    }
    const Ref<ITimer> patienceTimer = session->PatienceTimer();
    patience->SetTickProvider(patienceTimer);
    // Processes the timer's current tick right away, so the patience does not have to wait for the
    // next one.
    patience->ProcessTick(patienceTimer->Tick());
}

bool IsUnfulfillable(const Handle<IItem>& item) {
    return item->HasState<IUnfulfillableItemState>();
}

void MarkUnfulfillable(const Handle<IItem>& item) {
    item->AddState(New<UnfulfillableItemState>());
}

} // namespace

void OrderPlacerBehaviour::Describe(TypeBuilder<OrderPlacerBehaviour>& type) {
    type.Field<&OrderPlacerBehaviour::_dropZone>("dropZone")
        .Field<&OrderPlacerBehaviour::_onPhaseChanged>("onPhaseChanged")
        .Method<&OrderPlacerBehaviour::AttachTo>("AttachTo")
        .Method<&OrderPlacerBehaviour::SetSession>("SetSession")
        .Method<&OrderPlacerBehaviour::PlaceOrder>("PlaceOrder")
        .Method<&OrderPlacerBehaviour::ReceiveDroppableItem>("ReceiveDroppableItem")
        .Method<&OrderPlacerBehaviour::ReceivePlaceableItem>("ReceivePlaceableItem");
}

void OrderPlacerBehaviour::SetPhase(Constants::OrderPhase phase, bool force) {
    // Setting the same phase again is silent unless forced, so listeners normally hear of changes
    // alone.
    if (phase == _phase && !force) {
        return;
    }
    _phase = phase;
    _onPhaseChanged.Raise(this);
}

Handle<IVisitorSlot> OrderPlacerBehaviour::VisitorSlot() const {
    return _visitor ? _visitor->Slot() : nullptr;
}

void OrderPlacerBehaviour::AttachOrder(const Handle<IOrder>& order) {
    // Removes the subscriptions to the former order, so a replaced order can no longer move the
    // phase. Passing null therefore just detaches; the phase and the decision stay as they are.
    DetachOrder();
    _order = order;
    if (!order) {
        return;
    }
    _orderDisposables +=
        order->OnPlacedAsObservable().Subscribe(this, [this](const Handle<IOrder>& placed) { OnOrderPlaced(placed); });
    _orderDisposables += order->OnFulfilledAsObservable().Subscribe(
        this, [this](const Handle<IOrder>& fulfilled) { OnOrderFulfilled(fulfilled); });
}

void OrderPlacerBehaviour::DetachOrder() {
    _orderDisposables.Clear();
    _order = nullptr;
}

void OrderPlacerBehaviour::SetReceiveDroppableItemDelegate(DroppableReceiver receiver) {
    _receiveDroppableItemDelegate = std::move(receiver);
}

void OrderPlacerBehaviour::SetReceivePlaceableItemDelegate(PlaceableReceiver receiver) {
    _receivePlaceableItemDelegate = std::move(receiver);
}

void OrderPlacerBehaviour::ReceiveDroppableItem(const OnReceiveDropZoneEventData& e) {
    if (_receiveDroppableItemDelegate) {
        _receiveDroppableItemDelegate(e);
    }
}

void OrderPlacerBehaviour::ReceivePlaceableItem(const OnReceivePlaceTargetEventData& e) {
    if (_receivePlaceableItemDelegate) {
        _receivePlaceableItemDelegate(e);
    }
}

void OrderPlacerBehaviour::Decide(const std::vector<Ref<IItemDefinition>>& items) {
    // Stored before the phase changes, so a phase listener can read the new decision. Deciding
    // again while still in the Decided phase replaces the decision without raising the event.
    _decision = New<OrderDecision>(items);
    SetPhase(Constants::OrderPhase::Decided);
}

void OrderPlacerBehaviour::PlaceOrder() {
    // The phase is not changed here. It becomes Placed when the order raises its placed event,
    // which comes back through OnOrderPlaced.
    if (_order) {
        _order->OnPlaced(this);
    }
}

void OrderPlacerBehaviour::OnOrderFulfilled() {
    // The phase event is raised while the order is still attached, so listeners can read it
    // through Order(). Detaching first would hand them null.
    SetPhase(Constants::OrderPhase::Fulfilled);
    DetachOrder();
}

void OrderPlacerBehaviour::OnOrderPlaced(const Handle<IOrder>& order) {
    // Lets through the notification of the order now held, and ignores one from an order that has
    // been swapped out.
    if (order == _order) {
        SetPhase(Constants::OrderPhase::Placed);
    }
}

void OrderPlacerBehaviour::OnOrderFulfilled(const Handle<IOrder>& order) {
    if (order == _order) {
        OnOrderFulfilled();
    }
}

void OrderFakerBehaviour::Describe(TypeBuilder<OrderFakerBehaviour>& type) {
    type.Field<&OrderFakerBehaviour::_patience>("patience")
        .Field<&OrderFakerBehaviour::_orderPlacer>("orderPlacer")
        .Field<&OrderFakerBehaviour::_order>("order")
        .Field<&OrderFakerBehaviour::_onOrderFaked>("onOrderFaked")
        .Method<&OrderFakerBehaviour::InvalidateItems>("InvalidateItems");
}

void OrderFakerBehaviour::OnEnable() {
    // Ends an earlier subscription first, so that enabling twice does not fake one placement
    // twice.
    _onOrderPlaced.Dispose();
    if (_order) {
        _onOrderPlaced = _order->OnPlacedAsObservable().Subscribe(this, &OrderFakerBehaviour::OnOrderPlaced);
    }
}

void OrderFakerBehaviour::OnOrderPlaced(const Handle<IOrder>& order) {
    PreparePatience(_patience, _orderPlacer);
    // The marking waits for the end of the frame, so listeners of the faked event below run before
    // the items are marked.
    StartRoutine(LateFakeOrder(order));
    _onOrderFaked.Raise(this);
}

// Takes the handle by value, because the coroutine goes on after the caller has returned. The
// order may be gone by then, hence the check after the wait.
Routine OrderFakerBehaviour::LateFakeOrder(Handle<IOrder> order) {
    co_await EndOfFrame();
    if (!order) {
        co_return;
    }
    // The game is not told: the items stay open orders to whoever pairs items with them, but cannot be served.
    for (const Handle<IItem>& item : order->Items()) {
        if (item && !IsUnfulfillable(item)) {
            MarkUnfulfillable(item);
        }
    }
}

void OrderFakerBehaviour::InvalidateItems() {
    if (!_order) {
        return;
    }
    for (const Handle<IItem>& item : _order->Items()) {
        if (!item) {
            continue;
        }
        // The state is added once, but the event below is published for an item that was already
        // marked too. After LateFakeOrder has marked the items, this call still tells the game of
        // them.
        if (!IsUnfulfillable(item)) {
            MarkUnfulfillable(item);
        }
        GameSessionEventBroadcaster::Publish(OnItemUnfulfillableEventData(item));
    }
}

void OrderStealerBehaviour::Describe(TypeBuilder<OrderStealerBehaviour>& type) {
    type.Field<&OrderStealerBehaviour::_patience>("patience")
        .Field<&OrderStealerBehaviour::_orderPlacer>("orderPlacer")
        .Field<&OrderStealerBehaviour::_order>("order")
        .Field<&OrderStealerBehaviour::_onOrderStolen>("onOrderStolen")
        .Method<&OrderStealerBehaviour::InvalidateItems>("InvalidateItems");
}

void OrderStealerBehaviour::OnEnable() {
    _onOrderPlaced.Dispose();
    if (_order) {
        _onOrderPlaced = _order->OnPlacedAsObservable().Subscribe(this, &OrderStealerBehaviour::OnOrderPlaced);
    }
}

void OrderStealerBehaviour::OnOrderPlaced(const Handle<IOrder>& order) {
    PreparePatience(_patience, _orderPlacer);
    // Drops the watches on the items of an earlier placement, which could otherwise set off the
    // theft for this one.
    _onItemFulfilled.Clear();
    if (!order) {
        return;
    }
    for (const Handle<IItem>& item : order->Items()) {
        if (!item) {
            continue;
        }
        // The item's state changes are filtered, so gaining any state other than a fulfilled one
        // does not start the theft.
        _onItemFulfilled += item->OnStateAddedAsObservable()
                                .Where([](const Ref<IItemState>& state) { return state.Is<IFulfilledItemState>(); })
                                .Subscribe(this, [this] { OnOrderItemFulfilled(); });
    }
}

void OrderStealerBehaviour::OnOrderItemFulfilled() {
    // Runs before the stolen event, so its listeners find the remaining items already marked.
    InvalidateItems();
    // Once per placement: what is left of the order is gone.
    _onItemFulfilled.Clear();
    _onOrderStolen.Raise(this);
}

void OrderStealerBehaviour::InvalidateItems() {
    if (!_order) {
        return;
    }
    for (const Handle<IItem>& item : _order->Items()) {
        // Served items keep their state, and marked ones are not published again. Of three items,
        // one fulfilled and one already marked, just the third is marked and published.
        if (!item || IsUnfulfillable(item) || item->HasState<IFulfilledItemState>()) {
            continue;
        }
        MarkUnfulfillable(item);
        GameSessionEventBroadcaster::Publish(OnItemUnfulfillableEventData(item));
    }
}

} // namespace Quill::FW2
