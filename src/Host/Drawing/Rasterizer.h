#pragma once

#include "Engine/Graphics/RenderDevice.h"
#include "Host/Drawing/PackedPixel.h"

#include <vector>

namespace Quill::Host {

/// Pixels in main memory, which the rasteriser samples or draws into.
class PixelSurface final : public Engine::DeviceTexture {
public:
    PixelSurface(int width, int height, std::vector<PackedPixel> pixels);

    Engine::PixelBox Area() const { return {0, 0, width, height}; }

    const int width;
    const int height;
    std::vector<PackedPixel> pixels;
    /// Drawn into, so that what it shows may change from one draw to the next.
    bool isTarget = false;
    /// How often its pixels have been replaced since it was made.
    uint32_t version = 0;
};

/// Sets every pixel of the area that lies on the target.
void Fill(PixelSurface& target, const Engine::PixelBox& area, PackedPixel pixel);

/// Draws a call's triangles as a graphics card would: sampled at pixel centres, shared edges once, filtered bilinearly.
void Rasterize(const Engine::DrawCall& call, PixelSurface& target, const PixelSurface* texture);

} // namespace Quill::Host
