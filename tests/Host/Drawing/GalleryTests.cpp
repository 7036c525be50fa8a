/*
 * Draws the same gallery scene with the software device and then through SDL's OpenGL renderer,
 * and compares the two pictures pixel by pixel. The application is restarted in between, so that
 * the second drawing starts from a fresh scene with other drawing ports.
 */
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Drawing/RendererProbe.h"
#include "Host/Drawing/SdlRenderDevice.h"
#include "Host/Support/DrawingTest.h"
#include "Host/Window.h"

#include <SDL.h>

namespace Quill::Testing {
namespace {

class DrawingGalleryTest : public DrawingTest {
public:
    Frame DrawGallery() {
        App().Boot("gallery/Drawing");
        StepSeconds(1.0f);
        // Particles are random, and differ from one run of the application to the next.
        Frame::Draw().Save("gallery-drawing");
        Find("Particles")->SetActive(false);
        return Frame::Draw();
    }
};

// Both pictures must have the same size, as the first one's count indexes both. Differences of up
// to 8 are let pass.
float ShareOfDifferingPixels(const Bitmap& first, const Bitmap& second) {
    const int count = first.Width() * first.Height();
    int differing = 0;
    for (int index = 0; index < count; ++index) {
        differing += AreAlike(first.Data()[index], second.Data()[index], 8) ? 0 : 1;
    }
    return static_cast<float>(differing) / static_cast<float>(count);
}

TEST_F(DrawingGalleryTest, TheGraphicsCardAndTheSoftwareDeviceDrawTheSamePicture) {
    Screen::SetSize(540, 960);
    const Frame inSoftware = DrawGallery();
    EXPECT_THAT(inSoftware.At(70, 595), IsColor("#6fe3c1"));

    Restart();
    Host::ProvideDrawingPorts();
    // Has to come before the window, as SDL reads the hint when it starts its video driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const Host::Window window(Host::WindowSize{540, 960}, false, nullptr);
    if (!FindPort<IRenderDevice>().Is<Host::SdlRenderDevice>()) {
        GTEST_SKIP() << "This machine has no OpenGL without a display.";
    }
    // Of 518,400 pixels at most 518 may differ.
    EXPECT_LT(ShareOfDifferingPixels(inSoftware.Pixels(), DrawGallery().Pixels()), 0.001f);
}

} // namespace
} // namespace Quill::Testing
