#include "Engine/Graphics/Screen.h"
#include "FW2/Core/Widgets/Cells/SampleCells.h"
#include "FW2/Core/Widgets/Cells/UICompositePageJumper.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Cells/UICompositeLayoutController.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollableDynamicsController.h"

namespace Quill::Testing {

using namespace FW2;

/// The sample grid and pager of the content, on a phone's screen, played with the real pointer.
class CellListTest : public DrawingTest {
protected:
    void Load(const std::string& templateName) {
        Screen::SetSize(360, 640);
        LoadScene(R"({"/Events": {"EventSystem": {}},
          "/Canvas": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [1080, 1920]}, "GraphicRaycaster": {},
            "/Back": {"anchor": "fill", "Image": {"color": "#264653"}},
            "/List": {"template": "@templates/widgets/cells/)" +
                  templateName + R"("}}})");
        Step(2);
    }

    Handle<UIScrollable> Content() const { return Find<UIScrollable>("List/Content"); }
    Vec2 Offset() const { return Content()->ContentOffset(); }

    void StepWhileMoving() {
        const Handle<UIScrollableDynamicsController> dynamics = Find<UIScrollableDynamicsController>("List");
        static_cast<void>(StepUntil(
            [&] { return !dynamics->IsDecelerating() && !dynamics->IsBouncing() && !dynamics->IsSnapping(); }, 600));
    }

    int ContainerCount() const {
        return static_cast<int>(Find("List")->GetComponentsInChildren<SampleCellContainer>(Inactive::Include).size());
    }
};

