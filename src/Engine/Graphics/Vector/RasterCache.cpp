#include "Engine/Graphics/Vector/RasterCache.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/FileSystem.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/NativeFileSystem.h"
#include "Engine/IO/Paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace Quill::Engine {

namespace {

/// Changed whenever the layout of an entry, or the rasteriser, changes what an entry holds.
constexpr std::string_view Signature = "QRASTER1";
constexpr std::string_view Extension = ".raster";
/// Each size of a window gives every full-screen drawing a raster of its own, so old ones must go.
constexpr size_t MostEntries = 256;
/// A raster of at most this many pixels is copied for the worker to write, which costs next to nothing.
constexpr int64_t MostCopiedPixels = 256 * 256;
/// Beyond any raster that a drawing is given, so that a damaged size cannot ask for a picture of absurd size.
constexpr uint32_t LongestSide = 16384;

/// The entry's signature, its width and height, the length of its text, then the text and the pixels.
struct Header {
    char signature[8] = {};
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t textLength = 0;
};

uint64_t HashOf(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char character : text) {
        hash = (hash ^ static_cast<uint8_t>(character)) * 1099511628211ull;
    }
    return hash;
}

ByteSpan BytesOf(void* data, size_t size) {
    return {static_cast<uint8_t*>(data), size};
}

/// The pixels of the entry at `path` if it was made for `svg`, or else empty. They are read straight into the picture,
/// since each copy of a full-screen raster costs as much again.
Bitmap ReadEntry(const std::string& path, std::string_view svg) {
    const std::unique_ptr<IFile> file = FileSystem().Open(path, FileMode::Read);
    Header header;
    if (file->Read(0, BytesOf(&header, sizeof header)) != sizeof header ||
        std::string_view(header.signature, sizeof header.signature) != Signature || header.textLength != svg.size() ||
        header.width == 0 || header.height == 0 || header.width > LongestSide || header.height > LongestSide) {
        return {};
    }
    const size_t pixelBytes = size_t{header.width} * header.height * sizeof(Color32);
    std::string text(svg.size(), '\0');
    if (std::cmp_not_equal(file->Length(), sizeof header + text.size() + pixelBytes) ||
        file->Read(static_cast<int64_t>(sizeof header), BytesOf(text.data(), text.size())) != text.size() ||
        text != svg) {
        return {};
    }
    Bitmap pixels(static_cast<int>(header.width), static_cast<int>(header.height));
    if (file->Read(static_cast<int64_t>(sizeof header + text.size()), BytesOf(pixels.Data(), pixelBytes)) !=
        pixelBytes) {
        return {};
    }
    return pixels;
}

/// Writes the entry's bytes in the order that `ReadEntry` reads them, each straight from where it lies.
void WriteEntry(Files::PendingFile& entry, std::string_view svg, const Bitmap& pixels) {
    Header header{.width = static_cast<uint32_t>(pixels.Width()),
                  .height = static_cast<uint32_t>(pixels.Height()),
                  .textLength = static_cast<uint32_t>(svg.size())};
    std::memcpy(header.signature, Signature.data(), sizeof header.signature);
    const size_t pixelBytes =
        static_cast<size_t>(pixels.Width()) * static_cast<size_t>(pixels.Height()) * sizeof(Color32);
    entry.Append(ByteView(reinterpret_cast<const uint8_t*>(&header), sizeof header));
    entry.Append(AsBytes(svg));
    entry.Append(ByteView(reinterpret_cast<const uint8_t*>(pixels.Data()), pixelBytes));
}

/// Makes the written entry the one at its path, and then forgets the oldest ones beyond the most that are kept. False
/// if the disk refused, which only means that the next run rasterises the drawing again.
bool FinishEntry(const std::string& folder, Files::PendingFile& entry) {
    try {
        entry.Finish();
        std::vector<std::string> entries = Files::List(folder);
        std::erase_if(entries, [](const std::string& listed) { return !listed.ends_with(Extension); });
        if (entries.size() <= MostEntries) {
            return true;
        }
        std::vector<std::pair<std::chrono::system_clock::time_point, std::string>> byAge;
        for (std::string& listed : entries) {
            byAge.emplace_back(Files::CreationTime(listed), std::move(listed));
        }
        std::ranges::stable_sort(byAge, {}, &std::pair<std::chrono::system_clock::time_point, std::string>::first);
        for (size_t index = 0; index + MostEntries < byAge.size(); ++index) {
            Files::Delete(byAge[index].second);
        }
        return true;
    } catch (const IOError& error) {
        Log::Info(error.what());
        return false;
    }
}

/// The entry's pixels when it holds the drawing, or else empty, for the disk's failure too, which only means that
/// the drawing is rasterised again.
Bitmap ReadKeptEntry(const std::string& path, std::string_view svg) {
    try {
        if (Files::Exists(path)) {
            return ReadEntry(path, svg);
        }
    } catch (const IOError& error) {
        Log::Info(error.what());
    }
    return {};
}

