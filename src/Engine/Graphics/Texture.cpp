/*
 * Keeps a picture's pixels in memory along with up to two device copies, one coloured and one
 * grayed. Prepare makes a copy when it is first asked for, and Paste changes the pixels and then
 * whichever copies exist.
 */
#include "Engine/Graphics/Texture.h"

#include <utility>

namespace Quill::Engine {

BitmapTexture::BitmapTexture(Bitmap pixels) : _pixels(std::move(pixels)) {}

Ref<Texture> BitmapTexture::Placeholder() {
    constexpr int size = 96;
    constexpr int square = 24;
    constexpr Color32 magenta{255, 0, 255, 255};
    constexpr Color32 black{0, 0, 0, 255};
    Bitmap pixels(size, size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Integer division numbers the squares, four each way: pixel (30, 0) is in square 1 of
            // row 0, an odd sum, so it is black.
            pixels.Set(column, row, (row / square + column / square) % 2 == 0 ? magenta : black);
        }
    }
    return New<BitmapTexture>(std::move(pixels));
}

void BitmapTexture::Paste(const Bitmap& source, int column, int row) {
    _pixels.Paste(source, column, row);
    // With no device to update them through, the copies are dropped, and Prepare makes new ones
    // from the changed pixels.
    if (!_device) {
        _colored = nullptr;
        _grayed = nullptr;
        return;
    }
    if (_colored) {
        _device->Update(*_colored, source, column, row);
    }
    if (_grayed) {
        _device->Update(*_grayed, source.Grayed(), column, row);
    }
}

DeviceTexture* BitmapTexture::Prepare(IRenderDevice& device, float, bool grayed) {
    // Copies made by another device mean nothing to this one.
    if (_device != &device) {
        _colored = nullptr;
        _grayed = nullptr;
        _device = &device;
    }
    // A reference, so that the texture created below stays in its field for later calls.
    Ref<DeviceTexture>& copy = grayed ? _grayed : _colored;
    if (!copy && !_pixels.IsEmpty()) {
        copy = grayed ? device.CreateTexture(_pixels.Grayed()) : device.CreateTexture(_pixels);
    }
    return copy.Get();
}

} // namespace Quill::Engine
