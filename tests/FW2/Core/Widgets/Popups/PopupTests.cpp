/*
 * Tests the plain message popup and the popup with action buttons: their texts, their actions, the
 * ways they close and their drawing order. A popup can be pushed on a navigation stack, presented
 * by a canvas view or left on its own, and its closing goes through whichever holds it. The tests
 * note the event that each route raises, then check by handle that the popup is destroyed. The
 * question popup starts inactive, so a test that needs it must activate it first.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Popups/ActionPopup.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::Testing {

using namespace FW2;

class PopupTest : public WidgetTest {
protected:
    void SetUp() override {
        LoadScene(R"({"/Events": {"EventSystem": {}},
          "/Screen": {"Canvas": {}, "GraphicRaycaster": {}, "UICanvasView": {}, "UINavigationStack": {"viewStack": ["."]},
            "/Message": {"template": "@templates/widgets/SimplePopup"},
            "/Question": {"template": "@templates/widgets/ActionPopup", "active": false}}})");
        Step();
    }

    Handle<UICanvasView> Screen() const { return Find<UICanvasView>("Screen"); }
};

TEST_F(PopupTest, ASimplePopupShowsItsTextsAndPopsOffItsStackOnItsButton) {
    const Handle<SimplePopup> popup = Find<SimplePopup>("Message");
    Find<UINavigationStack>("Screen")->Push(Find<UIStackableContainer>("Message"));
    // Takes text keys and not the texts themselves; the labels must show what the keys stand for.
    popup->SetDetails("label.failed.connection", "label.failed.connection.description");
    Step();
    EXPECT_EQ(Find<Text>("Message/Panel/Title")->GetText(), "No connection");
    EXPECT_EQ(Find<Text>("Message/Panel/Description")->GetText(), "Check your internet connection and try again.");

    // Watched after the push and before the tap, so the one note expected is for the pop that the
    // button causes.
    Watch(Find<UINavigationStack>("Screen")->OnPoppedStackableAsObservable(), "popped");
    Hand(*this).Tap("Message/Panel/Close");
    Step();
    EXPECT_EQ(TakeCalls(), Calls{"popped"});
    EXPECT_FALSE(popup);
}

TEST_F(PopupTest, APresentedPopupClosesThroughItsSuperviewAndAFreeOneByItself) {
    const Handle<SimplePopup> presented = Find<SimplePopup>("Message");
    // Presenting makes the screen the popup's superview, so the click must end in the screen
    // removing its subview.
    Screen()->Present(presented);
    Watch(Screen()->OnRemovedSubviewAsObservable(), "screen let go");
    presented->OnClick(nullptr);
    Step();
    EXPECT_EQ(TakeCalls(), Calls{"screen let go"});
    EXPECT_FALSE(presented);

    Find("Question")->SetActive(true);
    // This popup was neither pushed nor presented, so it has no holder to ask and raises its own
    // dismiss event.
    const Handle<ActionPopup> free = Find<ActionPopup>("Question");
    Watch(free->OnDismissAsObservable(), "dismissed itself");
    free->Dismiss();
    Step();
    EXPECT_EQ(TakeCalls(), Calls{"dismissed itself"});
    EXPECT_FALSE(free);
}

TEST_F(PopupTest, AnActionButtonRunsItsActionAndNothingElse) {
    Find("Message")->SetActive(false);
    Find("Question")->SetActive(true);
    const Handle<ActionPopup> popup = Find<ActionPopup>("Question");
    popup->SetAction([] { Note("first"); }, [] { Note("second"); });
    // Passing one action replaces the first and leaves the second as it was, which is why the taps
    // note "first again" and then "second".
    popup->SetAction([] { Note("first again"); });
    Hand(*this).Tap("Question/Panel/Action1").Tap("Question/Panel/Action2");
    // No third action was set, so this call must pass without a note and without closing the
    // popup.
    popup->OnAction3(nullptr);
    EXPECT_EQ(TakeCalls(), (Calls{"first again", "second"}));
    EXPECT_TRUE(popup);

    // Its close button binds the dismiss that takes nothing.
    Hand(*this).Tap("Question/Panel/Close");
    Step();
    EXPECT_FALSE(popup);
}

TEST_F(PopupTest, APopupDrawsAboveThePanelItIsOpenedOverWhateverOrderThatPanelCameTo) {
    // A panel that was itself presented over a high window, as the migration is over the hub's settings, sorts far
    // above the popups' own order; one that was not sorts below it.
    for (const int panelOrder : {61, 10}) {
        SCOPED_TRACE(panelOrder);
        const std::string panel = Format("Panel{0}", panelOrder);
        // Each pass loads a fresh scene under its own panel name. The text goes through Format, so
        // braces that belong to the JSON are doubled, while {0} takes the name and {1} the order.
        LoadScene(Format(R"({{"/{0}": {{"Canvas": {{"overrideSorting": true, "order": {1}}},
          "UICanvasView": {{}}, "UINavigationStack": {{"viewStack": ["."]}},
          "/Road": {{"/Message": {{"template": "@templates/widgets/SimplePopup"}}}},
          "/Question": {{"template": "@templates/widgets/ActionPopup"}}}}}})",
                         panel, panelOrder));
        Step();
        // The message sits one level down, under Road, and is pushed on the panel's stack; the
        // question is a direct child and is presented. Both routes must give the same order.
        Find<UINavigationStack>(panel)->Push(Find<UIStackableContainer>(panel + "/Road/Message"));
        Find<UICanvasView>(panel)->Present(Find<ActionPopup>(panel + "/Question"));
        Step(2);
        // One above the panel in both passes: 62 over a panel at 61, and 11 over a panel at 10.
        EXPECT_EQ(Find<Canvas>(panel + "/Road/Message")->SortingOrder(), panelOrder + 1) << "pushed on its stack";
        EXPECT_EQ(Find<Canvas>(panel + "/Question")->SortingOrder(), panelOrder + 1) << "presented on it";
    }
}

} // namespace Quill::Testing
