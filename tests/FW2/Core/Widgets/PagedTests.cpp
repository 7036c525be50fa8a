/*
 * Tests pages that scroll sideways, the tabs that jump to them and the insets that let the end
 * pages come to the middle. HomeScene writes a whole scene as text, and HomeTabsTest loads it,
 * reloads the page layout and reads the tabs back as a string of letters. The scenes set their
 * data providers to reindex manually, so a test calls Reload before it looks at focus, offsets or
 * insets. Two more tests bring scenes of their own: one for a setter that applies flagged values
 * to a rectangle, one for insets on a pager made of two sections.
 */
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Widgets/Cells/UICompositePageLayoutController.h"
#include "FW2/Core/Widgets/Layout/RectTransformSetter.h"
#include "FW2/Core/Widgets/Tabs/MobileHomeTabButtonController.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellAdapters.h"

namespace Quill::Testing {

using namespace FW2;

namespace {

/// A page of the home screen, which is its own cell.
class HomePage final : public UICellWrapperContainer<UICell> {};

/// Pages of these widths, with paddings of 20 at both sides of the first, in a pager of that width, and a tab for
/// each page with its three looks.
std::string HomeScene(int pagerWidth, const std::vector<int>& pageWidths, const std::string& tabFields) {
    // The three texts grow in one loop, so page, cell and tab of the same number belong together.
    // An entry of pages starts with a comma because it follows the layout controller inside Pages;
    // cells and tabs take one from the second entry on.
    std::string pages;
    std::string cells;
    std::string tabs;
    for (int page = 0; page < std::ssize(pageWidths); ++page) {
        const std::string padding = page == 0 ? R"(, "padding": {"left": 20, "right": 20})" : "";
        // Doubled braces come out of Format as single ones, so the JSON's own braces are doubled
        // and {0} to {2} take the page, its width and the padding.
        pages += Format(R"(, "/P{0}": {{"size": [{1}, 200], "Image": {{"color": "#a8dadc"}},
                          "HomePage": {{"size": [{1}, 200]{2}, "wrappedCell": {{"$type": "UICell"}}}}}})",
                        page, pageWidths[page], padding);
        cells += Format(R"({0}"/Canvas/Pager/Pages/P{1}")", page > 0 ? ", " : "", page);
        // tabFields lands straight after the button's last field, so a text that is not empty must
        // begin with a comma. Tabs are 100 wide and placed 120 apart, at 60, 180 and 300, so they
        // do not overlap.
        tabs += Format(R"({0}"/Tab{1}": {{"anchor": "bottom-left", "position": [{2}, 60], "size": [100, 80],
            "MobileHomeTabButtonController": {{"tabIndex": {1}, "selected": "Selected", "deselectedLeft": "Left",
              "deselectedRight": "Right", "pageLayoutController": "/Canvas/Pager/Pages", "pageJumper": "/Canvas/Pager",
              "pageDynamicsController": "/Canvas/Pager"{3}}},
            "/Selected": {{"anchor": "fill", "Image": {{}}, "Button": {{}}, "UIButton": {{}}}},
            "/Left": {{"anchor": "fill", "Image": {{}}, "Button": {{}}, "UIButton": {{}}}},
            "/Right": {{"anchor": "fill", "Image": {{}}, "Button": {{}}, "UIButton": {{}}}}}})",
                       page > 0 ? ", " : "", page, 60 + 120 * page, tabFields);
    }
    // One width serves both the pager and the Pages object it scrolls, so the view the insets are
    // worked out for is pagerWidth wide.
    return Format(R"({{"/Events": {{"EventSystem": {{}}}},
        "/Canvas": {{"Canvas": {{}}, "GraphicRaycaster": {{}},
          "/Source": {{"UIEnumerableCellContainerDataSource": {{"cells": [{0}]}},
                      "UICellDataProvider": {{"reindexMode": "Manual", "rootCellDataSources": ["."]}},
                      "UICellGeometryProvider": {{}}, "UICellContainerProvider": {{}}}},
          "/Pager": {{"template": "@templates/ui/Pager", "size": [{3}, 200],
            "SetContentInsetByContentSize": {{"uiScrollable": "Pages", "layoutController": "Pages"}},
            "/Pages": {{"size": [{3}, 200],
              "UIPageLayoutController": {{"dataProvider": "/Canvas/Source", "geometryProvider": "/Canvas/Source",
                                         "containerProvider": "/Canvas/Source"}}{1}}}}},
          "/Tabs": {{"anchor": "fill", {2}}}}}}})",
                  cells, pages, tabs, pagerWidth);
}

} // namespace

