#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/Vector/SvgDocument.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// A drawing that is rasterised for the size it has on screen, and so stays sharp in a window of any size.
class VectorTexture final : public Texture {
public:
    /// `source` names the drawing in errors.
    VectorTexture(SvgDocument document, std::string source);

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

    Raster& Rasterize(IRenderDevice& device, float scale, bool grayed);

    SvgDocument _document;
    std::string _source;
    std::vector<Raster> _rasters;
    Ref<Texture> _placeholder;
};

} // namespace Quill::Engine
