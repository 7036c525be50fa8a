#pragma once

#include "Engine/Graphics/RenderDevice.h"
#include "Host/Drawing/PackedPixel.h"

#include <vector>

namespace Quill::Host {

/// Pixels in main memory, which the rasteriser samples or draws into.
class PixelSurface final : public Engine::DeviceTexture {
public:
    /// A transparent surface.
    PixelSurface(int width, int height);
    /// A copy of `width` times `height` packed pixels.
    PixelSurface(int width, int height, std::span<const PackedPixel> pixels);
    /// Takes over the memory of a picture whose pixels `PremultiplyInPlace` has made packed ones.
    explicit PixelSurface(Engine::Bitmap premultiplied);

    Engine::PixelBox Area() const { return {0, 0, width, height}; }

    /// Gives up the pixels, with straight alpha as `Unpremultiply` gives them, and is left without any, so that nothing
    /// is drawn on it again: a screenshot's target is read once, and a copy of it would take as much memory again.
    Engine::Bitmap TakeUnpremultiplied();

    // Not const only so that `TakeUnpremultiplied` can leave the surface empty.
    int width;
    int height;
    /// The pixels of `_held`.
    std::span<PackedPixel> pixels;
    /// Drawn into, so that what it shows may change from one draw to the next.
    bool isTarget = false;
    /// How often its pixels have been replaced since it was made.
    uint32_t version = 0;

private:
    Engine::Bitmap _held;
};

/// Sets every pixel of the area that lies on the target.
void Fill(PixelSurface& target, const Engine::PixelBox& area, PackedPixel pixel);

/// The ways to fill a triangle's rows, which draw the same bytes. The wide one works on four pixels at a time with
/// SSE2, which every x86-64 machine has; a build for a machine without it fills as the portable one does.
enum class RowFill { Portable, Wide };

/// Draws a call's triangles as a graphics card would: sampled at pixel centres, shared edges once, filtered bilinearly.
void Rasterize(const Engine::DrawCall& call, PixelSurface& target, const PixelSurface* texture,
               RowFill fill = RowFill::Wide);

} // namespace Quill::Host
