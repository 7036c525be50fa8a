/*
 * Drives drags with simulated fingers and a mouse and compares the ordered event names that items
 * and drop zones raise. Reading Heard() also empties it, so an expected list covers what happened
 * since the previous read, and a bare Heard() call discards events that a test does not check.
 * Toggle mode, where one click picks up and the next drops, opens through its own helper.
 */
#include "Vellum/Core/Touch/Drag/DraggableBehaviour.h"
#include "Vellum/Core/Touch/Drag/DropZoneForwarder.h"
#include "Vellum/Core/Touch/TouchTest.h"

namespace Quill::Testing {

namespace {

class DragTest : public TouchTest {
protected:
    void OpenWithDrag(const std::string& more = "") { Open(Processor("DragAndDropProcessor"), more); }
    void OpenWithToggle() { Open(Processor("DragAndDropProcessor", R"("toggleTouch": true,)")); }
};

TEST_F(DragTest, TheItemFollowsThroughZonesAndDropsInTheLast) {
    OpenWithDrag();
    for (Hand hand : {_finger, _mouse}) {
        // The body starts at depth 4, so the distance check below also proves that the drag brings
        // it to z 0.
        MoveObject("A/Body", {0, 0, 4});
        hand.Press("A").MoveTo("Left");
        EXPECT_THAT(Heard(), ElementsAre("A hold", "A enter", "Left enter"));
        EXPECT_LT(glm::distance(Find<Transform>("A/Body")->Position(), Vec3(-0.6f, 3, 0)), 1e-3f);
        // A frame of rest over the zone repeats the item's enter event but not the zone's.
        Step();
        EXPECT_THAT(Heard(), ElementsAre("A enter"));
        hand.MoveTo("Right");
        EXPECT_THAT(Heard(), ElementsAre("A exit", "Left exit", "A enter", "Right enter"));
        hand.Release();
        EXPECT_THAT(Heard(), ElementsAre("A release", "A drop", "Right receive"));
        EXPECT_THAT(Find<DropZoneBehaviour>("Right")->EnteredDroppables(), IsEmpty());
    }
}

TEST_F(DragTest, BesideATapAPressThatStaysIsATapAndOneThatMovesIsADrag) {
    Open(Processor("TapProcessor", R"("tapTiming": "OnEnd",)") + "," + Processor("DragAndDropProcessor"));
    for (Hand hand : {_finger, _mouse}) {
        hand.Press("A");
        Step(3);
        // A lies at x -1, so this is a move of 0.02 units, which still counts as a tap. Going on
        // to Left, as below, cancels the tap first and then lets the drag begin with its hold.
        hand.MoveTo(At(-0.98f, -3)).Release();
        EXPECT_THAT(Heard(), ElementsAre("A tap start", "A tap end"));

        hand.Press("A");
        Step(3);
        hand.MoveTo("Left").Release();
        EXPECT_THAT(Heard(), ElementsAre("A tap start", "A canceled", "A hold", "A enter", "Left enter", "A release",
                                         "A drop", "Left receive"));
    }
}

TEST_F(DragTest, AReleaseOutsideDropsNothingAndACancelDrops) {
    OpenWithDrag();
    _finger.Press("A");
    // The first finger holds A, so the second finger's whole drag adds no event.
    _otherFinger.Drag("A", "Left");
    _finger.MoveTo(At(0, 0)).Release();
    EXPECT_THAT(Heard(), ElementsAre("A hold", "A release"));
    _finger.Press("A").MoveTo("Left").Cancel();
    EXPECT_THAT(Heard(),
                ElementsAre("A hold", "A enter", "Left enter", "A release", "A drop", "Left receive", "A canceled"));
}

TEST_F(DragTest, WhatIsCarriedGoesBackToItsPlaceInTheItemWhereverTheDropPutTheItem) {
    OpenWithDrag();
    // The zone on the left takes the item to itself, as a slot does.
    Find<DropZoneBehaviour>("Left")->OnReceiveAsDropZoneAsObservable().Subscribe(
        this, [this] { Find<Transform>("A")->SetPosition(Find<Transform>("Left")->Position()); });
    const Handle<Transform> body = Find<Transform>("A/Body");
    const Vec3 home(0.1f, 0.2f, 0.0f);
    body->SetLocalPosition(home);
    struct Case {
        const char* way;
        Vec2 end;
        Vec3 itemAfter;
    };
    // The home offset is added to wherever the item ends. Dropped on nothing, the item stays at
    // (-1, -3, 0) and the body returns to (-0.9, -2.8, 0); taken by Left, the item is at (-0.6, 3,
    // 0) and the body at (-0.5, 3.2, 0).
    for (const Case& drag : {Case{"onto nothing", Vec2(1.5f, 0), Vec3(-1, -3, 0)},
                             Case{"into a zone that takes the item", Vec2(-0.6f, 3), Vec3(-0.6f, 3, 0)}}) {
        Find<Transform>("A")->SetPosition({-1, -3, 0});
        _finger.Press("A").MoveTo(At(drag.end.x, drag.end.y));
        EXPECT_LT(glm::distance(body->Position(), Vec3(drag.end, 0)), 1e-3f) << drag.way;
        _finger.Release();
        EXPECT_LT(glm::distance(body->Position(), drag.itemAfter + home), 1e-3f) << drag.way;
    }

    _finger.Press("A").MoveTo(At(1.5f, 0));
    // The body has to be back before the finger is released, and the comparison is exact, with no
    // tolerance for a recomputed position.
    Find("A")->SetActive(false);
    EXPECT_EQ(body->LocalPosition(), home) << "a drag that will not be heard to its end";
    Find("A")->SetActive(true);
    _finger.Release();
    Heard();
}

TEST_F(DragTest, TheDeepestZoneThatBothFiltersAllowWins) {
    OpenWithDrag();
    const Handle<DraggableBehaviour> item = Find<DraggableBehaviour>("A/Body");
    // Both zones cover this point. Right wins until its own filter refuses, then Left takes over,
    // and a refusal by the item leaves no zone. One frame without movement is enough for a changed
    // filter to count.
    _finger.Press("A").MoveTo(At(0.1f, 3));
    EXPECT_EQ(item->DropZone(), Find<DropZoneBehaviour>("Right"));

    Find<DropZoneBehaviour>("Right")->SetDroppableFilterDelegate([](auto...) { return false; });
    Step();
    EXPECT_EQ(item->DropZone(), Find<DropZoneBehaviour>("Left"));

    item->SetFilterDelegate([](auto...) { return false; });
    Step();
    EXPECT_FALSE(item->DropZone());
}

TEST_F(DragTest, AnItemThatTheZoneSwitchesOffIsReleasedOnce) {
    OpenWithDrag();
    // Switching the item off from inside the drop gives a second cause to end the drag, yet one
    // release is heard and no cancel.
    Find<DropZoneBehaviour>("Left")->OnReceiveAsDropZoneAsObservable().Subscribe(
        this, [this] { Find("A")->SetActive(false); });
    _finger.Press("A").MoveTo("Left");
    Heard();
    _finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("A release", "A drop", "Left receive"));
}

TEST_F(DragTest, AZoneLeftBehindByADisabledResponderGetsNoLaterDrop) {
    OpenWithDrag();
    _finger.Press("A").MoveTo("Left");
    ResponderOf<DragResponder>("A")->SetEnabled(false);
    Heard();
    _finger.Release();
    EXPECT_THAT(Heard(), IsEmpty());

    ResponderOf<DragResponder>("A")->SetEnabled(true);
    // The exits from Left are still owed after the disabled drag, and they come with the next
    // press, ahead of the new hold.
    _finger.Tap("A");
    EXPECT_THAT(Heard(), ElementsAre("A exit", "Left exit", "A hold", "A release"));
}

TEST_F(DragTest, TheZoneOrTheItemMayBeDestroyedMidDrag) {
    OpenWithDrag();
    _finger.Press("A").MoveTo("Left");
    DestroyImmediately(Find("Left"));
    Heard();
    _finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("A release"));

