#include "Engine/UI/Text/GlyphPage.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>

namespace Quill::Engine {

namespace {

void FreeMemory(void* memory) {
    std::free(memory);
}

/// Room for `count` pixels that are written at once, or for coverage that is clear until written: memory that the
/// system hands out fresh is clear already, and the parts of a page that no glyph reaches are never written.
template <class T>
T* Allocate(size_t count, bool isClear) {
    void* memory = isClear ? std::calloc(count, sizeof(T)) : std::malloc(count * sizeof(T));
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<T*>(memory);
}

/// A white pixel without alpha, as the four bytes of a `Color32` read as one number.
constexpr std::uint32_t White = std::bit_cast<std::uint32_t>(Color32{255, 255, 255, 0});
static_assert(std::bit_cast<std::uint32_t>(Color32{0, 0, 0, 255}) == 0xff000000u, "The alpha is the highest byte.");

} // namespace

GlyphPage::GlyphPage(int width, int height) : _width(width), _height(height), _coverage(nullptr, &FreeMemory) {
    if (width <= 0 || height <= 0) {
        throw ArgumentError("A glyph page needs a width and a height.");
    }
    _coverage.reset(Allocate<std::uint8_t>(Count(), true));
}

void GlyphPage::Paste(const Bitmap& glyph, int column, int row) {
    const int left = std::max(column, 0);
    const int right = std::min(column + glyph.Width(), _width);
    const int bottom = std::min(row + glyph.Height(), _height);
    if (left >= right) {
        return;
    }
    for (int line = std::max(row, 0); line < bottom; ++line) {
        const Color32* source = glyph.Data() + static_cast<ptrdiff_t>(line - row) * glyph.Width() + (left - column);
        std::uint8_t* target = _coverage.get() + static_cast<ptrdiff_t>(line) * _width;
        for (int x = left; x < right; ++x) {
            target[x] = (source++)->a;
        }
    }
    if (!_device) {
        _copy = nullptr;
    } else if (_copy) {
        _device->Update(*_copy, glyph, column, row);
    }
}

DeviceTexture* GlyphPage::Prepare(IRenderDevice& device, float, bool) {
    // A copy made by another device means nothing to this one.
    if (_device != &device) {
        _copy = nullptr;
        _device = &device;
    }
    if (!_copy) {
        _copy = device.CreateTextureFrom(Picture());
    }
    return _copy.Get();
}

Bitmap GlyphPage::Picture() const {
    auto* const pixels = Allocate<Color32>(Count(), false);
    const std::uint8_t* coverage = _coverage.get();
    for (Color32* pixel = pixels; pixel != pixels + Count(); ++pixel, ++coverage) {
        *pixel = std::bit_cast<Color32>(White | std::uint32_t{*coverage} << 24);
    }
    return {_width, _height, pixels, &FreeMemory};
}

size_t GlyphPage::Count() const {
    return static_cast<size_t>(_width) * static_cast<size_t>(_height);
}

} // namespace Quill::Engine