// The scene text names HomePage as a component, so the type is registered under that name.
QUILL_REGISTER(HomePage, UICellWrapperContainer<UICell>);

// Three pages of 300 in a pager of 300, so one page fills the view. A test has to call Load
// itself, with extra fields for the tab buttons if it needs them.
class HomeTabsTest : public WidgetTest {
protected:
    void Load(const std::string& tabFields = "") {
        LoadScene(HomeScene(300, {300, 300, 300}, tabFields));
        Step();
        Find<UIPageLayoutController>("Pages")->Reload();
        Step();
    }

    /// Which look each tab shows: "S", "L" or "R".
    std::string Looks() const {
        // Each active look adds its letter, so a tab that still has all three active gives "SLR".
        // Once sorted, a tab gives one letter: L if it stands left of the focused page's tab, R if
        // it stands right of it.
        std::string looks;
        for (int tab = 0; tab < 3; ++tab) {
            const std::string name = "Tab" + std::to_string(tab);
            // Writing std::pair out in the first entry fixes the element type of the list; the
            // entries in bare braces convert to it.
            for (const auto& [look, letter] : {std::pair{"Selected", "S"}, {"Left", "L"}, {"Right", "R"}}) {
                if (Find(name + "/" + look)->IsActiveSelf()) {
                    looks += letter;
                }
            }
        }
        return looks;
    }
};

TEST_F(HomeTabsTest, ATapJumpsToItsPageAndEveryTabFollowsAtOnce) {
    Load();
    // Nothing changes until the first notice.
    EXPECT_EQ(Looks(), "SLRSLRSLR");
    Hand(*this).Tap("Tab1/Right");
    // The looks change as the jump starts, before the pages have moved.
    EXPECT_EQ(Looks(), "LSR");
    // The looks change at the start of the jump, but the focused page is read after it has ended.
    ASSERT_TRUE(StepUntil([&] { return !Find<UIPageJumper>("Pager")->IsJumping(); }));
    EXPECT_EQ(Find<UIPageLayoutController>("Pages")->FocusedPage()->flatIndex, 1);

    // A tap on the tab whose page is already in focus changes no look.
    Hand(*this).Tap("Tab1/Selected");
    EXPECT_EQ(Looks(), "LSR");
    // Telling Tab2 alone of page 2 leaves Tab1 selected as well, which shows that a tab keeps its
    // look until it is itself told of a focused page.
    Find<MobileHomeTabButtonController>("Tab2")->RefreshStateForFocusedPage(2);
    EXPECT_EQ(Looks(), "LSS");
}

TEST_F(HomeTabsTest, AContinuousTabFollowsTheFocusedPage) {
    Load(R"(, "updateStyle": "Continuous")");
    // Nothing is tapped here: the content is moved directly, and one step later the tabs show the
    // third page as focused, with both tabs before it on their left look.
    Find<UIScrollable>("Pages")->SetContentOffset({-150.0f - 600.0f, 0.0f});
    Step();
    EXPECT_EQ(Looks(), "LLS");
}

TEST_F(WidgetTest, InsetsLetTheEndPagesComeToTheMiddle) {
    LoadScene(HomeScene(1000, {400, 500, 600}, ""));
    Step();
    Find<UIPageLayoutController>("Pages")->Reload();
    const Handle<SetContentInsetByContentSize> setter = Find<SetContentInsetByContentSize>("Pager");
    ASSERT_TRUE(setter->IsValidLayoutController());
    setter->SetInsetToAllowCellsToCenterInViewport();
    // Half of what the end page leaves free, less its padding: (1000 - 400) / 2 - 20 = 280 on the
    // left and (1000 - 600) / 2 = 200 on the right, where the last page has no padding.
    EXPECT_EQ(Find<UIScrollable>("Pages")->ContentInset(), (UIEdgeSize{.left = 280.0f, .right = 200.0f}));

    // A vertical list uses heights, and one that scrolls both ways is left alone.
    Find<UIScrollable>("Pages")->SetScrollAxis(UIScrollAxis::Vertical);
    // Pages and view are both 200 high, so (200 - 200) / 2 leaves nothing to inset, and the 280
    // and 200 from before are cleared too.
    setter->SetInsetToAllowCellsToCenterInViewport();
    EXPECT_EQ(Find<UIScrollable>("Pages")->ContentInset(), (UIEdgeSize{}));
    // The inset of 5 is a marker: it would be lost if the setter wrote anything for this axis.
    Find<UIScrollable>("Pages")->SetContentInset({.top = 5.0f});
    Find<UIScrollable>("Pages")->SetScrollAxis(UIScrollAxis::All);
    setter->SetInsetToAllowCellsToCenterInViewport();
    EXPECT_EQ(Find<UIScrollable>("Pages")->ContentInset(), (UIEdgeSize{.top = 5.0f}));
    EXPECT_EQ(SetContentInsetByContentSize::AddInsets({1, 2, 3, 4}, {10, 20, 30, 40}), (UIEdgeSize{11, 22, 33, 44}));
}

