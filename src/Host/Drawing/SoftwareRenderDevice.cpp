/*
 * Records what a frame draws to the screen, or rasterizes it at once into a premultiplied surface,
 * depending on `_isHoldingBack`. `FinishFrame` replays the record over the boxes where it differs
 * from `_shown`, keeps it as the new `_shown` and starts an empty one. Drawing an off-screen
 * target to the screen ends the recording for the rest of that frame, while drawing into such a
 * target bypasses the record altogether.
 */
#include "Host/Drawing/SoftwareRenderDevice.h"

#include "Engine/Graphics/Screen.h"

#include <algorithm>
#include <thread>

namespace Quill::Host {

using namespace Engine;

namespace {

Ref<PixelSurface> MakeBlankSurface(int width, int height) {
    return New<PixelSurface>(width, height);
}

/// Threads beside the main one to fill a window's frames with, a few at most: the game has other work on the others.
int FillThreadsBeside(bool redrawsOnlyChanges) {
    // With 8 hardware threads this gives 3, with 2 it gives 1. `hardware_concurrency` may answer 0
    // when it does not know; the cast comes before the subtraction, so that becomes -1 and is
    // clamped to 0 instead of wrapping round.
    return redrawsOnlyChanges ? std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3) : 0;
}

} // namespace

SoftwareRenderDevice::SoftwareRenderDevice(bool redrawsOnlyChanges)
    : _redrawsOnlyChanges(redrawsOnlyChanges),
      _isHoldingBack(redrawsOnlyChanges),
      _fillThreads(FillThreadsBeside(redrawsOnlyChanges)) {}

PixelSurface& SoftwareRenderDevice::ScreenSurface() {
    if (!_screen || _screen->width != Screen::Width() || _screen->height != Screen::Height()) {
        _screen = MakeBlankSurface(Screen::Width(), Screen::Height());
        // The new surface does not show what `_shown` describes, so the next `FinishFrame` must
        // redraw it whole.
        _isShownKnown = false;
    }
    return *_screen;
}

std::vector<PixelBox> SoftwareRenderDevice::FinishFrame() {
    // Asked for first, since a change of size clears `_isShownKnown`, which is read below.
    PixelSurface& screen = ScreenSurface();
    std::vector<PixelBox> changed{screen.Area()};
    if (_isHoldingBack) {
        // Pixels that no operation covers keep what they had, unless the frame clears them all first.
        if (_isShownKnown && _frame.BeginsWithClearOf(screen.Area())) {
            changed = _frame.ChangedSince(_shown, screen.Area());
        }
        _frame.DrawInto(screen, changed, _fillThreads);
        _shown = std::move(_frame);
        _isShownKnown = true;
    } else {
        // The pixels were drawn without a record to compare with, so the next frame held back is
        // redrawn in full.
        _isShownKnown = false;
    }
    _frame = ScreenFrame();
    _isHoldingBack = _redrawsOnlyChanges;
    return changed;
}

bool SoftwareRenderDevice::TryDiscardFrame() {
    if (!_isHoldingBack) {
        return false;
    }
    // `_shown` stays as it is: it still describes the screen, and the next frame is compared with
    // it.
    _frame = ScreenFrame();
    return true;
}

Ref<DeviceTexture> SoftwareRenderDevice::CreateTexture(const Bitmap& pixels) {
    // Premultiplying works in place, so it is given a copy and the caller's pixels stay as they
    // were.
    return CreateTextureFrom(Bitmap(pixels));
}

Ref<DeviceTexture> SoftwareRenderDevice::CreateTextureFrom(Bitmap&& pixels) {
    PremultiplyInPlace(pixels);
    return New<PixelSurface>(std::move(pixels));
}

void SoftwareRenderDevice::Update(DeviceTexture& texture, const Bitmap& pixels, int column, int row) {
    auto& surface = static_cast<PixelSurface&>(texture);
    // A picture 10 wide and 4 high, put at column -3 and row 2 of a 100 by 100 surface, gives
    // columns 0 to 7 and rows 2 to 6; each source row is then read from its pixel 3 on.
    const PixelBox box =
        PixelBox{column, row, column + pixels.Width(), row + pixels.Height()}.Intersection(surface.Area());
    // Straight into the surface, row by row: a copy of the whole picture beside it cost as much as the pasting.
    for (int line = box.top; line < box.bottom; ++line) {
        const Color32* source =
            pixels.Data() + static_cast<ptrdiff_t>(line - row) * pixels.Width() + (box.left - column);
        PremultiplyInto(std::span(source, static_cast<size_t>(box.Width())),
                        surface.pixels.data() + static_cast<ptrdiff_t>(line) * surface.width + box.left);
    }
    surface.NoteChange(box);
}

Ref<DeviceTexture> SoftwareRenderDevice::CreateTarget(int width, int height) {
    Ref<PixelSurface> target = MakeBlankSurface(width, height);
    target->isTarget = true;
    return target;
}

void SoftwareRenderDevice::Clear(DeviceTexture* target, const PixelBox& area, Color32 color) {
    if (target == nullptr && _isHoldingBack) {
        _frame.AddClear(area, color);
        return;
    }
    Fill(SurfaceOf(target), area, std::bit_cast<PackedPixel>(color));
}

void SoftwareRenderDevice::Draw(const DrawCall& call) {
    const auto* texture = static_cast<const PixelSurface*>(call.texture);
    if (call.target == nullptr && _isHoldingBack) {
        if (texture == nullptr || !texture->isTarget) {
            _frame.AddDraw(call);
            return;
        }
        // Before this call is rasterized, so that what was recorded earlier lies beneath it.
        StopHoldingBack();
    }
    Rasterize(call, SurfaceOf(call.target), texture);
}

Bitmap SoftwareRenderDevice::Read(DeviceTexture& target) {
    const PixelSurface& surface = SurfaceOf(&target);
    return Unpremultiply(surface.pixels, surface.width, surface.height);
}

Bitmap SoftwareRenderDevice::TakePixels(DeviceTexture& target) {
    return static_cast<PixelSurface&>(target).TakeUnpremultiplied();
}

PixelSurface& SoftwareRenderDevice::SurfaceOf(DeviceTexture* target) {
    return target != nullptr ? static_cast<PixelSurface&>(*target) : ScreenSurface();
}

void SoftwareRenderDevice::StopHoldingBack() {
    PixelSurface& screen = ScreenSurface();
    _frame.DrawInto(screen, screen.Area());
    _frame = ScreenFrame();
    _isHoldingBack = false;
}

} // namespace Quill::Host
