/*
 * Lays out pages of one size in a strip and checks their places, the page in focus and the jumps
 * between them. Load writes a scene from a list of page names, scrolls to the start and reloads
 * the layout, after which tests scroll by hand or call the jumper's handlers directly and step
 * until it stops. Positions are measured along the strip, while the scrollable's own offsets are
 * their negatives. The last tests leave pages aside and check how sample containers take their
 * links, accept cells and log events.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Widgets/Cells/IntegratedDataSourceCellContainer.h"
#include "FW2/Core/Widgets/Cells/SampleCells.h"
#include "FW2/Core/Widgets/Cells/UICompositePageJumper.h"
#include "FW2/Core/Widgets/Cells/UISimpleSectionLayoutController.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using Testing::EngineTest;

/// A jumper that a test can tell of drags and swipes without a pointer.
class HeldJumper final : public UICompositePageJumper {
public:
    using UICompositePageJumper::OnScrollerDragTracked;
    using UICompositePageJumper::OnScrollerSwiped;
};

// Registering the type lets the scene in Load name "HeldJumper" as a component.
QUILL_REGISTER(HeldJumper, UICompositePageJumper);

// Gives one member of a JSON object, to be placed inside "/Content". The same object is both the
// page's cell container and its section's layout controller, which is why the controller finds its
// container at ".".
std::string Page(const std::string& name) {
    return "\"/" + name + R"(": {"UICellIntegratedContainer": {"size": [100, 100], "wrappedCell": {"$type": "UICell"}},
        "UISimpleSectionLayoutController": {"cellIntegratedContainer": ".", "dataProvider": "/List",
                                            "geometryProvider": "/List", "containerProvider": "/List"}})";
}

/// Pages 100 wide, seen through a view of one page whose left edge is at x = 0 when the offset is 0.
class UICompositePageLayoutTest : public EngineTest {
protected:
    // Builds three lists in the same order: the objects, the cells of the data source and the
    // section controllers. A name's place in `pages` is therefore its section index in all of
    // them. "Empty" stands for a container without children whose section is laid out by "/Grid"
    // instead of by itself.
    void Load(const std::vector<std::string>& pages, const std::string& layout, const std::string& geometry = "") {
        std::string objects;
        std::string cells;
        std::string layouts;
        for (const std::string& page : pages) {
            const bool isEmptyGrid = page == "Empty";
            objects +=
                ", " + (isEmptyGrid ? "\"/Empty\": {\"UICellIntegratedContainer\": {\"wrappedCell\": {\"$type\": "
                                      "\"UICell\"}}}"
                                    : Page(page));
            // The objects always follow "UIScrollable" and so always start with a comma; cells and
            // layouts open their own arrays and need one only from the second entry on.
            cells += std::string(cells.empty() ? "" : ", ") + "\"/Content/" + page + "\"";
            layouts +=
                std::string(layouts.empty() ? "" : ", ") + (isEmptyGrid ? "\"/Grid\"" : "\"/Content/" + page + "\"");
        }
        LoadScene(R"({"/Content": {"UIScrollable": {"contentPivot": [0, 0.5], "boundsSize": [100, 100],
                                                     "boundsAnchor": [0, 0.5]})" +
                  objects + R"(},
            "/Source": {"UIEnumerableCellContainerDataSource": {"cells": [)" +
                  cells + R"(]}},
            "/List": {"UICellDataProvider": {"reindexMode": "Manual", "rootCellDataSources": ["/Source"]},
                      "UICellGeometryProvider": {)" +
                  geometry + R"(}, "UICellContainerProvider": {}},
            "/Grid": {"UIGridSectionLayoutController": {"dataProvider": "/List", "geometryProvider": "/List",
                                                        "containerProvider": "/List"}},
            "/Pages": {"UICompositePageLayoutController": {"scrollable": "/Content", "reloadMode": "Manual",
                "dataProvider": "/List", "geometryProvider": "/List", "containerProvider": "/List",
                "sectionLayoutControllers": [)" +
                  layouts + "], " + layout + R"(},
              "HeldJumper": {"content": "/Content", "layout": "."}}})");
        _layout = Find<UICompositePageLayoutController>("Pages");
        _jumper = Find<HeldJumper>("Pages");
        // Reloading is manual, so no page exists before Reload, and the offset must be set first
        // for the right pages to be shown.
        ScrollTo(0.0f);
        _layout->Reload();
    }

    // Moving the view to the right means moving the content to the left: ScrollTo(150) sets an
    // offset of -150. The anchor points in the tests carry that negative sign too.
    void ScrollTo(float x) { Find<UIScrollable>("Content")->SetContentOffset({-x, 0.0f}); }
    float Offset() const { return -Find<UIScrollable>("Content")->ContentOffset().x; }

    // These are section indices, taken from each cell's index path. They differ from page indices
    // as soon as a section makes no page.
    std::vector<int> ShownSections() const {
        std::vector<int> sections;
        for (const Handle<IUICell>& cell : _layout->ShownPages()) {
            sections.push_back(cell->IndexPath().ItemIndex());
        }
        return sections;
    }

    std::vector<float> PageStarts() const {
        return Select(_layout->Pages(), [](const Ref<UICompositePage>& page) { return page->contentBoundsMin.x; });
    }

    void Swipe(SwipeDirection direction) { _jumper->OnScrollerSwiped({{}, {direction}}); }

    Handle<UICompositePageLayoutController> _layout;
    Handle<HeldJumper> _jumper;
};

TEST_F(UICompositePageLayoutTest, WithoutSectionsThereIsNothingToShowOrSettleOn) {
    Load({}, R"("layoutDirection": "LeftToRight")");
    EXPECT_EQ(_layout->TotalPages(), 0);
    ScrollTo(30.0f);
    EXPECT_FALSE(_layout->FocusedPage());
    EXPECT_EQ(_layout->MinAnchorPoint(), Vec2(0.0f));
    // With no pages the answer is zero, whatever is asked for.
    EXPECT_EQ(_layout->GetNearestAnchorPoint({-70.0f, 0.0f}), Vec2(0.0f));
    // A drag without a page to start from leaves the swipe where it was.
    _jumper->OnScrollerDragTracked({});
    _jumper->JumpToPage(0);
    EXPECT_FALSE(_jumper->IsJumping());
}

TEST_F(UICompositePageLayoutTest, PagesGoSideBySideAndEachHasTheOffsetThatCentresIt) {
    Load({"A", "B", "C"}, R"("layoutDirection": "LeftToRight")");
    EXPECT_EQ(PageStarts(), (std::vector<float>{0.0f, 100.0f, 200.0f}));
    // An anchor point is the negative of a page's centre: the first page spans 0 to 100 and gives
    // -50, the last spans 200 to 300 and gives -250.
    EXPECT_EQ(_layout->MinAnchorPoint(), Vec2(-50.0f, 0.0f));
    EXPECT_EQ(_layout->MaxAnchorPoint(), Vec2(-250.0f, 0.0f));
    // The view touches the second page's edge: both are shown, and the first is focused.
    EXPECT_EQ(ShownSections(), (std::vector<int>{0, 1}));
    EXPECT_EQ(_layout->FocusedPage()->PageIndex(), 0);
    EXPECT_TRUE(Find("A")->IsActiveSelf());
    EXPECT_FALSE(Find("C")->IsActiveSelf());
    // The view's left edge now lies on 150, the centre of the second page.
    ScrollTo(150.0f);
    EXPECT_EQ(_layout->FocusedPage()->PageIndex(), 1);
    // Zero gives the second page's anchor and not the first's at -50, so the argument is no
    // absolute offset: the answer depends on where the content stands.
    EXPECT_EQ(_layout->GetNearestAnchorPoint({0.0f, 0.0f}), Vec2(-150.0f, 0.0f));
}

TEST_F(UICompositePageLayoutTest, PagesFromTheRightAreFoundFromTheFarEndWhenUniform) {
    Load({"A", "B", "C"}, R"("layoutDirection": "RightToLeft")", R"("useUniformSize": true, "useUniformPivot": true,
        "useUniformPadding": true, "uniformSizeVariants": [{"evaluator": {"$type": "AnyEvaluator"},
                                                            "property": [100, 100]}])");
    // Section 0 now lies furthest right, from 200 to 300, and section 2 starts at 0.
    EXPECT_EQ(PageStarts(), (std::vector<float>{200.0f, 100.0f, 0.0f}));
    // The smallest anchor goes by place, not by index: here it belongs to the last section.
    EXPECT_EQ(_layout->MinAnchorPoint(), Vec2(-50.0f, 0.0f));
    EXPECT_EQ(ShownSections(), (std::vector<int>{1, 2}));
    EXPECT_EQ(_layout->FocusedPage()->PageIndex(), 2);
}

TEST_F(UICompositePageLayoutTest, AnEmptyGridMakesNoPageAndJumpsGoBySectionWhileSwipesGoByPlace) {
    Load({"Empty", "A", "B", "C"}, R"("layoutDirection": "LeftToRight")");
    ASSERT_EQ(_layout->TotalPages(), 3);
    // Section 0 is the empty grid, so page 0 belongs to section 1 and the two numberings differ by
    // one from here on.
    EXPECT_EQ(_layout->Pages()[0]->SectionIndex(), 1);
    EXPECT_EQ(ShownSections(), (std::vector<int>{1, 2}));
    // The view now spans 1 to 101 and still meets the same two pages.
    ScrollTo(1.0f);
    EXPECT_EQ(ShownSections(), (std::vector<int>{1, 2}));

    std::vector<int> jumped;
    _jumper->OnJumpedAsObservable().Subscribe(
        this, [&jumped](const UICompositePageJumpEvent& event) { jumped.push_back(event.page->SectionIndex()); });
    // The centre of the page comes to the bounds' anchor, which is the view's left edge here.
    _jumper->JumpToPage(3);
    // Section 3 is the page from 200 to 300, whose centre is 250. Taken as a page index, 3 would
    // be out of range, as there are only three pages.
    ASSERT_TRUE(StepUntil([&] { return !_jumper->IsJumping(); }));
    EXPECT_NEAR(Offset(), 250.0f, 0.5f);

    // The tracked drag gives the swipe its starting page. Swiping right then brings in the page to
    // the left, section 2.
    _jumper->OnScrollerDragTracked({});
    Swipe(SwipeDirection::Right);
    ASSERT_TRUE(StepUntil([&] { return !_jumper->IsJumping(); }));
    EXPECT_EQ(jumped, (std::vector<int>{3, 2}));
    // The strip runs sideways, so an upward swipe starts no jump.
    Swipe(SwipeDirection::Up);
    EXPECT_FALSE(_jumper->IsJumping());
}

TEST_F(UICompositePageLayoutTest, ANewJumpStopsTheOldOneWithoutReportingIt) {
    Load({"A", "B", "C"}, R"("layoutDirection": "LeftToRight")");
    std::vector<std::string> calls;
    _jumper->OnJumpingAsObservable().Subscribe(this, [&calls](const UICompositePageJumpEvent& event) {
        calls.push_back("jumping " + std::to_string(event.page->PageIndex()));
    });
    _jumper->OnJumpedAsObservable().Subscribe(this, [&calls](const UICompositePageJumpEvent& event) {
        calls.push_back("jumped " + std::to_string(event.page->PageIndex()));
    });
    // Three pages allow 0 to 2, so -1 and 3 are turned down and leave no entry in `calls`.
    _jumper->JumpToPage(-1);
    _jumper->JumpToPage(3);
    _jumper->JumpToPage(2);
    // After three frames the jump to page 2 is still under way and the jumper holds control of the
    // content.
    Step(3);
    EXPECT_TRUE(Find<UIScrollable>("Content")->IsControlled());
    _jumper->JumpToPage(1);
    ASSERT_TRUE(StepUntil([&] { return !_jumper->IsJumping(); }));
    // "jumped 2" is absent because the second jump replaced the first before it arrived. Only the
    // jump that finishes reports its end.
    EXPECT_EQ(calls, (std::vector<std::string>{"jumping 2", "jumping 1", "jumped 1"}));
    EXPECT_FALSE(Find<UIScrollable>("Content")->IsControlled());
    EXPECT_NEAR(Offset(), 150.0f, 0.5f);

    // A swipe to the left on the first page of a strip from the right asks for a page that is not there.
    ReadFields(Json::Parse(R"({"layoutDirection": "RightToLeft"})"), *_layout);
    // Reading the field changes the direction alone; under manual reloading the pages are placed
    // anew by this call.
    _layout->Reload();
    _jumper->OnScrollerDragTracked({});
    Swipe(SwipeDirection::UpLeft);
    EXPECT_FALSE(_jumper->IsJumping());
}

class SampleCellsTest : public EngineTest {
protected:
    // "Nested" has a source for its parent and one for its children, while "Lone" has neither. The
    // three equal values must still make three cells.
    void SetUp() override {
        LoadScene(R"({"/Parent": {"UICellContainerDataSource": {}},
          "/Children": {"SampleEnumerableCellDataSource": {"data": [7, 7, 7]}},
          "/Nested": {"IntegratedDataSourceCellContainer": {"parentCellSource": "/Parent",
                        "childCellsSource": "/Children", "wrappedCell": {"$type": "UICell"}}},
          "/Lone": {"IntegratedDataSourceCellContainer": {"wrappedCell": {"$type": "UICell"}}},
          "/Tile": {"SampleCellContainer": {}}, "/Log": {"SampleLayoutCellEventHandler": {}}})");
    }
};

TEST_F(SampleCellsTest, ANestedContainerTakesItsLinksFromItsSources) {
    const Handle<IntegratedDataSourceCellContainer> nested = Find<IntegratedDataSourceCellContainer>("Nested");
    nested->Initialize();
    // Initializing again must not add the children a second time: the count below stays 3.
    nested->Initialize();
    EXPECT_EQ(nested->ChildCells().size(), 3u);
    EXPECT_EQ(nested->WrappedCell()->ChildCells(), nested->ChildCells());

    // A parent set on the wrapped cell reaches the source that the container was given, so the
    // link is kept there.
    nested->WrappedCell()->SetParentCell(Handle<IUICell>(Find<IntegratedDataSourceCellContainer>("Lone")));
    EXPECT_EQ(Find<UICellContainerDataSource>("Parent")->Cell(), Find<IntegratedDataSourceCellContainer>("Lone"));

    const Handle<IntegratedDataSourceCellContainer> lone = Find<IntegratedDataSourceCellContainer>("Lone");
    // Without a source for children there is nowhere to keep them, so the call leaves the list
    // empty.
    lone->SetChildCells(nested->ChildCells());
    EXPECT_TRUE(lone->ChildCells().empty());
    EXPECT_FALSE(lone->ParentCell());
}

TEST_F(SampleCellsTest, SampleCellsGoOnlyInSampleContainers) {
    const Handle<SampleCellContainer> tile = Find<SampleCellContainer>("Tile");
    const Ref<SampleCell> cell = New<SampleCell>();
    // The identifier of a sample cell is fixed: setting another has no effect.
    cell->SetContainerReuseIdentifier("other");
    EXPECT_EQ(cell->ContainerReuseIdentifier(), "sample_cell");
    EXPECT_TRUE(cell->ReusesContainer() && tile->IsReusable());
    // The type is checked when the cell is set, so a plain cell is refused with an exception.
    EXPECT_THROW(tile->SetCell(Handle<IUICell>(New<UICell>().Get())), InvalidCastError);
    tile->SetCell(cell);
    tile->OnHide();
    EXPECT_FALSE(Find("Tile")->IsActiveSelf());
    // Hiding switches the object off; after the preparation for the cache the container no longer
    // holds its cell.
    tile->PrepareForCache();
    EXPECT_FALSE(tile->Cell());

    const Ref<UIGridCell> shown = New<UIGridCell>();
    shown->cell = cell;
    Find<SampleLayoutCellEventHandler>("Log")->OnCellShown({.node = shown});
    Find<SampleLayoutCellEventHandler>("Log")->OnCellHidden({.node = shown});
    // The log names the type of the cell inside the grid cell, not UIGridCell itself.
    EXPECT_EQ(Infos(), (std::vector<std::string>{"show Quill.FW2.SampleCell", "hide Quill.FW2.SampleCell"}));
}

} // namespace

} // namespace Quill::FW2
