#include "Engine/Graphics/Vector/VectorTexture.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Vector/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quill::Engine {

namespace {

constexpr float LongestRasterSide = 4096.0f;
constexpr float ShortestRasterSide = 8.0f;
constexpr int RasterIdleFrames = 30 * 60;

// A raster serves a range of sizes, so that a sprite which pops or pulses is not rasterised anew every frame.
// Bilinear filtering shrinks well down to half, but shows any real enlargement as blur.
constexpr float MostRasterEnlargement = 1.06f;
constexpr float MostRasterReduction = 2.0f;
constexpr float RasterStepsPerDoubling = 2.0f;

/// The drawings that hold a raster.
struct RasterizedDrawings {
    std::vector<Handle<VectorTexture>> textures;
};

int WholePixels(float length) {
    return static_cast<int>(std::clamp(std::round(length), 1.0f, 1e6f));
}

} // namespace

VectorTexture::VectorTexture(SvgDocument document, std::string source)
    : _document(std::move(document)), _source(std::move(source)) {}

void VectorTexture::ReleaseIdleRasters() {
    const int oldestKept = Time::FrameCount() - RasterIdleFrames;
    std::erase_if(Global<RasterizedDrawings>().textures, [oldestKept](const Handle<VectorTexture>& texture) {
        if (!texture) {
            return true;
        }
        std::erase_if(texture->_rasters, [&](const Raster& raster) { return raster.lastDrawnFrame < oldestKept; });
        return texture->_rasters.empty();
    });
}

int VectorTexture::Width() const {
    return WholePixels(_document.Width());
}

int VectorTexture::Height() const {
    return WholePixels(_document.Height());
}

DeviceTexture* VectorTexture::Prepare(IRenderDevice& device, float scale, bool grayed) {
    const auto longestSide = static_cast<float>(std::max(Width(), Height()));
    const float largestScale = LongestRasterSide / longestSide;
    const float wanted = std::fmin(std::fmax(scale, ShortestRasterSide / longestSide), largestScale);
    for (Raster& raster : _rasters) {
        if (raster.grayed == grayed && wanted <= raster.scale * MostRasterEnlargement &&
            raster.scale <= wanted * MostRasterReduction) {
            raster.lastDrawnFrame = Time::FrameCount();
            return raster.texture.Get();
        }
    }
    // The allowance keeps a scale of exactly one, give or take rounding, from climbing to the next step.
    const float step = std::ceil(std::log2(wanted) * RasterStepsPerDoubling - 0.01f);
    return Rasterize(device, std::min(std::exp2(step / RasterStepsPerDoubling), largestScale), grayed).texture.Get();
}

VectorTexture::Raster& VectorTexture::Rasterize(IRenderDevice& device, float scale, bool grayed) {
    const Vec2 size = Size() * scale;
    const std::string text = _document.TextAtSize(WholePixels(size.x), WholePixels(size.y));
    Bitmap pixels = Global<RasterCache>().Rasterize(text);
    if (pixels.IsEmpty() && !_placeholder) {
        Log::Error(_source + ": the drawing cannot be rasterised.");
        _placeholder = BitmapTexture::Placeholder();
    }
    Ref<DeviceTexture> texture;
    if (pixels.IsEmpty()) {
        texture = _placeholder->Prepare(device, scale, grayed);
    } else {
        // The raster is given up to the device, which may keep its memory rather than hold a copy beside it.
        texture = device.CreateTextureFrom(grayed ? pixels.Grayed() : std::move(pixels));
    }
    if (_rasters.empty()) {
        Global<RasterizedDrawings>().textures.push_back(this);
    }
    return _rasters.emplace_back(scale, grayed, Time::FrameCount(), texture);
}

} // namespace Quill::Engine
