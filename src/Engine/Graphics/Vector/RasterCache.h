#pragma once

#include "Engine/Graphics/Bitmap.h"

#include <condition_variable>
#include <memory>
#include <mutex>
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
///
/// A drawing can also be rasterised on the worker thread, its entry read or written there, while the frames go on. All
/// of that is the work of the worker's lane of drawings, which a disk holding the player's files does not hold up.
class RasterCache final {
public:
    /// A raster that is made on the worker thread. Only the main thread holds one; the worker shares its result alone.
    class Pending final {
    public:
        bool IsReady() const;
        /// The pixels, empty if the drawing cannot be rasterised; waits for them if they are not ready yet. Once only.
        Bitmap Take();

    private:
        friend class RasterCache;
        struct Result {
            std::mutex mutex;
            std::condition_variable ready;
            bool isReady = false;
            Bitmap pixels;
        };

        std::shared_ptr<Result> _result = std::make_shared<Result>();
    };

    /// Where to keep the rasters. Without a folder, as at first, nothing is kept.
    void SetFolder(std::string folder);

    /// The pixels of the drawing that `svg` holds at the size its root names; empty if it cannot be rasterised.
    Bitmap Rasterize(std::string_view svg);

    /// The same on the worker thread, after the jobs given before it. The codec is the one provided now.
    Pending RasterizeOnTheWorker(std::string svg);

private:
    std::string PathOf(std::string_view svg) const;
    /// Writes the entry and makes it durable on the worker thread, and then forgets the oldest ones beyond the most
    /// that are kept.
    void Keep(const std::string& path, std::string_view svg, const Bitmap& pixels) const;

    std::string _folder;
};

} // namespace Quill::Engine
