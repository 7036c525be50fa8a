#pragma once

#include "Engine/Graphics/RenderDevice.h"
#include "Host/Drawing/Rasterizer.h"

namespace Quill::Host {

/// Draws without a graphics card: for screenshots, for tests, and in a window that has no accelerated renderer.
///
/// SDL's own software renderer will not do. It has no custom blend modes, which masks and off-screen targets need;
/// it snaps vertices to whole pixels; and version 2.26 crashes on a textured triangle the size of the screen.
class SoftwareRenderDevice final : public Engine::IRenderDevice {
public:
    /// What has been drawn to the screen. It follows the size of `Screen`.
    PixelSurface& ScreenSurface();

    Engine::Ref<Engine::DeviceTexture> CreateTexture(const Engine::Bitmap& pixels) override;
    Engine::Ref<Engine::DeviceTexture> CreateTarget(int width, int height) override;
    void Clear(Engine::DeviceTexture* target, const Engine::PixelBox& area, Engine::Color32 color) override;
    void Draw(const Engine::DrawCall& call) override;
    Engine::Bitmap Read(Engine::DeviceTexture& target) override;

private:
    PixelSurface& SurfaceOf(Engine::DeviceTexture* target);

    Engine::Ref<PixelSurface> _screen;
};

} // namespace Quill::Host
