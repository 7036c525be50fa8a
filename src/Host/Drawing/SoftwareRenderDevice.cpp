#include "Host/Drawing/SoftwareRenderDevice.h"

#include "Engine/Graphics/Screen.h"

#include <algorithm>

namespace Quill::Host {

using namespace Engine;

namespace {

Ref<PixelSurface> MakeBlankSurface(int width, int height) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    return New<PixelSurface>(width, height, std::vector<PackedPixel>(count));
}

} // namespace

PixelSurface& SoftwareRenderDevice::ScreenSurface() {
    if (!_screen || _screen->width != Screen::Width() || _screen->height != Screen::Height()) {
        _screen = MakeBlankSurface(Screen::Width(), Screen::Height());
    }
    return *_screen;
}

Ref<DeviceTexture> SoftwareRenderDevice::CreateTexture(const Bitmap& pixels) {
    return New<PixelSurface>(pixels.Width(), pixels.Height(), Premultiply(pixels));
}

Ref<DeviceTexture> SoftwareRenderDevice::CreateTarget(int width, int height) {
    return MakeBlankSurface(width, height);
}

void SoftwareRenderDevice::Clear(DeviceTexture* target, const PixelBox& area, Color32 color) {
    PixelSurface& surface = SurfaceOf(target);
    const PixelBox box = area.Intersection(surface.Area());
    for (ptrdiff_t row = box.top; row < box.bottom && !box.IsEmpty(); ++row) {
        std::fill_n(surface.pixels.data() + row * surface.width + box.left, box.Width(),
                    std::bit_cast<PackedPixel>(color));
    }
}

void SoftwareRenderDevice::Draw(const DrawCall& call) {
    Rasterize(call, SurfaceOf(call.target), static_cast<const PixelSurface*>(call.texture));
}

Bitmap SoftwareRenderDevice::Read(DeviceTexture& target) {
    const PixelSurface& surface = SurfaceOf(&target);
    return Unpremultiply(surface.pixels, surface.width, surface.height);
}

PixelSurface& SoftwareRenderDevice::SurfaceOf(DeviceTexture* target) {
    return target != nullptr ? static_cast<PixelSurface&>(*target) : ScreenSurface();
}

} // namespace Quill::Host
