/*
 * Loads small JSON scenes and checks where the composite, grid and page layouts put their
 * sections, cells and pages, and what they show as the view moves. String helpers write the blocks
 * and tiles; a fixture's Load wraps them in a scene with a data source, one object holding the
 * three providers, and the layouts. Numbering and reloading are set to manual, so the first layout
 * comes from an explicit Reload. The tests then move or resize the scrollable and compare boxes,
 * positions, counters and event logs. The grid fixture builds on the composite one, while the page
 * fixture has a scene of its own.
 */
#include "Engine/Reflection/Serialization.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/UI/Cells/UICompositeLayoutController.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"
#include "Trellis/GameSkeleton/UI/Cells/UIPageLayoutController.h"

namespace Quill::Trellis {

namespace {

using Testing::EngineTest;

/// Shows itself while its layout shows it, and counts how often it was shown.
class CountedBlock final : public UICellWrapperContainer<UICell> {
public:
    // The scenes create each block inactive, so an active block proves that a layout showed it.
    // The counter tells one lasting show from a hide followed by a second show, which would look
    // the same afterwards.
    void OnShow() override {
        GetObject()->SetActive(true);
        ++shows;
    }
    void OnHide() override { GetObject()->SetActive(false); }

    int shows = 0;
};

/// A pooled container that shows itself.
class ShowingContainer final : public UICellContainer {
public:
    void OnShow() override { GetObject()->SetActive(true); }
};

/// A cell that counts how often a measure looks up the container it will be shown in.
class LookedUpCell final : public UICell {
public:
    // The base class still gives the answer, so counting does not change which container the cell
    // gets. The method is const, hence the mutable counter.
    std::string ContainerReuseIdentifier() const override {
        ++lookups;
        return UICell::ContainerReuseIdentifier();
    }

