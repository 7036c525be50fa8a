/*
 * Checks the sizes and corners that layout groups, fitters and images give to their rectangles.
 * The tests describe a small tree as text, show it on a test canvas and compare exact numbers that
 * follow from the sizes, spacing and padding in that text. Later changes go through the
 * components' setters and mostly wait for Step, because a frame brings the layout up to date;
 * Layout::Rebuild does so at once for the object it is given.
 */
#include "Engine/UI/CanvasTest.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/AspectRatioFitter.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Engine/UI/Layout/LinearLayoutGroup.h"
#include "Engine/UI/Text/Text.h"

namespace Quill::Testing {
namespace {

class LayoutTest : public CanvasTest {
public:
    /// From the top left corner of its parent.
    Vec2 CornerOf(std::string_view path) const {
        const Handle<RectTransform> rectangle = Find<RectTransform>(path);
        // The offset's y grows upwards while the expected corners count downwards, hence the sign.
        return {rectangle->OffsetMin().x, -rectangle->OffsetMax().y};
    }
};

/// Counts how often a layout asks for its size.
class DemandCounter final : public Component, public ILayoutElement {
public:
    LayoutDemand Demand(Axis) const override {
        ++count;
        return {};
    }

    // Mutable because Demand is const in the interface, yet has to count its calls.
    mutable int count = 0;
};

TEST_F(LayoutTest, ARowGrantsMinimumsThenPreferencesThenSharesTheRest) {
    ShowOnCanvas(
        R"("/Row": {"size": [0, 100], "HorizontalLayoutGroup": {"controlWidth": true, "spacing": 10, "padding": 5},
        "/A": {"LayoutElement": {"width": {"minimum": 20, "preferred": 100, "flexible": 1}}},
        "/B": {"LayoutElement": {"width": {"minimum": 60, "preferred": 100, "flexible": 3}}}})");
    struct Case {
        float row;
        float first;
        float second;
    };
    // Padding and spacing take 20. A row of 50 leaves 30, less than the minimums, which stand at
    // 20 and 60 and overflow. 160 leaves 140, half way from the minimums' 80 to the preferences'
    // 200, so each child gains half its own gap: 20 + 40 and 60 + 20. 220 leaves just the
    // preferred 200. 620 has 400 to spare, shared 1 to 3: 100 + 100 and 100 + 300.
    for (const Case& expected : {Case{50, 20, 60}, Case{160, 60, 80}, Case{220, 100, 100}, Case{620, 200, 400}}) {
        Find<RectTransform>("Row")->SetSize(Axis::Horizontal, expected.row);
        Step();
        EXPECT_EQ(SizeOf("A").x, expected.first) << expected.row;
        EXPECT_EQ(SizeOf("B").x, expected.second) << expected.row;
        EXPECT_EQ(CornerOf("B"), Vec2(15 + expected.first, 5)) << expected.row;
    }
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenAsTheyComeGoGrowAndMove) {
    ShowOnCanvas(R"("/Column": {"size": [200, 100], "VerticalLayoutGroup": {"alignment": "Center"},
        "/Frame": {"anchor": "fill", "LayoutElement": {"ignoreLayout": true}},
        "/A": {"size": [100, 20]}, "/B": {"size": [50, 40], "pivot": [0, 0]}})");
    // Heights of 20 and 40 leave 40 of the column's 100, so centring starts A at 20 and B at 40.
    // B's pivot lies in a corner and must not shift it: (200 - 50) / 2 is 75.
    EXPECT_EQ(CornerOf("A"), Vec2(50, 20));
    EXPECT_EQ(CornerOf("B"), Vec2(75, 40));
    EXPECT_EQ(SizeOf("Frame"), Vec2(200, 100));

    Find("A")->SetAsLastSibling();
    Step();
    EXPECT_EQ(CornerOf("A").y, 60);

    // B's 80 and A's 20 now fill the column, so B starts at 0 and A at 80.
    Find<RectTransform>("B")->SetSize(Axis::Vertical, 80);
    Step();
    EXPECT_EQ(CornerOf("A").y, 80);

    // An inactive child takes no room, which leaves A alone in the middle: (100 - 20) / 2.
    Find("B")->SetActive(false);
    Step();
    EXPECT_EQ(CornerOf("A").y, 40);
}

TEST_F(LayoutTest, ABubbleGrowsWithItsTextInOneRebuild) {
    ShowOnCanvas(R"("/Bubble": {"size": [120, 0], "Image": {}, "ContentSizeFitter": {"height": "Preferred"},
        "HorizontalLayoutGroup": {"padding": 10, "controlWidth": true, "controlHeight": true, "expandWidth": true},
        "/Inner": {"VerticalLayoutGroup": {"controlWidth": true, "controlHeight": true},
                   "/Label": {"Text": {"text": "short", "fontSize": 20}}}})");
    // Padding takes 20 and a line of this text 25, so one, two and three lines give 45, 70 and 95.
    EXPECT_EQ(SizeOf("Bubble"), Vec2(120, 45));

    Find<Text>("Label")->SetText("three lines of words");
    // No frame passes before the check: the new height has to climb from Label through Inner to
    // Bubble within this one call.
    Layout::Rebuild(Find("Bubble"));
    EXPECT_EQ(SizeOf("Bubble"), Vec2(120, 95));

    Find<Text>("Label")->SetText("two lines now");
    Step();
    EXPECT_EQ(SizeOf("Bubble"), Vec2(120, 70));
}

