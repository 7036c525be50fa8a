/*
 * Plays the station, the bin and the patron of a test shop floor. What has happened to an item is
 * kept in states attached to it, and a slot and its item point at each other, so storing, merging,
 * discarding and serving first bring those links up to date and then publish their signals. An
 * item at hand is stored, discarded or served at once, while a merge, or a call that starts from a
 * config, waits for SpawnItem and finishes in a callback. The station and the patron need their
 * first frame before routing and drops work as set up here.
 */
#include "Vellum/Support/PlainShop.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Strings/Format.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"

namespace Quill::Testing {

QUILL_REGISTER(PlainStation, IdentifiableGameSceneBehaviour);
QUILL_REGISTER(PlainDiscarder, IdentifiableGameSceneBehaviour);
QUILL_REGISTER(PlainPatron, BaseBehaviour);

namespace {

// Holds the list given to Decide as it is, order and duplicates included, so {A, A} becomes two
// entries in PlaceOrder.
struct PlainDecision final : IOrderDecision {
    explicit PlainDecision(std::vector<Ref<IItemDefinition>> wanted) : items(std::move(wanted)) {}

    std::vector<Ref<IItemDefinition>> Items() const override { return items; }

    std::vector<Ref<IItemDefinition>> items;
};

// A state that the item already has is kept and handed back for changing, so an item stored a
// second time gets a new slot in its old state, not a second state.
template <class State>
Ref<State> EnsureState(const Handle<IItem>& item) {
    if (!item->HasState<State>()) {
        item->AddState(New<State>());
    }
    return item->GetState<State>();
}

// The way out of play shared by merging, discarding and serving. The slot is reached through the
// stored state, so it must be emptied before that state is removed. An item in no slot is only
// switched off. The object isn't destroyed here, as later states still refer to it.
void TakeOutOfPlay(const Handle<IItem>& item) {
    if (const Ref<IStoredItemState> stored = item->FindState<IStoredItemState>()) {
        stored->ItemSlot()->SetItem(nullptr);
        item->RemoveState<IStoredItemState>();
    }
    item->GetObject()->SetActive(false);
}

void UseUp(const Handle<IItem>& input, MergeRole role) {
    TakeOutOfPlay(input);
    const Ref<ISynthesizedItemState> state = New<ISynthesizedItemState>();
    state->SetRole(role);
    input->AddState(state);
}

// The order of the arguments matters: the item in the slot is the origin, the added one the
// modifier. With A and B of the test catalog it gives C. CanAddItem takes a null result as a no.
Ref<IItemDefinition> ResultOf(const Handle<IItem>& origin, const Handle<IItem>& modifier) {
    Ref<IItemDefinition> result;
    ItemCatalogUtility::GetActiveItemCatalogInstance()->TryGetItemFromRecipe(origin->Definition()->Id(),
                                                                             modifier->Definition()->Id(), result);
    return result;
}

} // namespace

Handle<IItem> MakePlainItem(const Ref<IItemDefinition>& definition, const Handle<SceneObject>& parent) {
    const Handle<SceneObject> object = Instantiate(Global<AssetStore>().Load<SceneObject>("Item"), {.parent = parent});
    object->SetName(definition->Key());
    const Handle<IItem> item = object->RequireComponent<IItem>();
    item->SetDefinition(definition);
    return item;
}

Handle<IItem> MakePlainEntry(const Ref<IItemDefinition>& definition, const Handle<IOrder>& order) {
    const Handle<IItem> entry = MakePlainItem(definition, order->GetObject());
    EnsureState<IOrderedItemState>(entry)->SetOrder(order);
    // Out of every finger's way.
    entry->GetObject()->SetActive(false);
    return entry;
}

void PlainStation::StoreItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot) {
    Assign(item, slot);
    GameSessionEventBroadcaster::Publish(OnItemStored(item));
}

void PlainStation::StoreItem(const Ref<IItemConfig>& config, const Handle<IItemSlot>& slot) {
    WithNewItem(config, [this, slot](const Handle<IItem>& item) { StoreItem(item, slot); });
}

void PlainStation::StoreItem(const Ref<IItemConfig>& config, int count, bool random) {
    fillRequests.push_back(Format("{0} {1} {2}", config->Key(), count, random));
}

// Without a slot the router chooses; with one, `route` is set to it even if the answer is no. An
// empty slot takes a storable item that isn't stored yet, and a filled one needs a recipe and a
// base that isn't being processed. In the test catalog B isn't storable, so an empty slot refuses
// it, but a slot with A accepts it, for C.
bool PlainStation::CanAddItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot, Handle<IItemSlot>& route) {
    if (!item) {
        return false;
    }
    if (!slot) {
        return _router.TryGetRoute(item->Definition(), _slots, route);
    }
    route = slot;
    if (!slot->Item()) {
        return item->Definition()->Attributes().Storable() && !item->HasState<IStoredItemState>();
    }
    return !slot->Item()->HasState<IProcessingItemState>() && ResultOf(slot->Item(), item);
}

Task<Handle<IItem>> PlainStation::SpawnItem(Ref<IItemConfig> config, Handle<Transform> parent) {
    co_await NextFrame();
    const Ref<IItemDefinition> definition = ItemCatalogUtility::GetActiveItemCatalogInstance()->GetItem(config->Key());
    co_return MakePlainItem(definition, parent ? parent->GetObject() : GetObject());
}

void PlainStation::AddItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot) {
    Handle<IItemSlot> route;
    if (!CanAddItem(item, slot, route)) {
        return;
    }
    if (route->Item()) {
        MergeInto(route, item);
    } else {
        StoreItem(item, route);
    }
}

