/*
 * Tests the small components that connect scene events to item slots: invokers that pass an
 * operation on to a slot, event lists chosen by an item's key, and getters that filter what they
 * are handed. One scene holds them all, and each test looks up the component it needs. Effects are
 * seen in three ways: inactive marker objects that an event switches on, subscriptions that
 * collect what was raised, and a recording slot that writes down its calls.
 */
#include "FW2/Core/Items/Orders/OrderTest.h"
#include "FW2/Core/Items/Slots/ItemBasedEventInvoker.h"
#include "FW2/Core/Items/Slots/ItemSlotInvoker.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Level/Slots/ItemGetters.h"
#include "FW2/Core/Level/Slots/ItemSlotBridge.h"

namespace Quill::Testing {

namespace {

/// A slot that notes, by a letter, each operation that reaches it.
class RecordingSlot final : public Vellum::ItemSlot {
public:
    using Vellum::ItemSlot::Prepare;

    // None of these overrides calls the base class, so the slot only takes notes. Its item stays
    // put even after RemoveItem, which lets later calls still find the slot through the item.
    void Fulfill() override { _calls += 'F'; }
    void Discard() override { _calls += 'D'; }
    void OnItemRemoved() override { _calls += 'O'; }
    void RemoveItem() override { _calls += 'R'; }
    void RemapItem() override { _calls += 'M'; }
    // An override by this name hides the base's other Prepare overloads, and the using declaration
    // above brings them back.
    void Prepare(const std::string& otherKey) override { _calls += "P(" + otherKey + ")"; }

    std::string _calls;
};

class SlotWiringTest : public OrderTest {
protected:
    void OpenWiring() {
        AddFile("Bin.json", R"({"ItemDiscarder": {"identifier": "discarder"}})");
        // The json delimiter is needed because the text contains a closing parenthesis followed by
        // a quote, as in SetActive(true)", which would end a plain raw string.
        OpenShop(R"json(
            "/Bin": {"template": "@Bin"},
            "/Pot": {"position": [6, 0], "ItemSlotBridge": {"isRoute": true, "preparerKey": "counter"}},
            "/ByItem": {"ItemBasedEventInvoker": {"eventData": [
                {"itemKeys": ["A", "C"], "events": ["/First:SetActive(true)"]},
                {"itemKeys": ["C"], "events": ["/Second:SetActive(true)"]}]}},
            "/BySlot": {"SlotItemBasedEventInvoker": {"eventData": [
                {"itemKeys": ["B"], "events": ["/Modifier:SetActive(true)"]},
                {"itemKeys": ["C"], "events": ["/Result:SetActive(true)"]}]}},
            "/First": {"active": false}, "/Second": {"active": false},
            "/Modifier": {"active": false}, "/Result": {"active": false},
            "/Invoker": {"ItemSlotInvoker": {"itemSlot": "/Slot2"}},
            "/Recorder": {"position": [9, 0], "RecordingSlot": {"preparerKey": "counter"}},
            "/Getters": {"GetServableItemComponent": {}, "GetItemSlotComponent": {}, "GetItemFromItemMapper": {"onGet": ["/Seen:SetActive(true)"]}},
            "/Seen": {"active": false},)json");
    }

