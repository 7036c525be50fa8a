/*
 * Feeds mouse, finger and wheel input to a canvas and checks which objects hear which pointer
 * events, and in what order. Listeners added to named objects pass every event they receive to one
 * shared transcript, which Heard returns and empties after letting some frames run. Input is
 * queued first and takes effect in those frames, so a check covers just what was fed since the one
 * before. The same geometry serves all the tests: Icon fills Cell, and Cell lies in the middle of
 * the larger List.
 */
#include "Engine/Core/Strings/Strings.h"
#include "Engine/UI/CanvasTest.h"
#include "Engine/UI/Pointer/EventDelivery.h"
#include "Engine/UI/Pointer/EventSystem.h"
#include "Engine/UI/Pointer/PointerHandlers.h"

namespace Quill::Testing {
namespace {

// Base of the listeners below, whose handlers only name their event and hand it on;
// PointerTest::Listen sets the action.
class Listener : public Component {
public:
    Action<std::string, PointerEventData&> hear;
};

class PressListener final : public Listener,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData& eventData) override { hear("down", eventData); }
    void OnPointerUp(PointerEventData& eventData) override { hear("up", eventData); }
    void OnPointerClick(PointerEventData& eventData) override { hear("click", eventData); }
};

class DragListener final : public Listener,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IScrollHandler {
public:
    void OnInitializePotentialDrag(PointerEventData& eventData) override { hear("potential", eventData); }
    void OnBeginDrag(PointerEventData& eventData) override { hear("begin", eventData); }
    void OnDrag(PointerEventData& eventData) override { hear("drag", eventData); }
    void OnEndDrag(PointerEventData& eventData) override { hear("end", eventData); }
    void OnScroll(PointerEventData& eventData) override { hear("scroll", eventData); }
};

class HoverListener final : public Listener,
                            public IPointerEnterHandler,
                            public IPointerExitHandler,
                            public IPointerMoveHandler {
public:
    void OnPointerEnter(PointerEventData& eventData) override { hear("enter", eventData); }
    void OnPointerExit(PointerEventData& eventData) override { hear("exit", eventData); }
    void OnPointerMove(PointerEventData& eventData) override { hear("move", eventData); }
};

class PointerTest : public CanvasTest {
public:
    PointerTest() {
        // On the test canvas List spans 200 to 800 and Cell 400 to 600 on both axes. So (500, 500)
        // hits Icon inside Cell, (700, 500) hits List alone and (900, 500) hits neither. Cell has
        // no image of its own and is reached through Icon.
        ShowOnCanvas(R"("/List": {"size": [600, 600], "Image": {},
                                  "/Cell": {"size": [200, 200], "/Icon": {"anchor": "fill", "Image": {}}}})");
    }

    template <class Kind>
    Handle<Kind> Listen(const std::string& name) {
        const Handle<Kind> listener = Find(name)->AddComponent<Kind>();
        // The event is noted before the reaction runs, so the transcript keeps it even when the
        // reaction throws or destroys the object.
        listener->hear = [this, name](const std::string& what, PointerEventData& eventData) {
            heard.push_back(name + ":" + what);
            last = eventData;
            reaction.InvokeIfSet(what);
        };
        return listener;
    }

    /// Lets the queued input play out.
    std::string Heard() {
        Step(6);
        return Join(" ", std::exchange(heard, {}));
    }

    std::vector<std::string> heard;
    // A copy of the latest event's data, so it can still be examined after the delivery is over.
    PointerEventData last;
    Action<std::string> reaction;
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOverTheSameHandler) {
    Listen<PressListener>("Cell");
    Listen<PressListener>("List");
    Tap({500, 500});
    // List listens too but hears nothing, because the nearest handler above the hit Icon takes the
    // press.
    EXPECT_EQ(Heard(), "Cell:down Cell:up Cell:click");

    InputFeed::MoveMouse({500, 500});
    InputFeed::PressMouse(MouseButton::Right);
    // The button comes up over List, outside Cell. The up still goes to Cell, which was pressed,
    // and neither of them gets a click.
    InputFeed::MoveMouse({700, 500});
    InputFeed::ReleaseMouse(MouseButton::Right);
    EXPECT_EQ(Heard(), "Cell:down Cell:up");
    EXPECT_EQ(last.button, PointerButton::Right);

    InputFeed::PressFinger(0, {500, 500});
    // A cancelled touch ends its press with an up but never with a click, although the finger was
    // still over Cell.
    InputFeed::CancelFinger(0);
    EXPECT_EQ(Heard(), "Cell:down Cell:up");

    // A disabled listener does not count as a handler, so the search goes on to List.
    Find<PressListener>("Cell")->SetEnabled(false);
    Tap({500, 500});
    EXPECT_EQ(Heard(), "List:down List:up List:click");
}

TEST_F(PointerTest, ADragBeginsPastTheThresholdAndEndsAfterTheRelease) {
    Listen<PressListener>("List");
    Listen<DragListener>("List");
    InputFeed::PressFinger(3, {500, 500});
    // Five pixels stay within the threshold: the drag is announced as potential but does not
    // begin.
    InputFeed::MoveFinger(3, {505, 500});
    EXPECT_EQ(Heard(), "List:down List:potential");

    InputFeed::MoveFinger(3, {900, 500});
    EXPECT_EQ(Heard(), "List:begin List:drag");
    EXPECT_EQ(last.pointerId, 3);
    // The delta counts from the previous position, 900 - 505, and not from the press at 500.
    EXPECT_EQ(last.delta, Vec2(395, 0));
    EXPECT_EQ(last.draggedObject, Find("List"));
    // The pointer has left List, so nothing lies under it, yet the drag stays with List.
    EXPECT_FALSE(last.currentRaycast.object);

    InputFeed::ReleaseFinger(3);
    EXPECT_EQ(Heard(), "List:up List:end");
}

