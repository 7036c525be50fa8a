/*
 * Plays a whole shop order by touch, from taking supplies to serving the patron, once for each of
 * three input processors. OpenWith builds a JSON scene around the named processor and has the
 * patron order R at once. The tests then move a simulated finger, let some frames pass and compare
 * Slots(), a string with one letter for each slot and a dash for an empty one. The recipe shows in
 * those strings: B put on A gives C, and the tool turns C into R. Dragging and select-and-place
 * share PlayByCarrying, while tapping has its own script with buttons for the tool and the
 * serving.
 */
#include "Support/Hand.h"
#include "Vellum/Core/Stations/ItemProcessor.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"
#include "Vellum/Support/ShopFloorTest.h"

namespace Quill::Testing {

namespace {

/// Two supplies, a tool over the first slot, and a patron who wants what the tool makes.
class ShopPlayTest : public ShopFloorTest {
protected:
    // `more` is put ahead of the fixed objects in the same JSON text, so each object in it must
    // end with a comma. The two templates are added before the scene opens because the scene
    // refers to them as @Button and @Supply.
    void OpenWith(const std::string& processor, const std::string& more = "") {
        AddFile("Button.json", R"({
            "BoxCollider2D": {},
            "TouchableBehaviour": {"colliders2D": ["."], "responders": [{"$type": "TapResponder"}]},
            "TappableBehaviour": {"touchReceiver": "."}
        })");
        // A supply can be used in two ways: a tap on its Handle calls Supply on the parent, while
        // the carrying tests take hold of what lies under Stock.
        AddFile("Supply.json", R"({
            "ItemSupply": {"preparerKey": "station", "customItemRoot": "Stock"},
            "/Stock": {},
            "/Handle": {"template": "@Button", "position": [0, -1.2], "TappableBehaviour": {"onTapEnd": "..:Supply"}}
        })");
        Open(more + R"(
            "/Crate": {"template": "@Supply", "position": [-2, -2], "ItemSupply": {"itemConfig": {"key": "A"}}},
            "/Jar": {"template": "@Supply", "position": [0, -2], "ItemSupply": {"itemConfig": {"key": "B"}}},
            "/Tool": {"ItemProcessor": {"modifierItemConfig": {"key": "H"}, "preparerKey": "station"}},
            "/Input": {"InputController": {"touchProcessors": [
                {"$type": ")" +
             processor + R"(", "raycaster": {"$type": "TouchableRaycaster2D"}}]}},)");
        _patron = Find<PlainPatron>("Patron");
        _patron->Decide({Kind("R")});
        // The order stands before the first touch, so a test can go straight to making R.
        _patron->PlaceOrder();
    }

    /// Plays the order through by carrying things from place to place.
    void PlayByCarrying(const Action<const char*, const char*>& carry) {
        // The slots are read three frames after the carrying, not straight after it.
        const auto carryAndSettle = [&](const char* from, const char* to) {
            carry(from, to);
            Step(3);
            return Slots();
        };
        // The row is read from the left and slots count from 1, so "-A-" means that A lies in
        // Slot2.
        EXPECT_EQ(carryAndSettle("Crate/Stock", "Slot2"), "-A-");
        EXPECT_EQ(carryAndSettle("Jar/Stock", "Slot3"), "-A-") << "It cannot lie in a slot by itself.";
        // Gives up a selection that found no place.
        Find("Input")->SetActive(false);
        // Without this the unplaced B from the last step would still be selected in the
        // select-and-place run, and the next tap would not start afresh.
        Find("Input")->SetActive(true);
        Step();
        // B is accepted where A already lies, and the two become C.
        EXPECT_EQ(carryAndSettle("Jar/Stock", "Slot2"), "-C-");
        // A second A goes in beside C, to show later that the tool and the serving leave the
        // neighbouring slot alone.
        EXPECT_EQ(carryAndSettle("Crate/Stock", "Slot1"), "AC-");

        const Handle<ItemProcessor> tool = Find<ItemProcessor>("Tool");
        // The tool works in two calls, Process to begin and Continue to finish. With its modifier
        // H it turns the C in the second slot into R, so "AC-" becomes "AR-".
        tool->Process(Slot(2));
        tool->Continue(Slot(2));
        Step(4);
        EXPECT_EQ(Slots(), "AR-");
        EXPECT_FALSE(_patron->isSatisfied);
        // Having R ready is not enough: the patron is satisfied once it has been carried over,
        // which also empties the slot.
        EXPECT_EQ(carryAndSettle("Slot2", "Patron"), "A--");
        EXPECT_TRUE(_patron->isSatisfied);
    }