    mutable int lookups = 0;
};

/// A section that is as large as the geometry provider says.
class FixedSectionLayout final : public UISectionLayoutController {
public:
    // No test here reads a section's anchor points, so zero serves for all three.
    Vec2 MinAnchorPoint() const override { return Vec2(0.0f); }
    Vec2 MaxAnchorPoint() const override { return Vec2(0.0f); }
    Vec2 GetNearestAnchorPoint(Vec2 /*referencePoint*/) const override { return Vec2(0.0f); }
};

// The scenes name these types as text, in component keys and in "$type" fields, so they have to be
// registered before a scene that uses them is loaded.
QUILL_REGISTER(CountedBlock, UICellWrapperContainer<UICell>);
QUILL_REGISTER(ShowingContainer, UICellContainer);
QUILL_REGISTER(LookedUpCell, UICell);
QUILL_REGISTER(FixedSectionLayout, UISectionLayoutController);

// Has no comma at either end, so whoever splices it into an object adds the commas around it.
constexpr const char* Providers =
    R"("dataProvider": "/List", "geometryProvider": "/List", "containerProvider": "/List")";

/// A block of that size, in the content.
std::string Block(const std::string& name, Vec2 size, const std::string& cellFields = "",
                  const std::string& blockFields = "") {
    // The two extra strings are spliced in at different places: cellFields follows a finished
    // field and must start with a comma, while blockFields stands before "wrappedCell" and must
    // end with one. Both may be empty.
    return "\"/" + name + R"(": {"active": false, "CountedBlock": {"size": [)" + std::to_string(size.x) + ", " +
           std::to_string(size.y) + "], " + blockFields + R"("wrappedCell": {"$type": "UICell")" + cellFields + "}}}";
}

/// Cells shown in pooled tiles, the nth of them `heightOf(n)` high.
std::string Tiles(int count, const std::string& type = "UICell", int (*heightOf)(int) = nullptr) {
    std::string tiles;
    for (int index = 0; index < count; ++index) {
        // Without heightOf each tile is 100 high, which matches the default slot of the grid
        // tests. The width is 100 in either case.
        const int height = heightOf ? heightOf(index) : 100;
        tiles += std::string(index ? ", " : "") + R"({"$type": ")" + type +
                 R"(", "reusesContainer": true, "reuseIdentifier": "tile", "setPreferredSize": true,
                      "preferredSize": [100, )" +
                 std::to_string(height) + "]}";
    }
    return tiles;
}

// Holds the scene builder for the composite tests, and UIGridLayoutTest reuses it. The scene has
// both a fixed and a grid section layout, and the layout string picks which of them serve the
// sections, by position.
class UICompositeLayoutTest : public EngineTest {
protected:
    /// `blocks` are the sections' containers, in order. Every section but the grid ones is laid out by a fixed
    /// section.
    void Load(const std::string& blocks, const std::string& scrollable, const std::string& layout,
              const std::string& geometry = "", const std::string& grid = "", bool reload = true) {
        // The identifier "tile" must equal the one that Tiles() writes into its cells, since it is
        // what ties a cell to this pooled template.
        AddFile("templates/Tile.json", R"({"active": false, "ShowingContainer": {"isReusable": true,
                                            "reuseIdentifier": "tile"}})");
        AddFile("ui/Tiles.json", R"({"$type": "UICellContainerManifest", "blueprints": [
                                        {"cellContainerPrefab": "@templates/Tile"}]})");
        std::string names;
        // The blocks are parsed once just to read their keys, so the data source lists the same
        // containers in the same order as the scene. A key "/A" becomes the path "/Content/A"; a
        // section's index is therefore its place in the blocks string.
        const Json parsed = Json::Parse("{" + blocks + "}");
        for (const Json::Member& member : parsed.Members()) {
            names += std::string(names.empty() ? "" : ", ") + "\"/Content" + member.key + "\"";
        }
        LoadScene(R"({"/Content": {"UIScrollable": {)" + scrollable + "}, " + blocks + R"(},
            "/Source": {"UIEnumerableCellContainerDataSource": {"cells": [)" +
                  names + R"(]}},
            "/List": {"UICellDataProvider": {"reindexMode": "Manual", "rootCellDataSources": ["/Source"]},
                      "UICellGeometryProvider": {"containerManifest": "@ui/Tiles")" +
                  (geometry.empty() ? "" : ", " + geometry) + R"(},
                      "UICellContainerProvider": {"manifest": "@ui/Tiles"}},
            "/Fixed": {"FixedSectionLayout": {)" +
                  Providers + R"(}},
            "/Grid": {"UIGridSectionLayoutController": {)" +
                  Providers + grid + R"(}},
            "/Layout": {"UICompositeLayoutController": {"scrollable": "/Content", "reloadMode": "Manual", )" +
                  Providers + ", " + layout + "}}}");
        _layout = Find<UICompositeLayoutController>("Layout");
        // Set before the reload, so the first pass already works from a known view.
        Find<UIScrollable>("Content")->SetContentOffset({0.0f, 0.0f});
        // A test passes false when it has to subscribe to something before the first pass runs.
        if (reload) {
            _layout->Reload();
        }
    }

    // Keeps the order of the visible list, which is the order of showing and need not be the order
    // of the indices.
    std::vector<int> VisibleSectionIndices() const {
        return Select(_layout->VisibleSections(), [](const Ref<UISection>& section) { return section->flatIndex; });
    }

    static std::vector<UIBounds> Boxes(const std::vector<Ref<UISection>>& sections) {
        return Select(sections, [](const Ref<UISection>& section) {
            return UIBounds{section->contentBoundsMin, section->contentBoundsMax};
        });
    }

    Handle<UICompositeLayoutController> _layout;
};

TEST_F(UICompositeLayoutTest, StacksSectionsDownwardsAndShowsThoseThatTouchTheView) {
    // Two layouts are listed for three sections; the third is past the end of the list and is
    // served by the last layout.
    Load(Block("A", {300, 100}) + ", " + Block("B", {300, 50}) + ", " + Block("C", {250, 200}),
         R"("contentPivot": [0.5, 1], "boundsSize": [300, 120], "boundsAnchor": [0.5, 1])",
         R"("layoutDirection": "TopToBottom", "sectionLayoutControllers": ["/Fixed", "/Fixed"])");
    // The width is that of the widest section and the height is the sum, 100 + 50 + 200 = 350.
    // With the pivot at the top centre, y runs from 0 down to -350, and the narrower C is centred
    // at -125 to 125.
    EXPECT_EQ(Find<UIScrollable>("Content")->ContentSize(), Vec2(300.0f, 350.0f));
    EXPECT_EQ(
        Boxes(_layout->Sections()),
        (std::vector<UIBounds>{{{-150, -100}, {150, 0}}, {{-150, -150}, {150, -100}}, {{-125, -350}, {125, -150}}}));
    // The view covers 0 to -120, which reaches into B (-100 to -150) but not to C, which starts at
    // -150.
    EXPECT_EQ(VisibleSectionIndices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Find<CountedBlock>("A")->LocalPosition(), Vec2(0.0f, -50.0f));
    EXPECT_TRUE(Find("A")->IsActiveSelf());
    EXPECT_FALSE(Find("C")->IsActiveSelf());

    // The view runs from -330 to -210, below the second section; then from -270 to -150, touching its edge.
    Find<UIScrollable>("Content")->SetContentOffset({0.0f, 210.0f});
    EXPECT_EQ(VisibleSectionIndices(), std::vector<int>{2});
    EXPECT_FALSE(Find("A")->IsActiveSelf());
    Find<UIScrollable>("Content")->SetContentOffset({0.0f, 150.0f});
    // C stayed visible and keeps its place, and B is added behind it, hence 2 before 1. Sharing
    // just the edge at -150 is enough to count as visible.
    EXPECT_EQ(VisibleSectionIndices(), (std::vector<int>{2, 1}));
    // C was visible in both passes, so the second must not show it again.
    EXPECT_EQ(Find<CountedBlock>("C")->shows, 1);
}

TEST_F(UICompositeLayoutTest, SideBySideSectionsStartAtTheContentsLeftEdge) {
    Load(Block("A", {100, 40}) + ", " + Block("B", {60, 80}),
         R"("contentPivot": [0, 0], "boundsSize": [100, 80], "boundsAnchor": [0, 0])",
         R"("layoutDirection": "LeftToRight", "sectionLayoutControllers": ["/Fixed", "/Fixed"])");
    // Side by side, the widths add up, 100 + 60 = 160, and the height is the larger of 40 and 80.
    EXPECT_EQ(Find<UIScrollable>("Content")->ContentSize(), Vec2(160.0f, 80.0f));
    EXPECT_EQ(Boxes(_layout->Sections()), (std::vector<UIBounds>{{{0, 0}, {100, 40}}, {{100, 0}, {160, 80}}}));
    // Index 7 is far past both sections, yet the last of the two layouts still answers for it.
    EXPECT_EQ(_layout->GetLayoutControllerForSectionIndex(7), Find<FixedSectionLayout>("Fixed"));
}

TEST_F(UICompositeLayoutTest, TheFirstNumberingThatAReloadAsksForDoesNotReloadItAgain) {
    Load(Block("A", {100, 40}) + ", " + Block("B", {60, 80}),
         R"("contentPivot": [0, 0], "boundsSize": [100, 80], "boundsAnchor": [0, 0])",
         R"("layoutDirection": "LeftToRight", "sectionLayoutControllers": ["/Fixed", "/Fixed"])", "", "", false);
    const Handle<UICellDataProvider> provider = Find<UICellDataProvider>("List");
    // Subscribed before the first reload, because that reload has to ask for the numbering itself:
    // the provider is set to manual and nothing has numbered the cells yet. The event then arrives
    // in the middle of the pass.
    provider->OnReindexAsObservable().Subscribe(
        this, [this](const UICellDataProviderEvent& event) { _layout->ReloadOnReindex(event); });
    _layout->Reload();
    // A nested pass that added its sections to the outer one's would leave more than two here.
    EXPECT_EQ(_layout->Sections().size(), 2u);
    EXPECT_EQ(Find<UIScrollable>("Content")->ContentSize(), Vec2(160.0f, 80.0f));
    // This numbering is asked for from outside a reload, so its event runs a full reload, which
    // must replace the two sections and not add to them.
    provider->ReindexCells();
    EXPECT_EQ(_layout->Sections().size(), 2u);
}

TEST_F(UICompositeLayoutTest, ASectionThatNoLayoutServesIsLeftOut) {
    // One section layout serves only the first section; past the end, the last one serves only when there are two.
    Load(Block("A", {100, 40}) + ", " + Block("B", {60, 80}),
         R"("contentPivot": [0, 0], "boundsSize": [100, 80], "boundsAnchor": [0, 0])",
         R"("layoutDirection": "LeftToRight", "sectionLayoutControllers": ["/Fixed"])");
    // B has no layout, so it adds nothing to the content size either, which stays at A's 100 by
    // 40.
    ASSERT_EQ(_layout->Sections().size(), 1u);
    EXPECT_EQ(Find<UIScrollable>("Content")->ContentSize(), Vec2(100.0f, 40.0f));
    EXPECT_FALSE(_layout->GetLayoutControllerForSectionIndex(1));
}

TEST_F(UICompositeLayoutTest, EachDirectionStartsFromItsOwnCorner) {
    // With the pivot at the bottom centre, RightToLeft spreads 160 over -80 to 80 and puts A at
    // the right end, -20 to 80. BottomToTop starts A at y = 0 and sets B on top of it, from 40 to
    // 120, each centred on x = 0.
    const struct {
        const char* direction;
        std::vector<UIBounds> boxes;
    } cases[] = {
        {"RightToLeft", {{{-20, 0}, {80, 40}}, {{-80, 0}, {-20, 80}}}},
        {"BottomToTop", {{{-50, 0}, {50, 40}}, {{-30, 40}, {30, 120}}}},
    };
    for (const auto& entry : cases) {
        Load(Block("A", {100, 40}) + ", " + Block("B", {60, 80}),
             R"("contentPivot": [0.5, 0], "boundsSize": [100, 80], "boundsAnchor": [0.5, 0])",
             std::string(R"("layoutDirection": ")") + entry.direction +
                 R"(", "sectionLayoutControllers": ["/Fixed", "/Fixed"])");
        EXPECT_EQ(Boxes(_layout->Sections()), entry.boxes) << entry.direction;
        for (const char* name : {"Layout", "Grid", "Fixed", "List", "Source", "Content"}) {
            // Each case loads objects of the same names, so the old ones must go first, or Find
            // could return one from the case before.
            DestroyImmediately(Find(name));
        }
    }
}

TEST_F(UICompositeLayoutTest, UniformSectionsAreFoundByArithmeticFromTheFarEnd) {
    std::string blocks;
    for (int index = 0; index < 10; ++index) {
        blocks += std::string(index ? ", " : "") + Block("S" + std::to_string(index), {100, 100});
    }
    Load(blocks, R"("contentPivot": [0.5, 0.5], "boundsSize": [100, 200], "boundsAnchor": [0.5, 0.5])",
         R"("layoutDirection": "TopToBottom", "sectionLayoutControllers": ["/Fixed", "/Fixed"])",
         R"("useUniformSize": true, "useUniformPivot": true, "useUniformPadding": true,
            "uniformSizeVariants": [{"evaluator": {"$type": "AnyEvaluator", "weight": 0}, "property": [100, 100]}])");
    // The view runs from -120 to 80 on content that runs from -500 to 500: slots 3 to 5 from the bottom.
    Find<UIScrollable>("Content")->SetContentOffset({0.0f, 20.0f});
    // Counting slots from 0 at the bottom, slot 3 covers -200 to -100 and slot 5 covers 0 to 100.
    // Sections are numbered from the top, so slot s holds section 9 - s, and slots 3 to 5 are
    // sections 6 to 4.
    EXPECT_EQ(VisibleSectionIndices(), (std::vector<int>{4, 5, 6}));
}

TEST_F(UICompositeLayoutTest, AnEmptyGridMakesNoSectionAndTheOthersStayShownAcrossPasses) {
    Load(Block("Empty", {300, 0}) + ", " + Block("A", {300, 100}) + ", " + Block("B", {300, 100}),
         R"("contentPivot": [0.5, 1], "boundsSize": [300, 300], "boundsAnchor": [0.5, 1])",
         R"("layoutDirection": "TopToBottom", "sectionLayoutControllers": ["/Grid", "/Fixed"])");
    ASSERT_EQ(_layout->Sections().size(), 2u);
    // The grid serves the first block, which has no child cells. The list of sections closes up,
    // but the remaining ones keep their index from the data, so a place in Sections() is not a
    // section index.
    EXPECT_EQ(_layout->Sections()[0]->SectionIndex(), 1);
    EXPECT_EQ(VisibleSectionIndices(), (std::vector<int>{1, 2}));
    // Two more passes over an unchanged set of visible sections; neither may hide B or show it a
    // second time.
    Find<UIScrollable>("Content")->SetContentOffset({0.0f, 1.0f});
    Find<UIScrollable>("Content")->SetContentOffset({0.0f, 2.0f});
    EXPECT_EQ(Find<CountedBlock>("B")->shows, 1);
    EXPECT_TRUE(Find("B")->IsActiveSelf());
}

// Puts one block on the grid layout and logs the cells shown and hidden as "+n" and "-n". The
// block is 340 wide, exactly three slots of 100 with two gaps of 20, and has no height of its own,
// so the grid has to supply it.
class UIGridLayoutTest : public UICompositeLayoutTest {
protected:
    void LoadGrid(int tiles, const std::string& grid, const std::string& geometry = "",
                  const std::string& sectionFields = "") {
        LoadCells(Tiles(tiles), grid, geometry, sectionFields);
    }

    void LoadCells(const std::string& cells, const std::string& grid, const std::string& geometry = "",
                   const std::string& sectionFields = "") {
        // The default cellSize is added when the test gives none, so the key does not appear
        // twice. The grid string itself starts without a comma, as the spacing before it ends with
        // one.
        Load(Block("Section", {340, 0}, R"(, "childCells": [)" + cells + "]", sectionFields),
             R"("contentPivot": [0.5, 1], "boundsSize": [340, 320], "boundsAnchor": [0.5, 1])",
             R"("layoutDirection": "TopToBottom", "sectionLayoutControllers": ["/Grid"])", geometry,
             std::string(grid.find("cellSize") == std::string::npos ? R"(, "cellSize": [100, 100])" : "") +
                 R"(, "cellSpacing": [20, 10], )" + grid);
        _grid = Find<UIGridSectionLayoutController>("Grid");
        // Load has already run the first reload, so the log starts empty and holds what happens
        // afterwards, not the first showing.
        _grid->OnCellShownAsObservable().Subscribe(this, [this](const UIGridLayoutEvent& event) {
            _log.push_back("+" + std::to_string(event.node->cellIndex));
        });
        _grid->OnCellHiddenAsObservable().Subscribe(this, [this](const UIGridLayoutEvent& event) {
            _log.push_back("-" + std::to_string(event.node->cellIndex));
        });
    }

    Handle<IUICellContainer> ContainerOf(int cell) const {
        return _grid->Cells()[static_cast<size_t>(cell)]->cell->Container();
    }

    std::vector<Vec2> CellPositions() const {
        return Select(_grid->Cells(), [](const Ref<UIGridCell>& cell) { return cell->cellPosition; });
    }

    std::vector<Vec2> ContainerPositions() const {
        return Select(_grid->Cells(),
                      [](const Ref<UIGridCell>& cell) { return cell->cell->Container()->LocalPosition(); });
    }

    Handle<UIGridSectionLayoutController> _grid;
    // Keeps hold of a container after the grid has dropped the cell it belonged to.
    Handle<IUICellContainer> _stashed;
    std::vector<std::string> _log;
};

TEST_F(UIGridLayoutTest, FillsRowsFromTheChosenCornerInsideTheSectionsWidth) {
    LoadGrid(7, R"("corner": "UpperLeft", "axis": "Horizontal")");
    // Seven cells at three a row make three rows: 3 * 100 + 2 * 10 = 320.
    EXPECT_EQ(Find<CountedBlock>("Section")->Size(), Vec2(340.0f, 320.0f));
    EXPECT_EQ(Find<UIScrollable>("Content")->ContentSize(), Vec2(340.0f, 320.0f));
    // Positions are slot centres measured from the middle of the section: the first is at -170 +
    // 50 = -120 across and 160 - 50 = 110 up. The next column is 120 further right and the next
    // row 110 lower.
    const std::vector<Vec2> expected = {{-120, 110}, {0, 110}, {120, 110}, {-120, 0}, {0, 0}, {120, 0}, {-120, -110}};
    EXPECT_EQ(CellPositions(), expected);
    EXPECT_EQ(ContainerPositions(), expected);
    EXPECT_EQ(_grid->VisibleCells().size(), 7u);
    EXPECT_EQ(ContainerOf(0)->GetSceneObject()->Parent(), Find("Section"));

    // Just the corner is changed and the other fields keep their values; the cells move at the
    // reload that follows. Rows now fill from the right, so the lone seventh cell sits at the
    // right as well.
    ReadFields(Json::Parse(R"({"corner": "UpperRight"})"), *_grid);
    _layout->Reload();
    EXPECT_EQ(CellPositions()[0], Vec2(120.0f, 110.0f));
    EXPECT_EQ(CellPositions()[6], Vec2(120.0f, -110.0f));
}

TEST_F(UIGridLayoutTest, ACellIsMeasuredOnceToBePlacedAndOnceEachTimeItIsShownWhateverItsSize) {
    // Heights run from 60 to 180, below and above the slot height of 100, so a slot that followed
    // its cell's size would show up in the positions.
    LoadCells(Tiles(7, "LookedUpCell", [](int index) { return 60 + 20 * index; }), R"("corner": "UpperLeft")");
    const std::vector<Vec2> slots = {{-120, 110}, {0, 110}, {120, 110}, {-120, 0}, {0, 0}, {120, 0}, {-120, -110}};
    EXPECT_EQ(CellPositions(), slots) << "cells of any height sit in the grid's slots";
    EXPECT_EQ(ContainerPositions(), slots);
    std::vector<Vec2> sizes;
    std::vector<int> lookups;
    for (const Ref<UIGridCell>& cell : _grid->Cells()) {
        sizes.push_back(cell->cell->Container()->Size());
        lookups.push_back(cell->cell.Cast<LookedUpCell>()->lookups);
    }
    EXPECT_EQ(sizes,
              (std::vector<Vec2>{{100, 60}, {100, 80}, {100, 100}, {100, 120}, {100, 140}, {100, 160}, {100, 180}}))
        << "each container takes its own cell's size";
    // Its padding and pivot come from one look-up as it is placed, and one as it is shown; the pool looks up the
    // third, to give it a container.
    EXPECT_EQ(lookups, std::vector<int>(7, 3));

    // The view shrinks to two rows and grows back: only the row that left and came back is measured again, once, and
    // the pool looks it up as it takes the containers back and gives them out again.
    _log.clear();
    Find<UIScrollable>("Content")->SetBoundsSize({340.0f, 150.0f});
    Find<UIScrollable>("Content")->SetBoundsSize({340.0f, 320.0f});
    // The log starts after the first showing. The row that leaves is hidden from its last cell to
    // its first and shown again in ascending order.
    EXPECT_EQ(_log, (std::vector<std::string>{"-2", "-1", "-0", "+0", "+1", "+2"}));
    EXPECT_EQ(ContainerPositions(), slots);
    lookups.clear();
    for (const Ref<UIGridCell>& cell : _grid->Cells()) {
        lookups.push_back(cell->cell.Cast<LookedUpCell>()->lookups);
    }
    // Cells 0 to 2 go from 3 to 6: one look-up to measure, one as the container goes back and one
    // as it is given out. The others never left the view and stay at 3.
    EXPECT_EQ(lookups, (std::vector<int>{6, 6, 6, 3, 3, 3, 3}));
}

TEST_F(UIGridLayoutTest, AlignsItsSlotsInsideTheSectionsPadding) {
    // The slots fill 340 by 320, the whole section. Left and Top move them in by the padding
    // there, -120 + 10 = -110 and 110 - 4 = 106. Right and Bottom push them away from the far
    // edges, -120 - 6 = -126 and 110 + 8 = 118. Center and Middle leave them where they are
    // without padding.
    const struct {
        const char* alignment;
        Vec2 first;
    } cases[] = {
        {R"("horizontalAlignment": "Left", "verticalAlignment": "Top")", {-110.0f, 106.0f}},
        {R"("horizontalAlignment": "Right", "verticalAlignment": "Bottom")", {-126.0f, 118.0f}},
        {R"("horizontalAlignment": "Center", "verticalAlignment": "Middle")", {-120.0f, 110.0f}},
    };
    for (const auto& entry : cases) {
        LoadGrid(7, entry.alignment, "", R"("padding": {"left": 10, "top": 4, "right": 6, "bottom": 8}, )");
        EXPECT_EQ(CellPositions()[0], entry.first) << entry.alignment;
        for (const char* name : {"Layout", "Grid", "Fixed", "List", "Source", "Content"}) {
            DestroyImmediately(Find(name));
        }
    }
}

TEST_F(UIGridLayoutTest, CountsCellsPerLineByRoomOrByNumber) {
    // On a vertical axis a line is a column, so two cells a line put five cells into three
    // columns, the last with one cell.
    LoadGrid(5, R"("axis": "Vertical", "constraint": "Count", "constraintCount": 2)");
    EXPECT_EQ(Select(_grid->Cells(), [](const Ref<UIGridCell>& cell) { return cell->column; }),
              (std::vector<int>{0, 0, 1, 1, 2}));
    EXPECT_EQ(Select(_grid->Cells(), [](const Ref<UIGridCell>& cell) { return cell->row; }),
              (std::vector<int>{0, 1, 0, 1, 0}));
    EXPECT_EQ(_grid->Columns().size(), 3u);
    // A fixed count ignores the room, even when not one slot of 100 would fit into 90.
    EXPECT_EQ(_grid->GetCellsPerAxis({90.0f, 0.0f}), 2);
    // The count is worked out from the current fields, so no reload is needed before asking again.
    ReadFields(Json::Parse(R"({"constraint": "Size", "axis": "Horizontal"})"), *_grid);
    EXPECT_EQ(_grid->GetCellsPerAxis({90.0f, 0.0f}), 0);
    // The last cell needs no gap after it: (340 + 20) / (100 + 20) = 3.
    EXPECT_EQ(_grid->GetCellsPerAxis({340.0f, 0.0f}), 3);
}

TEST_F(UIGridLayoutTest, ASectionNarrowerThanASlotShowsOneCellALine) {
    // No slot of 400 fits into 340, yet each line still takes one cell, and the section grows to
    // the slot's width.
    LoadGrid(3, R"("cellSize": [400, 100])");
    EXPECT_EQ(Select(_grid->Cells(), [](const Ref<UIGridCell>& cell) { return cell->row; }),
              (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Find<CountedBlock>("Section")->Size(), Vec2(400.0f, 320.0f));
}

TEST_F(UIGridLayoutTest, ScrollingShowsTheNewRowBeforeTheOldGivesBackItsContainers) {
    // Four rows of 100 with gaps of 10, in a view of 320: the last row is wholly below it.
    LoadGrid(12, R"("corner": "UpperLeft")");
    EXPECT_EQ(_grid->VisibleCells().size(), 9u);
    // Cell 0 gives its container back during the scroll, so the handle is kept for the comparison
    // at the end.
    const Handle<IUICellContainer> first = ContainerOf(0);
    Find<UIScrollable>("Content")->SetContentOffset({0.0f, 110.0f});
    // The view now covers -110 to -430. The fourth row starts at -330 and comes in, and the first
    // ends at -100 and goes out.
    EXPECT_EQ(_log, (std::vector<std::string>{"+9", "+10", "+11", "-2", "-1", "-0"}));
    _log.clear();
    Find<UIScrollable>("Content")->SetContentOffset({0.0f, 0.0f});
    EXPECT_EQ(_log, (std::vector<std::string>{"+0", "+1", "+2", "-11", "-10", "-9"}));
    // The pool gives back the container returned last: the first row gave theirs back last to first.
    EXPECT_EQ(ContainerOf(0), first);
}

TEST_F(UIGridLayoutTest, UniformGeometryKeepsTheCellsInTheirSlotsAsTheContentMoves) {
    // The uniform size has the block's width but a height of 0, so cell positions must not be
    // derived from it.
    LoadGrid(7, R"("corner": "UpperLeft")", R"("useUniformSize": true, "useUniformPivot": true,
        "useUniformPadding": true, "uniformPivotVariants": [{"evaluator": {"$type": "AnyEvaluator"},
                                                             "property": [0.5, 0.5]}],
        "uniformSizeVariants": [{"evaluator": {"$type": "AnyEvaluator"}, "property": [340, 0]}])");
    _log.clear();
    Find<UIScrollable>("Content")->SetContentOffset({0.0f, 1.0f});
    // A move by 1 leaves each of the three rows touching the view, so no cell is shown or hidden.
    EXPECT_EQ(_log, std::vector<std::string>{});
    EXPECT_EQ(ContainerPositions()[4], Vec2(0.0f, 0.0f));
    EXPECT_EQ(ContainerPositions()[0], Vec2(-120.0f, 110.0f));
}

TEST_F(UIGridLayoutTest, AGridThatLostItsCellsHidesThemAtTheNextReload) {
    LoadGrid(3, R"("corner": "UpperLeft")");
    // Taken now, because after the reload the grid has no cell left to ask for its container.
    _stashed = ContainerOf(0);
    _log.clear();
    Find<CountedBlock>("Section")->WrappedCell()->SetChildCells({});
    // Numbering is manual, so the provider has to number the cells again before the reload can see
    // that they are gone.
    Find<UICellDataProvider>("List")->ReindexCells();
    _layout->Reload();
    EXPECT_EQ(_log, (std::vector<std::string>{"-2", "-1", "-0"}));
    EXPECT_TRUE(_grid->VisibleCells().empty());
    EXPECT_TRUE(_layout->VisibleSections().empty());
    EXPECT_FALSE(Find("Section")->IsActiveSelf());
    // ShowingContainer only switches itself on, so being off here comes from the hiding under
    // test.
    EXPECT_FALSE(_stashed->GetSceneObject()->IsActiveSelf());
}

// Logs the page events as "+n", "-n", "focus n" and "unfocus n". Subscribing comes before the
// first reload, so the log also holds the first showing, and tests drop that with TakeLog.
class UIPageLayoutTest : public EngineTest {
protected:
    /// Three pages 400 wide, side by side, seen through a view of one page.
    void Load(const std::string& direction = "LeftToRight", const std::string& firstPageCell = "") {
        LoadScene(R"({"/Content": {"UIScrollable": {"contentPivot": [0, 0.5], "boundsSize": [400, 100],
                                                     "boundsAnchor": [0, 0.5]}, )" +
                  Block("P0", {400, 100}, firstPageCell) + ", " + Block("P1", {400, 100}) + ", " +
                  Block("P2", {400, 100}) + R"(},
            "/Source": {"UIEnumerableCellContainerDataSource": {"cells": ["/Content/P0", "/Content/P1", "/Content/P2"]}},
            "/List": {"UICellDataProvider": {"reindexMode": "Manual", "rootCellDataSources": ["/Source"]},
                      "UICellGeometryProvider": {}, "UICellContainerProvider": {}},
            "/Pages": {"UIPageLayoutController": {"scrollable": "/Content", "reloadMode": "Manual",
                       "paginationDirection": ")" +
                  direction + "\", " + Providers + "}}}");
        _layout = Find<UIPageLayoutController>("Pages");
        for (const auto& [event, sign] :
             {std::pair(_layout->OnPageShownAsObservable(), "+"), std::pair(_layout->OnPageHiddenAsObservable(), "-"),
              std::pair(_layout->OnPageFocusedAsObservable(), "focus "),
              std::pair(_layout->OnPageUnfocusedAsObservable(), "unfocus ")}) {
            event.Subscribe(this, [this, sign](const UIPageLayoutEvent& page) {
                _log.push_back(sign + std::to_string(page.page->PageIndex()));
            });
        }
        ScrollTo(0.0f);
        _layout->Reload();
    }

    /// Puts the left edge of the view there.
    void ScrollTo(float x) { Find<UIScrollable>("Content")->SetContentOffset({-x, 0.0f}); }

    std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }

    Handle<UIPageLayoutController> _layout;
    std::vector<std::string> _log;
};

TEST_F(UIPageLayoutTest, GivesEachPageTheOffsetThatCentresIt) {
    Load();
    EXPECT_EQ(_layout->TotalPages(), 3);
    Ref<UIPage> last;
    ASSERT_TRUE(_layout->TryGetPage(2, last));
    EXPECT_EQ(last->contentBoundsMin, Vec2(800.0f, -50.0f));
    EXPECT_EQ(last->contentBoundsMax, Vec2(1200.0f, 50.0f));
    // Page 2 covers 800 to 1200, so its middle is at 1000, and an offset of -1000 brings that to
    // the pivot at the left.
    EXPECT_EQ(last->focusAnchorPoint, Vec2(-1000.0f, 0.0f));
    EXPECT_EQ(_layout->MinAnchorPoint(), Vec2(-200.0f, 0.0f));
    EXPECT_EQ(_layout->MaxAnchorPoint(), Vec2(-1000.0f, 0.0f));
    EXPECT_FALSE(_layout->TryGetPage(-1, last) || _layout->TryGetPage(3, last));

    // Every layout change gives the pages their points again, and the old points are gone.
    Find<UIScrollable>("Content")->SetContentPivot({0.5f, 0.5f});
    // With the pivot in the middle, the content runs from -600 to 600 and the outer pages are
    // centred on -400 and 400.
    EXPECT_EQ(_layout->MinAnchorPoint(), Vec2(400.0f, 0.0f));
    EXPECT_EQ(_layout->MaxAnchorPoint(), Vec2(-400.0f, 0.0f));
    Find<UIScrollable>("Content")->SetContentPivot({0.0f, 0.5f});
    Find<UIScrollable>("Content")->SetBoundsSize({400.0f, 100.0f});
    // The view's middle is at 900, 100 from the middle of page 2 and 300 from that of page 1.
    ScrollTo(700.0f);
    EXPECT_EQ(_layout->FocusedPage()->PageIndex(), 2);
    // While a page has the focus, its point is returned, though -600 is much nearer to -580.
    EXPECT_EQ(_layout->GetNearestAnchorPoint({-580.0f, 0.0f}), Vec2(-1000.0f, 0.0f));
    _layout->UnfocusPage(_layout->FocusedPage());
    EXPECT_EQ(_layout->GetNearestAnchorPoint({-580.0f, 0.0f}), Vec2(-600.0f, 0.0f));
    EXPECT_EQ(_layout->MaxAnchorPoint(), Vec2(-1000.0f, 0.0f));
}

TEST_F(UIPageLayoutTest, FocusesThePageNearestTheMiddleAndTheEarlierOfTwo) {
    Load();
    // The middle of the view is at 350, 150 from the middle of page 0 and 250 from that of page 1.
    ScrollTo(150.0f);
    EXPECT_EQ(_layout->ShownPages(), (UICellList{Find<CountedBlock>("P0"), Find<CountedBlock>("P1")}));
    EXPECT_EQ(_layout->FocusedPage()->PageIndex(), 0);
    // The middle is at 400, 200 from both pages, and the lower number wins.
    ScrollTo(200.0f);
    EXPECT_EQ(_layout->FocusedPage()->PageIndex(), 0);
    TakeLog();
    ScrollTo(250.0f);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"unfocus 0", "focus 1"}));
    // The view covers 401 to 801, just past page 0, which ends at 400, and just into page 2, which
    // starts at 800. Page 1 keeps the focus, so no focus event is logged.
    ScrollTo(401.0f);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"-0", "+2"}));
    EXPECT_EQ(Find<CountedBlock>("P2")->LocalPosition(), Vec2(1000.0f, 0.0f));
}

