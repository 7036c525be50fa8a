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
/// A raster of more pixels than this goes to the worker thread in a frame that goes on: the loading screen's backdrop,
/// 540 by 960, took 20 ms, and an icon well under one.
constexpr float MostPixelsInTheFrame = 256.0f * 256.0f;

/// The innermost frame that goes on, or none.
VectorTexture::FrameThatGoesOn* goingOn = nullptr;

/// The drawings that hold a raster.
struct RasterizedDrawings {
    std::vector<Handle<VectorTexture>> textures;
};

int WholePixels(float length) {
    return static_cast<int>(std::clamp(std::round(length), 1.0f, 1e6f));
}

} // namespace

VectorTexture::FrameThatGoesOn::FrameThatGoesOn() : _outer(std::exchange(goingOn, this)) {}

VectorTexture::FrameThatGoesOn::~FrameThatGoesOn() {
    goingOn = _outer;
    if (_outer != nullptr) {
        _outer->_hasWaitingDrawings |= _hasWaitingDrawings;
        _outer->_hasMissingDrawings |= _hasMissingDrawings;
    }
}

VectorTexture::VectorTexture(SvgDocument document, std::string source, bool isFiguresPart)
    : _document(std::move(document)), _source(std::move(source)), _isFiguresPart(isFiguresPart) {}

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
    TakeReadyRasters(device);
    if (Raster* fitting = FittingRaster(wanted, grayed)) {
        fitting->lastDrawnFrame = Time::FrameCount();
        return fitting->texture.Get();
    }
    // The allowance keeps a scale of exactly one, give or take rounding, from climbing to the next step.
    const float step = std::ceil(std::log2(wanted) * RasterStepsPerDoubling - 0.01f);
    const float chosen = std::min(std::exp2(step / RasterStepsPerDoubling), largestScale);
    const auto pending = std::ranges::find_if(
        _pending, [&](const PendingRaster& raster) { return raster.scale == chosen && raster.grayed == grayed; });
    if (goingOn == nullptr) {
        if (pending == _pending.end()) {
            return Rasterize(device, chosen, grayed).texture.Get();
        }
        Bitmap pixels = pending->pixels.Take();
        _pending.erase(pending);
        return AddRaster(device, chosen, grayed, std::move(pixels)).texture.Get();
    }
    if (pending == _pending.end()) {
        if (!GoesToTheWorker(chosen)) {
            return Rasterize(device, chosen, grayed).texture.Get();
        }
        const Vec2 size = Size() * chosen;
        _pending.push_back({chosen, grayed,
                            Global<RasterCache>().RasterizeOnTheWorker(
                                _document.TextAtSize(WholePixels(size.x), WholePixels(size.y)))});
    }
    goingOn->_hasWaitingDrawings = true;
    DeviceTexture* standIn = StandIn(chosen, grayed);
    goingOn->_hasMissingDrawings |= standIn == nullptr;
    return standIn;
}

VectorTexture::Raster* VectorTexture::FittingRaster(float wanted, bool grayed) {
    for (Raster& raster : _rasters) {
        if (raster.grayed == grayed && wanted <= raster.scale * MostRasterEnlargement &&
            raster.scale <= wanted * MostRasterReduction) {
            return &raster;
        }
    }
    return nullptr;
}

VectorTexture::Raster& VectorTexture::Rasterize(IRenderDevice& device, float scale, bool grayed) {
    const Vec2 size = Size() * scale;
    const std::string text = _document.TextAtSize(WholePixels(size.x), WholePixels(size.y));
    return AddRaster(device, scale, grayed, Global<RasterCache>().Rasterize(text));
}

VectorTexture::Raster& VectorTexture::AddRaster(IRenderDevice& device, float scale, bool grayed, Bitmap pixels) {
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

void VectorTexture::TakeReadyRasters(IRenderDevice& device) {
    for (auto pending = _pending.begin(); pending != _pending.end();) {
        if (pending->pixels.IsReady()) {
            AddRaster(device, pending->scale, pending->grayed, pending->pixels.Take());
            pending = _pending.erase(pending);
        } else {
            ++pending;
        }
    }
}

DeviceTexture* VectorTexture::StandIn(float scale, bool grayed) {
    Raster* nearest = nullptr;
    for (Raster& raster : _rasters) {
        if (raster.grayed == grayed &&
            (!nearest || std::abs(std::log2(raster.scale / scale)) < std::abs(std::log2(nearest->scale / scale)))) {
            nearest = &raster;
        }
    }
    if (!nearest) {
        return nullptr;
    }
    nearest->lastDrawnFrame = Time::FrameCount();
    return nearest->texture.Get();
}

bool VectorTexture::GoesToTheWorker(float scale) const {
    const Vec2 size = Size() * scale;
    return _isFiguresPart || size.x * size.y > MostPixelsInTheFrame;
}

} // namespace Quill::Engine
