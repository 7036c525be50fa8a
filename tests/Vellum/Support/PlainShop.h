#pragma once

#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Items/OrderBehaviour.h"
#include "Vellum/Core/Routing/SmartItemSlotRouter.h"

/// The least that a game must bring to the shop floor: the station roles, and somebody who orders.
namespace Quill::Testing {

using namespace Vellum;

/// From the template "Item".
Handle<IItem> MakePlainItem(const Ref<IItemDefinition>& definition, const Handle<SceneObject>& parent);
// An entry is a full item with an ordered state that points back to its order, and a child of the
// order's object. Serve reads that state from the entries it searches, so entries should be made
// here.
Handle<IItem> MakePlainEntry(const Ref<IItemDefinition>& definition, const Handle<IOrder>& order);

/// Each item that it makes takes a frame.
class PlainStation final : public IdentifiableGameSceneBehaviour,
                           public IItemPreparer,
                           public IItemMerger,
                           public IItemTransmuter {
public:
    std::vector<Handle<IItemSlot>> ItemSlots() const override { return _slots; }
    // Adding a slot twice lists it once. This list is also what the router chooses from when no
    // slot is named.
    void AddRoute(const Handle<IItemSlot>& slot) override { AddUnique(_slots, slot); }
    void StoreItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot) override;
    void StoreItem(const Ref<IItemConfig>& config, const Handle<IItemSlot>& slot) override;
    /// Only notes the request.
    void StoreItem(const Ref<IItemConfig>& config, int count, bool random) override;

    bool CanAddItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot, Handle<IItemSlot>& route) override;
    Task<Handle<IItem>> SpawnItem(Ref<IItemConfig> config, Handle<Transform> parent = nullptr) override;
    // Does nothing, so a test that wants items on the floor has to make them in another way.
    void SpawnItems(const std::vector<std::string>& /*itemKeys*/) override {}
    void AddItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot) override;
    void AddItem(const Ref<IItemConfig>& config) override;

    void TransmuteItem(const Handle<IItemSlot>& slot, const Handle<IItem>& modifierItem) override;
    void TransmuteItem(const Handle<IItemSlot>& slot, const Ref<IItemConfig>& config) override;

    // One line for each request, in the order of the calls: key, count and the random flag, so
    // three of A begin with "A 3". Nothing in the station clears it.
    std::vector<std::string> fillRequests;

private:
    void OnFirstFrame() override;
    Task<> WithNewItem(Ref<IItemConfig> config, Action<Handle<IItem>> use);
    void Assign(const Handle<IItem>& item, const Handle<IItemSlot>& slot);
    void MergeInto(const Handle<IItemSlot>& slot, const Handle<IItem>& modifier);

    std::vector<Handle<IItemSlot>> _slots;
    SmartItemSlotRouter _router;
};

class PlainDiscarder final : public IdentifiableGameSceneBehaviour, public IItemDiscarder {
public:
    void DiscardItem(const Handle<IItem>& item) override;

private:
    void OnFirstFrame() override { RegisterWithOwningGameScene(); }
};

/// Uses the order and the drop zone on its own object, and takes only what the mapper lists as an exact match.
class PlainPatron final : public BaseBehaviour, public IOrderPlacer {
public:
    // The name lets scene data call the method, as the test floor does with "/Patron:Serve". A
    // rename has to be made there too.
    static void Describe(TypeBuilder<PlainPatron>& type) { type.Method<&PlainPatron::Serve>("Serve"); }

    Ref<IOrderDecision> Decision() const override { return _decision; }
    Handle<IOrder> Order() const override { return _order; }
    // The only place that sets `_order`, which Serve searches, so the order must be attached
    // before anything is served.
    void SetOrder(const Handle<IOrder>& order) override { _order = order; }
    Handle<DropZoneBehaviour> DropZone() const override;
    // The receivers are only kept and handed back. The patron's own serving runs through the drop
    // zone's streams, subscribed to in OnFirstFrame.
    DroppableReceiver ReceiveDroppableItemDelegate() const override { return _onDropped; }
    void SetReceiveDroppableItemDelegate(DroppableReceiver receiver) override { _onDropped = receiver; }
    PlaceableReceiver ReceivePlaceableItemDelegate() const override { return _onPlaced; }
    void SetReceivePlaceableItemDelegate(PlaceableReceiver receiver) override { _onPlaced = receiver; }
    void Decide(const std::vector<Ref<IItemDefinition>>& items) override;
    void PlaceOrder() override;
    void OnOrderFulfilled() override { isSatisfied = true; }

    void Serve(const Handle<IItem>& item);

    // Set once the order reports that it is fulfilled, and never set back here, so it stays true
    // for later orders as well.
    bool isSatisfied = false;

private:
    void OnFirstFrame() override;

    Ref<IOrderDecision> _decision;
    Handle<IOrder> _order;
    DroppableReceiver _onDropped;
    PlaceableReceiver _onPlaced;
};

} // namespace Quill::Testing
