/*
 * Covers the two ways an item leaves the counter: served to a patron or thrown in the bin. Items
 * are put straight into numbered slots, and Slots() then shows what is left, with a dash for an
 * empty slot. Some tests call the fulfiller or the discarder directly, while others tap or drag so
 * that the input path is tested as well. Dragging needs the shop opened with the drag and drop
 * processor, since the default one handles taps.
 */
#include "FW2/Core/Items/Orders/OrderTest.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Level/Orders/ItemDiscarder.h"
#include "FW2/Core/Level/Orders/ItemOrderFulfiller.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "Vellum/Core/Items/ItemSignals.h"

namespace Quill::Testing {

namespace {

class ServingTest : public OrderTest {
protected:
    // This bin has a drop zone but no action tied to it, so tests that use it discard by calling
    // the ItemDiscarder. The drag test writes its own bin, with the drop wired to DiscardItem.
    void OpenWithBin() {
        AddFile("Bin.json", R"({"BoxCollider2D": {}, "DropZoneBehaviour": {"colliders2D": ["."]},
            "ItemDiscarder": {"identifier": "discarder", "dropZone": "."}})");
        OpenShop(R"("/Bin": {"template": "@Bin", "position": [4, 3]},)");
    }

    // Slots 1 to 3 each carry a fulfiller; the one on the first slot is used for direct calls.
    Handle<ItemOrderFulfiller> Fulfiller() const { return Find<ItemOrderFulfiller>("Slot1"); }
};

TEST_F(ServingTest, ATappedItemGoesToThePatronWithFewestHearts) {
    OpenShop();
    const Handle<TestPatron> maple = Seat("Maple", "C");
    // Maple waits alone for 10 of its 30 seconds and falls to about 3.3 of 5 hearts. The other
    // patron arrives after that and is still near 5.
    Wait(10.0f);
    const Handle<TestPatron> other = Seat("Other", "C");
    Step(2);
    const Handle<IItem> product = Store("C", 1);
    Step();
    // The one C matches an entry of both patrons, so the choice between them is left to the
    // hearts.
    ASSERT_EQ(product->GetState<IPreparedItemState>()->ExactMatchesCount(), 2);
    EXPECT_LT(maple->Patience()->CurrentHearts(), other->Patience()->CurrentHearts());

    Fulfiller()->FulfillOrder(product);
    EXPECT_TRUE(OrderOf("Maple")->IsFulfilled());
    EXPECT_FALSE(OrderOf("Other")->IsFulfilled());
    EXPECT_EQ(Slots(), "---") << "The slot is emptied before anybody hears of the serving.";
    EXPECT_FALSE(Fulfiller()->IsServable(product, nullptr)) << "It has been served.";

    const Handle<IItem> mapleEntry = OrderOf("Maple")->Items().front();
    const Handle<IItem> otherEntry = OrderOf("Other")->Items().front();
    // Works as a comparison for sorting: -1 puts the first argument ahead, here the entry whose
    // patron has fewer hearts, and swapping the arguments gives 1.
    EXPECT_EQ(ItemOrderFulfiller::SortByLowHeart(mapleEntry, otherEntry), -1);
    EXPECT_EQ(ItemOrderFulfiller::SortByLowHeart(otherEntry, mapleEntry), 1);
    EXPECT_EQ(ItemOrderFulfiller::SortByLowHeart(Make("C"), otherEntry), 1) << "An entry of no patron comes last.";
}

TEST_F(ServingTest, ATappedItemGoesToThePatronALessonNamesThoughAnotherHasFewerHearts) {
    OpenShop();
    const Handle<TestPatron> maple = Seat("Maple", "C");
    Wait(10.0f);
    const Handle<TestPatron> other = Seat("Other", "C");
    Step(2);
    const Handle<IItem> product = Store("C", 1);
    Step();
    // Guards the setup: by hearts alone Maple would be served, so the result below can come only
    // from the lesson's naming.
    ASSERT_LT(maple->Patience()->CurrentHearts(), other->Patience()->CurrentHearts());
    other->SetNamedByLesson(true);

    Fulfiller()->FulfillOrder(product);
    EXPECT_TRUE(OrderOf("Other")->IsFulfilled()) << "The lesson's line says whom the tap serves.";
    EXPECT_FALSE(OrderOf("Maple")->IsFulfilled());
}

TEST_F(ServingTest, OnlyPairedUnusedItemsAreServable) {
    OpenShop();
    Seat("Maple", "C");
    Step(2);
    const Handle<IItem> unpaired = Store("A", 2);
    const Handle<IItem> busy = Store("C", 1);
    Step();
    // The state is added by hand to an item that otherwise qualifies. Removing it makes the item
    // servable again, which shows that nothing else held it back.
    busy->AddState(New<ProcessingItemState>());
    EXPECT_FALSE(Fulfiller()->IsServable(unpaired, nullptr)) << "A is not servable.";
    EXPECT_FALSE(Fulfiller()->IsServable(busy, nullptr)) << "A tool is working on it.";
    busy->RemoveState<ProcessingItemState>();
    EXPECT_TRUE(Fulfiller()->IsServable(busy, nullptr));
    // Whichever slot's fulfiller heard of the order last answers the patron's taps.
    const auto setActive = [this](bool active) {
        for (int number = 1; number <= 3; ++number) {
            Slot(number)->GetComponent<ItemOrderFulfiller>()->SetActive(active);
        }
    };
    // All three are switched off, because leaving one on could let it answer the tap and serve the
    // order.
    setActive(false);
    EXPECT_FALSE(Fulfiller()->IsServable(busy, nullptr)) << "Serving is switched off.";
    TapAndSettle("Maple");
    EXPECT_FALSE(OrderOf("Maple")->IsFulfilled());
    setActive(true);
    TapAndSettle("Maple");
    EXPECT_TRUE(OrderOf("Maple")->IsFulfilled());
}

TEST_F(ServingTest, AnItemDroppedOnThePatronIsServed) {
    OpenShop("", "DragAndDropProcessor");
    Seat("Maple", "C");
    Step(2);
    Store("C", 1);
    Step();
    // The drag starts at the slot that holds the item and ends on the patron's own drop zone.
    _finger.Drag("Slot1", "Maple");
    Step(3);
    EXPECT_TRUE(OrderOf("Maple")->IsFulfilled());
    EXPECT_EQ(Slots(), "---");
}

TEST_F(ServingTest, OnlyAnItemFromAServingSlotMayBeDroppedOnThePatron) {
    // The shelf belongs to the same counter as the other slots but has no ItemOrderFulfiller.
    OpenShop(R"("/Shelf": {"position": [6, 0], "ItemSlot": {"isRoute": true, "preparerKey": "counter"}},)",
             "DragAndDropProcessor");
    const Handle<TestPatron> maple = Seat("Maple", "C");
    Step(2);
    const Handle<IItem> onShelf = Make("C");
    _counter->StoreItem(onShelf, Find<ItemSlot>("Shelf"));
    Step();
    // The same kind of item is accepted from Slot1 below, so the refusal is due to where the item
    // lies and not to what it is.
    EXPECT_FALSE(Fulfiller()->CanReceive(onShelf, maple)) << "The shelf has no fulfiller.";
    const Handle<IItem> onCounter = Store("C", 1);
    Step();
    EXPECT_TRUE(Fulfiller()->CanReceive(onCounter, maple));
}

TEST_F(ServingTest, AnItemDroppedOnTheBinGoesAtOnce) {
    AddFile("Bin.json", R"({"BoxCollider2D": {},
        "DropZoneBehaviour": {"colliders2D": ["."], "onReceiveAsDropZone": ".:DiscardItem"},
        "ItemDiscarder": {"identifier": "discarder", "dropZone": "."}})");
    OpenShop(R"("/Bin": {"template": "@Bin", "position": [4, 3]},)", "DragAndDropProcessor");
    const Handle<IItem> product = Store("C", 1);
    const Handle<IItem> raw = Store("A", 2);
    Step();
    // The item that may not go is tried first. It has to be back in its slot afterwards, and the
    // bin must still accept the C.
    _finger.Drag("Slot2", "Bin");
    Step(3);
    EXPECT_EQ(Slots(), "CA-") << "A is not discardable.";
    _finger.Drag("Slot1", "Bin");
    Step(3);
    EXPECT_EQ(Slots(), "-A-");
    EXPECT_TRUE(product->HasState<IDiscardedItemState>());
    EXPECT_FALSE(raw->HasState<IDiscardedItemState>());
}