    _finger.Press("A");
    DestroyImmediately(Find("A"));
    _finger.MoveTo("Right").Release();
    Heard();
    _finger.Tap("B");
    EXPECT_THAT(Heard(), ElementsAre("B hold", "B release"));
}

TEST_F(DragTest, InToggleModeOneClickPicksUpAndTheNextDrops) {
    OpenWithToggle();
    // Without a mouse, the finger's tap is a hold and a release as in an ordinary drag. The mouse
    // tap after it leaves A held with the button up, until the next tap drops it over Right.
    _finger.Tap("A");
    EXPECT_THAT(Heard(), ElementsAre("A hold", "A release")) << "There is no mouse yet.";

    _mouse.Tap("A").MoveTo("Left");
    EXPECT_THAT(Heard(), ElementsAre("A hold", "A enter", "Left enter"));
    _mouse.Tap("Right");
    EXPECT_THAT(Heard(),
                ElementsAre("A exit", "Left exit", "A enter", "Right enter", "A release", "A drop", "Right receive"));
}

TEST_F(DragTest, AToggleDragEndsWithTheControllerAndOutlivesNoItem) {
    OpenWithToggle();
    _mouse.Tap("A");
    Find("Input")->SetActive(false);
    EXPECT_THAT(Heard(), ElementsAre("A hold", "A release", "A canceled"));
    Find("Input")->SetActive(true);

    _mouse.Tap("A");
    // The item vanishes while it is picked up. If the drag outlived it, the tap on B would end
    // that drag instead of picking B up.
    DestroyImmediately(Find("A"));
    Heard();
    _mouse.Tap("B");
    EXPECT_THAT(Heard(), ElementsAre("B hold"));
}

TEST_F(DragTest, AForwarderDecidesItselfAndHandsTheDropOn) {
    OpenWithDrag(R"("/Slot": {"BoxCollider2D": {}, "DropZoneForwarder": {"colliders2D": ["."], "target": "/Left"}},)");
    const Handle<DropZoneForwarder> slot = Find<DropZoneForwarder>("Slot");
    Watch("Slot");
    Note(slot->OnReceiveAsDropZoneForwardedAsObservable(), "forwarded");
    // Left refuses everything by its own filter, yet the drop on Slot arrives there, so it is the
    // forwarder's decision that counts. Once the target is cleared, Slot receives the drop itself.
    Find<DropZoneBehaviour>("Left")->SetDroppableFilterDelegate([](auto...) { return false; });
    _finger.Press("A").MoveTo("Slot").Release();
    EXPECT_THAT(Heard(),
                ElementsAre("A hold", "A enter", "Left enter", "A release", "A drop", "Left receive", "forwarded"));

    slot->ClearTarget();
    _finger.Press("A").MoveTo("Slot").Release();
    EXPECT_THAT(Heard(), ElementsAre("A hold", "A enter", "Slot enter", "A release", "A drop", "Slot receive"));
}

} // namespace

} // namespace Quill::Testing