    /// A slot whose items bring their own zones, to which it forwards.
    void OpenWithForwarder(const std::string& processor) {
        OpenWith(processor, R"("/Pot": {"position": [2, -2], "BoxCollider2D": {},
            "DropZoneForwarder": {"colliders2D": ["."]},
            "ItemSlot": {"isRoute": true, "preparerKey": "station", "dropZone": "."}},)");
        // The item gets its drop zone before it is stored, so it brings one along when it comes to
        // lie in the pot.
        const Handle<IItem> item = Make("A");
        item->GetObject()->AddComponent<DropZoneBehaviour>();
        _station->StoreItem(item, Find<ItemSlot>("Pot"));
        Step();
    }

    // Needs an item in the pot, as it reads the definition without looking whether there is one.
    std::string InPot() const { return Find<ItemSlot>("Pot")->Item()->Definition()->Key(); }

    Hand _finger{*this};
    Handle<PlainPatron> _patron;
};

TEST_F(ShopPlayTest, AnOrderIsMadeAndServedByTap) {
    // The raw string needs its own delimiter, json, because the calls in it contain a closing
    // bracket followed by a quote, which would end a plain raw string early.
    OpenWith("TapProcessor", R"json(
        "/Start": {"template": "@Button", "position": [-2, 3], "TappableBehaviour": {"onTapEnd": "/Tool:Process('/Slot1')"}},
        "/Finish": {"template": "@Button", "position": [-2, 1.5], "TappableBehaviour": {"onTapEnd": "/Tool:Continue('/Slot1')"}},
        "/Bell": {"template": "@Button", "position": [2, 3], "TappableBehaviour": {"onTapEnd": "/Slot1:Fulfill"}},)json");
    const auto tap = [this](const char* target) {
        _finger.Tap(target);
        Step(4);
        return Slots();
    };
    // B finds no A to join in the empty row, so nothing is supplied.
    EXPECT_EQ(tap("Jar/Handle"), "---");
    EXPECT_EQ(tap("Crate/Handle"), "A--");
    EXPECT_EQ(tap("Crate/Handle"), "AA-");
    // B joins the first A that can take it, in Slot1, and leaves the second as it was.
    EXPECT_EQ(tap("Jar/Handle"), "CA-");
    EXPECT_EQ(tap("Bell"), "CA-") << "It is not what was ordered yet.";
    tap("Start");
    // Start has begun the work on the C in Slot1 but not finished it. Until Finish is tapped the
    // item is in its processing state and takes no supplies.
    EXPECT_TRUE(Slot(1)->Item()->HasState<IProcessingItemState>());
    EXPECT_EQ(tap("Jar/Handle"), "CC-") << "The busy item is passed over.";
    EXPECT_EQ(tap("Finish"), "RC-");
    // The same bell that did nothing while Slot1 held C now serves the R and clears the slot.
    EXPECT_EQ(tap("Bell"), "-C-");
    EXPECT_TRUE(_patron->isSatisfied);
}

TEST_F(ShopPlayTest, AnOrderIsMadeAndServedByDrag) {
    OpenWith("DragAndDropProcessor");
    PlayByCarrying([this](const char* from, const char* to) { _finger.Drag(from, to); });
}

TEST_F(ShopPlayTest, AnOrderIsMadeAndServedBySelectAndPlace) {
    OpenWith("SelectAndPlaceProcessor");
    // The first tap selects and the second places, with no settling between them.
    PlayByCarrying([this](const char* from, const char* to) { _finger.Tap(from).Tap(to); });
}

TEST_F(ShopPlayTest, AForwardedDropReachesTheSlotOnlyWhileItsItemLiesThere) {
    OpenWithForwarder("DragAndDropProcessor");
    // The A in the pot has a zone, so the forwarded drop reaches the slot and makes C. That C is a
    // new item without a zone, which is why the second drag changes nothing.
    _finger.Drag("Jar/Stock", "Pot");
    Step(3);
    EXPECT_EQ(InPot(), "C");
    _finger.Drag("Jar/Stock", "Pot");
    Step(3);
    EXPECT_EQ(InPot(), "C") << "The result has no zone of its own.";
}

TEST_F(ShopPlayTest, AForwardedPlacingReachesTheSlot) {
    OpenWithForwarder("SelectAndPlaceProcessor");
    _finger.Tap("Jar/Stock").Tap("Pot");
    Step(3);
    EXPECT_EQ(InPot(), "C");
}

TEST_F(ShopPlayTest, ATapOnAStationGoesToItsFirstOccupiedSlot) {
    OpenWith("TapProcessor", R"(
        "/Left": {"template": "@Button", "position": [9, 9], "ItemSlot": {}, "TappableBehaviour": {"onTapEnd": ".:RemoveItem"}},
        "/Right": {"template": "@Button", "position": [9, 9], "ItemSlot": {}, "TappableBehaviour": {"onTapEnd": ".:RemoveItem"}},
        "/Rack": {"position": [2, 3], "BoxCollider2D": {}, "TouchableForwarder": {"colliders2D": ["."],
            "targets": ["/Left", "/Right"], "touchableSelector": {"$type": "ItemAvailabilitySelector"}}},)");
    // Left stays empty, so the selector has to pass over the first target. Had the tap gone to
    // Left, the item in Right would still be there at the end.
    Find<ItemSlot>("Right")->SetItem(Make("A"));
    _finger.Tap("Rack");
    EXPECT_FALSE(Find<ItemSlot>("Right")->Item());
}

} // namespace

} // namespace Quill::Testing