TEST_F(UIPageLayoutTest, AReloadHidesTheOldPagesBeforeItShowsTheNew) {
    Load();
    TakeLog();
    _layout->Reload();
    // Page 1 is among them because it touches the view's right edge at 400.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"-1", "-0", "unfocus 0", "+0", "+1", "focus 0"}));
    EXPECT_EQ(_layout->ShownPages().size(), 2u);
}

TEST_F(UIPageLayoutTest, ChildCellsArePagesToo) {
    const std::string child =
        R"({"$type": "UICell", "setPreferredSize": true, "preferredSize": [50, 10], "setPreferredPadding": true})";
    Load("LeftToRight", R"(, "childCells": [)" + child + ", " + child + "]");
    // A child follows its parent, ahead of the parent's next sibling: P0, its two children, P1,
    // P2. The second child is thus page 2 with the path 0, 1, and the width is 3 * 400 + 2 * 50 =
    // 1300.
    EXPECT_EQ(_layout->TotalPages(), 5);
    EXPECT_EQ(_layout->Pages()[2]->indexPath, (UIIndexPath{0, 1}));
    EXPECT_EQ(Find<UIScrollable>("Content")->ContentSize(), Vec2(1300.0f, 100.0f));
    // The first child touches the view, and the list has no pool for it: it is reported, and left unshown.
    EXPECT_TRUE(TookError("Unable to dequeue reusable container with identifier ."));
    EXPECT_EQ(_layout->ShownPages(), UICellList{Find<CountedBlock>("P0")});
    TakeErrors();
}

TEST_F(UIPageLayoutTest, PagesFromTheRightAreNumberedFromTheRight) {
    Load("RightToLeft");
    Ref<UIPage> first;
    ASSERT_TRUE(_layout->TryGetPage(0, first));
    EXPECT_EQ(first->contentBoundsMin.x, 800.0f);
    // The smallest anchor point goes by position and not by number: it belongs to the leftmost
    // page, which is the last one here.
    EXPECT_EQ(_layout->MinAnchorPoint(), Vec2(-200.0f, 0.0f));
    EXPECT_EQ(_layout->FocusedPage()->PageIndex(), 2);
}

} // namespace

} // namespace Quill::Trellis
