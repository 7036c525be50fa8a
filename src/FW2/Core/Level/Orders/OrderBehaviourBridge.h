#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Data/Tags/TagRef.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

/// A patron's order in a level: one entry per item it decided on, placed when the patron starts waiting and spoiled
/// when it leaves. Serving part of it gives back some of the patron's patience.
class OrderBehaviourBridge final : public OrderBehaviour {
public:
    static void Describe(TypeBuilder<OrderBehaviourBridge>& type);

    /// Empty for the order of a visitor that is no patron.
    Handle<IPatron> Patron() const { return _patron; }
    Handle<OrderIndicator> Indicator() const { return _indicator; }
    /// The template that each ordered item is shown with.
    const AssetReference& OrderItemAsset() const { return _orderItemAsset; }

    void AttachToPatron(const Handle<IPatron>& patron);
    void DetachFromPatron();
    void AttachToOrderPlacer(const Handle<IOrderPlacer>& orderPlacer) override;
    /// For a visitor that orders without being a patron; nothing is counted for it.
    void AttachToOrderPlacerBehaviour(const Handle<IOrderPlacer>& orderPlacerBehaviour);
    void AttachIndicator(const Handle<OrderIndicator>& indicator) { _indicator = indicator; }
    void DetachIndicator() { _indicator = nullptr; }

    /// Runs once the order's entries exist.
    void DeferAction(Action<> callback);
    void CallDeferredActions();

    void OnPatronPhaseChanged(const Handle<IPatron>& patron);
    void OnPlaced(const Handle<IOrderPlacer>& orderPlacer) override;
    void OnOrderItemFulfilled(const Ref<IItemState>& fulfilledItemState);
    /// Spoils every entry that is still open.
    void OnPatronLeaving();

    void BuildOrderName();
    void InstantiateOrderItem();
    Task<Handle<IItem>> InstantiateOrderItemTask(Ref<IItemDefinition> definition);

private:
    void OnDestroy() override;
    Task<> InstantiateOrderItems(int attachment);

    AssetReference _orderItemAsset;
    Ref<ITagRef> _restorationTag;
    Subscriptions _patronDisposables;
    Subscriptions _itemDisposables;
    std::optional<std::vector<Action<>>> _deferredActions;
    Handle<IPatron> _patron;
    Handle<OrderIndicator> _indicator;
    /// Counts attachments, so that entries made for an earlier placer are not handed to a later one.
    int _attachment = 0;
};

/// Gives an item's visual its look inside an order: some parts hidden, others shown, and its own size.
class ItemOrderAssetSetter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemOrderAssetSetter>& type);

    void SetAsset();

private:
    std::vector<Handle<SceneObject>> _enabledObjects;
    std::vector<Handle<SceneObject>> _disabledObjects;
    float _sizeOffset = 1.0f;
};

/// Lets scene data ask an order to pair its open entries anew.
class OrderBehaviourInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderBehaviourInvoker>& type);

    void RemapOrder(const Handle<OrderBehaviourBridge>& order);
    /// Only an order of the game's kind.
    void RemapOrder(const Handle<IOrder>& order);
};

} // namespace Quill::FW2
