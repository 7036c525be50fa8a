/*
 * Follows an order through its patron's phases and checks which entries get spoiled, which signals
 * go out and what the level's progress counts. Entries are made some frames after the patron sits
 * down, so the tests differ mainly in whether the patron leaves before or after that moment.
 * Signals are noted by name and read back with Heard. The last test covers the queue of deferred
 * actions by itself.
 */
#include "FW2/Core/Items/Orders/OrderTest.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "Vellum/Core/Items/ItemSignals.h"

namespace Quill::Testing {

namespace {

using OrderBridgeTest = OrderTest;

TEST_F(OrderBridgeTest, APatronThatLeavesBeforeItsEntriesExistIsNeverServed) {
    OpenShop();
    NoteSignal<OnOrderPlacedEventData>("placed");
    NoteSignal<OnItemUnfulfillableEventData>("spoiled");
    const Handle<TestPatron> maple = Seat("Maple", "CE");
    // No frame has passed since the patron was seated, so the order still has no entries to spoil;
    // they appear in the steps below.
    maple->SetPhase(Constants::PatronPhase::Exiting);
    EXPECT_TRUE(OrderOf("Maple")->Items().empty());
    Step(2);
    EXPECT_FALSE(OrderOf("Maple")->IsPlaced()) << "The waiting that was put off found the patron leaving.";
    // Both entries of "CE" are spoiled although they came after the exit. "placed" is noted too,
    // so its absence shows that no order was announced.
    EXPECT_THAT(Heard(), ElementsAre("spoiled", "spoiled"));
    EXPECT_EQ(Progress()->ItemsOrdered(), 0);
}

TEST_F(OrderBridgeTest, LeavingSpoilsOnlyTheOpenEntries) {
    OpenShop();
    NoteSignal<OnOrderPlacedEventData>("placed");
    NoteSignal<OnItemUnfulfillableEventData>("spoiled");
    // The three entries end up in different conditions: the C is served, the first E stays open
    // and the second E is spoiled by hand. Leaving may then change just the open one.
    const Handle<TestPatron> maple = Seat("Maple", "CEE");
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("placed")) << "Placed once, right after its entries were made.";
    const std::vector<Handle<IItem>> entries = OrderOf("Maple")->Items();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->GetObject()->Name(), "C");
    EXPECT_EQ(entries[0]->GetState<OrderedItemState>()->Order(), Handle<IOrder>(OrderOf("Maple")));
    entries[2]->AddState(New<UnfulfillableItemState>());
    Store("C", 1);
    Step();
    TapAndSettle("Maple");
    ASSERT_TRUE(entries[0]->HasState<IFulfilledItemState>());
    // Reading empties the notes. This drops what was heard while serving, so the next check sees
    // the exit alone.
    Heard();

    maple->SetPhase(Constants::PatronPhase::Exiting);
    EXPECT_THAT(Heard(), ElementsAre("spoiled"));
    EXPECT_FALSE(entries[0]->HasState<IUnfulfillableItemState>());
    EXPECT_TRUE(entries[1]->HasState<IUnfulfillableItemState>());

    // Detaching clears both ends: the patron forgets the order and the order lets go of its
    // entries.
    OrderOf("Maple")->DetachFromPatron();
    EXPECT_FALSE(maple->Order());
    EXPECT_TRUE(OrderOf("Maple")->Items().empty());
}

TEST_F(OrderBridgeTest, AnOrderOfAVisitorThatIsNoPatronCountsNothing) {
    OpenShop();
    const Handle<TestPatron> maple = Find<TestPatron>("Maple");
    maple->Initialize(_session, {Kind("C")});
    // Attached as an order placer without AttachToPatron, which Seat would also have called. The
    // entry is made, but Patron() stays null.
    OrderOf("Maple")->AttachToOrderPlacerBehaviour(maple);
    Step(2);
    ASSERT_EQ(OrderOf("Maple")->Items().size(), 1u);
    // Called by hand to reach the counting with no patron set; it has to cope with that and leave
    // ItemsOrdered at 0.
    OrderOf("Maple")->OnPlaced(maple);
    EXPECT_FALSE(OrderOf("Maple")->Patron());
    EXPECT_EQ(Progress()->ItemsOrdered(), 0);
}

TEST_F(OrderBridgeTest, DeferredActionsRunOnceInOrder) {
    OpenShop();
    const Handle<OrderBehaviourBridge> order = OrderOf("Maple");
    std::vector<int> ran;
    order->DeferAction([&ran] { ran.push_back(1); });
    order->DeferAction([&ran, &order] {
        ran.push_back(2);
        order->DeferAction([&ran] { ran.push_back(3); });
    });
    order->CallDeferredActions();
    EXPECT_THAT(ran, ElementsAre(1, 2)) << "One deferred meanwhile waits for the next time.";
    order->CallDeferredActions();
    // The queue is empty by now, so this extra call would show up as a repeated number if actions
    // ran more than once.
    order->CallDeferredActions();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

} // namespace

} // namespace Quill::Testing