/// On the worker thread: the entry, or the drawing rasterised and its entry written. No `path` keeps nothing.
Bitmap RasterizeKept(IImageCodec& codec, const std::string& folder, const std::string& path, std::string_view svg) {
    if (!path.empty()) {
        if (Bitmap kept = ReadKeptEntry(path, svg); !kept.IsEmpty()) {
            return kept;
        }
    }
    Bitmap pixels = codec.Decode(AsBytes(svg));
    if (!pixels.IsEmpty() && !path.empty()) {
        try {
            Files::PendingFile entry(path);
            WriteEntry(entry, svg, pixels);
            FinishEntry(folder, entry);
        } catch (const IOError& error) {
            Log::Info(error.what());
        }
    }
    return pixels;
}

} // namespace

bool RasterCache::Pending::IsReady() const {
    const std::lock_guard lock(_result->mutex);
    return _result->isReady;
}

Bitmap RasterCache::Pending::Take() {
    std::unique_lock lock(_result->mutex);
    _result->ready.wait(lock, [this] { return _result->isReady; });
    return std::move(_result->pixels);
}

void RasterCache::SetFolder(std::string folder) {
    _folder = std::move(folder);
    // Outside the user folder, and behind the same door, so that nothing that stands at an entry's name is written
    // through.
    if (!_folder.empty()) {
        MachineFileSystem().CoverFolder(_folder);
    }
}

Bitmap RasterCache::Rasterize(std::string_view svg) {
    if (_folder.empty()) {
        return GetPort<IImageCodec>().Decode(AsBytes(svg));
    }
    const std::string path = PathOf(svg);
    try {
        if (Files::Exists(path)) {
            Bitmap kept = ReadEntry(path, svg);
            if (!kept.IsEmpty()) {
                return kept;
            }
        }
    } catch (const IOError& error) {
        Log::Info(error.what());
    }
    Bitmap pixels = GetPort<IImageCodec>().Decode(AsBytes(svg));
    if (!pixels.IsEmpty()) {
        Keep(path, svg, pixels);
    }
    return pixels;
}

RasterCache::Pending RasterCache::RasterizeOnTheWorker(std::string svg) {
    Pending pending;
    std::string path = _folder.empty() ? std::string() : PathOf(svg);
    std::vector<std::string> paths;
    if (!path.empty()) {
        paths.push_back(path);
    }
    // The port outlives every job, which the application finishes before it lets its ports go; a counted reference
    // would be counted on two threads.
    IImageCodec* codec = &GetPort<IImageCodec>();
    static_cast<void>(RunFileJob<bool>(
        std::move(paths),
        [result = pending._result, codec, folder = _folder, path = std::move(path), svg = std::move(svg)] {
            Bitmap pixels = RasterizeKept(*codec, folder, path, svg);
            {
                const std::lock_guard lock(result->mutex);
                result->pixels = std::move(pixels);
                result->isReady = true;
            }
            result->ready.notify_all();
            return true;
        },
        WorkerLane::Drawings));
    return pending;
}

std::string RasterCache::PathOf(std::string_view svg) const {
    return Paths::Join(_folder, fmt::format("{:016x}{}", HashOf(svg), Extension));
}

void RasterCache::Keep(const std::string& path, std::string_view svg, const Bitmap& pixels) const {
    // Opening the entry took a third of a millisecond, as long as rasterising a small drawing, and a figure opens one
    // for each of its parts in the frame that first shows it: a small raster is copied and written on the worker.
    if (static_cast<int64_t>(pixels.Width()) * pixels.Height() <= MostCopiedPixels) {
        static_cast<void>(RunFileJob<bool>(
            {path},
            [folder = _folder, path, svg = std::string(svg), pixels = Bitmap(pixels)] {
                try {
                    Files::PendingFile entry(path);
                    WriteEntry(entry, svg, pixels);
                    return FinishEntry(folder, entry);
                } catch (const IOError& error) {
                    Log::Info(error.what());
                    return false;
                }
            },
            WorkerLane::Drawings));
        return;
    }
    // The bytes of a large one go to the system at once, from the pixels themselves: a copy of a full-screen raster to
    // hand to the worker took longer than writing it. The wait for the disk, and the look over the folder for old
    // entries, go to the worker thread, since they took as long as rasterising a small drawing did, in the frame that
    // first shows it.
    std::unique_ptr<Files::PendingFile> entry;
    try {
        entry = std::make_unique<Files::PendingFile>(path);
        WriteEntry(*entry, svg, pixels);
    } catch (const IOError& error) {
        Log::Info(error.what());
        return;
    }
    static_cast<void>(RunFileJob<bool>(
        {path}, [folder = _folder, entry = std::move(entry)] { return FinishEntry(folder, *entry); },
        WorkerLane::Drawings));
}

} // namespace Quill::Engine
