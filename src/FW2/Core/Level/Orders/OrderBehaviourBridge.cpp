/*
 * Turns the decision of a patron or another placer into item entries and follows them until they
 * are served or spoiled. Attaching stores the placer, names the object and starts asynchronous
 * instantiation; the finished entries are handed over together, and then the deferred actions run.
 * A patron's phase changes drive the rest: waiting places the order and starts the counting,
 * exiting spoils what is still open. Phases and placers can change while entries are loading, so
 * the waiting step may be postponed, and _attachment tells outdated results from current ones. Two
 * small helpers restyle an item's visual and forward remap requests.
 */
#include "FW2/Core/Level/Orders/OrderBehaviourBridge.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "Vellum/Core/GameSessionEventPublisher.h"
#include "Vellum/Core/Items/ItemSignals.h"

namespace Quill::FW2 {

QUILL_REGISTER(OrderBehaviourBridge, OrderBehaviour);
QUILL_REGISTER(ItemOrderAssetSetter, BaseBehaviour);
QUILL_REGISTER(OrderBehaviourInvoker, BaseBehaviour);

namespace {

// Empty when there is no patron or the patron has no session. Callers test the result and skip the
// counting, which is how an order without a patron stays out of the level's numbers.
Ref<ILevelProgress> ProgressOf(const Handle<IPatron>& patron) {
    const Handle<ILevelSession> session = patron ? patron->LevelSession() : nullptr;
    return session ? session->Progress() : nullptr;
}

} // namespace

void OrderBehaviourBridge::Describe(TypeBuilder<OrderBehaviourBridge>& type) {
    type.Field<&OrderBehaviourBridge::_orderItemAsset>("orderItemAsset")
        .Field<&OrderBehaviourBridge::_restorationTag>("restorationTag")
        .Method<&OrderBehaviourBridge::AttachToPatron>("AttachToPatron")
        .Method<&OrderBehaviourBridge::DetachFromPatron>("DetachFromPatron")
        .Method<&OrderBehaviourBridge::AttachToOrderPlacerBehaviour>("AttachToOrderPlacerBehaviour");
}

// Replaces the patron attached before, so an empty handle just detaches. The placer has to be set
// before the name and the entries are built, because both read the decision through OrderPlacer().
void OrderBehaviourBridge::AttachToPatron(const Handle<IPatron>& patron) {
    DetachFromPatron();
    if (!patron) {
        return;
    }
    _patron = patron;
    SetOrderPlacer(patron);
    patron->SetOrder(this);
    // Has to rise before instantiation starts, since InstantiateOrderItem passes the current
    // number along as the mark of this attachment.
    ++_attachment;
    BuildOrderName();
    InstantiateOrderItem();
    _patronDisposables +=
        patron->OnPhaseChangedAsObservable().Subscribe(this, &OrderBehaviourBridge::OnPatronPhaseChanged);
}

void OrderBehaviourBridge::DetachFromPatron() {
    if (!_patron) {
        return;
    }
    // The patron may hold a different order by now, and that one must stay.
    if (_patron->Order() == this) {
        _patron->SetOrder(nullptr);
    }
    _patron = nullptr;
    SetOrderPlacer(nullptr);
    _patronDisposables.Clear();
    // Dropped before the entries are cleared, so that nothing that happens to them from here on
    // counts as a sale.
    _itemDisposables.Clear();
    ClearItems();
}

// Shares its numbering with AttachToPatron, so either kind of attachment outdates instantiations
// begun by the other. This path does not subscribe to phase changes.
void OrderBehaviourBridge::AttachToOrderPlacer(const Handle<IOrderPlacer>& orderPlacer) {
    OrderBehaviour::AttachToOrderPlacer(orderPlacer);
    ++_attachment;
    BuildOrderName();
    InstantiateOrderItem();
}

void OrderBehaviourBridge::AttachToOrderPlacerBehaviour(const Handle<IOrderPlacer>& orderPlacerBehaviour) {
    AttachToOrderPlacer(orderPlacerBehaviour);
}

void OrderBehaviourBridge::DeferAction(Action<> callback) {
    if (!_deferredActions) {
        _deferredActions.emplace();
    }
    _deferredActions->push_back(std::move(callback));
}

void OrderBehaviourBridge::CallDeferredActions() {
    if (!_deferredActions) {
        return;
    }
    // An action may defer another, which then waits for the next time.
    const std::vector<Action<>> actions = std::move(*_deferredActions);
    // Moving the vector out leaves the optional engaged; the reset makes the next DeferAction
    // start a fresh list.
    _deferredActions.reset();
    for (const Action<>& action : actions) {
        action();
    }
}

// Reads the phase from the patron at the time of the call, not from the event, which matters when
// the call was deferred.
void OrderBehaviourBridge::OnPatronPhaseChanged(const Handle<IPatron>& patron) {
    switch (patron->Phase()) {
    case Constants::PatronPhase::Exiting:
        OnPatronLeaving();
        break;
    case Constants::PatronPhase::Waiting:
        if (TotalItemsCount() > 0) {
            OnPlaced(patron);
        } else {
            // The entries are still loading. If the patron goes from waiting to exiting meanwhile,
            // the exiting call finds no entries; the deferred call then sees the exiting phase and
            // spoils the entries that have just arrived. If there are still none while the patron
            // waits, it defers itself again.
            DeferAction(WhileAlive(this, [this, patron] { OnPatronPhaseChanged(patron); }));
        }
        break;
    default:
        break;
    }
}

void OrderBehaviourBridge::OnPlaced(const Handle<IOrderPlacer>& orderPlacer) {
    OrderBehaviour::OnPlaced(orderPlacer);
    for (const Handle<IItem>& item : Items()) {
        if (const Ref<ILevelProgress> progress = ProgressOf(_patron)) {
            progress->AddOrderedItem(1);
        }
        // Entries gain other states too, such as the unfulfillable one, so the filter lets only
        // fulfilment through to the sale count.
        _itemDisposables += item->OnStateAddedAsObservable()
                                .Where([](const Ref<IItemState>& state) { return state.Is<IFulfilledItemState>(); })
                                .Subscribe(this, &OrderBehaviourBridge::OnOrderItemFulfilled);
    }
}

// The sale is counted first, so it does not depend on the restoration tag, the game config or a
// patience entry for the tag being there.
void OrderBehaviourBridge::OnOrderItemFulfilled(const Ref<IItemState>& /*fulfilledItemState*/) {
    if (const Ref<ILevelProgress> progress = ProgressOf(_patron)) {
        progress->AddSoldItem(1);
    }
    Ref<IGameConfig> gameConfig;
    if (!_restorationTag || !GameSessionUtility::GetAndInitialize(gameConfig)) {
        return;
    }
    Ref<PatienceRestoration> restoration;
    if (!gameConfig->Balance()->TryGetBasePatienceRestorationForTag(_restorationTag->Tag(), restoration)) {
        return;
    }
    // With three entries, fulfilled counts of 1 and 2 pass the check below and restore patience;
    // at 3 the test 3 < 3 fails.
    const Handle<PatienceBehaviour> patience = _patron ? _patron->Patience().As<PatienceBehaviour>() : nullptr;
    // The last item served gives nothing back: the patron is done waiting.
    if (patience && FulfilledItemsCount() < TotalItemsCount()) {
        patience->RestorePatience(*restoration);
    }
}

void OrderBehaviourBridge::OnPatronLeaving() {
    for (const Handle<IItem>& item : Items()) {
        if (!IsOpenEntry(item)) {
            continue;
        }
        // Added before the event is published, so a listener that looks at the entry finds it
        // already spoiled.
        item->AddState(New<UnfulfillableItemState>());
        GameSessionEventBroadcaster::Publish(OnItemUnfulfillableEventData(item));
    }
}

// Joins the ids of the decided items: definitions 12 and 7 give "order_12_7". Without a decision
// the name is plain "order".
void OrderBehaviourBridge::BuildOrderName() {
    std::string name = "order";
    const Handle<IOrderPlacer> placer = OrderPlacer();
    if (const Ref<IOrderDecision> decision = placer ? placer->Decision() : nullptr) {
        for (const Ref<IItemDefinition>& definition : decision->Items()) {
            name += "_" + std::to_string(definition->Id());
        }
    }
    GetObject()->SetName(name);
}

void OrderBehaviourBridge::InstantiateOrderItem() {
    InstantiateOrderItems(_attachment);
}

// Takes the definition by value because the coroutine suspends while the asset loads and needs its
// own reference afterwards. An empty result means that no usable item came out, and
// InstantiateOrderItems drops it.
Task<Handle<IItem>> OrderBehaviourBridge::InstantiateOrderItemTask(Ref<IItemDefinition> definition) {
    const Handle<SceneObject> instance = co_await _orderItemAsset.InstantiateAsync({.parent = GetObject()});
    const Handle<IItem> item = instance ? instance->GetComponent<IItem>() : nullptr;
    if (!item) {
        co_return nullptr;
    }
    // The template may already carry an ordered state; that one is pointed at this order instead
    // of adding a second.
    if (const Ref<IOrderedItemState> ordered = item->FindState<IOrderedItemState>()) {
        ordered->SetOrder(this);
    } else {
        const Ref<OrderedItemState> state = New<OrderedItemState>();
        state->SetOrder(this);
        item->AddState(state);
    }
    item->SetDefinition(definition);
    instance->SetName(definition->Key());
    co_return item;
}

void OrderBehaviourBridge::OnDestroy() {
    OrderBehaviour::OnDestroy();
    _patronDisposables.Clear();
    _itemDisposables.Clear();
}

// The number is passed by value and keeps the attachment that started this run, while _attachment
// may move on during the wait.
Task<> OrderBehaviourBridge::InstantiateOrderItems(int attachment) {
    const Handle<IOrderPlacer> placer = OrderPlacer();
    const Ref<IOrderDecision> decision = placer ? placer->Decision() : nullptr;
    std::vector<Task<Handle<IItem>>> instantiations;
    // Without a decision the loop runs over an empty list. The method still goes on to set zero
    // items and call the deferred actions.
    for (const Ref<IItemDefinition>& definition : decision ? decision->Items() : std::vector<Ref<IItemDefinition>>()) {
        instantiations.push_back(InstantiateOrderItemTask(definition));
    }
    const std::vector<Handle<IItem>> items = co_await WhenAll(std::move(instantiations));
    // If attachment 1 is still loading when attachment 2 begins, the first run resumes with 1 != 2
    // and destroys its own instances instead of overwriting the newer entries. The same cleanup
    // applies when the order itself is gone.
    if (!IsAlive() || attachment != _attachment) {
        for (const Handle<IItem>& item : items) {
            if (item) {
                Destroy(item->GetObject());
            }
        }
        co_return;
    }
    // Has to come before the deferred actions, because a postponed waiting step checks the item
    // count again.
    SetItems(Where(items, [](const Handle<IItem>& item) { return static_cast<bool>(item); }));
    CallDeferredActions();
}

void ItemOrderAssetSetter::Describe(TypeBuilder<ItemOrderAssetSetter>& type) {
    type.Field<&ItemOrderAssetSetter::_enabledObjects>("enabledObjects")
        .Field<&ItemOrderAssetSetter::_disabledObjects>("disabledObjects")
        .Field<&ItemOrderAssetSetter::_sizeOffset>("sizeOffset")
        .Method<&ItemOrderAssetSetter::SetAsset>("SetAsset");
}

// Objects are hidden first and shown second, so one that is in both lists ends up active. The size
// replaces the local scale and is not added to it, so repeated calls give the same result.
void ItemOrderAssetSetter::SetAsset() {
    for (const Handle<SceneObject>& object : _disabledObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
    for (const Handle<SceneObject>& object : _enabledObjects) {
        if (object) {
            object->SetActive(true);
        }
    }
    GetTransform()->SetLocalScale(Vec3(_sizeOffset));
}

void OrderBehaviourInvoker::Describe(TypeBuilder<OrderBehaviourInvoker>& type) {
    // The lambdas choose between the two overloads, as a bare pointer to RemapOrder would be
    // ambiguous.
    type.Method<[](OrderBehaviourInvoker& self, const Handle<OrderBehaviourBridge>& order) { self.RemapOrder(order); }>(
            "RemapOrder")
        .Method<[](OrderBehaviourInvoker& self, const Handle<IOrder>& order) { self.RemapOrder(order); }>("RemapOrder");
}

void OrderBehaviourInvoker::RemapOrder(const Handle<OrderBehaviourBridge>& order) {
    if (order) {
        order->RemapOrder();
    }
}

// An order of another kind becomes an empty handle in the cast, which the other overload ignores.
void OrderBehaviourInvoker::RemapOrder(const Handle<IOrder>& order) {
    RemapOrder(order.As<OrderBehaviourBridge>());
}

} // namespace Quill::FW2
