#include "Engine/Graphics/Bitmap.h"

#include "Engine/Core/Errors.h"

#include <algorithm>

namespace Quill::Engine {

Bitmap::Bitmap(int width, int height, Color32 fill) : _width(width), _height(height) {
    if (width < 0 || height < 0) {
        throw ArgumentError("A bitmap cannot have a negative size.");
    }
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

Color32 Bitmap::At(int column, int row) const {
    return _pixels[IndexOf(column, row)];
}

void Bitmap::Set(int column, int row, Color32 color) {
    _pixels[IndexOf(column, row)] = color;
}

void Bitmap::Paste(const Bitmap& source, int column, int row) {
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
    for (Color32& pixel : result._pixels) {
        const auto luminance = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        pixel = {luminance, luminance, luminance, pixel.a};
    }
    return result;
}

size_t Bitmap::IndexOf(int column, int row) const {
    if (column < 0 || column >= _width || row < 0 || row >= _height) {
        throw OutOfRangeError("The pixel lies outside the bitmap.");
    }
    return static_cast<size_t>(row) * static_cast<size_t>(_width) + static_cast<size_t>(column);
}

} // namespace Quill::Engine
