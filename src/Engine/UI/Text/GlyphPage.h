#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Texture.h"

#include <cstdint>
#include <memory>

namespace Quill::Engine {

/// A texture that glyphs are packed into. Every glyph is white with its coverage in the alpha channel, so the page
/// keeps the coverage alone, a quarter of the picture, and hands the device a picture to keep rather than one to copy;
/// and white stays white when grayed, so a grayed label draws with the same copy. Held whole beside the device's copy,
/// a page of 512 by 512 took a megabyte more, and two more once a label drew from it grayed.
class GlyphPage final : public Texture {
public:
    /// Clear all over.
    GlyphPage(int width, int height);

    int Width() const override { return _width; }
    int Height() const override { return _height; }

    /// Copies the coverage of `glyph` so that its top left pixel lands on the given one; what does not fit is cut off.
    /// The device's copy is brought up to date in that area alone, since a page gains glyphs one at a time while it is
    /// drawn.
    void Paste(const Bitmap& glyph, int column, int row);

    DeviceTexture* Prepare(IRenderDevice& device, float scale, bool grayed) override;

private:
    /// The page as white pixels with its coverage in their alpha.
    Bitmap Picture() const;
    size_t Count() const;

    int _width;
    int _height;
    /// A byte a pixel, in rows from the top down.
    std::unique_ptr<std::uint8_t[], void (*)(void*)> _coverage;
    /// The device that made the copy.
    Handle<IRenderDevice> _device;
    Ref<DeviceTexture> _copy;
};

} // namespace Quill::Engine
