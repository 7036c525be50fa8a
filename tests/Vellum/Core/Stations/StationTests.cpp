/*
 * Exercises item slots, supplies, dispensers, processors and progress timers in small scenes
 * written as JSON. A test opens a scene, stores items under letter keys, calls a station method
 * and compares the outcome: Slots() as a letter or dash per slot, LitLamps() for commands that
 * ran, Heard() for notes taken. Effects that need frames are awaited with Step, so the number of
 * steps is part of what is tested.
 */
#include "Vellum/Core/Stations/ItemDispenser.h"
#include "Vellum/Core/Stations/ItemProcessor.h"
#include "Vellum/Core/Stations/ItemSupply.h"
#include "Vellum/Core/Stations/ToolTimerWithStateProgressCommands.h"
#include "Vellum/Core/Touch/Drag/DragResponder.h"
#include "Vellum/Core/Touch/Place/PickResponder.h"
#include "Vellum/Core/Touch/Tap/TapResponder.h"
#include "Vellum/Core/Touch/TouchableBehaviour.h"
#include "Vellum/Support/ShopFloorTest.h"

namespace Quill::Testing {

namespace {

class StationTest : public ShopFloorTest {
protected:
    /// Two lamps for bound commands to switch on.
    static constexpr const char* Lamps = R"("/First": {"active": false}, "/Second": {"active": false},)";

    // Gives the digits of the lamps now lit, so "12" means both. The bound commands only switch
    // lamps on, so a digit stays until a test switches the lamp off itself.
    std::string LitLamps() const {
        return std::string(Find("First")->IsActiveSelf() ? "1" : "") + (Find("Second")->IsActiveSelf() ? "2" : "");
    }

    // Writes t, d and p for an enabled tap, drag and pick responder. Index 0 of each list is read
    // unchecked, so the item must carry at least one responder of each kind.
    static std::string Responders(const Handle<IItem>& item) {
        const Handle<TouchableBehaviour> touchable = item->GetComponent<TouchableBehaviour>();
        return std::string(touchable->GetProcessors<TapResponder>()[0]->IsEnabled() ? "t" : "") +
               (touchable->GetProcessors<DragResponder>()[0]->IsEnabled() ? "d" : "") +
               (touchable->GetProcessors<PickResponder>()[0]->IsEnabled() ? "p" : "");
    }
};

TEST_F(StationTest, ProcessCommandsGoOnAcrossAMergeAndStartOverWhenEmptied) {
    Open(std::string(Lamps) +
         R"json("/Pot": {"ItemSlot": {"onItemProcess": ["/First:SetActive(true)", "/Second:SetActive(true)"]}},)json");
    const Handle<ItemSlot> slot = Find<ItemSlot>("Pot");
    Note(slot->OnItemAddedAsObservable(), "added");
    Note(slot->OnItemModifiedAsObservable(), "modified");
    Note(slot->OnItemRemovedAsObservable(), "removed");
    slot->SetItem(Make("A"));
    slot->SetItem(slot->Item());
    slot->OnItemRemoved();
    slot->OnProcess();
    EXPECT_EQ(LitLamps(), "1");
    EXPECT_EQ(slot->CurrentStage(), 0);

    // C takes the place of A without the slot being emptied in between, so the command list goes
    // on: the second lamp lights and the stage moves from 0 to 1. A third call finds no command
    // left and gives -1.
    slot->SetItem(Make("C"));
    slot->OnProcess();
    EXPECT_EQ(LitLamps(), "12");
    EXPECT_EQ(slot->CurrentStage(), 1);
    slot->OnProcess();
    EXPECT_EQ(slot->CurrentStage(), -1);

    // The second null finds the slot already empty and adds no further "removed" note.
    slot->SetItem(nullptr);
    slot->SetItem(nullptr);
    EXPECT_EQ(slot->CurrentStage(), 0);
    EXPECT_THAT(Heard(), ElementsAre("added", "modified", "removed"));
}

TEST_F(StationTest, RemovingAnItemIsAnnouncedWhileItStillLiesThere) {
    Open();
    const Handle<IItem> item = Store("A", 1);
    std::string seen;
    // The handler overwrites seen on each event. Had the later removal from the empty slot raised
    // one too, seen would end as "---" rather than "A--".
    GameSessionEventBroadcaster::Subscribe<IOnItemDestroyedEventData>(this, [&] { seen = Slots(); });
    NoteSignal<IOnItemRemovedEventData>("silent");
    NoteSignal<IItemEventData>("base");
    Slot(1)->RemoveItem();
    Slot(1)->RemoveItemSilent();
    EXPECT_EQ(seen, "A--");
    EXPECT_EQ(Slots(), "---");
    EXPECT_THAT(Heard(), IsEmpty());
    Step();
    EXPECT_FALSE(item);
}

TEST_F(StationTest, ASlotThatIsNoRouteAcceptsNothingButCanHandItsItemOver) {
    // The path "." leads back to the shelf, so Fulfill offers the shelf's own item to three keys
    // in turn. Refusals by the first two must leave it available for the third.
    Open(R"json("/Shelf": {"ItemSlot": {"preparerKey": "station", "onItemFulfill": [".:Prepare('nobody')",
        ".:Prepare('discarder')", ".:Prepare('station')"]}},)json");
    const Handle<ItemSlot> shelf = Find<ItemSlot>("Shelf");
    shelf->Prepare(Make("A"));
    EXPECT_FALSE(shelf->Item());
    shelf->SetItem(Make("A"));
    shelf->Fulfill();
    EXPECT_EQ(Slots(), "A--");
}

