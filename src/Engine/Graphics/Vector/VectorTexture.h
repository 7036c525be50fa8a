#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/Vector/RasterCache.h"
#include "Engine/Graphics/Vector/SvgDocument.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// A drawing that is rasterised for the size it has on screen, and so stays sharp in a window of any size.
///
/// A large raster takes longer than a frame has, and so do a figure's parts together: while a `FrameThatGoesOn`
/// stands, as in a window's frames, each is made on the worker thread, and the drawing is drawn from the first frame
/// after it is ready, whole; meanwhile a raster of another size that it has is drawn in its place, or nothing, which
/// the frame is told of so that it need not be shown. Any other frame, such as a screenshot's, waits for it.
class VectorTexture final : public Texture {
public:
    /// While one stands, large rasters and figures' parts are made on the worker thread. Only the main thread draws.
    class FrameThatGoesOn final {
    public:
        FrameThatGoesOn();
        FrameThatGoesOn(const FrameThatGoesOn&) = delete;
        FrameThatGoesOn& operator=(const FrameThatGoesOn&) = delete;
        ~FrameThatGoesOn();

        /// Whether a drawing of this frame has drawn nothing, or a raster of another size, while its raster is made.
        bool HasWaitingDrawings() const { return _hasWaitingDrawings; }
        /// Whether one has drawn nothing, having no raster of any size yet.
        bool HasMissingDrawings() const { return _hasMissingDrawings; }

    private:
        friend class VectorTexture;
        FrameThatGoesOn* _outer;
        bool _hasWaitingDrawings = false;
        bool _hasMissingDrawings = false;
    };

    /// `source` names the drawing in errors. A figure's part goes to the worker thread whatever its size, since a
    /// figure brings some twenty of them at once, some 3 ms in all.
    VectorTexture(SvgDocument document, std::string source, bool isFiguresPart = false);

    /// Frees the rasters, of all drawings, that have not been drawn for a while.
    static void ReleaseIdleRasters();

    int Width() const override;
    int Height() const override;

    DeviceTexture* Prepare(IRenderDevice& device, float scale, bool grayed) override;

private:
    struct Raster {
        float scale = 1.0f;
        bool grayed = false;
        int lastDrawnFrame = 0;
        Ref<DeviceTexture> texture;
    };

    /// A raster that the worker thread makes.
    struct PendingRaster {
        float scale = 1.0f;
        bool grayed = false;
        RasterCache::Pending pixels;
    };

    Raster* FittingRaster(float wanted, bool grayed);
    Raster& Rasterize(IRenderDevice& device, float scale, bool grayed);
    /// The raster made of the pixels, or of the placeholder when there are none, which is told once.
    Raster& AddRaster(IRenderDevice& device, float scale, bool grayed, Bitmap pixels);
    /// Gives the device each raster that the worker has made.
    void TakeReadyRasters(IRenderDevice& device);
    /// What a frame that goes on draws while the raster at `scale` is made: the raster of the nearest size.
    DeviceTexture* StandIn(float scale, bool grayed);
    bool GoesToTheWorker(float scale) const;

    SvgDocument _document;
    std::string _source;
    bool _isFiguresPart;
    std::vector<Raster> _rasters;
    std::vector<PendingRaster> _pending;
    Ref<Texture> _placeholder;
};

} // namespace Quill::Engine