TEST_F(WidgetTest, ARectTransformSetterAppliesOnlyItsFlaggedGroups) {
    // The scene gives four values but flags two. The pivot and size must change, while anchorMin,
    // which has no flag, and scale, whose flag is false, must stay as they were.
    LoadScene(R"({"/Canvas": {"Canvas": {}, "/Badge": {"anchor": "center", "size": [100, 50],
        "RectTransformSetter": {"setOnEnable": true, "setPivot": true, "pivot": [0, 1], "setSize": true,
                                "size": [80, 40], "anchorMin": [1, 1], "setScale": false, "scale": [3, 3, 3]}}}})");
    const Handle<RectTransform> rect = Find<RectTransform>("Badge");
    EXPECT_EQ(rect->Pivot(), Vec2(0.0f, 1.0f));
    EXPECT_EQ(rect->Size(), Vec2(80.0f, 40.0f));
    EXPECT_EQ(rect->AnchorMin(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(rect->LocalScale(), Vec3(1.0f));
}

} // namespace Quill::Testing

namespace Quill::Testing {

TEST_F(WidgetTest, ACompositePagerGetsInsetsToo) {
    std::string pages;
    for (const char* name : {"A", "B"}) {
        // Each object is both a cell's container and the section that lays it out, hence the "."
        // that points back to itself.
        pages += Format(
            R"(, "/{0}": {{"UICellIntegratedContainer": {{"size": [100, 100], "wrappedCell": {{"$type": "UICell"}}}},
            "UISimpleSectionLayoutController": {{"cellIntegratedContainer": ".", "dataProvider": "/List",
                                                "geometryProvider": "/List", "containerProvider": "/List"}}}})",
            name);
    }
    LoadScene(R"({"/Content": {"UIScrollable": {"scrollAxis": "Horizontal", "contentPivot": [0, 0.5],
        "boundsSize": [300, 100], "boundsAnchor": [0, 0.5]})" +
              pages + R"(},
      "/Source": {"UIEnumerableCellContainerDataSource": {"cells": ["/Content/A", "/Content/B"]}},
      "/List": {"UICellDataProvider": {"reindexMode": "Manual", "rootCellDataSources": ["/Source"]},
                "UICellGeometryProvider": {}, "UICellContainerProvider": {}},
      "/Pages": {"UICompositePageLayoutController": {"scrollable": "/Content", "reloadMode": "Manual",
          "dataProvider": "/List", "geometryProvider": "/List", "containerProvider": "/List",
          "sectionLayoutControllers": ["/Content/A", "/Content/B"], "layoutDirection": "LeftToRight"},
        "SetContentInsetByContentSize": {"uiScrollable": "/Content", "layoutController": ".",
                                         "addToExistingInset": true}}})");
    Find<UICompositePageLayoutController>("Pages")->Reload();
    const Handle<SetContentInsetByContentSize> setter = Find<SetContentInsetByContentSize>("Pages");
    // One call gives (300 - 100) / 2 = 100 at each end. With addToExistingInset the second call
    // adds another 100 instead of writing the same value again.
    setter->SetInsetToAllowCellsToCenterInViewport();
    setter->SetInsetToAllowCellsToCenterInViewport();
    // Added to what was there, twice.
    EXPECT_EQ(Find<UIScrollable>("Content")->ContentInset(), (UIEdgeSize{.left = 200.0f, .right = 200.0f}));
}

} // namespace Quill::Testing
