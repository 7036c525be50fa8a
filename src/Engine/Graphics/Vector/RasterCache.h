#pragma once

#include "Engine/Graphics/Bitmap.h"

#include <string>
#include <string_view>

namespace Quill::Engine {

/// Drawings rasterised by earlier runs, kept on disk: a large drawing with gradients takes longer to rasterise than
/// the rest of the start. Reach it as Global<RasterCache>().
///
/// An entry is found by the whole text that is rasterised, which holds the drawing and the size that it is drawn at,
/// and the entry holds that text too: a drawing that has changed, or a new size, is rasterised afresh and is never
/// served the pixels of another. Any entry that cannot be read is rasterised again and replaced. An entry's bytes are
/// handed to the system as the drawing is rasterised, and made durable on the worker thread, so that no frame waits for
/// the disk.
class RasterCache final {
public:
    /// Where to keep the rasters. Without a folder, as at first, nothing is kept.
    void SetFolder(std::string folder);

    /// The pixels of the drawing that `svg` holds at the size its root names; empty if it cannot be rasterised.
    Bitmap Rasterize(std::string_view svg);

private:
    std::string PathOf(std::string_view svg) const;
    /// Writes the entry, makes it durable on the worker thread, and then forgets the oldest ones beyond the most that
    /// are kept.
    void Keep(const std::string& path, std::string_view svg, const Bitmap& pixels) const;

    std::string _folder;
};

} // namespace Quill::Engine
