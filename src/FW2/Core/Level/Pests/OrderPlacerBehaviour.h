#pragma once

#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Items/IOrderPlacer.h"

#include <vector>

namespace Quill::FW2 {

/// The ordering side of a visitor that is no patron, such as a pest: it keeps what was decided, places the order when
/// content says so, and follows it to its end. Unlike a patron it has no patience, mood or payment of its own.
class OrderPlacerBehaviour final : public BaseBehaviour, public virtual IOrderPlacer {
public:
    /// The kinds of item decided on, kept as they were given.
    class OrderDecision final : public IOrderDecision {
    public:
        explicit OrderDecision(std::vector<Ref<IItemDefinition>> items) : _items(std::move(items)) {}

        std::vector<Ref<IItemDefinition>> Items() const override { return _items; }

    private:
        std::vector<Ref<IItemDefinition>> _items;
    };

    static void Describe(TypeBuilder<OrderPlacerBehaviour>& type);

    Constants::OrderPhase Phase() const { return _phase; }
    void SetPhase(Constants::OrderPhase phase, bool force = false);
    Handle<IVisitor> Visitor() const { return _visitor; }
    /// The visitor's slot, or nothing.
    Handle<IVisitorSlot> VisitorSlot() const;
    Handle<ILevelSession> Session() const { return _session; }

    void AttachTo(const Handle<IVisitor>& visitor) { _visitor = visitor; }
    void SetSession(const Handle<ILevelSession>& session) { _session = session; }

    Ref<IOrderDecision> Decision() const override { return _decision; }
    Handle<IOrder> Order() const override { return _order; }
    void SetOrder(const Handle<IOrder>& order) override { AttachOrder(order); }
    void AttachOrder(const Handle<IOrder>& order);
    void DetachOrder();

    Handle<DropZoneBehaviour> DropZone() const override { return _dropZone; }
    DroppableReceiver ReceiveDroppableItemDelegate() const override { return _receiveDroppableItemDelegate; }
    void SetReceiveDroppableItemDelegate(DroppableReceiver receiver) override;
    PlaceableReceiver ReceivePlaceableItemDelegate() const override { return _receivePlaceableItemDelegate; }
    void SetReceivePlaceableItemDelegate(PlaceableReceiver receiver) override;
    /// What the drop zone hands over goes to whoever serves it.
    void ReceiveDroppableItem(const OnReceiveDropZoneEventData& e);
    void ReceivePlaceableItem(const OnReceivePlaceTargetEventData& e);

    void Decide(const std::vector<Ref<IItemDefinition>>& items) override;
    /// Nothing without an order.
    void PlaceOrder() override;
    void OnOrderFulfilled() override;

    Observable<Handle<OrderPlacerBehaviour>> OnPhaseChangedAsObservable() const { return _onPhaseChanged; }

private:
    void OnDestroy() override { _orderDisposables.Clear(); }
    void OnOrderPlaced(const Handle<IOrder>& order);
    void OnOrderFulfilled(const Handle<IOrder>& order);

    Ref<IOrderDecision> _decision;
    Handle<IOrder> _order;
    Constants::OrderPhase _phase = Constants::OrderPhase::Undecided;
    Handle<DropZoneBehaviour> _dropZone;
    Event<Handle<OrderPlacerBehaviour>> _onPhaseChanged;
    Handle<ILevelSession> _session;
    Handle<IVisitor> _visitor;
    Subscriptions _orderDisposables;
    DroppableReceiver _receiveDroppableItemDelegate;
    PlaceableReceiver _receivePlaceableItemDelegate;
};

/// Makes a pest's order a fake: once it is placed, every item of it can no longer be served, though it stays in the
/// bubble and stays open.
class OrderFakerBehaviour final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderFakerBehaviour>& type);

    void OnOrderPlaced(const Handle<IOrder>& order);
    /// Marks the order's items at once, and tells the game of each.
    void InvalidateItems();

    Observable<Handle<OrderFakerBehaviour>> OnOrderFakedAsObservable() const { return _onOrderFaked; }

private:
    void OnEnable() override;
    void OnDisable() override { _onOrderPlaced.Dispose(); }
    Routine LateFakeOrder(Handle<IOrder> order);

    Handle<PatienceBehaviour> _patience;
    Handle<OrderPlacerBehaviour> _orderPlacer;
    Handle<OrderBehaviour> _order;
    Event<Handle<OrderFakerBehaviour>> _onOrderFaked;
    Subscription _onOrderPlaced;
};

/// Makes a pest's order a theft: real until its first item is served, after which nothing more of it can be.
class OrderStealerBehaviour final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderStealerBehaviour>& type);

    void OnOrderPlaced(const Handle<IOrder>& order);
    void OnOrderItemFulfilled();
    /// Marks the order's open items, without ending the watch.
    void InvalidateItems();

    Observable<Handle<OrderStealerBehaviour>> OnOrderStolenAsObservable() const { return _onOrderStolen; }

private:
    void OnEnable() override;
    void OnDisable() override { _onOrderPlaced.Dispose(); }
    void OnDestroy() override { _onItemFulfilled.Clear(); }

    Handle<PatienceBehaviour> _patience;
    Handle<OrderPlacerBehaviour> _orderPlacer;
    Handle<OrderBehaviour> _order;
    Event<Handle<OrderStealerBehaviour>> _onOrderStolen;
    Subscription _onOrderPlaced;
    Subscriptions _onItemFulfilled;
};

} // namespace Quill::FW2
