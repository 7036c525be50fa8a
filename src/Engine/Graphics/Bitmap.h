#pragma once

#include "Engine/Graphics/Color32.h"

#include <vector>

namespace Quill::Engine {

/// A picture in memory. Rows run from the top down, as in image files, and alpha is not premultiplied.
class Bitmap final {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = Color32::Clear());

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Not `empty()`, whose iterator comparison costs every file that includes this more to compile.
    bool IsEmpty() const { return _pixels.size() == 0; }

    Color32* Data() { return _pixels.data(); }
    const Color32* Data() const { return _pixels.data(); }

    /// Throws for a pixel outside the picture.
    Color32 At(int column, int row) const;
    void Set(int column, int row, Color32 color);

    /// Copies `source` so that its top left pixel lands on the given one. What does not fit is cut off.
    void Paste(const Bitmap& source, int column, int row);

    /// The same picture with each colour replaced by its luminance.
    Bitmap Grayed() const;

private:
    size_t IndexOf(int column, int row) const;

    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

} // namespace Quill::Engine
