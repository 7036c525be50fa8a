/*
 * Checks selecting an item with one tap and placing it in a zone with another, by comparing the
 * events heard after a series of taps. The selection belongs to the processor rather than to a
 * finger, so it lasts between touches until it is placed, returned or canceled. Options in the
 * processor's JSON change what a tap on an invalid place or on another item does.
 */
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"
#include "Vellum/Core/Touch/Place/PickableBehaviour.h"
#include "Vellum/Core/Touch/TouchTest.h"

namespace Quill::Testing {

namespace {

using PlaceTest = TouchTest;

TEST_F(PlaceTest, ASelectionOutlastsTheFingerUntilItIsPlacedOrReturned) {
    Open(Processor("SelectAndPlaceProcessor"));
    for (Hand hand : {_finger, _mouse}) {
        hand.Tap("A");
        Step(10);
        // With A selected, neither B nor the empty floor is a valid place, and by default such
        // taps leave the selection alone. Left then takes A, so the tap on Right has nothing to
        // place.
        hand.Tap("B").Tap(At(0, 0));
        EXPECT_THAT(Heard(), ElementsAre("A pick"));
        hand.Tap("Left").Tap("Right");
        EXPECT_THAT(Heard(), ElementsAre("A place", "Left receive placed"));
        EXPECT_TRUE(Find<PickableBehaviour>("A")->ActivePicker());

        hand.Tap("B").Tap("B").Tap("Left");
        EXPECT_THAT(Heard(), ElementsAre("B pick", "B return", "B canceled"));
    }
}

TEST_F(PlaceTest, AnInvalidPlaceMayEndTheSelectionOrMoveIt) {
    Open(Processor("SelectAndPlaceProcessor", R"("cancelOnInvalidPlace": true,)"));
    // The tap on B does two things in order: as an invalid place it ends A's selection, and then
    // it picks B.
    _finger.Tap("A").Tap("B");
    EXPECT_THAT(Heard(), ElementsAre("A pick", "A return", "A canceled", "B pick"));
    _finger.Tap(At(0, 0));
    EXPECT_THAT(Heard(), ElementsAre("B return", "B canceled"));
}

TEST_F(PlaceTest, AnExclusiveSelectionSwallowsOtherTouches) {
    Open(Processor("SelectAndPlaceProcessor", R"("wantsExclusiveControl": true,)") + "," + Processor("TapProcessor"));
    _finger.Tap("A").Tap("B");
    EXPECT_THAT(Heard(), ElementsAre("A pick"));
}

TEST_F(PlaceTest, EitherFilterRefusesATarget) {
    Open(Processor("SelectAndPlaceProcessor"));
    // Left's filter turns down any item and A's filter turns down Right, so neither tap places A
    // and no return is heard.
    Find<DropZoneBehaviour>("Left")->SetPlaceableFilterDelegate([](auto...) { return false; });
    Find<PickableBehaviour>("A")->SetFilterDelegate(
        [right = Find<DropZoneBehaviour>("Right")](const auto&, const auto& target) { return target != right; });
    _finger.Tap("A").Tap("Left").Tap("Right");
    EXPECT_THAT(Heard(), ElementsAre("A pick"));
}

TEST_F(PlaceTest, StoppingTheControllerReturnsTheSelection) {
    Open(Processor("SelectAndPlaceProcessor"));
    _finger.Tap("A");
    Find("Input")->SetActive(false);
    EXPECT_THAT(Heard(), ElementsAre("A pick", "A return", "A canceled"));
}

TEST_F(PlaceTest, WithoutAnEnabledPickableNothingIsPicked) {
    Open(Processor("SelectAndPlaceProcessor"));
    Find<PickableBehaviour>("A")->SetEnabled(false);
    _finger.Tap("A");
    EXPECT_THAT(Heard(), IsEmpty());
    Find<PickableBehaviour>("A")->SetEnabled(true);
    _finger.Tap("A");
    EXPECT_THAT(Heard(), ElementsAre("A pick"));
}

TEST_F(PlaceTest, AReferenceShapeReachesFromTheTouchWithoutMovingTheItem) {
    Open(Processor("SelectAndPlaceProcessor"), R"("/Wide": {
        "template": "@Item",
        "PolygonCollider2D": {"points": [[-1, -1], [1, -1], [0, 1]]},
        "TouchableBehaviour": {"responders": [{"$type": "PickResponder", "targetRaycaster": {"collider": ".:PolygonCollider2D"}}]}
    },)");
    // The triangle's tip lies 1 above its origin, so from this touch it reaches up to (0.6, 2.8)
    // and finds Right above the finger. Wide is not watched, so the zone's event stands alone.
    _finger.Tap("Wide").Tap(At(0.6f, 1.8f));
    EXPECT_THAT(Heard(), ElementsAre("Right receive placed"));
    EXPECT_EQ(Find<Transform>("Wide")->Position(), Vec3(0));
}

} // namespace

} // namespace Quill::Testing