TEST_F(PointerTest, ScrollingAListReleasesItsCellWithoutAClick) {
    Listen<PressListener>("Cell");
    Listen<DragListener>("List");
    InputFeed::MoveMouse({500, 500});
    InputFeed::PressMouse();
    // Forty pixels pass the threshold. The drag belongs to List and the press to Cell, so Cell
    // gets its up as the drag begins. It gets no click later, although the release at (500, 540)
    // is still over it.
    InputFeed::MoveMouse({500, 540});
    InputFeed::ReleaseMouse();
    EXPECT_EQ(Heard(), "Cell:down List:potential List:begin Cell:up List:drag List:end");

    // The mouse still rests over Cell, which has no scroll handler, so the wheel reaches List.
    InputFeed::TurnWheel({0, -2});
    EXPECT_EQ(Heard(), "List:scroll");
    EXPECT_EQ(last.scrollDelta, Vec2(0, -2));
}

TEST_F(PointerTest, HoveringReachesEveryAncestorOnce) {
    Listen<HoverListener>("Cell");
    Listen<HoverListener>("List");
    InputFeed::PressFinger(0, {500, 500});
    // One hit on Icon enters each listening ancestor, the innermost first.
    EXPECT_EQ(Heard(), "Cell:enter List:enter");
    InputFeed::MoveFinger(0, {700, 500});
    // List contains both positions, so it hears a move and no second enter.
    EXPECT_EQ(Heard(), "Cell:exit List:move");
    // A lifted finger points at nothing any more, so List is left without any movement.
    InputFeed::ReleaseFinger(0);
    EXPECT_EQ(Heard(), "List:exit");
}

TEST_F(PointerTest, FingersAreTrackedApart) {
    Listen<PressListener>("Cell");
    Listen<PressListener>("List");
    InputFeed::PressFinger(0, {500, 500});
    InputFeed::PressFinger(1, {700, 500});
    // Each finger keeps its own press, so the second neither ends nor replaces the first, and they
    // can lift in either order.
    EXPECT_EQ(Heard(), "Cell:down List:down");
    InputFeed::ReleaseFinger(1);
    EXPECT_EQ(Heard(), "List:up List:click");
    InputFeed::ReleaseFinger(0);
    EXPECT_EQ(Heard(), "Cell:up Cell:click");
}

TEST_F(PointerTest, HandlersMayThrowSwitchTheSystemOffOrDestroyTheirObject) {
    Listen<PressListener>("Cell");
    reaction = [](const std::string& what) {
        if (what == "up") {
            // The error from the up must not cost Cell its click; it is reported and collected by
            // TookError below.
            throw InvalidOperationError("Spilled.");
        }
    };
    Tap({500, 500});
    EXPECT_EQ(Heard(), "Cell:down Cell:up Cell:click");
    EXPECT_TRUE(TookError("Spilled."));

    // Switching the system off during the down still ends the press with an up, but without a
    // click. The second tap finds no current system and is not heard.
    reaction = [this](const std::string&) { Find<EventSystem>("Canvas")->SetEnabled(false); };
    Tap({500, 500});
    Tap({500, 500});
    EXPECT_EQ(Heard(), "Cell:down Cell:up");
    EXPECT_FALSE(EventSystem::Current());

    Find<EventSystem>("Canvas")->SetEnabled(true);
    // Once its down has destroyed Cell, neither an up nor a click may follow.
    reaction = [this](const std::string&) { DestroyImmediately(Find("Cell")); };
    Tap({500, 500});
    EXPECT_EQ(Heard(), "Cell:down");
}

TEST_F(PointerTest, ASecondEventSystemWaitsItsTurn) {
    Listen<PressListener>("Cell");
    // While the canvas's own system is enabled, this one stays idle and nothing is heard twice. It
    // takes over when the first is switched off.
    Find("List")->AddComponent<EventSystem>();
    Tap({500, 500});
    EXPECT_EQ(Heard(), "Cell:down Cell:up Cell:click");
    Find<EventSystem>("Canvas")->SetEnabled(false);
    Tap({500, 500});
    EXPECT_EQ(Heard(), "Cell:down Cell:up Cell:click");
}

TEST_F(PointerTest, DeliveryStaysOnOneObject) {
    Listen<PressListener>("List");
    Listen<PressListener>("List");
    Listen<PressListener>("List")->SetEnabled(false);
    PointerEventData eventData;
    // Icon has no handler itself, and DeliverEvent does not climb to its ancestors, so nothing is
    // heard. FindEventHandler below does the climbing and finds List.
    DeliverEvent<IPointerUpHandler>(Find("Icon"), &IPointerUpHandler::OnPointerUp, eventData);
    EXPECT_EQ(Heard(), "");
    DeliverEvent<IPointerUpHandler>(FindEventHandler<IPointerUpHandler>(Find("Icon")), &IPointerUpHandler::OnPointerUp,
                                    eventData);
    // Both enabled listeners on List hear the event, and the disabled third is passed over.
    EXPECT_EQ(Heard(), "List:up List:up");
}

} // namespace
} // namespace Quill::Testing
