/*
 * Exercises orders and the mapper that pairs ordered entries with stored items. Entries come from
 * the patron or from Order(), and items reach the slots through Store() or Merge(). The tests read
 * each pairing from both sides, the entry's candidates and the item's prospects, which must agree
 * after serving, merging, removal and remapping. Heard() empties its log when read, so each
 * expectation covers the events since the previous one.
 */
#include "Vellum/Core/Orders/OrderTrackerBase.h"
#include "Vellum/Core/Orders/OrderViewBase.h"
#include "Vellum/Support/ShopFloorTest.h"

namespace Quill::Testing {

namespace {

class OrderTest : public ShopFloorTest {
protected:
    // GetState throws when an item lacks the state, so tests that expect it to be gone ask
    // HasState instead.
    static Ref<IOrderedItemState> Entry(const Handle<IItem>& item) { return item->GetState<IOrderedItemState>(); }
    static Ref<IPreparedItemState> Prepared(const Handle<IItem>& item) { return item->GetState<IPreparedItemState>(); }

    // Each letter becomes one entry, duplicates included: "CCEA" gives four entries in that order.
    Handle<PlainPatron> PatronWhoOrdered(const std::string& keys) {
        const Handle<PlainPatron> patron = Find<PlainPatron>("Patron");
        patron->Decide(Select(keys, [this](char key) { return Kind({key}); }));
        patron->PlaceOrder();
        return patron;
    }
};

TEST_F(OrderTest, FollowsTheEntriesThatItWasGiven) {
    Open();
    const Handle<IOrder> order = Find<IOrder>("Patron");
    NoteSignal<IOnOrderPlacedEventData>("signal");
    Note(order->OnPlacedAsObservable(), "placed");
    Note(order->OnFulfilledAsObservable(), "fulfilled");
    const Handle<PlainPatron> patron = PatronWhoOrdered("CE");
    EXPECT_THAT(Heard(), ElementsAre("signal", "placed"));
    EXPECT_TRUE(patron->HasDecision() && patron->HasOrder());
    // Holds with no entry fulfilled yet, and ends once both are.
    EXPECT_TRUE(order->IsPartiallyFulfilled());

    order->Items()[0]->AddState(New<IFulfilledItemState>());
    EXPECT_THAT(Heard(), IsEmpty());
    order->Items()[1]->AddState(New<IFulfilledItemState>());
    EXPECT_THAT(Heard(), ElementsAre("fulfilled"));
    EXPECT_FALSE(order->IsPartiallyFulfilled());

    // An entry added after completion raises no second event when it is fulfilled.
    order->AddItem(Make("C"));
    order->Items()[2]->AddState(New<IFulfilledItemState>());
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(order->IsFulfilled());

    // The entries still carry their fulfilled states, but setting them again makes the order start
    // over.
    order->SetItems(order->Items());
    EXPECT_FALSE(order->IsFulfilled());
    order->ClearItems();
    EXPECT_FALSE(patron->HasOrder());
}

TEST_F(OrderTest, ReportsEachSpoiledEntryAndRemapsOnlyOpenOnes) {
    Open();
    const Handle<IOrder> order = PatronWhoOrdered("CCCC")->Order();
    Note(order->OnUnfulfillableAsObservable(), "spoiled");
    NoteSignal<IOnRemapOrderedItemEventData>("remap");
    order->Items()[0]->AddState(New<IFulfilledItemState>());
    order->Items()[1]->AddState(New<IUnfulfillableItemState>());
    order->Items()[2]->AddState(New<IUnfulfillableItemState>());
    // One entry is fulfilled and two are spoiled, so only the fourth is open and asks for a remap.
    order->RemapOrder();
    EXPECT_THAT(Heard(), ElementsAre("spoiled", "spoiled", "remap"));
    EXPECT_FALSE(order->IsFulfillable());

    order->SetItems(order->Items());
    order->RemapOrder();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(OrderTest, DetachingLeavesAPlacersNewerOrderAlone) {
    Open(R"("/Spare": {"/Entry": {"template": "@Item", "ItemDescriptor": {"itemConfig": {"key": "E"}}},
        "OrderBehaviour": {"itemBehaviours": ["Entry"]}, "OrderTrackerBase": {"orders": ["."]}, "DebugOrderView": {}},)");
    const Handle<IOrder> spare = Find<IOrder>("Spare");
    EXPECT_TRUE(Find<IOrderTracker>("Spare")->CheckForValidOrder(Find<IItem>("Entry")));
    Find<IOrderView>("Spare")->DisplayOrder(spare->Items());
    EXPECT_THAT(Infos(), testing::Contains("Order 1: E"));

    const Handle<PlainPatron> patron = PatronWhoOrdered("C");
    spare->AttachToOrderPlacer(patron);
    // The patron already points at the spare order, so the older one must let go without clearing
    // that link.
    Find<IOrder>("Patron")->DetachFromOrderPlacer();
    EXPECT_EQ(patron->Order(), spare);
    spare->DetachFromOrderPlacer();
    EXPECT_FALSE(patron->Order());
}

TEST_F(OrderTest, PairingsAreWrittenOnBothSidesAndEndWithServing) {
    Open();
    const Handle<IItem> raw = Store("A", 2);
    const Handle<PlainPatron> patron = PatronWhoOrdered("CCEA");
    const std::vector<Handle<IItem>> entries = patron->Order()->Items();
    const Handle<IItem> potion = Store("C", 1);
    // A can still become C, so the raw item is a candidate beside the finished potion.
    EXPECT_THAT(Entry(entries[0])->Candidates(), ElementsAre(raw, potion));
    // C meets the first two entries and can grow into E, but cannot turn back into A, so the
    // fourth entry is absent.
    EXPECT_THAT(Prepared(potion)->Prospects(), ElementsAre(entries[0], entries[1], entries[2]));
    EXPECT_THAT(Prepared(potion)->ExactMatches(), ElementsAre(entries[0], entries[1]));
    EXPECT_FALSE(Prepared(raw)->HasExactMatches()) << "It is what was ordered, but not servable.";

    // Serving uses up the first exact match, entries[0]. The raw item must drop that entry too,
    // and the second C is left without an exact match.
    Slot(1)->Fulfill();
    EXPECT_FALSE(potion->HasState<IPreparedItemState>());
    EXPECT_FALSE(Entry(entries[0])->HasCandidates());
    EXPECT_FALSE(Entry(entries[1])->HasExactMatches());
    EXPECT_THAT(Prepared(raw)->Prospects(), ElementsAre(entries[1], entries[2], entries[3]));
    EXPECT_THAT(_mapper->TrackedPreparedItems(), ElementsAre(raw));
    EXPECT_THAT(_mapper->TrackedOrderedItems(), ElementsAre(entries[1], entries[2], entries[3]));
}

TEST_F(OrderTest, AMergeResultTakesTheBaseItemsPlaceWhereItStillFits) {
    Open();
    const std::vector<Handle<IItem>> entries = Order("CEF");
    const Handle<IItem> baseItem = Store("A", 1);
    const Handle<IItem> other = Store("A", 2);
    const Handle<IItem> result = Merge("B", 1);
    // The result, a C, is listed where its base was, ahead of the other A. It can no longer become
    // F, so that entry keeps the other A alone.
    EXPECT_THAT(Entry(entries[0])->Candidates(), ElementsAre(result, other));
    EXPECT_THAT(Entry(entries[0])->ExactMatches(), ElementsAre(result));
    EXPECT_THAT(Entry(entries[2])->Candidates(), ElementsAre(other));
    EXPECT_THAT(Prepared(result)->Prospects(), ElementsAre(entries[0], entries[1]));
    EXPECT_FALSE(baseItem->HasState<IPreparedItemState>());
}

TEST_F(OrderTest, AStoredItemThatIsMergedAwayLeavesEveryEntry) {
    Open();
    const std::vector<Handle<IItem>> entries = Order("EF");
    Store("C", 1);
    const Handle<IItem> modifier = Store("D", 2);
    // Confirms the pairing first, so that its absence later means something: C and D become E in
    // slot 1, and nothing left can lead to F.
    EXPECT_TRUE(Entry(entries[1])->ContainsCandidate(modifier));
    Slot(2)->Prepare(Slot(1));
    Step(2);
    EXPECT_EQ(Slots(), "E--");
    EXPECT_THAT(Entry(entries[0])->Candidates(), ElementsAre(Slot(1)->Item()));
    EXPECT_FALSE(Entry(entries[1])->HasCandidates());
    EXPECT_THAT(_mapper->TrackedPreparedItems(), ElementsAre(Slot(1)->Item()));
}

TEST_F(OrderTest, ItemsThatLeaveInAnyWayAreForgotten) {
    Open();
    const std::vector<Handle<IItem>> entries = Order("CCC");
    // Pointers to members run one check over three ways out of a slot, the silent one included.
    for (const auto leave : {&ItemSlot::Discard, &ItemSlot::RemoveItem, &ItemSlot::RemoveItemSilent}) {
        Store("C", 1);
        (*Slot(1).*leave)();
        EXPECT_FALSE(Entry(entries[0])->HasCandidates() || Entry(entries[0])->HasExactMatches());
    }
    const Handle<IItem> item = Store("C", 1);
    entries[1]->AddState(New<IUnfulfillableItemState>());
    GameSessionEventBroadcaster::Publish(OnItemUnfulfillableEventData(entries[1]));
    DestroyImmediately(entries[2]->GetObject());
    EXPECT_THAT(Prepared(item)->Prospects(), ElementsAre(entries[0]));

    DestroyImmediately(item->GetObject());
    EXPECT_EQ(Entry(entries[0])->CandidatesCount(), 0);
    // A later order must not find the destroyed item either.
    EXPECT_FALSE(Entry(Order("C")[0])->HasCandidates());
}

TEST_F(OrderTest, WhatTheMapperPassedOverIsPairedOnlyByARemap) {
    Open();
    const Handle<IItem> item = Store("C", 1);
    // An assigned item is passed over when an order comes in, but an explicit remap pairs it with
    // that state still on.
    item->AddState(New<IAssignedItemState>());
    const Handle<IItem> first = Order("C")[0];
    EXPECT_FALSE(Prepared(item)->HasProspects());
    Slot(1)->RemapItem();
    EXPECT_THAT(Prepared(item)->ExactMatches(), ElementsAre(first));

    _mapper->DisableTrackedOrders();
    const Handle<IItem> second = Order("C")[0];
    EXPECT_THAT(_mapper->TrackedOrderedItems(), ElementsAre(first));
    // The untracked entry is paired by its own remap. The first entry, now F, loses its match
    // because C cannot become F.
    second->Remap();
    first->SetDefinition(Kind("F"));
    first->Remap();
    EXPECT_THAT(Prepared(item)->Prospects(), ElementsAre(second));
    EXPECT_FALSE(Entry(first)->HasExactMatches());

    _mapper->SetEnabled(false);
    Store("C", 2);
    EXPECT_EQ(Entry(second)->CandidatesCount(), 1);
    // Switching off and on leaves both lists empty: items in slots and open entries are not picked
    // up again.
    _mapper->SetEnabled(true);
    EXPECT_THAT(_mapper->TrackedPreparedItems(), IsEmpty());
    EXPECT_THAT(_mapper->TrackedOrderedItems(), IsEmpty());
}

} // namespace

} // namespace Quill::Testing
