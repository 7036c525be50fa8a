/*
 * Boots the effects gallery and measures the bar by the bounds of its colour, once early and once
 * later in the same run, to see that it has grown.
 */
#include "Host/Support/DrawingTest.h"

namespace Quill::Testing {

namespace {

using EffectsGalleryTest = DrawingTest;

TEST_F(EffectsGalleryTest, TheBarFillsOnScreen) {
    Screen::SetSize(540, 960);
    App().Boot("gallery/Effects");
    const auto barWidthAfter = [this](float seconds, const std::string& screenshot) {
        StepSeconds(seconds);
        const Frame frame = Frame::Draw();
        frame.Save(screenshot);
        return frame.BoundsOf(Hex("#6fe3c1"), 0).Width();
    };
    const float early = barWidthAfter(0.35f, "gallery-effects-early");
    EXPECT_GT(early, 0.0f);
    // Time adds up over the two calls, so this measures at 0.9 seconds.
    EXPECT_GT(barWidthAfter(0.55f, "gallery-effects-late"), early);
}

} // namespace

} // namespace Quill::Testing