TEST_F(LayoutTest, ChildrenThatFitThemselvesAreMeasuredFirst) {
    ShowOnCanvas(R"("/Row": {"HorizontalLayoutGroup": {}, "ContentSizeFitter": {"width": "Preferred"},
        "/Price": {"Text": {"text": "1250", "fontSize": 20}, "ContentSizeFitter": {"width": "Preferred"}},
        "/Coin": {"size": [30, 30]}})");
    // Price has to fit itself to its 40 first. Measured any earlier, it would put the coin in the
    // wrong place and give the row a wrong sum of 40 + 30.
    EXPECT_EQ(CornerOf("Coin").x, 40);
    EXPECT_EQ(SizeOf("Row").x, 70);
}

TEST_F(LayoutTest, NothingIsMeasuredAgainUntilSomethingChanges) {
    ShowOnCanvas(
        R"("/Row": {"size": [300, 50], "HorizontalLayoutGroup": {"controlWidth": true}, "/Label": {"Text": "same"}})");
    const Handle<DemandCounter> counter = Find("Label")->AddComponent<DemandCounter>();
    // The same text, another colour and a moved row leave every size as it was, so none of them
    // may cause a measurement.
    Find<Text>("Label")->SetText("same");
    Find<Text>("Label")->SetColor(Color::Black());
    Find<RectTransform>("Row")->SetAnchoredPosition({5, 5});
    Step(3);
    EXPECT_EQ(counter->count, 0);

    Find<Text>("Label")->SetText("other");
    Step(3);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(LayoutTest, AGridBreaksItsRowsByWidthOrByCount) {
    ShowOnCanvas(R"("/Grid": {"size": [320, 0], "ContentSizeFitter": {"height": "Preferred"},
        "GridLayoutGroup": {"cellSize": [100, 50], "spacing": [10, 20], "alignment": "Top"},
        "/A": {}, "/B": {}, "/C": {}, "/D": {}})");
    // Three cells and two gaps, 300 + 20, just fit the width of 320. D is left alone on the second
    // row, at 50 + 20 down, and is centred there: (320 - 100) / 2.
    EXPECT_EQ(CornerOf("C"), Vec2(220, 0));
    EXPECT_EQ(CornerOf("D"), Vec2(110, 70));
    EXPECT_EQ(SizeOf("Grid").y, 120);

    const Handle<GridLayoutGroup> grid = Find<GridLayoutGroup>("Grid");
    grid->SetConstraint(GridConstraint::RowCount);
    Step();
    // C opens the second of two rows. Two columns are 210 wide, so they start at (320 - 210) / 2.
    EXPECT_EQ(CornerOf("C"), Vec2(55, 70));

    grid->SetConstraint(GridConstraint::ColumnCount);
    // A count of zero acts as one column, which puts D on the fourth row, 3 * 70 down.
    grid->SetConstraintCount(0);
    Step();
    EXPECT_EQ(CornerOf("D"), Vec2(110, 210));
}

TEST_F(LayoutTest, AnAspectFitterKeepsItsShape) {
    ShowOnCanvas(
        R"("/Picture": {"size": [300, 300], "AspectRatioFitter": {"ratio": 2, "mode": "WidthControlsHeight"}})");
    EXPECT_EQ(SizeOf("Picture"), Vec2(300, 150));

    Find<AspectRatioFitter>("Picture")->SetMode(AspectMode::CoverParent);
    Step();
    // At a ratio of 2, covering a height of 1000 takes a width of 2000; fitting into a width of
    // 600 below leaves a height of 300.
    EXPECT_EQ(SizeOf("Picture"), Vec2(2000, 1000));

    Find<AspectRatioFitter>("Picture")->SetMode(AspectMode::FitInParent);
    Screen::SetSize(600, 1000);
    Step();
    EXPECT_EQ(SizeOf("Picture"), Vec2(600, 300));
}

TEST_F(LayoutTest, AnImageKnowsTheSizeOfItsSprite) {
    ShowOnCanvas(R"("/Icon": {"size": [100, 100], "Image": {"preserveAspect": true}})");
    const Handle<Image> image = Find<Image>("Icon");
    image->SetSprite(New<Sprite>(New<BitmapTexture>(Bitmap(40, 20)), SpriteLayout{.pixelsPerUnit = 50}));
    // The sprite is twice as wide as high, so the mesh keeps to 100 by 50 inside the square
    // rectangle.
    EXPECT_EQ(image->CurrentMesh().Bounds().size, Vec2(100, 50));
    image->SetNativeSize();
    // 40 pixels at 50 to the unit are 0.8 units, which come out as 80 on the canvas.
    EXPECT_EQ(SizeOf("Icon"), Vec2(80, 40));
    EXPECT_EQ(image->CurrentMesh().Bounds().size, Vec2(80, 40));
}

} // namespace
} // namespace Quill::Testing
