/*
 * Compares a page of glyphs with an ordinary picture that is given the same glyphs, by looking at
 * the pixels that reach a device. A small device kept in memory stands in for a real one and
 * stores its textures where the test can read them. Page and picture each get a device of their
 * own, so the count of textures made for the page is not mixed with the picture's.
 */
#include "Engine/Graphics/Texture.h"
#include "Engine/UI/Text/GlyphPage.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {
namespace {

using GlyphPageTest = EngineTest;

/// Keeps each texture premultiplied, as a device does, and counts the textures it makes.
class PremultiplyingDevice final : public IRenderDevice {
public:
    struct Picture final : DeviceTexture {
        Bitmap pixels;
    };

    int made = 0;

    Ref<DeviceTexture> CreateTexture(const Bitmap& pixels) override {
        ++made;
        const Ref<Picture> texture = New<Picture>();
        // Filling an empty bitmap through Update sends first and later pixels through the same
        // rounding, so the two ways can be compared exactly.
        texture->pixels = Bitmap(pixels.Width(), pixels.Height());
        Update(*texture, pixels, 0, 0);
        return texture;
    }

    void Update(DeviceTexture& texture, const Bitmap& pixels, int column, int row) override {
        Bitmap premultiplied = pixels;
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) {
                const Color32 color = pixels.At(x, y);
                // Adding 127 rounds to the nearest value: a channel of 100 at alpha 10 gives 1127
                // / 255 = 4, where plain division would give 3. The product is worked out as an
                // int, so it does not overflow.
                const auto times = [&color](int channel) {
                    return static_cast<uint8_t>((channel * color.a + 127) / 255);
                };
                premultiplied.Set(x, y, {times(color.r), times(color.g), times(color.b), color.a});
            }
        }
        // The cast holds because the textures this device hands out are all Pictures.
        static_cast<Picture&>(texture).pixels.Paste(premultiplied, column, row);
    }

    Ref<DeviceTexture> CreateTarget(int, int) override { return nullptr; }
    void Clear(DeviceTexture*, const PixelBox&, Color32) override {}
    void Draw(const DrawCall&) override {}
    Bitmap Read(DeviceTexture&) override { return {}; }

    static const Bitmap& PixelsOf(DeviceTexture* texture) { return static_cast<Picture*>(texture)->pixels; }
};

/// A glyph of some coverage, and one drawn as a box: opaque white around a clear middle.
Bitmap Glyph(int width, int height, int seed) {
    Bitmap glyph(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The remainder keeps the sum within a byte, and the seed makes glyphs differ: with
            // seed 3, the pixel at (6, 1) is 316 % 256 = 60.
            glyph.Set(x, y, {255, 255, 255, static_cast<uint8_t>((x * 37 + y * 91 + seed) % 256)});
        }
    }
    return glyph;
}

Bitmap Box(int width, int height) {
    Bitmap box(width, height, {255, 255, 255, 255});
    // Leaves a frame two pixels thick, so both sides must be greater than 4. The clear middle has
    // to replace the white beneath it, not blend with it.
    box.Paste(Bitmap(width - 4, height - 4), 2, 2);
    return box;
}

bool AreSame(const Bitmap& one, const Bitmap& other) {
    if (one.Width() != other.Width() || one.Height() != other.Height()) {
        return false;
    }
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) {
            if (!(one.At(x, y) == other.At(x, y))) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(GlyphPageTest, ADeviceDrawsAPageAsItDrawsAPictureOfTheSameGlyphs) {
    const Ref<PremultiplyingDevice> device = New<PremultiplyingDevice>();
    const Ref<PremultiplyingDevice> reference = New<PremultiplyingDevice>();
    const Ref<GlyphPage> page = New<GlyphPage>(64, 32);
    const Ref<BitmapTexture> picture = New<BitmapTexture>(Bitmap(64, 32));
    // Every glyph goes to both through here, so a difference can come only from how they are kept
    // and sent to the device.
    const auto paste = [&](const Bitmap& glyph, int column, int row) {
        page->Paste(glyph, column, row);
        picture->Paste(glyph, column, row);
    };
    const auto drawn = [](DeviceTexture* texture) { return PremultiplyingDevice::PixelsOf(texture); };

    paste(Glyph(10, 12, 3), 1, 1);
    paste(Box(8, 9), 12, 1);
    // The texture has to exist before the next glyphs are pasted, so that they reach it as changes
    // to a part of it.
    DeviceTexture* const copy = page->Prepare(*device, 1.0f, false);
    DeviceTexture* const expected = picture->Prepare(*reference, 1.0f, false);
    // Glyphs that come once the page is drawn, two of them cut off at its edges.
    paste(Glyph(7, 5, 101), 22, 1);
    paste(Glyph(9, 9, 7), 58, 27);
    paste(Glyph(6, 6, 11), -2, -3);
    // Neither is prepared again before this check, so pasting itself must have updated the
    // textures already made. The glyph at (58, 27) would reach 67 by 36 on a page of 64 by 32, and
    // is cut.
    EXPECT_TRUE(AreSame(drawn(copy), drawn(expected)));

    // Asking for gray must give the same texture back, which the count of 1 below confirms.
    EXPECT_EQ(page->Prepare(*device, 1.0f, true), copy) << "a grayed glyph is the same white";
    EXPECT_TRUE(AreSame(drawn(copy), drawn(picture->Prepare(*reference, 1.0f, true))));
    EXPECT_EQ(device->made, 1);

    const Ref<PremultiplyingDevice> other = New<PremultiplyingDevice>();
    EXPECT_TRUE(AreSame(drawn(page->Prepare(*other, 1.0f, false)), drawn(copy)))
        << "another device gets every glyph so far";
}

} // namespace
} // namespace Quill::Testing
