/*
 * Implements the drawing helpers for tests: a frame is captured as a bitmap, then searched, saved
 * or compared by colour. `AreAlike` is the one rule for equal colours, shared by the matcher and
 * `BoundsOf`.
 */
#include "Host/Support/DrawingTest.h"

#include "Engine/Graphics/ImageCodec.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/IO/Files.h"
#include "Engine/Reflection/Serialization.h"
#include "Host/Drawing/DrawingPorts.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Quill::Testing {

namespace {

MATCHER_P2(IsAlikeInColor, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return AreAlike(arg, expected, tolerance);
}

} // namespace

Frame Frame::Draw() {
    return Frame(Rendering::CaptureFrame());
}

Rect Frame::BoundsOf(Color32 color, int tolerance) const {
    // The corners start inside out, so the first match sets both. The upper one is exclusive: a
    // single match at (3, 4) gives (3, 4) to (4, 5), one pixel wide and high.
    Vec2 min(_pixels.Width(), _pixels.Height());
    Vec2 max;
    for (int y = 0; y < _pixels.Height(); ++y) {
        for (int x = 0; x < _pixels.Width(); ++x) {
            if (AreAlike(At(x, y), color, tolerance)) {
                min = glm::min(min, Vec2(x, y));
                max = glm::max(max, Vec2(x + 1, y + 1));
            }
        }
    }
    // A match makes `max.x` at least 1, so zero means that none was found.
    return max.x > 0.0f ? Rect::FromCorners(min, max) : Rect();
}

void Frame::Save(const std::string& name) const {
    Files::WriteBytes("screenshots/" + name + ".png", GetPort<IImageCodec>().EncodePng(_pixels));
}

DrawingTest::DrawingTest() {
    Host::ProvideDrawingPorts();
}

Color32 Hex(const std::string& text) {
    return Color32::From(ReadJson<Color>(text));
}

// The tolerance is inclusive and counts for alpha too: at 3, channels of 250 and 253 are alike,
// 250 and 254 are not.
bool AreAlike(Color32 first, Color32 second, int tolerance) {
    return std::abs(first.r - second.r) <= tolerance && std::abs(first.g - second.g) <= tolerance &&
           std::abs(first.b - second.b) <= tolerance && std::abs(first.a - second.a) <= tolerance;
}

testing::Matcher<Color32> IsColor(const std::string& hex, int tolerance) {
    return IsAlikeInColor(Hex(hex), tolerance);
}

} // namespace Quill::Testing

namespace Quill::Engine {

void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

} // namespace Quill::Engine
