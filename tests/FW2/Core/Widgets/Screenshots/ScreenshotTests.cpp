/*
 * Captures the camera's picture to a compressed file and loads it back onto a sprite, checking the
 * file's name, its format and the size of the picture. Capture and loader are separate components
 * that share nothing but the folder and the file name, so a test has to give both the same name.
 * Failures are expected as log messages, with the scene left as it was.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/Widgets/Screenshots/ScreenshotCapture.h"
#include "Host/Support/DrawingTest.h"
#include "Trellis/IO/DirectoryType.h"

namespace Quill::Testing {

using namespace FW2;
using namespace Trellis;

class ScreenshotTest : public DrawingTest {
protected:
    void SetUp() override {
        // The screen is set to 64 by 48 before the scene loads, and the round trip below expects a
        // sprite of just that size.
        Screen::SetSize(64, 48);
        // The sprite that receives the picture stands at x = 100, far outside the camera's view,
        // so it does not end up in a capture.
        LoadScene(
            R"({"/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "size": 0.24, "background": "#2060a0"}},
          "/Capture": {"ScreenshotCapture": {}},
          "/Loader": {"ScreenshotLoader": {"displayMode": "SceneSprite", "spriteTarget": "/Shown"}},
          "/Shown": {"position": [100, 0], "SpriteRenderer": {}}})");
    }

    std::string FileOf(const std::string& name) const {
        return DirectoryTypeExtensions::Append(DirectoryType::PersistentData, "Screenshots/" + name);
    }
};

TEST_F(ScreenshotTest, ACaptureComesBackAtItsSizeFromACompressedPng) {
    const Handle<ScreenshotCapture> capture = Find<ScreenshotCapture>("Capture");
    capture->SetFilename("shop");
    // A name without an extension gets ".png"; the file on disk then carries ".gz" after it.
    EXPECT_EQ(capture->Filename(), "shop.png");
    Await(capture->CaptureScreenshot());
    ASSERT_TRUE(Files::Exists(FileOf("shop.png.gz")));
    const Bytes file = Files::ReadBytes(FileOf("shop.png.gz"));
    // The size is asserted first because the next lines read the first two bytes.
    ASSERT_GT(file.size(), 2u);
    // A gzip stream, whose content is a PNG.
    EXPECT_EQ(file[0], 0x1f);
    EXPECT_EQ(file[1], 0x8b);
    EXPECT_TRUE(std::ranges::any_of(
        Infos(), [](const std::string& line) { return line.starts_with("Screenshot saved successfully at: "); }));

    const Handle<ScreenshotLoader> loader = Find<ScreenshotLoader>("Loader");
    loader->SetFilename("shop");
    Await(loader->LoadScreenshot());
    // Keeping this reference holds the first sprite alive, so the comparison at the end cannot be
    // fooled by a new sprite at the same address.
    const Ref<Sprite> first = Find<SpriteRenderer>("Shown")->Sprite();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->PixelSize(), Vec2(64.0f, 48.0f));
    EXPECT_EQ(first->Pivot(), Vec2(0.0f, 0.0f));

    // A second load replaces both the sprite and its texture.
    Await(loader->LoadScreenshot());
    EXPECT_NE(Find<SpriteRenderer>("Shown")->Sprite(), first);
}

TEST_F(ScreenshotTest, AnotherExtensionIsKeptAndTheFileStillHoldsPng) {
    const Handle<ScreenshotCapture> capture = Find<ScreenshotCapture>("Capture");
    // A name that has an extension keeps it, giving "shop.jpg.gz". The loader still reads the
    // picture, so the extension does not decide the format.
    capture->SetFilename("shop.jpg");
    Await(capture->CaptureScreenshot());
    EXPECT_TRUE(Files::Exists(FileOf("shop.jpg.gz")));
    const Handle<ScreenshotLoader> loader = Find<ScreenshotLoader>("Loader");
    loader->SetFilename("shop.jpg");
    Await(loader->LoadScreenshot());
    EXPECT_TRUE(Find<SpriteRenderer>("Shown")->Sprite());
}

TEST_F(ScreenshotTest, FailuresAreLoggedAndChangeNothing) {
    // Nothing has been captured yet, so there is no file under the loader's default name.
    Await(Find<ScreenshotLoader>("Loader")->LoadScreenshot());
    EXPECT_TRUE(TookError("Failed to load screenshot: "));
    EXPECT_FALSE(Find<SpriteRenderer>("Shown")->Sprite());

    // An empty name gives the folder itself, which no capture has created so far in this test.
    Files::CreateFolder(FileOf(""));
    // The file bears the default name, so the loader finds it without SetFilename. Its content
    // gets past the reading and fails at the texture, which gives a different message from a
    // missing file.
    Files::WriteBytes(FileOf("screenshot.png.gz"), Bytes{0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03,
                                                         0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    Await(Find<ScreenshotLoader>("Loader")->LoadScreenshot());
    EXPECT_TRUE(TookError("Failed to convert loaded data into a texture."));

    // The camera has to be gone before the capture starts, so it is destroyed at once and not at
    // the end of the frame.
    DestroyImmediately(Find("Camera"));
    Await(Find<ScreenshotCapture>("Capture")->CaptureScreenshot());
    EXPECT_TRUE(TookError("No camera assigned."));
}

} // namespace Quill::Testing