void PlainStation::AddItem(const Ref<IItemConfig>& config) {
    WithNewItem(config, [this](const Handle<IItem>& item) { AddItem(item, nullptr); });
}

void PlainStation::TransmuteItem(const Handle<IItemSlot>& slot, const Handle<IItem>& modifierItem) {
    MergeInto(slot, modifierItem);
}

// Takes two waits of a frame: one to make the modifier, and one in MergeInto to make the result.
void PlainStation::TransmuteItem(const Handle<IItemSlot>& slot, const Ref<IItemConfig>& config) {
    WithNewItem(config, [this, slot](const Handle<IItem>& modifier) { TransmuteItem(slot, modifier); });
}

// The strategy is set before registering, so the router is ready once the scene knows the station.
void PlainStation::OnFirstFrame() {
    _router.SetRoutingStrategy(SmartItemSlotRouter::RoutingStrategy::SmartDepth);
    RegisterWithOwningGameScene();
}

// Config and callback are taken by value because they must last over the wait. For the same reason
// the callers' lambdas capture their items and slots by copy, not by reference.
Task<> PlainStation::WithNewItem(Ref<IItemConfig> config, Action<Handle<IItem>> use) {
    use(co_await SpawnItem(config));
}

void PlainStation::Assign(const Handle<IItem>& item, const Handle<IItemSlot>& slot) {
    EnsureState<IPreparedItemState>(item)->SetPreparer(this);
    EnsureState<IStoredItemState>(item)->SetItemSlot(slot);
    item->GetObject()->SetParent(slot->GetObject(), Keep::LocalPlacement);
    slot->SetItem(item);
}

// The slot must hold an item that has a recipe with the modifier. AddItem asks CanAddItem first;
// callers of TransmuteItem must see to it themselves. Base and recipe are settled at the call, but
// both inputs stay in play until the result has been made.
void PlainStation::MergeInto(const Handle<IItemSlot>& slot, const Handle<IItem>& modifier) {
    const Handle<IItem> baseItem = slot->Item();
    WithNewItem(ResultOf(baseItem, modifier)->Config(), [=, this](const Handle<IItem>& result) {
        // The slot goes straight from the base item to the result.
        baseItem->RemoveState<IStoredItemState>();
        // With its stored state gone, the base no longer leads TakeOutOfPlay to the slot, so the
        // slot isn't emptied in between. A modifier that lies in another slot still has its state,
        // and that slot is emptied.
        UseUp(baseItem, MergeRole::Base);
        UseUp(modifier, MergeRole::Modifier);
        const Ref<IMergedItemState> merged = EnsureState<IMergedItemState>(result);
        merged->SetBaseItem(baseItem);
        merged->SetModifierItem(modifier);
        Assign(result, slot);
        GameSessionEventBroadcaster::Publish(OnItemMerged(result));
    });
}

void PlainDiscarder::DiscardItem(const Handle<IItem>& item) {
    TakeOutOfPlay(item);
    EnsureState<IDiscardedItemState>(item)->SetDiscarder(this);
    GameSessionEventBroadcaster::Publish(OnItemDiscarded(item));
}

Handle<DropZoneBehaviour> PlainPatron::DropZone() const {
    return GetComponent<DropZoneBehaviour>();
}

void PlainPatron::Decide(const std::vector<Ref<IItemDefinition>>& items) {
    _decision = New<PlainDecision>(items);
}

// Decide must have been called before. The order knows its placer and its entries by the time
// OnPlaced is called.
void PlainPatron::PlaceOrder() {
    const Handle<IOrder> order = GetComponent<IOrder>();
    order->AttachToOrderPlacer(this);
    order->SetItems(Select(_decision->Items(), [&](const auto& kind) { return MakePlainEntry(kind, order); }));
    order->OnPlaced(this);
}

// The first open entry that matches exactly gets the item; without one, nothing changes and the
// item stays where it is. Entry and item are linked both ways before either signal goes out, the
// entry's first.
void PlainPatron::Serve(const Handle<IItem>& item) {
    const Handle<IItem> entry = FirstOrDefault(_order->Items(), [&item](const Handle<IItem>& listed) {
        return IsOpenEntry(listed) && listed->GetState<IOrderedItemState>()->ContainsExactMatch(item);
    });
    if (!entry) {
        return;
    }
    TakeOutOfPlay(item);
    EnsureState<IFulfilledItemState>(entry)->SetServedItem(item);
    EnsureState<IServedItemState>(item)->SetFulfilledItem(entry);
    GameSessionEventBroadcaster::Publish(OnItemFulfilled(entry));
    GameSessionEventBroadcaster::Publish(OnItemServed(item));
}

void PlainPatron::OnFirstFrame() {
    GetComponent<IOrder>()->OnFulfilledAsObservable().Subscribe(this, &PlainPatron::OnOrderFulfilled);
    // In the test template the draggable part sits on the child "Body", so the item is looked up
    // through the parents. The pickable part sits beside the item itself, so GetComponent is
    // enough below.
    DropZone()->OnReceiveAsDropZoneAsObservable().Subscribe(this, [this](const OnReceiveDropZoneEventData& drop) {
        Serve(drop.droppable.Cast<Component>()->GetComponentInParent<IItem>());
    });
    DropZone()->OnReceiveAsPlaceTargetAsObservable().Subscribe(
        this, [this](const OnReceivePlaceTargetEventData& placing) {
            Serve(placing.placeable.Cast<Component>()->GetComponent<IItem>());
        });
}

} // namespace Quill::Testing
