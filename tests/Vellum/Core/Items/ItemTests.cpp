/*
 * Checks how an item keeps its states: look-up by type, removal, copying from a template, and who
 * is told of a change. One probe state counts its own callbacks, the other implements an interface
 * without the usual base class. Each test opens the shop floor first, then compares what listeners
 * heard with what the states were told.
 */
#include "Vellum/Support/ShopFloorTest.h"

namespace Quill::Testing {

namespace {

class CountingState final : public ItemStateOf<CountingState, StoredItemStateBase> {
public:
    void OnAddedTo(const Handle<IItem>&) override { ++added; }
    void OnRemovedFrom(const Handle<IItem>&) override { ++removed; }

    int added = 0;
    int removed = 0;
};

class SiblingProcessingState final : public ItemStateOf<SiblingProcessingState, IProcessingItemState> {};

using ItemTest = ShopFloorTest;

TEST_F(ItemTest, StatesAreFoundByExactlyTheirRegisteredTypesOneOfAKind) {
    Open();
    const Handle<IItem> item = Make("A");
    Note(item->OnStateAddedAsObservable(), "added");
    Note(item->OnStateRemovedAsObservable(), "removed");
    const Ref<CountingState> state = New<CountingState>();
    item->AddState(state);
    EXPECT_EQ(item->GetState<IStoredItemState>(), state);
    EXPECT_EQ(item->GetState<CountingState>(), state);
    EXPECT_FALSE(item->HasState<IItemState>());
    EXPECT_THROW(item->GetState<IServedItemState>(), KeyNotFoundError);
    EXPECT_THROW(OnItemStored{item}, KeyNotFoundError);
    // The state inherits StoredItemStateBase, so another of that kind clashes with it and is
    // refused, leaving the list unchanged.
    EXPECT_THROW(item->AddState(New<StoredItemStateBase>()), ArgumentError);
    EXPECT_THAT(item->States(), ElementsAre(state));

    item->RemoveState<IStoredItemState>();
    // Removing a kind that is already gone does nothing: one "removed" is heard, and the state
    // counts one removal.
    item->RemoveState<IStoredItemState>();
    EXPECT_FALSE(item->HasState<CountingState>());
    EXPECT_THAT(Heard(), ElementsAre("added", "removed"));
    EXPECT_EQ(state->removed, 1);

    item->AddState(New<SiblingProcessingState>());
    EXPECT_TRUE(item->HasState<IProcessingItemState>());
    EXPECT_FALSE(item->HasState<ProcessingItemStateBase>());
}

TEST_F(ItemTest, ClearingAndDestroyingTellTheStatesButNoListener) {
    Open();
    const Handle<IItem> item = Make("A");
    Note(item->OnStateRemovedAsObservable(), "removed");
    const Ref<CountingState> state = New<CountingState>();
    item->AddState(state);
    item->ClearState();
    // The same object may return after a clearing. Clearing gives the first removal and
    // destruction the second, hence two of each count.
    item->AddState(state);
    DestroyImmediately(item->GetObject());
    EXPECT_EQ(state->added, 2);
    EXPECT_EQ(state->removed, 2);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ItemTest, EachInstanceGetsItsOwnCopyOfTheTemplatesStates) {
    Open(R"("/Burnt": {"active": false, "ItemDescriptor": {"itemConfig": {"key": "R"}},
        "ItemBehaviour": {"itemDescriptor": ".", "states": [{"$type": "RuinedItemStateBase"}]}},)");
    const Handle<IItem> asleep = Find<IItem>("Burnt");
    EXPECT_TRUE(asleep->HasState<IItemState>());
    EXPECT_FALSE(asleep->FindState<IRuinedItemState>());

    const Handle<IItem> item = Instantiate(asleep);
    // Subscribed before activation, so this would hear the template's states being set up; they
    // are not announced.
    Note(item->OnStateAddedAsObservable(), "added");
    item->GetObject()->SetActive(true);
    EXPECT_NE(item->GetState<IRuinedItemState>(), asleep->GetState<IRuinedItemState>());
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(item->Definition(), Kind("R"));
    ItemCatalogUtility::SetActiveItemCatalogProvider(nullptr);
    EXPECT_FALSE(item->Config());
}

TEST_F(ItemTest, OnlyItemsInPlayRemapOrDestroyThemselves) {
    Open();
    NoteSignal<IOnRemapPreparedItemEventData>("prepared");
    NoteSignal<IOnRemapOrderedItemEventData>("ordered");
    const Handle<IItem> loose = Make("A");
    const Handle<IItem> stored = Store("A", 1);
    // Carries the ordered state as well, yet a stored item must send the prepared signal alone.
    stored->AddState(New<IOrderedItemState>());
    const Handle<IItem> entry = Order("C")[0];
    for (const Handle<IItem>& item : {loose, stored, entry}) {
        item->Remap();
        item->Destroy();
    }
    EXPECT_THAT(Heard(), ElementsAre("prepared", "ordered"));
    // The slots are empty at once, while the handles are checked after a step. The loose item
    // ignores both calls and lives on.
    EXPECT_EQ(Slots(), "---");
    Step();
    EXPECT_TRUE(loose);
    EXPECT_FALSE(stored);
    EXPECT_FALSE(entry);
}

} // namespace

} // namespace Quill::Testing
