/*
 * Drives tooltips through their three parts: a source on a button decides where and how large its
 * bubble is, the view places the bubble and its tail, and a fallback dismiss hides the bubble when
 * another is shown. The fixture loads two buttons, steps a frame and attaches both bubbles, after
 * which the tests present, toggle and dismiss them and read the layout back. A last test draws a
 * scene of its own and checks the colours of single pixels.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Widgets/Tooltips/TooltipFallbackDismiss.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "FW2/Core/Widgets/Tooltips/TooltipView.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

/// Two buttons with a tooltip each, presented by the screen. The second sits below the first and opens downwards.
class TooltipTest : public WidgetTest {
protected:
    void SetUp() override {
        LoadScene(R"json({"/Events": {"EventSystem": {}},
          "/Screen": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}, "UICanvasView": {},
            "/Info": {"anchor": "center", "position": [0, 200], "size": [300, 100], "Image": {"color": "#6a994e"},
              "Button": {}, "UIButton": {"onClick": "/Screen/Info:ToggleTooltip"},
              "TooltipSource": {"tooltipPresenter": "/Screen", "tooltip": "Bubble", "preferredWidth": 0.5,
                                "preferredWidthIsRelative": true, "preferredTooltipExpansion": "FixedWidthAndExpandHeight"},
              "TooltipFallbackDismiss": {"onHideRequested": "/Screen/Info:TooltipSource.DismissTooltip"},
              "/Bubble": {"template": "@templates/widgets/Tooltip"}},
            "/Help": {"anchor": "center", "position": [0, -300], "size": [200, 100], "Image": {"color": "#bc4749"},
              "TooltipSource": {"tooltipPresenter": "/Screen", "tooltip": "Bubble", "preferredTooltipDirection": "Down"},
              "TooltipFallbackDismiss": {"onHideRequested": "/Screen/Help:TooltipSource.DismissTooltip"},
              "/Bubble": {"template": "@templates/widgets/Tooltip"}}}})json");
        // The scene gets a frame before the bubbles are attached, so the sources have been laid
        // out when their sizes are used; the first takes its bubble's width from its own.
        Step();
        Info()->AttachTooltip(Info()->Tooltip(), false);
        Help()->AttachTooltip(Help()->Tooltip(), false);
    }

    Handle<TooltipSource> Info() const { return Find<TooltipSource>("Screen/Info"); }
    Handle<TooltipSource> Help() const { return Find<TooltipSource>("Screen/Help"); }
    // Reaches the bubble's rectangle through its object, since anchors, pivot and size belong to
    // the RectTransform and not to the view.
    static Handle<RectTransform> RectOf(const Handle<TooltipView>& view) {
        return view->GetObject()->EnsureRectTransform();
    }
};

TEST_F(TooltipTest, UpPutsTheBubblesFootOnTheSourceWithTheTailUnderneath) {
    const Handle<TooltipView> bubble = Info()->Tooltip();
    // Equal minimum and maximum anchors pin the bubble to one point, the middle of the source's
    // upper edge. The pivot at (0.5, 0) makes the bubble's own lower edge the part that is pinned,
    // so it grows upwards from there.
    EXPECT_EQ(RectOf(bubble)->AnchorMin(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(RectOf(bubble)->AnchorMax(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(RectOf(bubble)->Pivot(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(bubble->GetCurrentTailPosition(), TooltipView::TailPosition::Bottom);
    EXPECT_EQ(bubble->Tail()->AnchorMin(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(bubble->Tail()->AnchoredPosition().y, 1.5f) << "pushed into the bubble";
    EXPECT_EQ(bubble->GetTransform()->Position(), Info()->GetTransform()->Position());
    // The source is 300 wide and its preferredWidth of 0.5 is relative, so 300 * 0.5 = 150.
    EXPECT_EQ(RectOf(bubble)->Size().x, 150.0f) << "half the source's width; the fitters choose the height";
    EXPECT_TRUE(Info()->DisableHeight());

    const Handle<TooltipView> below = Help()->Tooltip();
    // Down mirrors the first bubble: the pivot moves to the upper edge, and the tail is turned
    // over by a y scale of -1.
    EXPECT_EQ(RectOf(below)->Pivot(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(below->GetCurrentTailPosition(), TooltipView::TailPosition::Top);
    EXPECT_EQ(below->Tail()->LocalScale(), Vec3(1.0f, -1.0f, 1.0f));
    // This source asks for no width or expansion, so both sides can be compared; the first
    // bubble's height is left to its fitters.
    EXPECT_EQ(RectOf(below)->Size(), Vec2(300.0f, 120.0f));
}

TEST_F(TooltipTest, ASourceOfFixedSizeThatIsShownLaterPlacesAndSizesItsBubbleAsItIsShown) {
    // Its size never changes, so nothing but its being shown can tell it that it has been laid out.
    LoadScene(R"json({"/Later": {"active": false, "Canvas": {}, "UICanvasView": {},
      "/Star": {"anchor": "bottom-right", "size": [130, 120],
        "TooltipSource": {"tooltipPresenter": "/Later", "tooltip": "Bubble", "preferredTooltipDirection": "Left",
                          "preferredTooltipExpansion": "FixedWidthAndExpandHeight", "preferredWidth": 480},
        "/Bubble": {"template": "@templates/widgets/Tooltip"}}}})json");
    // No frame is stepped after this, so the bubble must be placed and sized during the activation
    // itself.
    Find("Later")->SetActive(true);
    const Handle<TooltipView> bubble = Find<TooltipSource>("Later/Star")->Tooltip();
    // Left pins the bubble to the middle of the source's left edge.
    EXPECT_EQ(RectOf(bubble)->AnchorMin(), Vec2(0.0f, 0.5f));
    // preferredWidthIsRelative is not set here, so 480 is the width itself and not a multiple of
    // the source's 130.
    EXPECT_EQ(RectOf(bubble)->Size().x, 480.0f);
    EXPECT_EQ(bubble->GetCurrentExpansionConfiguration(), TooltipExpansion::FixedWidthAndExpandHeight);
}

TEST_F(TooltipTest, ATapPresentsAndASecondDismissesAndADismissalByTheBubbleIsSeen) {
    const Handle<TooltipView> bubble = Info()->Tooltip();
    // The state is read without a step in between, so this catches the first moment of growing in:
    // x and y are 0 while z stays 1.
    Info()->ToggleTooltip();
    EXPECT_EQ(bubble->GetTransform()->LocalScale(), Vec3(0.0f, 0.0f, 1.0f)) << "it grows in from nothing";
    // This toggle arrives while the bubble is still growing, and the dismissal must win over the
    // unfinished animation.
    Info()->ToggleTooltip();
    Step();
    EXPECT_FALSE(Info()->IsPresentingTooltip());

    // From here the toggle comes from a real tap, through the UIButton's onClick in the scene.
    Hand(*this).Tap("Screen/Info");
    EXPECT_TRUE(Info()->IsPresentingTooltip());
    EXPECT_TRUE(bubble->IsPresented());
    // After 0.3 seconds the growing must be over, with the bubble at full scale.
    StepSeconds(0.3f);
    EXPECT_EQ(bubble->GetTransform()->LocalScale(), Vec3(1.0f));

    Hand(*this).Tap("Screen/Info");
    Step();
    EXPECT_FALSE(Info()->IsPresentingTooltip());
    EXPECT_FALSE(bubble->GetObject()->IsActiveSelf());

    Info()->ToggleTooltip();
    // The dismissal starts at the bubble and bypasses the source. If the source missed it, it
    // would still count itself as presenting, and the next toggle would dismiss instead of
    // present.
    bubble->DismissSelfUsingPresenterView();
    EXPECT_FALSE(Info()->IsPresentingTooltip());
    Info()->ToggleTooltip();
    EXPECT_TRUE(Info()->IsPresentingTooltip()) << "the next toggle presents again";
}

TEST_F(TooltipTest, ATextHandedToThePresentationIsShown) {
    // The argument is a localization key; the label inside the bubble must show the sentence it
    // stands for.
    Info()->PresentTooltip(LocalizedString("tip.combo"));
    Step();
    EXPECT_EQ(Find<Text>("Screen/Info/Bubble/Container/Text")->GetText(),
              "Serve several orders in a row to build a combo.");
    // The checks follow without a step, so RemoveTooltip has to hide the bubble at once.
    Info()->RemoveTooltip();
    EXPECT_FALSE(Info()->IsPresentingTooltip());
    EXPECT_FALSE(Find("Screen/Info/Bubble")->IsActiveSelf());
}

TEST_F(TooltipTest, TheTailIsPutInPlaceAgainOnTheThirdLateFrame) {
    const Handle<TooltipView> bubble = Info()->Tooltip();
    // The counters run while the bubble is up.
    Info()->PresentTooltip();
    // Three frames complete one round of the counter, so the frames counted below start from a
    // known point.
    Step(3);
    // A bubble to the right of its source has its tail on its left side, pointing back at the
    // source.
    bubble->SetTooltipDirection(TooltipDirection::Right);
    EXPECT_EQ(bubble->GetCurrentTailPosition(), TooltipView::TailPosition::Left);
    // Puts the tail somewhere no direction would, so that its return can be noticed. Two frames
    // must leave it there and the third must restore the left side: anchor (0, 0.5), turned by 270
    // degrees.
    bubble->Tail()->SetAnchors(Vec2(0.5f, 0.3f), Vec2(0.5f, 0.3f));
    Step(2);
    EXPECT_EQ(bubble->Tail()->AnchorMin(), Vec2(0.5f, 0.3f));
    Step();
    EXPECT_EQ(bubble->Tail()->AnchorMin(), Vec2(0.0f, 0.5f));
    EXPECT_EQ(bubble->Tail()->Rotation().z, 270.0f);

    // The casts make values outside the named ones. Tail position and expansion reject them by
    // throwing, while the direction accepts one and keeps the anchor (1, 0.5) that Right set
    // before.
    EXPECT_THROW(bubble->ApplyTailPosition(static_cast<TooltipView::TailPosition>(7)), OutOfRangeError);
    EXPECT_THROW(bubble->SetTooltipExpansion(static_cast<TooltipExpansion>(7)), OutOfRangeError);
    bubble->SetTooltipDirection(static_cast<TooltipDirection>(7));
    EXPECT_EQ(RectOf(bubble)->AnchorMin(), Vec2(1.0f, 0.5f)) << "an unknown direction only recentres it";
}

TEST_F(TooltipTest, ExpansionIsReadBackFromTheLayout) {
    const Handle<TooltipView> bubble = Info()->Tooltip();
    // This is the expansion that the source asked for in the scene, applied when the bubble was
    // attached.
    EXPECT_EQ(bubble->GetCurrentExpansionConfiguration(), TooltipExpansion::FixedWidthAndExpandHeight);
    bubble->SetTooltipExpansion(TooltipExpansion::FixedHeightAndExpandWidth);
    EXPECT_EQ(bubble->GetCurrentExpansionConfiguration(), TooltipExpansion::FixedHeightAndExpandWidth);
    // Custom is not a layout of its own, so reading back gives the last real expansion and never
    // Custom.
    bubble->SetTooltipExpansion(TooltipExpansion::Custom);
    EXPECT_EQ(bubble->GetCurrentExpansionConfiguration(), TooltipExpansion::FixedHeightAndExpandWidth)
        << "custom leaves the layout as it was";
}

TEST_F(TooltipTest, ShowingOneTooltipHidesTheOtherAndShowingItAgainSaysNothing) {
    int published = 0;
    // Counts the announcements of shown tooltips; the count is compared before the second tooltip
    // is shown, so it covers the first alone.
    GameSessionEventBroadcaster::Subscribe<TooltipShownEventData>(
        this, [&published](const TooltipShownEventData&) { ++published; });
    const Handle<TooltipFallbackDismiss> first = Find<TooltipFallbackDismiss>("Screen/Info");
    const Handle<TooltipFallbackDismiss> second = Find<TooltipFallbackDismiss>("Screen/Help");
    Info()->PresentTooltip();
    first->Show();
    // The first is visible already, so this repeat must publish nothing and the count stays at 1.
    first->Show();
    EXPECT_EQ(published, 1);
    Help()->PresentTooltip();
    // Showing the second makes the first hide. The first's onHideRequested is wired to
    // DismissTooltip in the scene, and that is how its source stops presenting too.
    second->Show();
    EXPECT_FALSE(first->IsVisible());
    EXPECT_TRUE(second->IsVisible());
    EXPECT_FALSE(Info()->IsPresentingTooltip()) << "its hide request dismissed the first";
    EXPECT_TRUE(Help()->IsPresentingTooltip());
    // Asks for hiding directly, with no other tooltip involved, and must reach the source by the
    // same wiring.
    second->RequestHide();
    EXPECT_FALSE(Help()->IsPresentingTooltip());
}

// A fixture of its own, because this test needs the drawing support and a scene with a camera.
class TooltipDrawingTest : public DrawingTest {};

TEST_F(TooltipDrawingTest, DrawsABubbleAboveItsButtonWithItsTail) {
    // Set before the scene loads, as the pixel positions below hold for a screen of 540 by 960,
    // whose middle is (270, 480).
    Screen::SetSize(540, 960);
    LoadScene(R"json({"/Camera": {"Camera": {"main": true, "background": "#f2e8cf"}},
      "/Screen": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}, "UICanvasView": {},
        "/Info": {"anchor": "center", "size": [360, 120], "Image": {"color": "#6a994e"},
          "TooltipSource": {"tooltipPresenter": "/Screen", "tooltip": "Bubble", "preferredWidth": 600,
                            "preferredTooltipExpansion": "FixedWidthAndExpandHeight", "containerOrigin": "Top"},
          "/Top": {"anchor": "top", "size": [0, 0]},
          "/Bubble": {"template": "@templates/widgets/Tooltip"}}}})json");
    Step();
    const Handle<TooltipSource> source = Find<TooltipSource>("Screen/Info");
    source->AttachTooltip(source->Tooltip(), false);
    source->PresentTooltip(LocalizedString("tip.locks"));
    // Lets the bubble finish growing, so the picture shows it at full size.
    StepSeconds(0.5f);
    const Frame frame = Frame::Draw();
    frame.Save("tooltip");
    // Rows count from the bottom.
    EXPECT_THAT(frame.At(270, 470), IsColor("#6a994e", 8)) << "the button";
    // Row 505 is sampled twice below: at x 270 the tail covers the button, at x 200 the button
    // shows. The tail therefore reaches less than 70 pixels left of the middle.
    EXPECT_THAT(frame.At(270, 540), IsColor("#3d2c55", 8)) << "the bubble, above it";
    EXPECT_THAT(frame.At(270, 505), IsColor("#3d2c55", 8)) << "the tail, over the button's edge";
    EXPECT_THAT(frame.At(200, 505), IsColor("#6a994e", 8)) << "the tail is narrow";
}

} // namespace

} // namespace Quill::Testing
