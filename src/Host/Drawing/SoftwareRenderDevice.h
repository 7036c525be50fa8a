#pragma once

#include "Engine/Graphics/RenderDevice.h"
#include "Host/Drawing/FillThreads.h"
#include "Host/Drawing/Rasterizer.h"
#include "Host/Drawing/ScreenFrame.h"

#include <vector>

namespace Quill::Host {

/// Draws without a graphics card: for screenshots, for tests, and in a window that has no accelerated renderer.
///
/// SDL's own software renderer will not do. It has no custom blend modes, which masks and off-screen targets need;
/// it snaps vertices to whole pixels; and version 2.26 crashes on a textured triangle the size of the screen.
///
/// In a window it keeps the last frame's pixels, holds back what a frame draws to the screen until `FinishFrame`, and
/// draws it again only where it differs from the last frame: most frames change a small part of the screen.
class SoftwareRenderDevice final : public Engine::IRenderDevice {
public:
    explicit SoftwareRenderDevice(bool redrawsOnlyChanges = false);

    /// What has been drawn to the screen. It follows the size of `Screen`.
    PixelSurface& ScreenSurface();

    /// Draws to the screen what the frame held back, and gives boxes that do not overlap, outside which no pixel has
    /// changed since the last call.
    std::vector<Engine::PixelBox> FinishFrame();
    /// Forgets what the frame held back, so that the screen keeps the last frame. False when the frame has drawn to the
    /// screen already, as one that draws an off-screen target there does, and must be finished.
    bool TryDiscardFrame();

    Engine::Ref<Engine::DeviceTexture> CreateTexture(const Engine::Bitmap& pixels) override;
    Engine::Ref<Engine::DeviceTexture> CreateTextureFrom(Engine::Bitmap&& pixels) override;
    void Update(Engine::DeviceTexture& texture, const Engine::Bitmap& pixels, int column, int row) override;
    Engine::Ref<Engine::DeviceTexture> CreateTarget(int width, int height) override;
    void Clear(Engine::DeviceTexture* target, const Engine::PixelBox& area, Engine::Color32 color) override;
    void Draw(const Engine::DrawCall& call) override;
    Engine::Bitmap Read(Engine::DeviceTexture& target) override;
    Engine::Bitmap TakePixels(Engine::DeviceTexture& target) override;

private:
    PixelSurface& SurfaceOf(Engine::DeviceTexture* target);
    /// Draws what was held back and the rest of the frame at once: an off-screen target drawn to the screen may be
    /// drawn into again before the frame ends.
    void StopHoldingBack();

    const bool _redrawsOnlyChanges;
    Engine::Ref<PixelSurface> _screen;
    bool _isHoldingBack;
    ScreenFrame _frame;
    /// What the pixels of the screen show; none when they show something else, or nothing yet.
    ScreenFrame _shown;
    bool _isShownKnown = false;
    /// Draw a window's frames side by side, band by band; a device that draws no window has none.
    FillThreads _fillThreads;
};

} // namespace Quill::Host
