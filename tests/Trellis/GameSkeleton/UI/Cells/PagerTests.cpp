/*
 * Runs a pager of five pages from scene text and moves it by wheel, touch, drag and direct calls.
 * A jump, started by a swipe or a call, reports "jumping" and, if it gets there, "jumped"; a snap
 * moves the content to the nearest page without either. SetUp listens to both events and leaves
 * page 0 in view with an empty list, so the tests see only their own calls. Input takes effect
 * over frames, so tests step until both kinds of motion have ended before they read the offset.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Input/InputFeed.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellAdapters.h"
#include "Trellis/GameSkeleton/UI/Cells/UIPageJumper.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollableDynamicsController.h"
#include "Trellis/Utilities/ScreenUtility.h"

namespace Quill::Testing {

using namespace Trellis;

namespace {

/// A page of the pager, which is its own cell.
class PagerPage final : public UICellWrapperContainer<UICell> {};

// One colour for each page, indexed by page number, so it needs as many entries as the loops below
// make pages.
constexpr const char* PageColors[] = {"#e63946", "#f1faee", "#a8dadc", "#457b9d", "#1d3557"};

/// Five pages 300 wide in a pager 300 by 200 of the game's content, in the middle of the screen.
std::string PagerScene() {
    std::string pages;
    std::string cells;
    for (int page = 0; page < 5; ++page) {
        // Each page starts with a comma because it follows the layout controller in the scene
        // text, while in `cells` the first entry has none. Doubled braces are Format's way to
        // write a single one.
        pages += Format(R"(, "/P{0}": {{"size": [300, 200], "Image": {{"color": "{1}"}},
                          "PagerPage": {{"size": [300, 200], "wrappedCell": {{"$type": "UICell"}}}}}})",
                        page, PageColors[page]);
        cells += Format(R"({0}"/Canvas/Pager/Pages/P{1}")", page > 0 ? ", " : "", page);
    }
    return Format(R"({{"/Events": {{"EventSystem": {{}}}},
        "/Canvas": {{"Canvas": {{}}, "GraphicRaycaster": {{}}, "/Back": {{"anchor": "fill", "Image": {{"color": "#264653"}}}},
          "/Source": {{"UIEnumerableCellContainerDataSource": {{"cells": [{0}]}},
                      "UICellDataProvider": {{"reindexMode": "Manual", "rootCellDataSources": ["."]}},
                      "UICellGeometryProvider": {{}}, "UICellContainerProvider": {{}}}},
          "/Pager": {{"template": "@templates/ui/Pager",
            "/Pages": {{"UIPageLayoutController": {{"dataProvider": "/Canvas/Source", "geometryProvider": "/Canvas/Source",
                                                   "containerProvider": "/Canvas/Source"}}{1}}}}}}}}})",
                  cells, pages);
}

} // namespace

QUILL_REGISTER(PagerPage, UICellWrapperContainer<UICell>);

class PagerTest : public DrawingTest {
protected:
    void SetUp() override {
        Host::ProvideDrawingPorts();
        Screen::SetSize(360, 640);
        LoadScene(PagerScene());
        Step();
        Layout()->Reload();
        // Makes a handler for one kind of event, which notes its name and the page, as in "jumping
        // 1".
        const auto note = [this](const std::string& call) {
            return [this, call](const UIPageJumpEvent& event) {
                _calls.push_back(call + " " + std::to_string(event.page->PageIndex()));
            };
        };
        Jumper()->OnJumpingAsObservable().Subscribe(this, note("jumping"));
        Jumper()->OnJumpedAsObservable().Subscribe(this, note("jumped"));
        Jumper()->JumpToPage(0);
        StepWhileMoving();
        // Drops the events of the jump to page 0, which only brings the pager to a known start.
        _calls.clear();
    }

    Handle<UIPageJumper> Jumper() const { return Find<UIPageJumper>("Pager"); }
    Handle<UIPageLayoutController> Layout() const { return Find<UIPageLayoutController>("Pages"); }
    Handle<UIScrollableDynamicsController> Dynamics() const { return Find<UIScrollableDynamicsController>("Pager"); }
    Vec2 Offset() const { return Find<UIScrollable>("Pages")->ContentOffset(); }
    int FocusedPage() const { return Layout()->FocusedPage() ? Layout()->FocusedPage()->PageIndex() : -1; }
    /// The offset that shows that page whole.
    static float PageOffset(int page) { return -150.0f - 300.0f * page; }

    void StepWhileMoving() {
        // Waits for snapping too, since a drag may end without a jump. A failed ASSERT leaves only
        // this helper, and the test goes on.
        ASSERT_TRUE(StepUntil([this] { return !Jumper()->IsJumping() && !Dynamics()->IsSnapping(); }));
    }

    /// Three centimetres across the pager in a tenth of a second; -1 to the left.
    void Flick(float direction) {
        const float half = 1.5f * ScreenUtility::PixelsPerCentimeter() * direction;
        Hand(*this).Press(Vec2(180 - half, 320)).SlideTo(Vec2(180 + half, 320), 6).Release();
    }

    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

    std::vector<std::string> _calls;
};

TEST_F(PagerTest, AWheelNotchStepsOnePageDownOrRightAndBackUpOrLeft) {
    // Starting from page 0 the turns lead to 1, 2, 1, 0 and 0: the last notch asks for a page
    // before the first and stays there. The offsets follow as -450, -750, -450, -150 and -150.
    const std::pair<Vec2, int> turns[] = {{{0, -1}, 1}, {{1, 0}, 2}, {{0, 1}, 1}, {{-1, 0}, 0}, {{-1, 0}, 0}};
    for (const auto& [notches, page] : turns) {
        InputFeed::MoveMouse(Vec2(180, 320));
        InputFeed::TurnWheel(notches);
        Step();
        StepWhileMoving();
        EXPECT_EQ(Offset().x, PageOffset(page)) << notches.x << ", " << notches.y;
    }
}

TEST_F(PagerTest, ASwipeStepsOnePageAndTheContentSpringsThere) {
    EXPECT_EQ(Offset().x, PageOffset(0));
    Flick(-1);
    StepWhileMoving();
    EXPECT_EQ(Offset().x, PageOffset(1));
    EXPECT_EQ(FocusedPage(), 1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"jumping 1", "jumped 1"}));

    const Frame frame = Frame::Draw();
    frame.Save("pager-page-1");
    EXPECT_THAT(frame.At(180, 320), IsColor(PageColors[1]));
    // A point just left of the pager, where page 0 now lies. The background's colour there shows
    // that the pages are clipped to the pager.
    EXPECT_THAT(frame.At(20, 320), IsColor("#264653"));

    Flick(1);
    StepWhileMoving();
    EXPECT_EQ(Offset().x, PageOffset(0));
}

TEST_F(PagerTest, SwipingPastTheFirstPageSnapsBackToIt) {
    Flick(1);
    StepWhileMoving();
    EXPECT_TRUE(TakeCalls().empty());
    // The spring ends close to the page rather than exactly on it, so a small difference is
    // allowed.
    EXPECT_NEAR(Offset().x, PageOffset(0), 0.01f);
}

// The pointer ends 255 to the left of where it went down, most of the way to page 1, but too
// slowly for a swipe. So the content snaps and no jump is reported.
TEST_F(PagerTest, ADragWithoutASwipeSnapsToThePageInView) {
    // Slowly, a page to the left, and a little back.
    Hand(*this).Press(Vec2(325, 320)).SlideTo(Vec2(35, 320), 60).SlideTo(Vec2(70, 320), 20).Release();
    StepWhileMoving();
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(FocusedPage(), 1);
    EXPECT_NEAR(Offset().x, PageOffset(1), 0.01f);
}

// The second jump replaces the first, so no "jumped 4" comes. The touch then ends the second one
// as well: the content stays put while held, and after the release it snaps without a "jumped 3".
TEST_F(PagerTest, ATouchStopsAJumpWhereItIs) {
    Jumper()->JumpToPage(4);
    Step(3);
    Jumper()->JumpToPage(3);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"jumping 4", "jumping 3"}));
    Step(3);
    Hand hand(*this);
    hand.Press(Vec2(180, 320));
    EXPECT_FALSE(Jumper()->IsJumping());
    const Vec2 held = Offset();
    Step(10);
    EXPECT_EQ(Offset(), held);
    hand.Release();
    StepWhileMoving();
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(PagerTest, TheStepDependsOnThePagesDirection) {
    struct Case {
        UIPaginationDirection direction;
        SwipeDirection swipe;
        int page;
    };
    // Steps are counted from page 2, so 3 is the next page, 1 the one before and -1 no jump. A
    // diagonal counts by its part along the pages: UpLeft is a left swipe for LeftToRight and an
    // up swipe for TopToBottom.
    const Case cases[] = {
        {UIPaginationDirection::LeftToRight, SwipeDirection::UpLeft, 3},
        {UIPaginationDirection::LeftToRight, SwipeDirection::Right, 1},
        {UIPaginationDirection::RightToLeft, SwipeDirection::Left, 1},
        {UIPaginationDirection::TopToBottom, SwipeDirection::UpLeft, 3},
        {UIPaginationDirection::BottomToTop, SwipeDirection::Down, 3},
        {UIPaginationDirection::LeftToRight, SwipeDirection::Up, -1},
    };
    const Handle<UIScroller> scroller = Find<UIScroller>("Pager");
    for (const Case& testCase : cases) {
        Jumper()->JumpToPage(2);
        StepWhileMoving();
        Layout()->SetPaginationDirection(testCase.direction);
        // A swipe steps from the page noted during a drag, so a drag is tracked and released
        // first, without moving the content.
        scroller->OnDragTracked({.pointerId = 7});
        scroller->OnDragUntracked({.pointerId = 7});
        TakeCalls();
        scroller->OnSwipeGestureRecognized({testCase.swipe});
        const std::vector<std::string> calls = TakeCalls();
        // Reads the page from the last character, "jumping 3" giving 3, which works for page
        // numbers of one digit.
        EXPECT_EQ(calls.empty() ? -1 : calls.front().back() - '0', testCase.page) << EnumName(testCase.direction);
        Jumper()->StopJumping();
        Layout()->SetPaginationDirection(UIPaginationDirection::LeftToRight);
    }
}

TEST_F(PagerTest, WithNoPageInViewASwipeStepsFromTheLastOne) {
    const Handle<UIScroller> scroller = Find<UIScroller>("Pager");
    Jumper()->JumpToPage(2);
    StepWhileMoving();
    scroller->OnDragTracked({.pointerId = 7});
    scroller->OnDragUntracked({.pointerId = 7});
    // The first drag noted page 2. With no page focused the second drag has nothing to note, so
    // page 2 stays and the swipe leads to 3.
    Layout()->UnfocusPage(Layout()->FocusedPage());
    scroller->OnDragTracked({.pointerId = 7});
    scroller->OnDragUntracked({.pointerId = 7});
    TakeCalls();
    scroller->OnSwipeGestureRecognized({SwipeDirection::Left});
    EXPECT_EQ(TakeCalls().front(), "jumping 3");
}

TEST_F(PagerTest, ThePageASwipeStepsFromFollowsThePageInView) {
    const Handle<UIScroller> scroller = Find<UIScroller>("Pager");
    Jumper()->JumpToPage(1);
    StepWhileMoving();
    // The pointer goes down on page 1, and the content is dragged on to page 4 before the swipe.
    scroller->OnDragTracked({.pointerId = 7});
    Find<UIScrollable>("Pages")->SetContentOffset({PageOffset(4), 0});
    scroller->OnDragUntracked({.pointerId = 7});
    TakeCalls();
    scroller->OnSwipeGestureRecognized({SwipeDirection::Left});
    // A step from page 1, where the pointer went down, would have given "jumping 2".
    EXPECT_EQ(TakeCalls().front(), "jumping 4");
}

} // namespace Quill::Testing
