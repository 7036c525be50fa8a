/*
 * Keeps a picture's pixels in one block, row after row, together with the function that frees it,
 * so that adopted memory goes back the way its maker wants. A picture without area holds no block,
 * though it keeps its width and height. Access to single pixels and pasting find their place
 * through `IndexOf`, which checks the bounds.
 */
#include "Engine/Graphics/Bitmap.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/FreshMemory.h"

#include <algorithm>
#include <memory>
#include <new>
#include <span>

namespace Quill::Engine {

namespace {

void FreeOwnPixels(void* pixels) {
    ::operator delete(pixels);
}

/// Room for `count` pixels, or nothing for none. Left unwritten, since every caller writes each pixel at once.
Color32* AllocatePixels(size_t count) {
    if (count == 0) {
        return nullptr;
    }
    auto* pixels = static_cast<Color32*>(::operator new(count * sizeof(Color32)));
    PrepareForWriting(pixels, count * sizeof(Color32));
    return pixels;
}

} // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : _width(width), _height(height) {
    if (width < 0 || height < 0) {
        throw ArgumentError("A bitmap cannot have a negative size.");
    }
    // Only after the sign check, since `Count` would turn a negative side into a huge size.
    _pixels = {AllocatePixels(Count()), Releaser{FreeOwnPixels}};
    std::uninitialized_fill_n(_pixels.get(), Count(), fill);
}

Bitmap::Bitmap(int width, int height, Color32* pixels, Release release)
    : _width(width), _height(height), _pixels(pixels, Releaser{release}) {
    // The pixels are already owned at this point, so they are released even when this throws; the
    // caller must not free them again.
    if (width < 0 || height < 0) {
        throw ArgumentError("A bitmap cannot have a negative size.");
    }
    if (Count() == 0) {
        // Releases a block handed over for a picture without area, so that `IsEmpty` holds for it.
        _pixels.reset();
    }
}

Bitmap::Bitmap(const Bitmap& other) : _width(other._width), _height(other._height) {
    // Tests the pixels and not the size, because a bitmap that was moved from keeps its size but
    // has no block to read.
    if (!other.IsEmpty()) {
        _pixels = {AllocatePixels(Count()), Releaser{FreeOwnPixels}};
        std::uninitialized_copy_n(other.Data(), Count(), _pixels.get());
    }
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        *this = Bitmap(other);
    }
    return *this;
}

Color32 Bitmap::At(int column, int row) const {
    return _pixels[IndexOf(column, row)];
}

void Bitmap::Set(int column, int row, Color32 color) {
    _pixels[IndexOf(column, row)] = color;
}

void Bitmap::Paste(const Bitmap& source, int column, int row) {
    // With `column` at -3, a source 10 wide and a target 20 wide, `left` is 0 and `width` is 7,
    // and each row is read from source column 3.
    const int left = std::max(column, 0);
    const int width = std::min(column + source._width, _width) - left;
    if (width <= 0) {
        return;
    }
    const int bottom = std::min(row + source._height, _height);
    for (int line = std::max(row, 0); line < bottom; ++line) {
        std::copy_n(source.Data() + source.IndexOf(left - column, line - row), width, Data() + IndexOf(left, line));
    }
}

Bitmap Bitmap::Grayed() const {
    Bitmap result = *this;
    for (Color32& pixel : std::span(result.Data(), result.IsEmpty() ? 0 : result.Count())) {
        // The weights add up to 256, so the shift by 8 divides by their sum: white stays 255, and
        // pure red becomes 19635 >> 8 = 76.
        const auto luminance = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        pixel = {luminance, luminance, luminance, pixel.a};
    }
    return result;
}

size_t Bitmap::IndexOf(int column, int row) const {
    if (column < 0 || column >= _width || row < 0 || row >= _height) {
        throw OutOfRangeError("The pixel lies outside the bitmap.");
    }
    // Widened before multiplying, so that a large picture does not overflow `int`.
    return static_cast<size_t>(row) * static_cast<size_t>(_width) + static_cast<size_t>(column);
}

} // namespace Quill::Engine
