/*
 * Exercises the bubble that shows a patron's order, from choosing a layout to checking off a
 * served entry and hiding again. The bubble is attached to an order before the entries exist, and
 * two frames later its views hold the items. The tests look at which entry holds which item and at
 * the active flags of the look and check objects. The check's own reveal is tested apart from any
 * order, through the values it writes to its sprite's material properties.
 */
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "FW2/Core/Items/Orders/OrderTest.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Level/Orders/OrderIndicator.h"

namespace Quill::Testing {

namespace {

class OrderBubbleTest : public OrderTest {
protected:
    // Builds layouts with one, two and three views, so the path of a filled entry tells which
    // layout was chosen. In an entry, "Look" is what is shown before serving and "Check" what
    // replaces it.
    void OpenWithBubble() {
        AddFile("EntryView.json", R"({"OrderItemView": {"viewRoot": "Look", "orderCheckObject": "Check",
            "orderCheckView": "Check"}, "/Look": {}, "/Check": {"OrderCheckView": {}}})");
        OpenShop(R"(
            "/Bubble": {"OrderIndicator": {"bubbleRoot": "Root", "orderGroups": [
                {"views": ["One/A"]}, {"views": ["Two/A", "Two/B"]}, {"views": ["Three/A", "Three/B", "Three/C"]}]},
                "/Root": {},
                "/One": {"/A": {"template": "@EntryView"}},
                "/Two": {"/A": {"template": "@EntryView"}, "/B": {"template": "@EntryView"}},
                "/Three": {"/A": {"template": "@EntryView"}, "/B": {"template": "@EntryView"},
                           "/C": {"template": "@EntryView"}}},)");
        _bubble = Find<OrderIndicator>("Bubble");
    }

    // Takes the path below the bubble, such as "Two/B" for the second view of the middle layout.
    Handle<OrderItemView> Entry(const std::string& path) const { return Find<OrderItemView>("Bubble/" + path); }

    Handle<OrderIndicator> _bubble;
};

TEST_F(OrderBubbleTest, TheLargestLayoutTakesAnOrderTooBigForAny) {
    OpenWithBubble();
    // Before an order is attached, the bubble's root is scaled to nothing.
    EXPECT_EQ(Find<Transform>("Bubble/Root")->LocalScale(), Vec3(0.0f));
    // Five items meet layouts of at most three views. The largest is used and filled in order, so
    // items 0 to 2 get Three/A to Three/C, while items 3 and 4 are left without a view.
    const Handle<TestPatron> maple = Seat("Maple", "CCECE");
    _bubble->AttachToOrder(OrderOf("Maple"));
    EXPECT_EQ(OrderOf("Maple")->Indicator(), _bubble);
    Step(2);
    const std::vector<Handle<IItem>> items = OrderOf("Maple")->Items();
    EXPECT_EQ(Entry("Three/A")->Item(), items[0]);
    EXPECT_EQ(Entry("Three/C")->Item(), items[2]);
    EXPECT_FALSE(Entry("Two/A")->Item());
    Handle<OrderItemView> found;
    EXPECT_TRUE(_bubble->TryGetOrderItemView(items[1], found));
    EXPECT_EQ(found, Entry("Three/B"));
    EXPECT_FALSE(_bubble->TryGetOrderItemView(items[4], found)) << "The fifth item has no entry.";

    // Unlinks both sides and empties the views; the patron itself is left alone.
    _bubble->DetachFromOrder();
    EXPECT_FALSE(OrderOf("Maple")->Indicator());
    EXPECT_FALSE(Entry("Three/A")->Item());
    EXPECT_TRUE(maple);
}

TEST_F(OrderBubbleTest, AServedEntryIsCheckedEvenWithoutAView) {
    OpenWithBubble();
    Seat("Maple", "CE");
    _bubble->AttachToOrder(OrderOf("Maple"));
    Step(2);
    std::vector<std::string> heard;
    // An order of two takes the middle layout, with the C in its first view.
    Entry("Two/A")->OnFulfilledAsObservable().Subscribe(this, [&heard] { heard.push_back("fulfilled"); });
    Store("C", 1);
    Step();
    TapAndSettle("Maple");
    EXPECT_THAT(heard, ElementsAre("fulfilled")) << "The served C has no view, so nothing flies.";
    // Being fulfilled does not switch the check on here. DoCheckAnimation does that, and it hides
    // the look in the same call.
    EXPECT_FALSE(Find<SceneObject>("Bubble/Two/A/Check")->IsActiveSelf());
    Entry("Two/A")->DoCheckAnimation();
    EXPECT_TRUE(Find<SceneObject>("Bubble/Two/A/Check")->IsActiveSelf());
    EXPECT_FALSE(Find<SceneObject>("Bubble/Two/A/Look")->IsActiveSelf());
}

TEST_F(OrderBubbleTest, HidingHidesEveryLayoutAndAnInactiveEntryAtOnce) {
    OpenWithBubble();
    Seat("Maple", "C");
    _bubble->AttachToOrder(OrderOf("Maple"));
    Step(2);
    EXPECT_TRUE(Find<SceneObject>("Bubble/One/A/Look")->IsActiveSelf()) << "Shown when the order was placed.";
    // Switches the parent off and then the look's own flag on. The entry is inactive in the scene
    // but still has something to hide, which it must do without waiting for later frames.
    Find<SceneObject>("Bubble/Three")->SetActive(false);
    Find<SceneObject>("Bubble/Three/B/Look")->SetActive(true);
    _bubble->Hide();
    EXPECT_FALSE(Entry("One/A")->Item());
    EXPECT_TRUE(Find<SceneObject>("Bubble/One/A/Look")->IsActiveSelf()) << "A shown entry waits half a second.";
    EXPECT_FALSE(Find<SceneObject>("Bubble/Three/B/Look")->IsActiveSelf());
    // At 60 frames a second, 40 frames are about 0.67 seconds, enough to pass the half second.
    Step(40);
    EXPECT_FALSE(Find<SceneObject>("Bubble/One/A/Look")->IsActiveSelf());
}

TEST_F(OrderBubbleTest, AnExitDuringTheRevealCutsItShort) {
    AddFile("Check.json", R"({"SpriteRenderer": {}, "OrderCheckView": {"checkSprite": ".", "duration": 1}})");
    OpenShop(R"("/Check": {"template": "@Check"},)");
    const Handle<OrderCheckView> check = Find<OrderCheckView>("Check");
    const auto reveal = [this] { return Find<SpriteRenderer>("Check")->Properties().GetFloat("_RevealProgress"); };
    int finished = 0;
    check->OnFinishRevealAsObservable().Subscribe(this, [&finished] { ++finished; });
    check->Play();
    // 15 frames of 0.02 seconds make 0.3 of the 1 second duration, hence a progress near 0.3.
    Step(15, 0.02f);
    EXPECT_NEAR(reveal(), 0.3f, 0.05f);
    EXPECT_FLOAT_EQ(Find<SpriteRenderer>("Check")->Properties().GetFloat("_OutlineSize"), 0.08f);
    check->AnimateExit();
    Step(2);
    EXPECT_FLOAT_EQ(reveal(), 1.1f) << "The check is drawn whole at once.";
    // Cutting the reveal short still reports its end, and just once, so a listener that waits for
    // the finish is not left hanging.
    EXPECT_EQ(finished, 1);
    check->ResetMaterial();
    EXPECT_FLOAT_EQ(reveal(), 0.0f);
}

} // namespace

} // namespace Quill::Testing
