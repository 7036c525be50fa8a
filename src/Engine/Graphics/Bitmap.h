#pragma once

#include "Engine/Graphics/Color32.h"

#include <memory>

namespace Quill::Engine {

/// A picture in memory. Rows run from the top down, as in image files, and alpha is not premultiplied.
///
/// A picture can take over the memory that a decoder wrote it into, and a device can take over a picture's, since a
/// drawing for a big screen is tens of megabytes and each copy held beside it costs as much again.
class Bitmap final {
public:
    /// Frees memory that a bitmap took over.
    using Release = void (*)(void* pixels);

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = Color32::Clear());
    /// Takes over `width` times `height` pixels in rows without gaps, which `release` frees when the bitmap is done.
    Bitmap(int width, int height, Color32* pixels, Release release);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept = default;
    Bitmap& operator=(Bitmap&& other) noexcept = default;
    ~Bitmap() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Not `empty()`, whose iterator comparison costs every file that includes this more to compile.
    bool IsEmpty() const { return _pixels == nullptr; }

    Color32* Data() { return _pixels.get(); }
    const Color32* Data() const { return _pixels.get(); }

    /// Throws for a pixel outside the picture.
    Color32 At(int column, int row) const;
    void Set(int column, int row, Color32 color);

    /// Copies `source` so that its top left pixel lands on the given one. What does not fit is cut off.
    void Paste(const Bitmap& source, int column, int row);

    /// The same picture with each colour replaced by its luminance.
    Bitmap Grayed() const;

private:
    struct Releaser {
        Release release;
        void operator()(Color32* pixels) const { release(pixels); }
    };

    size_t IndexOf(int column, int row) const;
    size_t Count() const { return static_cast<size_t>(_width) * static_cast<size_t>(_height); }

    int _width = 0;
    int _height = 0;
    /// Empty for a picture without pixels.
    std::unique_ptr<Color32[], Releaser> _pixels;
};

} // namespace Quill::Engine
