/*
 * Flings a list built from the ScrollList template and compares the drawn pixels with the colours
 * that the content's offset predicts. ListScene lays out the rows, the fixture loads them, and
 * RowColorAt works back from a screen height to a row, so the two must agree on row height and
 * colour order.
 */
#include "Engine/Core/Strings/Format.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollableDynamicsController.h"

#include <cmath>

namespace Quill::Testing {

using namespace Trellis;

namespace {

constexpr const char* RowColors[] = {"#e9c46a", "#2a9d8f"};

/// The sample list of the game's content, with twenty rows of 100.
std::string ListScene() {
    std::string rows;
    for (int row = 0; row < 20; ++row) {
        // Doubled braces come out as single ones. Each row starts with a comma because it is
        // pasted straight after the content's size. Row 3 sits at -300.
        rows += Format(R"(, "/Row{0}": {{"anchor": "top", "position": [0, {1}], "size": [300, 96],
                         "Image": {{"color": "{2}"}}}})",
                       row, -100 * row, RowColors[row % 2]);
    }
    return Format(R"({{"/Events": {{"EventSystem": {{}}}}, "/Canvas": {{"Canvas": {{}}, "GraphicRaycaster": {{}},
        "/Back": {{"anchor": "fill", "Image": {{"color": "#264653"}}}},
        "/List": {{"template": "@templates/ui/ScrollList", "/Content": {{"size": [300, 2000]{0}}}}}}}}})",
                  rows);
}

} // namespace

class ScrollListDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        Host::ProvideDrawingPorts();
        Screen::SetSize(360, 640);
        LoadScene(ListScene());
        Step();
    }

    /// The colour that the row under a point of the screen has, by the content's offset.
    std::string RowColorAt(float screenY) const {
        // At offset zero the content's top is at height 520, and scrolling raises it. With an
        // offset of 300, height 450 gives (820 - 450) / 100 = 3.7, so row 3 and the second colour.
        const float contentTop = 520.0f + Find<UIScrollable>("Content")->ContentOffset().y;
        const int row = static_cast<int>(std::floor((contentTop - screenY) / 100.0f));
        return RowColors[row % 2];
    }
};

TEST_F(ScrollListDrawingTest, AFlungListShowsTheRowsItCameTo) {
    Hand(*this).Press(Vec2(180, 200)).SlideTo(Vec2(180, 360), 4).Release();
    const Handle<UIScrollableDynamicsController> dynamics = Find<UIScrollableDynamicsController>("List");
    EXPECT_TRUE(dynamics->IsDecelerating());
    // Asserted, since a list still in motion has no final place to check.
    ASSERT_TRUE(StepUntil([&] { return !dynamics->IsDecelerating() && !dynamics->IsBouncing(); }));
    const float offset = Find<UIScrollable>("Content")->ContentOffset().y;
    // The finger itself moves 160, so passing 300 takes momentum.
    EXPECT_GT(offset, 300.0f);
    EXPECT_LE(offset, 1600.0f);

    const Frame frame = Frame::Draw();
    frame.Save("scrolled-list");
    for (const float y : {150.0f, 300.0f, 450.0f}) {
        EXPECT_THAT(frame.At(180, static_cast<int>(y)), IsColor(RowColorAt(y))) << y;
    }
    // The list is clipped to its rectangle.
    EXPECT_THAT(frame.At(180, 560), IsColor("#264653"));
}

} // namespace Quill::Testing