TEST_F(StationTest, TryPrepareOffersOneSlotAFrame) {
    Open();
    Store("C", 1);
    Store("D", 3);
    // After two frames C and D still lie where they were; after four they have merged into E in
    // slot 1.
    Slot(2)->TryPrepare(Slot(1));
    Step(2);
    EXPECT_EQ(Slots(), "C-D");
    Step(2);
    EXPECT_EQ(Slots(), "E--");
}

TEST_F(StationTest, ASupplyKeepsARefusedItemAndReplacesEveryOneThatIsTaken) {
    Open(std::string(Lamps) + R"json("/Jar": {"ItemSupply": {"itemConfig": {"key": "D"}, "preparerKey": "station",
        "customItemRoot": ".", "onSupply": "/First:SetActive(true)", "onFailedSupply": "/Second:SetActive(true)"}},)json");
    const Handle<ItemSupply> supply = Find<ItemSupply>("Jar");
    const Handle<IItem> first = supply->ReadyItem();
    for (int number = 1; number <= 3; ++number) {
        Store("E", number);
    }
    supply->Supply();
    EXPECT_EQ(LitLamps(), "2");

    Slot(2)->RemoveItem();
    supply->Supply();
    // The delivered item is the very one that was refused before, so a failed supply neither uses
    // up nor rebuilds the waiting item.
    EXPECT_EQ(Slot(2)->Item(), first);
    EXPECT_EQ(LitLamps(), "12");
    supply->Supply();
    Step();
    EXPECT_EQ(Find("Jar")->ChildCount(), 1);

    // The stored one is merged away, and so counts as taken once more.
    Slot(1)->RemoveItem();
    Store("C", 1);
    Slot(2)->Prepare(Slot(1));
    Step(3);
    EXPECT_EQ(Find("Jar")->ChildCount(), 2);

    const Handle<IItem> ready = supply->ReadyItem();
    Slot(3)->RemoveItem();
    supply->Supply(2);
    Step(2);
    EXPECT_EQ(Slots(), "EDD");
    EXPECT_EQ(supply->ReadyItem(), ready);
}