    bool IsOn(const char* marker) const { return Find<SceneObject>(marker)->IsActiveSelf(); }
};

TEST_F(SlotWiringTest, KeyedEventsFireForTheFirstRecordOnly) {
    OpenWiring();
    Find<ItemBasedEventInvoker>("ByItem")->TriggerEvent(Make("C"));
    EXPECT_TRUE(IsOn("First"));
    EXPECT_FALSE(IsOn("Second")) << "Only the first record that lists C fires.";

    const Handle<SlotItemBasedEventInvoker> bySlot = Find<SlotItemBasedEventInvoker>("BySlot");
    Store("C", 1);
    // This form looks up the key of the modifier that was merged in, while OnItemModified below
    // looks up the key of the item itself.
    bySlot->OnItemModifiedByModifier(Slot(1));
    EXPECT_FALSE(IsOn("Modifier")) << "That C was not made by a merge.";
    bySlot->OnItemModified(Slot(1));
    EXPECT_TRUE(IsOn("Result"));

    Store("A", 2);
    // A + B makes a C, but the B is what gets looked up, so the record for B fires.
    _counter->AddItem(Make("B"), Slot(2));
    Step(2);
    bySlot->OnItemModifiedByModifier(Slot(2));
    EXPECT_TRUE(IsOn("Modifier")) << "The ingredient merged in chooses the event.";
}

TEST_F(SlotWiringTest, TheInvokerReachesTheSlotThatHoldsAnItem) {
    OpenWiring();
    const Handle<ItemSlotInvoker> invoker = Find<ItemSlotInvoker>("Invoker");
    const Handle<IItem> loose = Make("C");
    invoker->RemoveItem(loose);
    EXPECT_TRUE(loose) << "An item in no slot is left alone.";
    const Handle<IItem> stored = Store("C", 3);
    // The item lies in slot 3 while the invoker is set to Slot2, so the slot must have been found
    // through the item.
    invoker->RemoveItem(stored);
    Step();
    EXPECT_EQ(Slots(), "---");
    Store("A", 2);
    invoker->RemoveItem();
    Step();
    EXPECT_EQ(Slots(), "---") << "Its own slot is the second.";
}

TEST_F(SlotWiringTest, TheGameSlotShowsHidesAndDiscardsOnADoubleTap) {
    OpenWiring();
    const Handle<ItemSlotBridge> pot = Find<ItemSlotBridge>("Pot");
    const Handle<IItem> product = Make("C");
    _counter->StoreItem(product, pot);
    pot->ItemSetActive(false);
    EXPECT_FALSE(product.Cast<ItemBehaviourBridge>()->ViewRoot()->IsActiveSelf());
    pot->ItemSetActive(true);
    pot->ToggleOverprocess(true);
    // No time passes between the two calls, so the second counts as the other half of a double
    // tap.
    pot->Discard();
    EXPECT_EQ(pot->Item(), product) << "One tap does not throw it away.";
    pot->Discard();
    EXPECT_FALSE(pot->Item());
    EXPECT_TRUE(product->HasState<IDiscardedItemState>());
}

TEST_F(SlotWiringTest, GettersPassOnOnlyWhatFits) {
    OpenWiring();
    const Handle<GetServableItemComponent> servable = Find<GetServableItemComponent>("Getters");
    std::vector<Handle<IItem>> got;
    servable->OnGetAsObservable().Subscribe(this, [&got](const Handle<IItem>& item) { got.push_back(item); });
    const Handle<IItem> raw = Make("A");
    const Handle<IItem> product = Make("C");
    // Get raises what fits at once, TryCacheTarget only keeps it, and EmitCachedComponents raises
    // what was kept. GetAndCache further down does both.
    servable->Get(raw);
    Handle<IItem> target;
    EXPECT_TRUE(servable->TryCacheTarget(product, target));
    EXPECT_THAT(got, IsEmpty()) << "A is not servable, and caching raises nothing.";
    servable->EmitCachedComponents();
    EXPECT_THAT(got, ElementsAre(product));
    EXPECT_FALSE(servable->TryGetTarget(Slot(1), target)) << "A slot is no item.";
    // Without this the product cached earlier would still be there, and the final check could not
    // tell which call had kept it.
    servable->ClearCache();
    servable->GetAndCache(raw);
    servable->GetAndCache(product);
    // The first entry comes from the emit above, the second from GetAndCache.
    EXPECT_THAT(got, ElementsAre(product, product));
    EXPECT_THAT(servable->Components(), ElementsAre(product)) << "Only the servable one is raised and kept.";

    const Handle<GetItemSlotComponent> slots = Find<GetItemSlotComponent>("Getters");
    std::vector<Handle<ItemSlotBridge>> emitted;
    slots->OnGetAsObservable().Subscribe(this,
                                         [&emitted](const Handle<ItemSlotBridge>& slot) { emitted.push_back(slot); });
    slots->CacheItemSlot(Find<ItemSlotBridge>("Pot"));
    slots->CacheItemSlot(Slot(1));
    EXPECT_THAT(emitted, IsEmpty()) << "Slot1 is no game slot, and caching raises nothing.";
    slots->EmitCachedItemSlots();
    EXPECT_EQ(emitted.size(), 1u);
    // The getter still has the slot cached, but its handle is now dead. Raising it again would
    // make the count 2.
    Destroy(Find<SceneObject>("Pot"));
    Step();
    slots->EmitCachedItemSlots();
    EXPECT_EQ(emitted.size(), 1u) << "A destroyed slot is skipped.";

    const Handle<GetItemFromItemMapper> mapped = Find<GetItemFromItemMapper>("Getters");
    mapped->GetOrderedItem();
    EXPECT_FALSE(IsOn("Seen")) << "The mapper follows no order yet.";
    // Seating a patron who orders a C gives the mapper an order to follow, and its item sets off
    // the onGet event.
    Seat("Maple", "C");
    Step(2);
    mapped->GetOrderedItem();
    EXPECT_TRUE(IsOn("Seen"));
}

TEST_F(SlotWiringTest, EachFormOfEachOperationReachesItsSlot) {
    OpenWiring();
    const Handle<RecordingSlot> recorder = Find<RecordingSlot>("Recorder");
    // Held as the base slot type, which is the form the invoker takes.
    const Handle<Vellum::ItemSlot> slot = recorder;
    const Handle<IItem> item = Make("C");
    Step();
    // The calls that pass an item reach the recorder only because the item is stored there.
    _counter->StoreItem(item, slot);
    const Handle<ItemSlotInvoker> invoker = Find<ItemSlotInvoker>("Invoker");
    // Replaces Slot2 as the invoker's own slot, so all three forms of a call end in the same
    // recorder: five operations give three letters each, and Prepare gives three entries with
    // their keys.
    invoker->SetItemSlot(slot);

    invoker->Fulfill(slot);
    invoker->Fulfill(item);
    invoker->Fulfill();
    invoker->Discard(slot);
    invoker->Discard(item);
    invoker->Discard();
    invoker->OnItemRemoved(slot);
    invoker->OnItemRemoved(item);
    invoker->OnItemRemoved();
    invoker->RemoveItem(slot);
    invoker->RemoveItem(item);
    invoker->RemoveItem();
    invoker->RemapItem(slot);
    invoker->RemapItem(item);
    invoker->RemapItem();
    invoker->Prepare(slot, "x");
    invoker->Prepare(item, "y");
    invoker->Prepare("z");
    EXPECT_EQ(recorder->_calls, "FFFDDDOOORRRMMMP(x)P(y)P(z)")
        << "The slot, the slot that holds the item, its own slot.";

    recorder->_calls.clear();
    invoker->SetItemSlot(nullptr);
    // The empty handles are typed so that each call names the overload it means, first by slot and
    // then by item.
    invoker->Fulfill(Handle<Vellum::ItemSlot>());
    invoker->Fulfill(Handle<IItem>());
    invoker->Prepare("z");
    EXPECT_EQ(recorder->_calls, "") << "Without a slot nothing is called.";
}

} // namespace

// Registration lets the scene text create the slot by its name.
QUILL_REGISTER(RecordingSlot, Vellum::ItemSlot);

} // namespace Quill::Testing