std::vector<int> ShownTiles(const Handle<UIGridSectionLayoutController>& grid) {
    std::vector<int> tiles = Select(grid->VisibleCells(), [](const Ref<UIGridCell>& cell) { return cell->cellIndex; });
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

TEST_F(CellListTest, TheGridDragsAndReusesItsTiles) {
    Load("SampleGrid");
    const Handle<UIGridSectionLayoutController> grid = Find<UIGridSectionLayoutController>("List");
    EXPECT_EQ(grid->Cells().size(), 30u);
    // Four rows of three in a view 1200 high with rows of 300.
    EXPECT_EQ(ShownTiles(grid).size(), 12u);
    EXPECT_EQ(ContainerCount(), 12);
    const Frame first = Frame::Draw();
    first.Save("cells-grid");
    EXPECT_THAT(first.At(80, 470), IsColor("#f4a261"));
    EXPECT_THAT(first.At(36, 516), IsColor("#e9c46a"));

    // A third of the view, in screen pixels, moves the content by a row and a bit.
    Hand(*this).Press(Vec2(180.0f, 250.0f)).SlideTo(Vec2(180.0f, 380.0f), 20).Release();
    StepWhileMoving();
    EXPECT_GT(Offset().y, 300.0f);
    EXPECT_GE(ShownTiles(grid).front(), 3);
    const Frame scrolled = Frame::Draw();
    scrolled.Save("cells-grid-scrolled");

    for (int drag = 0; drag < 4; ++drag) {
        Hand(*this).Press(Vec2(180.0f, 200.0f)).SlideTo(Vec2(180.0f, 450.0f), 20).Release();
        StepWhileMoving();
    }
    EXPECT_FLOAT_EQ(Offset().y, Content()->ContentOffsetMax().y);
    EXPECT_EQ(ShownTiles(grid).back(), 29);
    // The tiles that left the view lent their containers to those that came in.
    EXPECT_LE(ContainerCount(), 15);
    EXPECT_GT(Find("List/Stash")->ChildCount(), 0);

    // New data: the list is numbered afresh and laid out again where it stands.
    Find<UICellDataProvider>("List")->ReindexCells();
    EXPECT_EQ(grid->Cells().size(), 30u);
    EXPECT_EQ(ShownTiles(grid).back(), 29);
    // The containers that the full pool could not take back are gone at the end of the frame.
    Step();
    EXPECT_LE(ContainerCount(), 15);
}

TEST_F(CellListTest, TheGridBouncesBackFromItsTopAndCarriesOnAfterAFling) {
    Load("SampleGrid");
    // Pulled down past its top, it stretches, and springs back once let go.
    Hand(*this).Press(Vec2(180.0f, 450.0f)).SlideTo(Vec2(180.0f, 250.0f), 30);
    EXPECT_LT(Offset().y, -100.0f);
    Hand(*this).Release();
    StepWhileMoving();
    EXPECT_NEAR(Offset().y, 0.0f, 0.5f);
    EXPECT_EQ(ShownTiles(Find<UIGridSectionLayoutController>("List")).front(), 0);

    Hand(*this).Press(Vec2(180.0f, 250.0f)).SlideTo(Vec2(180.0f, 350.0f), 3).Release();
    const float released = Offset().y;
    Step(10);
    EXPECT_GT(Offset().y, released + 50.0f);
    StepWhileMoving();
    EXPECT_LE(Offset().y, Content()->ContentOffsetMax().y + 0.5f);
}

TEST_F(CellListTest, ThePagerSettlesOnThePageNearestTheMiddle) {
    Load("SamplePager");
    const Handle<UICompositePageLayoutController> pages = Find<UICompositePageLayoutController>("List");
    ASSERT_EQ(pages->TotalPages(), 3);
    EXPECT_EQ(pages->FocusedPage()->PageIndex(), 1);
    Frame::Draw().Save("cells-pager");

    // Slowly, two thirds of a page to the left: the next page is nearer the middle when the finger lifts.
    Hand hand(*this);
    hand.Press(Vec2(280.0f, 320.0f)).SlideTo(Vec2(80.0f, 320.0f), 60);
    Frame::Draw().Save("cells-pager-dragged");
    hand.SlideTo(Vec2(80.0f, 320.0f), 20).Release();
    StepWhileMoving();
    EXPECT_NEAR(Offset().x, -900.0f, 0.5f);
    EXPECT_EQ(pages->FocusedPage()->PageIndex(), 2);

    // A third of a page back: it returns to where it was.
    Hand(*this)
        .Press(Vec2(100.0f, 320.0f))
        .SlideTo(Vec2(200.0f, 320.0f), 40)
        .SlideTo(Vec2(200.0f, 320.0f), 20)
        .Release();
    StepWhileMoving();
    EXPECT_NEAR(Offset().x, -900.0f, 0.5f);
}

TEST_F(CellListTest, ThePagerJumpsAPageOnASwipeAndToAnyPageOnRequest) {
    Load("SamplePager");
    const Handle<UICompositePageJumper> jumper = Find<UICompositePageJumper>("List");
    std::vector<int> jumps;
    jumper->OnJumpedAsObservable().Subscribe(
        this, [&jumps](const UICompositePageJumpEvent& event) { jumps.push_back(event.page->PageIndex()); });

    // A quick flick to the left: the jumper, not the settling, takes the view on to the next page.
    Hand(*this).Press(Vec2(260.0f, 320.0f)).SlideTo(Vec2(100.0f, 320.0f), 3).Release();
    EXPECT_TRUE(StepUntil([&] { return !jumps.empty(); }));
    EXPECT_EQ(jumps, std::vector<int>{2});
    EXPECT_NEAR(Offset().x, -900.0f, 0.5f);

    jumper->JumpToPage(0);
    EXPECT_TRUE(jumper->IsJumping());
    EXPECT_TRUE(StepUntil([&] { return !jumper->IsJumping(); }));
    EXPECT_NEAR(Offset().x, 900.0f, 0.5f);
    EXPECT_EQ(jumps, (std::vector<int>{2, 0}));
    EXPECT_TRUE(Find("List/Content/Page0")->IsActiveSelf());
    EXPECT_FALSE(Find("List/Content/Page2")->IsActiveSelf());
}

} // namespace Quill::Testing
