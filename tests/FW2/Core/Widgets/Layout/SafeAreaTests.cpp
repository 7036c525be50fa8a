#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Widgets/Layout/MobileNotchController.h"
#include "FW2/Core/Widgets/WidgetTest.h"

namespace Quill::Testing {

using namespace FW2;

namespace {

/// A canvas laid out for 1080 x 1920 on a phone of half that, with a bar over the whole canvas that keeps clear of
/// the notch, and a badge in the middle that it also looks after. Matched on its width, the canvas spans a wide
/// screen; matched as it is by default, it keeps the frame's shape in the middle of it.
class SafeAreaTest : public WidgetTest {
protected:
    void Open(const Rect& safeArea, const std::string& match = "Expand") {
        Screen::SetSize(540, 960);
        Screen::SetSafeArea(safeArea);
        LoadScene(R"({"/Canvas": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [1080, 1920], "match": ")" +
                  match + R"("},
            "/Bar": {"anchor": "fill", "MobileNotchController": {"additionalRects": ["../Badge"]}},
            "/Badge": {"anchor": [0.5, 0.5], "size": [100, 100], "position": [0, 0]}}})");
        Step(2);
    }

    Handle<RectTransform> Bar() const { return Find<RectTransform>("Bar"); }
    Handle<RectTransform> Badge() const { return Find<RectTransform>("Badge"); }

    static void Turn(ScreenOrientation from, ScreenOrientation to) {
        OnScreenOrientationChangedEvent turned;
        turned.previousOrientation = from;
        turned.currentOrientation = to;
        ScreenEventBroadcaster::Publish(turned);
    }
};

TEST_F(SafeAreaTest, ABarReachingBothEdgesIsInsetByTheNotchAndTheSystemBarInLayoutUnits) {
    // 30 pixels of system bar below and 45 of notch above, on a screen at half the layout's resolution.
    Open(Rect{{0.0f, 30.0f}, {540.0f, 885.0f}}, "Width");
    EXPECT_EQ(Bar()->OffsetMin(), Vec2(0.0f, 60.0f));
    EXPECT_EQ(Bar()->OffsetMax(), Vec2(0.0f, -90.0f));
    EXPECT_EQ(Badge()->OffsetMin(), Vec2(-50.0f, -50.0f)) << "The badge lies inside the safe area.";

    // Turned on its side, with the notch on the left: the recorded edges come back before the new insets apply.
    Screen::SetSize(960, 540);
    Screen::SetSafeArea(Rect{{45.0f, 0.0f}, {885.0f, 540.0f}});
    // The safe area starts at the bottom edge now, but its x is not 0.
    Turn(ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft);
    EXPECT_NEAR(Bar()->OffsetMin().x, 45.0f / 960.0f * 1080.0f, 0.001f);
    EXPECT_NEAR(Bar()->OffsetMax().x, -30.0f / 960.0f * 1080.0f, 0.001f);
    EXPECT_EQ(Bar()->OffsetMin().y, 0.0f);
    EXPECT_EQ(Bar()->OffsetMax().y, 0.0f);

    // Back upright: the landscape insets are gone again, and a report of no turn changes nothing.
    Screen::SetSize(540, 960);
    Screen::SetSafeArea(Rect{{0.0f, 30.0f}, {540.0f, 885.0f}});
    Turn(ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait);
    EXPECT_EQ(Bar()->OffsetMin(), Vec2(0.0f, 60.0f));
    EXPECT_EQ(Bar()->OffsetMax(), Vec2(0.0f, -90.0f));
    Turn(ScreenOrientation::Portrait, ScreenOrientation::Portrait);
    EXPECT_EQ(Bar()->OffsetMax(), Vec2(0.0f, -90.0f));
}

TEST_F(SafeAreaTest, TheFrameInTheMiddleOfAWideScreenLosesItsPortraitInsetsAndFacesNoNotch) {
    Open(Rect{{0.0f, 30.0f}, {540.0f, 885.0f}});
    ASSERT_EQ(Bar()->OffsetMin(), Vec2(0.0f, 60.0f));

    // On its side the canvas is as wide as the frame at the screen's height, between 328 and 632 pixels, and the
    // notch at the left lies outside it.
    Screen::SetSize(960, 540);
    Screen::SetSafeArea(Rect{{45.0f, 0.0f}, {885.0f, 540.0f}});
    Turn(ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Bar()->OffsetMin(), Vec2(0.0f)) << "the insets of the phone held upright are gone";
    EXPECT_EQ(Bar()->OffsetMax(), Vec2(0.0f));
}

TEST_F(SafeAreaTest, ASafeAreaThatStartsAtTheCornerMovesNothingWhateverItLeavesOutAbove) {
    Open(Rect{{0.0f, 0.0f}, {540.0f, 915.0f}});
    EXPECT_EQ(Bar()->OffsetMin(), Vec2(0.0f));
    EXPECT_EQ(Bar()->OffsetMax(), Vec2(0.0f));
}

TEST_F(SafeAreaTest, ANewResolutionIsHandledAsTheWayThePhoneIsHeldNow) {
    Open(Rect{{0.0f, 0.0f}, {540.0f, 960.0f}});
    Screen::SetSafeArea(Rect{{0.0f, 30.0f}, {540.0f, 930.0f}});
    OnScreenResolutionChangedEvent resized;
    ScreenEventBroadcaster::Publish(resized);
    EXPECT_EQ(Bar()->OffsetMin(), Vec2(0.0f, 60.0f));
    EXPECT_EQ(Bar()->OffsetMax(), Vec2(0.0f));
}

class AdaptiveAnchorTest : public WidgetTest {
protected:
    Handle<RectTransform> Open(int width, int height) {
        Screen::SetSize(width, height);
        LoadScene(R"({"/Canvas": {"Canvas": {}, "/Panel": {"anchor": [0.5, 0.5], "size": [200, 100],
            "AdaptiveAnchorBehavior": {
                "evaluator": {"operator": "LessThanOrEqualTo", "aspectRatio": {"aspectWidth": 9, "aspectHeight": 16}},
                "adjustments": [{"side": "Top", "distanceFromSide": 40}, {"side": "Left", "distanceFromSide": 20}]}}}})");
        return Find<RectTransform>("Panel");
    }
};

TEST_F(AdaptiveAnchorTest, OnAPassingScreenThePanelIsPinnedToTheTopLeftCorner) {
    const Handle<RectTransform> panel = Open(1080, 2340);
    EXPECT_EQ(panel->AnchorMin(), Vec2(0.0f, 1.0f));
    EXPECT_EQ(panel->AnchorMax(), Vec2(0.0f, 1.0f));
    EXPECT_EQ(panel->Pivot(), Vec2(0.0f, 1.0f));
    EXPECT_EQ(panel->AnchoredPosition(), Vec2(20.0f, -40.0f));
}

TEST_F(AdaptiveAnchorTest, OnAWiderScreenThePanelStaysWhereItWas) {
    const Handle<RectTransform> panel = Open(1920, 1080);
    EXPECT_EQ(panel->AnchorMin(), Vec2(0.5f));
    EXPECT_EQ(panel->Pivot(), Vec2(0.5f));
    EXPECT_EQ(panel->AnchoredPosition(), Vec2(0.0f));
}

} // namespace

} // namespace Quill::Testing
