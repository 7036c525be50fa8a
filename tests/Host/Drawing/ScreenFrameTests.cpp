#include "Host/Drawing/ScreenFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace Quill::Testing {
namespace {

using Engine::Color32;
using Engine::DeviceVertex;
using Engine::PixelBox;
using Host::ScreenFrame;

constexpr PixelBox WholeScreen{0, 0, 200, 40};
constexpr std::array<int, 6> QuadIndices{0, 1, 2, 2, 3, 0};

/// Draws dots along a row, 10 pixels square and 10 apart, the first `moved` a pixel lower than the rest.
void DrawDots(ScreenFrame& frame, int count, int moved) {
    frame.AddClear(WholeScreen, {0, 0, 0, 255});
    for (int dot = 0; dot < count; ++dot) {
        const auto left = static_cast<float>(20 * dot);
        const float top = dot < moved ? 11.0f : 10.0f;
        const Color32 color{200, 100, 50, 200};
        const std::array<DeviceVertex, 4> corners{DeviceVertex{left, top, color},
                                                  {left + 10, top, color},
                                                  {left + 10, top + 10, color},
                                                  {left, top + 10, color}};
        frame.AddDraw({.clip = WholeScreen, .vertices = corners, .indices = QuadIndices});
    }
}

TEST(ScreenFrameTest, ChangesFarApartKeepAFewBoxesThatDoNotOverlapAndHoldThemAll) {
    ScreenFrame shown;
    DrawDots(shown, 9, 0);
    for (const int moved : {1, 3, 4, 5, 9}) {
        ScreenFrame frame;
        DrawDots(frame, 9, moved);
        const std::vector<PixelBox> boxes = frame.ChangedSince(shown, WholeScreen);
        EXPECT_EQ(boxes.size(), static_cast<size_t>(std::min(moved, 4))) << moved << " dots moved";
        for (size_t index = 0; index < boxes.size(); ++index) {
            for (size_t other = index + 1; other < boxes.size(); ++other) {
                EXPECT_TRUE(boxes[index].Intersection(boxes[other]).IsEmpty()) << moved << " dots moved";
            }
        }
        for (int dot = 0; dot < moved; ++dot) {
            const PixelBox change{20 * dot, 10, 20 * dot + 10, 21};
            const auto holds = [&change](const PixelBox& box) { return box.Intersection(change) == change; };
            EXPECT_TRUE(std::ranges::any_of(boxes, holds)) << "dot " << dot << " of " << moved << " moved";
        }
    }
}

} // namespace
} // namespace Quill::Testing
