/*
 * Exercises the counter that stores, merges, transmutes and spawns items in its three slots. Tests
 * write the slots as a string, one letter for each item's key and a dash for an empty slot, so
 * "C--" is a C in the first. Making an item takes time: a call only starts the work, and the test
 * must step before it reads the result. Between the two the slots can change, and several tests
 * use that gap to check that no item is lost, doubled or brought back. Item states record where an
 * item lies and what it was made from.
 */
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Items/Support/CounterTest.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Vellum/Core/Items/ItemSignals.h"

namespace Quill::Testing {

namespace {

class ItemOrderPreparerTest : public CounterTest {
protected:
    Ref<IItemConfig> ConfigOf(const std::string& key) const { return Kind(key)->Config(); }

    // Slot number 0 passes null in place of a slot. The route the counter finds is dropped,
    // because these tests need only the yes or no.
    bool CanAdd(const Handle<IItem>& item, int slotNumber) {
        Handle<IItemSlot> route;
        return _counter->CanAddItem(item, slotNumber ? Slot(slotNumber) : nullptr, route);
    }

    /// Items lying under the counter, where new ones are made before they find a place.
    int LooseItems() const { return static_cast<int>(_counter->GetObject()->Children().size()); }
};

TEST_F(ItemOrderPreparerTest, StoresAndMergesWithTheOccupantAsOrigin) {
    Open();
    NoteSignal<OnItemStored>("stored");
    NoteSignal<OnItemMerged>("merged");
    const Handle<IItem> origin = Store("A", 1);
    EXPECT_EQ(Slots(), "A--");
    EXPECT_EQ(origin->GetState<IStoredItemState>()->ItemSlot(), Slot(1));
    EXPECT_EQ(origin->GetState<PreparedItemState>()->Preparer(), Handle<IItemPreparer>(_counter));
    EXPECT_EQ(origin->GetObject()->Parent(), Slot(1)->GetObject());

    const Handle<IItem> modifier = Make("B");
    // The item already in the slot becomes the base and the added one the modifier. A + B yields a
    // new C, which takes over the slot.
    _counter->AddItem(modifier, Slot(1));
    Step(2);
    EXPECT_EQ(Slots(), "C--");
    const Handle<IItem> result = Slot(1)->Item();
    // The links run both ways: the result knows both inputs, and each input knows its role. The
    // inputs live on as hidden objects, so the chain of merges can be followed back later.
    const Ref<MergedItemState> merged = result->GetState<MergedItemState>();
    EXPECT_EQ(merged->BaseItem(), origin);
    EXPECT_EQ(merged->ModifierItem(), modifier);
    EXPECT_EQ(merged->ItemMerger(), Handle<IItemMerger>(_counter));
    EXPECT_EQ(origin->GetState<ISynthesizedItemState>()->Role(), MergeRole::Base);
    EXPECT_EQ(modifier->GetState<ISynthesizedItemState>()->MergedItem(), result);
    EXPECT_EQ(modifier->GetState<ISynthesizedItemState>()->Role(), MergeRole::Modifier);
    EXPECT_FALSE(origin->HasState<IStoredItemState>());
    EXPECT_EQ(modifier->GetObject()->Parent(), result->GetObject());
    EXPECT_FALSE(origin.Cast<ItemBehaviourBridge>()->ViewRoot()->IsActiveSelf()) << "The inputs are hidden.";
    EXPECT_THAT(Heard(), ElementsAre("stored", "merged"));

    // Here D is the occupant and therefore the base, which turns the known recipe C + D around.
    Store("D", 2);
    EXPECT_FALSE(CanAdd(result, 2)) << "D + C is no recipe, though C + D is.";
}

TEST_F(ItemOrderPreparerTest, TwoQuickAddsOnOneSlotLoseNoItem) {
    Open();
    const Handle<IItem> origin = Store("A", 1);
    const Handle<IItem> first = Make("B");
    const Handle<IItem> second = Make("B");
    // Both adds start before any step, so both find the A as their base. The first result takes
    // the slot, and the second must then give up without using its B.
    _counter->AddItem(first, Slot(1));
    _counter->AddItem(second, Slot(1));
    Step(3);
    EXPECT_EQ(Slots(), "C--") << "Only one result takes the slot.";
    EXPECT_FALSE(second->HasState<ISynthesizedItemState>());
    EXPECT_EQ(LooseItems(), 1) << "The second B lies where it was made; the second C is gone.";

    Store("A", 2);
    _counter->AddItem(second, Slot(2));
    // The base goes while the merge is still under way, so finishing it would put a C into a slot
    // the player has emptied.
    Slot(2)->RemoveItem();
    Step(3);
    EXPECT_EQ(Slots(), "C--") << "A base thrown away meanwhile does not come back.";
    EXPECT_FALSE(second->HasState<ISynthesizedItemState>());
}

TEST_F(ItemOrderPreparerTest, FillsEmptySlotsUpToACount) {
    Open();
    Store("A", 2);
    // Only two slots are free, so a count of 3 makes two items and leaves the A alone.
    _counter->StoreItem(ConfigOf("C"), 3, false);
    Step(2);
    EXPECT_EQ(Slots(), "CAC");
    _counter->StoreItem(ConfigOf("D"), 3, true);
    Step(2);
    EXPECT_EQ(Slots(), "CAC") << "They are all occupied.";

    Slot(1)->RemoveItem();
    Slot(3)->RemoveItem();
    // Slot 2 still holds its A. A count of 2 makes a single D although two slots are free; the
    // check does not say which slot gets it.
    _counter->StoreItem(ConfigOf("D"), 2, true);
    Step(2);
    EXPECT_EQ(std::ranges::count(Slots(), 'D'), 1);

    // A slot that fills while its item is being made keeps what it got.
    Slot(1)->RemoveItem();
    Slot(3)->RemoveItem();
    _counter->StoreItem(ConfigOf("A"), Slot(1));
    // Both orders are placed while the slot is empty. The A arrives first, and the late D is
    // removed rather than left loose under the counter.
    _counter->StoreItem(ConfigOf("D"), Slot(1));
    Step(2);
    EXPECT_EQ(Slot(1)->Item()->Definition()->Key(), "A");
    EXPECT_EQ(LooseItems(), 0);
}

TEST_F(ItemOrderPreparerTest, RefusesWhatItMayNotAdd) {
    Open();
    const Handle<IItem> product = Make("C");
    EXPECT_FALSE(CanAdd(product, 1)) << "C has none of the mergeable attributes.";
    product->AddState(New<SpawnedItemState>());
    EXPECT_TRUE(CanAdd(product, 1)) << "The level laid it out.";

    // An idle A is accepted elsewhere in these tests, so the refusal comes from the processing
    // state.
    const Handle<IItem> busy = Make("A");
    busy->AddState(New<ProcessingItemState>());
    EXPECT_FALSE(CanAdd(busy, 1));

    const Handle<IItem> stored = Store("A", 1);
    EXPECT_FALSE(CanAdd(stored, 2)) << "An item never moves from one of the counter's slots into another.";
    EXPECT_FALSE(CanAdd(stored, 1)) << "Nor is it merged with itself.";
    EXPECT_FALSE(CanAdd(nullptr, 1));
}

TEST_F(ItemOrderPreparerTest, AnItemFromAnotherStationMovesAndEmptiesItsSlot) {
    // The differing preparerKey makes the shelf another station's slot. That is what permits the
    // move, which between two of the counter's own slots is refused.
    Open(R"("/Shelf": {"position": [6, 0], "ItemSlot": {"isRoute": true, "preparerKey": "shelf"}},)");
    const Handle<ItemSlot> shelf = Find<ItemSlot>("Shelf");
    const Handle<IItem> item = Make("A");
    _counter->StoreItem(item, shelf);
    ASSERT_EQ(shelf->Item(), item);
    _counter->AddItem(item, Slot(2));
    EXPECT_EQ(Slots(), "-A-");
    EXPECT_FALSE(shelf->Item());
    EXPECT_EQ(item->GetState<IStoredItemState>()->ItemSlot(), Slot(2));
}

TEST_F(ItemOrderPreparerTest, OnlyItemsMadeFromTheBaseItemMayBeAdded) {
    // The second argument adds fields to the counter's own configuration: one limits it to items
    // descended from A, the other lifts the refusal of busy items.
    Open("", R"(, "storableBaseItemConfig": "@items/A", "allowOngoingProcess": true)");
    const Handle<IItem> origin = Store("A", 1);
    _counter->AddItem(Make("B"), Slot(1));
    Step(2);
    const Handle<IItem> product = Slot(1)->Item();
    // The product is taken out by hand so that it survives. It must lose its stored state, since
    // the counter refuses items from its own slots, and gain the spawned state, since C has no
    // mergeable attribute.
    Slot(1)->SetItem(nullptr);
    product->RemoveState<IStoredItemState>();
    product->AddState(New<SpawnedItemState>());
    product->AddState(New<ProcessingItemState>());
    EXPECT_TRUE(CanAdd(product, 2)) << "Its chain of merges starts at an A, and it may be busy.";

    const Handle<IItem> other = Make("D");
    EXPECT_FALSE(CanAdd(other, 2));
    // The base must still exist, because the product's descent is traced back to it.
    EXPECT_TRUE(origin);
}

TEST_F(ItemOrderPreparerTest, TransmutesWithATool) {
    Open();
    NoteSignal<OnItemMerged>("merged");
    const Handle<IItem> base = Store("C", 1);
    // The tool is given as a configuration, not as an item lying in a slot. C worked on with H
    // becomes R, and the change is announced as a merge.
    _counter->TransmuteItem(Slot(1), ConfigOf("H"));
    Step(3);
    EXPECT_EQ(Slots(), "R--");
    const Handle<IItem> result = Slot(1)->Item();
    EXPECT_EQ(result->GetState<ITransmutedItemState>()->Transmuter(), Handle<IItemTransmuter>(_counter));
    EXPECT_EQ(result->GetState<IMergedItemState>()->BaseItem(), base);
    EXPECT_THAT(Heard(), ElementsAre("merged"));

    Store("A", 2);
    _counter->TransmuteItem(Slot(2), ConfigOf("H"));
    Step(3);
    EXPECT_EQ(Slots(), "RA-") << "A tool works only on what is modifiable.";
    // The earlier "merged" was taken by the previous Heard, so an empty list means that the
    // refused attempt announced nothing.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ItemOrderPreparerTest, LaysOutItemsByKey) {
    Open();
    // The unknown key in the middle is skipped without using up a slot, so the second A lands
    // right beside the first.
    _counter->SpawnItems({"A", "nothing", "A"});
    Step(3);
    EXPECT_EQ(Slots(), "AA-");
    EXPECT_TRUE(Slot(1)->Item()->HasState<SpawnedItemState>());
    EXPECT_EQ(Slot(1)->Item()->GetObject()->Name(), "A");
}

TEST_F(ItemOrderPreparerTest, ReportsTemplatesThatMakeTheWrongThing) {
    Open();
    // X's template holds no item at all, and Y's makes an A. Either way the task ends with an
    // empty handle, and the wrongly made object is cleaned up.
    Task<Handle<IItem>> nothing = _counter->SpawnItem(Kind("X"));
    Task<Handle<IItem>> wrong = _counter->SpawnItem(Kind("Y"));
    Step(2);
    EXPECT_FALSE(nothing.Result());
    EXPECT_FALSE(wrong.Result());
    EXPECT_TRUE(TookError("Spawned item does not have a required IItem component"));
    EXPECT_TRUE(TookError("Spawned A does not match the expected item Y."));
    EXPECT_EQ(LooseItems(), 0);
}

TEST_F(ItemOrderPreparerTest, RoutesByThePlayersPreference) {
    Open();
    Store("C", 1);
    // A null slot leaves the choice to the counter.
    _counter->AddItem(Make("D"), nullptr);
    Step(2);
    EXPECT_EQ(Slots(), "CD-") << "Spreading out prefers an empty slot to a merge that no order needs.";

    const Ref<IPlayerPreferenceData> preferences = Save()->Preferences();
    preferences->SetDirty(false);
    // Slot 3 is still empty, yet this D now merges with the C in slot 1 and gives E.
    preferences->SetItemCreation(Constants::ItemCreationMode::OneAtATime);
    _counter->AddItem(Make("D"), nullptr);
    Step(2);
    EXPECT_EQ(Slots(), "ED-");
}

} // namespace

} // namespace Quill::Testing
