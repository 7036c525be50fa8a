#pragma once

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Screen.h"
#include "Support/EngineTest.h"

#include <ostream>
#include <string>

namespace Quill::Testing {

/// A frame as it was drawn. Pixels are addressed as on the screen: from the bottom left.
class Frame {
public:
    /// Draws the application's current state. Any fixture that has called `Host::ProvideDrawingPorts` can.
    static Frame Draw();

    explicit Frame(Bitmap pixels) : _pixels(std::move(pixels)) {}

    const Bitmap& Pixels() const { return _pixels; }
    Color32 At(int x, int y) const { return _pixels.At(x, _pixels.Height() - 1 - y); }
    Color32 At(Vec2 point) const { return At(static_cast<int>(point.x), static_cast<int>(point.y)); }

    /// The smallest rectangle around the pixels that have that colour; empty when none has.
    Rect BoundsOf(Color32 color, int tolerance = 3) const;

    /// Writes "screenshots/<name>.png" in the folder that the test runs in, for a person to look at.
    void Save(const std::string& name) const;

private:
    Bitmap _pixels;
};

/// An `EngineTest` that can draw: `EXPECT_THAT(Frame::Draw().At(10, 20), IsColor("#ff0000"))`.
/// Drawing takes time by the pixel, so a test that needs few calls `Screen::SetSize` first.
class DrawingTest : public EngineTest {
public:
    DrawingTest();
};

/// From "#rrggbb" or "#rrggbbaa".
Color32 Hex(const std::string& text);

/// Whether no channel differs by more than `tolerance`.
bool AreAlike(Color32 first, Color32 second, int tolerance);

testing::Matcher<Color32> IsColor(const std::string& hex, int tolerance = 3);

} // namespace Quill::Testing

namespace Quill::Engine {

void PrintTo(Color32 color, std::ostream* out);

} // namespace Quill::Engine