TEST_F(StationTest, ADispenserAsksItsStationAndFixturesWithoutOneDoNothing) {
    Open(R"("/Oven": {"ItemDispenser": {"itemConfig": {"key": "C"}, "preparerKey": "station"}},
        "/Stray": {"ItemDispenser": {"preparerKey": "discarder"}, "ItemSupply": {"preparerKey": "nobody"},
            "ItemProcessor": {}},)");
    const Handle<ItemDispenser> dispenser = Find<ItemDispenser>("Oven");
    Store("A", 1);
    // Slot 1 is taken and keeps its A, while slot 3 receives C. The calls without a slot reach the
    // station as requests instead, recorded as key, count and whether the filling is random.
    dispenser->Dispense(Slot(1));
    dispenser->Dispense(Slot(3));
    dispenser->Dispense();
    dispenser->DispenseRandomly(2);
    Find<ItemDispenser>("Stray")->Dispense(Slot(2));
    Find<ItemSupply>("Stray")->Supply();
    Find<ItemProcessor>("Stray")->Continue(Slot(1));
    Step(2);
    EXPECT_EQ(Slots(), "A-C");
    EXPECT_THAT(_station->fillRequests, ElementsAre("C 1 False", "C 2 True"));
}

TEST_F(StationTest, AToolWorksOnlyOnIdleModifiableItemsAndGivesTheirRespondersBack) {
    Open(R"("/Tool": {"ItemProcessor": {"modifierItemConfig": {"key": "H"}, "preparerKey": "station"}},)");
    const Handle<ItemProcessor> tool = Find<ItemProcessor>("Tool");
    const Handle<IItem> item = Store("C", 1);
    const Handle<IItem> raw = Store("A", 2);
    Store("C", 3)->AddState(New<SpawnedItemStateBase>());
    // Slot 1 comes twice to show that processing an item again leaves it in the processing state.
    // Slot 2 is refused for an unsuitable item, slot 3 for the state added above.
    for (const int number : {1, 1, 2, 3}) {
        tool->Process(Slot(number));
        EXPECT_EQ(Slot(number)->Item()->HasState<IProcessingItemState>(), number == 1);
    }
    tool->SetItemTapFirst(Slot(1));
    EXPECT_EQ(Responders(item), "t");
    tool->Cancel(Slot(1));
    EXPECT_EQ(Responders(item), "tdp");

    tool->Process(Slot(1));
    tool->DisableItemResponder(Slot(1));
    EXPECT_EQ(Responders(item), "");
    tool->Continue(Slot(1));
    EXPECT_EQ(Responders(item), "tdp");
    Step(3);
    EXPECT_EQ(Slots(), "RAC");

    tool->SetItemTapFirst(Slot(2));
    // This processing state is put on by the test, not by the tool's Process, and Cancel then
    // leaves the responders at tap instead of giving them back.
    raw->AddState(New<ProcessingItemStateBase>());
    tool->Cancel(Slot(2));
    EXPECT_EQ(Responders(raw), "t");
}

TEST_F(StationTest, ProgressCommandsRunOnceEachUntilReset) {
    Open(std::string(Lamps) + R"json("/Idle": {"ToolTimerWithStateProgressCommands": {}},
        "/Timer": {"ToolTimerWithStateProgressCommands":
            {"stateProgressCommands": ["/First:SetActive(true)", "/Second:SetActive(true)"]}},)json");
    Find<ToolTimerWithStateProgressCommands>("Idle")->IncrementProgress();
    const auto timer = Find<ToolTimerWithStateProgressCommands>("Timer");
    timer->IncrementProgress();
    EXPECT_EQ(LitLamps(), "1");
    // Switching the first lamp off makes a second run of its command visible. The next two
    // increments light lamp 2 and then run past the end of the list, so lamp 1 stays dark until
    // the reset.
    Find("First")->SetActive(false);
    timer->IncrementProgress();
    timer->IncrementProgress();
    EXPECT_EQ(LitLamps(), "2");
    timer->ResetProgress();
    timer->IncrementProgress();
    EXPECT_EQ(LitLamps(), "12");
}

} // namespace

} // namespace Quill::Testing