TEST_F(ServingTest, TwoTapsInTimeThrowAnItemAway) {
    OpenWithBin();
    NoteSignal<OnItemDiscarded>("discarded");
    const Handle<ItemDiscarder> bin = Find<ItemDiscarder>("Bin");
    const Handle<IItem> product = Store("C", 1);
    const Handle<IItem> other = Store("C", 2);
    bin->DiscardItemByTap(product);
    // Six frames are 0.1 seconds at 60 frames a second, which is inside the time allowed between
    // the two taps; the 24 frames used later are 0.4 seconds and outside it.
    Step(6);
    bin->DiscardItemByTap(product);
    EXPECT_EQ(Slots(), "-C-") << "0.1 seconds apart";
    EXPECT_EQ(product->GetState<IDiscardedItemState>()->Discarder(), Handle<IItemDiscarder>(bin));
    // A discarded item is switched off and moved under the bin, not destroyed, so its states can
    // still be read.
    EXPECT_FALSE(product->GetObject()->IsActiveSelf());
    EXPECT_EQ(product->GetObject()->Parent(), bin->GetObject());
    EXPECT_EQ(Progress()->ItemsDiscarded(), 1);
    EXPECT_THAT(Heard(), ElementsAre("discarded"));

    bin->DiscardItemByTap(other);
    Step(24);
    bin->DiscardItemByTap(other);
    EXPECT_EQ(Slots(), "-C-") << "0.4 seconds apart; the second tap opened a new window.";
    // The late tap counted as the first of a new pair, so this one, with no frame in between,
    // completes it.
    bin->DiscardItemByTap(other);
    EXPECT_EQ(Slots(), "---");

    const Handle<IItem> first = Store("C", 1);
    const Handle<IItem> second = Store("C", 2);
    bin->DiscardItemByTap(first);
    bin->DiscardItemByTap(second);
    // With no window open, this is a first tap again and throws nothing away, although it is the
    // second tap on the same item.
    bin->DiscardItemByTap(second);
    EXPECT_EQ(Slots(), "CC-") << "A tap on another item closed the window and opened none.";
}

TEST_F(ServingTest, TheBinTakesWhatMayGo) {
    OpenWithBin();
    const Handle<ItemDiscarder> bin = Find<ItemDiscarder>("Bin");
    const Handle<IItem> raw = Make("A");
    EXPECT_FALSE(bin->CanDiscard(raw));
    raw->AddState(New<RuinedItemState>());
    EXPECT_TRUE(bin->CanDiscard(raw)) << "A ruined item always may go.";
    // Being worked on outweighs being ruined: the item now has both states and is refused.
    raw->AddState(New<ProcessingItemState>());
    EXPECT_FALSE(bin->CanDiscard(raw)) << "Not while a tool works on it.";

    const Handle<IItem> loose = Make("C");
    bin->DiscardItem(loose);
    EXPECT_TRUE(loose->HasState<IDiscardedItemState>()) << "An item in no slot is discarded too.";
    // The raw item was only asked about and never discarded, so the count of 1 comes from the
    // loose one.
    EXPECT_EQ(Progress()->ItemsDiscarded(), 1);
}

} // namespace

} // namespace Quill::Testing
