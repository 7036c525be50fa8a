#pragma once

#include "Vellum/Core/Items/IOrderPlacer.h"
#include "Vellum/Core/Items/ItemBehaviour.h"

#include <vector>

namespace Quill::Vellum {

/// What a visitor asks for: a list of entries, each an item that is served by a prepared one of its kind.
class OrderBehaviour : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderBehaviour>& type);

    Handle<IOrderPlacer> OrderPlacer() const { return _orderPlacer; }
    /// Leaves its previous placer first, which clears its entries.
    virtual void AttachToOrderPlacer(const Handle<IOrderPlacer>& orderPlacer);
    virtual void DetachFromOrderPlacer();

    /// A copy, safe to walk while the order changes.
    std::vector<Handle<IItem>> Items() const { return _items; }
    /// Only the entries that are given here raise its fulfilled and unfulfillable events. It is no longer placed.
    virtual void SetItems(std::vector<Handle<IItem>> items);
    virtual void AddItem(const Handle<IItem>& item) { _items.push_back(item); }
    virtual void RemoveItem(const Handle<IItem>& item);
    virtual void ClearItems();
    bool ContainsItem(const Handle<IItem>& item) const;

    bool IsPlaced() const { return _isPlaced; }
    bool IsFulfillable() const;
    /// Whether anything is still missing, even if nothing has been served.
    bool IsPartiallyFulfilled() const { return FulfilledItemsCount() != TotalItemsCount(); }
    bool IsFulfilled() const { return _isPlaced && FulfilledItemsCount() == TotalItemsCount(); }
    int FulfilledItemsCount() const;
    int TotalItemsCount() const { return static_cast<int>(_items.size()); }

    /// Announces the order to the level, and then to its own listeners.
    virtual void OnPlaced(const Handle<IOrderPlacer>& orderPlacer);
    /// Asks for the open entries of a placed order to be paired anew.
    void RemapOrder();

    Observable<Handle<IOrder>> OnPlacedAsObservable() const { return _onPlaced; }
    Observable<Handle<IOrder>> OnFulfilledAsObservable() const { return _onFulfilled; }
    /// Emits for each entry that is spoiled.
    Observable<Handle<IOrder>> OnUnfulfillableAsObservable() const { return _onUnfulfillable; }

protected:
    void OnAwake() override;
    void OnDestroy() override { _itemDisposable.Clear(); }

    void SetOrderPlacer(const Handle<IOrderPlacer>& orderPlacer) { _orderPlacer = orderPlacer; }
    void SetIsPlaced(bool isPlaced) { _isPlaced = isPlaced; }

private:
    void OnEntryStateAdded(const Ref<IItemState>& state);

    /// The entries that its template brings.
    std::vector<Handle<ItemBehaviour>> _itemBehaviours;
    Event<Handle<IOrder>> _onPlaced;
    Event<Handle<IOrder>> _onFulfilled;
    Event<Handle<IOrder>> _onUnfulfillable;

    std::vector<Handle<IItem>> _items;
    Subscriptions _itemDisposable;
    Handle<IOrderPlacer> _orderPlacer;
    bool _isPlaced = false;
};

/// Whether an order entry is neither fulfilled nor unfulfillable, and still exists.
bool IsOpenEntry(const Handle<IItem>& entry);

} // namespace Quill::Vellum
