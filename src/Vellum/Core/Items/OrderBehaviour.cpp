/*
 * Keeps the entries of one order and signals when all are served or one is spoiled. Attaching to a
 * placer clears the entries, and SetItems clears the placed flag, so the order of calls is attach,
 * set the items, then OnPlaced. After that, a state added to a subscribed entry reaches
 * OnEntryStateAdded, which counts the entries afresh and raises the matching event.
 */
#include "Vellum/Core/Items/OrderBehaviour.h"

#include "Engine/Core/Collections/Collections.h"
#include "Vellum/Core/Items/ItemSignals.h"

namespace Quill::Vellum {

QUILL_REGISTER(OrderBehaviour, BaseBehaviour);

void OrderBehaviour::Describe(TypeBuilder<OrderBehaviour>& type) {
    type.Field<&OrderBehaviour::_itemBehaviours>("itemBehaviours")
        .Field<&OrderBehaviour::_onPlaced>("onPlaced")
        .Field<&OrderBehaviour::_onFulfilled>("onFulfilled")
        .Field<&OrderBehaviour::_onUnfulfillable>("onUnfulfillable")
        .Method<&OrderBehaviour::AttachToOrderPlacer>("AttachToOrderPlacer")
        .Method<&OrderBehaviour::DetachFromOrderPlacer>("DetachFromOrderPlacer")
        .Method<&OrderBehaviour::AddItem>("AddItem")
        .Method<&OrderBehaviour::RemoveItem>("RemoveItem")
        .Method<&OrderBehaviour::ClearItems>("ClearItems")
        .Method<&OrderBehaviour::OnPlaced>("OnPlaced")
        .Method<&OrderBehaviour::RemapOrder>("RemapOrder");
}

void OrderBehaviour::AttachToOrderPlacer(const Handle<IOrderPlacer>& orderPlacer) {
    // Has to come first, because detaching resets the placer and empties the entries.
    DetachFromOrderPlacer();
    _orderPlacer = orderPlacer;
    _orderPlacer->SetOrder(this);
}

void OrderBehaviour::DetachFromOrderPlacer() {
    // A placer that has taken another order in the meantime keeps it; only a link back to this
    // order is cut.
    if (_orderPlacer && _orderPlacer->Order() == this) {
        _orderPlacer->SetOrder(nullptr);
    }
    _orderPlacer = nullptr;
    ClearItems();
}

void OrderBehaviour::SetItems(std::vector<Handle<IItem>> items) {
    // Also drops the subscriptions to the old entries, so an entry found in both lists is not
    // heard twice.
    ClearItems();
    _items = std::move(items);
    for (const Handle<IItem>& item : _items) {
        _itemDisposable += item->OnStateAddedAsObservable().Subscribe(this, &OrderBehaviour::OnEntryStateAdded);
    }
}

void OrderBehaviour::RemoveItem(const Handle<IItem>& item) {
    Remove(_items, item);
}

void OrderBehaviour::ClearItems() {
    _items.clear();
    _isPlaced = false;
    _itemDisposable.Clear();
}

bool OrderBehaviour::ContainsItem(const Handle<IItem>& item) const {
    return Contains(_items, item);
}

bool OrderBehaviour::IsFulfillable() const {
    return !Any(_items, [](const Handle<IItem>& item) { return item && item->HasState<IUnfulfillableItemState>(); });
}

int OrderBehaviour::FulfilledItemsCount() const {
    // A null entry is not counted, although TotalItemsCount includes it. With three entries, one
    // of them null, this reaches 2 at most and IsFulfilled stays false.
    return CountIf(_items, [](const Handle<IItem>& item) { return item && item->HasState<IFulfilledItemState>(); });
}

void OrderBehaviour::OnPlaced(const Handle<IOrderPlacer>& orderPlacer) {
    _orderPlacer = orderPlacer;
    // Set before both announcements, so that a listener asking IsPlaced or IsFulfilled already
    // gets the new answer.
    _isPlaced = true;
    GameSessionEventBroadcaster::Publish(OnOrderPlacedEventData(this));
    _onPlaced.Raise(this);
}

void OrderBehaviour::RemapOrder() {
    if (!_isPlaced) {
        return;
    }
    for (const Handle<IItem>& entry : Items()) {
        if (IsOpenEntry(entry)) {
            GameSessionEventBroadcaster::Publish(OnItemRemapOrderedItemEventData(entry));
        }
    }
}

void OrderBehaviour::OnAwake() {
    // Moves the template's entries over and leaves that list empty.
    AddRange(_items, std::exchange(_itemBehaviours, {}));
}

void OrderBehaviour::OnEntryStateAdded(const Ref<IItemState>& state) {
    // With three entries, the first two to be fulfilled give counts of 1 and 2 and raise nothing;
    // the third gives 3 of 3 and raises the event.
    if (state.Is<IFulfilledItemState>() && IsFulfilled()) {
        _onFulfilled.Raise(this);
    } else if (state.Is<IUnfulfillableItemState>() && !IsFulfillable()) {
        _onUnfulfillable.Raise(this);
    }
}

bool IsOpenEntry(const Handle<IItem>& entry) {
    return entry && !entry->HasState<IUnfulfillableItemState>() && !entry->HasState<IFulfilledItemState>();
}

} // namespace Quill::Vellum
