#include "Engine/Animation/Skeleton/FigureDrawing.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/Graphics/Vector/VectorTexture.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fmt/format.h>
#include <mutex>
#include <utility>
#include <vector>

namespace Quill::Engine {

namespace {

// A part is measured on a coarse raster, which is quick and near enough.
constexpr float MeasuringRasterSide = 192.0f;

/// The size of the coarse raster of a drawing of `size`.
Vec2 MeasuringSizeOf(Vec2 size) {
    return glm::ceil(size * std::min(MeasuringRasterSide / std::max(size.x, size.y), 1.0f));
}

/// The whole pixels around what the raster of a drawing of `size` paints, with y downward. All of it, where nothing
/// is painted or nothing could rasterise.
Rect PaintedAreaOf(const Bitmap& raster, Vec2 size) {
    const Vec2 rasterSize = MeasuringSizeOf(size);
    Vec2 min = rasterSize;
    Vec2 max;
    const Color32* pixel = raster.Data();
    for (int row = 0; row < raster.Height(); ++row) {
        for (int column = 0; column < raster.Width(); ++column, ++pixel) {
            if (pixel->a > 0) {
                min = glm::min(min, Vec2(column, row));
                max = glm::max(max, Vec2(column, row));
            }
        }
    }
    if (max.x < min.x) {
        return {{}, size};
    }
    // A clear margin keeps the edges smooth when the part is turned.
    const Vec2 toPixels = size / rasterSize;
    return Rect::FromCorners(glm::floor((min - 1.0f) * toPixels), glm::ceil((max + 2.0f) * toPixels));
}

} // namespace

/// Shared with the worker thread, which holds it while it measures: the texts of the coarse rasters, and for each part
/// whether it has been taken up by one of the threads and then measured.
struct FigureDrawing::Measures {
    enum State { Untaken, Taken, Measured };

    Measures(IImageCodec& codec, const std::map<std::string, SvgDocument, std::less<>>& parts)
        : codec(codec), states(parts.size()), areas(parts.size()) {
        for (const auto& [id, part] : parts) {
            const Vec2 rasterSize = MeasuringSizeOf({part.Width(), part.Height()});
            texts.push_back(part.TextAtSize(TruncateToInt(rasterSize.x), TruncateToInt(rasterSize.y)));
            sizes.emplace_back(part.Width(), part.Height());
        }
    }

    /// Measures the part unless the other thread has taken it up; false if it has.
    bool TryMeasure(size_t index) {
        State untaken = Untaken;
        if (!states[index].compare_exchange_strong(untaken, Taken)) {
            return false;
        }
        const Bitmap raster = codec.Decode(AsBytes(texts[index]));
        {
            const std::lock_guard lock(mutex);
            areas[index] = PaintedAreaOf(raster, sizes[index]);
            states[index] = Measured;
        }
        measured.notify_all();
        return true;
    }

    Rect AreaOf(size_t index) {
        if (!TryMeasure(index)) {
            std::unique_lock lock(mutex);
            measured.wait(lock, [&] { return states[index] == Measured; });
        }
        const std::lock_guard lock(mutex);
        return areas[index];
    }

    /// The port outlives every job, which the application finishes before it lets its ports go.
    IImageCodec& codec;
    std::vector<std::string> texts;
    std::vector<Vec2> sizes;
    std::vector<std::atomic<State>> states;
    std::vector<Rect> areas;
    std::mutex mutex;
    std::condition_variable measured;
};

FigureDrawing::FigureDrawing(std::string fileName) : _fileName(std::move(fileName)) {
    const AssetStore& assets = Global<AssetStore>();
    assets.RequireExists(_fileName);
    const std::optional<SvgDocument> document = SvgDocument::Parse(assets.ReadFile(_fileName).value_or(""));
    if (!document) {
        throw FormatError(fmt::format("\"{}\" is no complete SVG drawing", _fileName));
    }
    _size = {document->Width(), document->Height()};
    _parts = document->Parts();
    if (const Handle<IImageCodec> codec = FindPort<IImageCodec>(); codec && !_parts.empty()) {
        _measures = std::make_shared<Measures>(*codec, _parts);
        static_cast<void>(RunOnWorkerThreadFor<bool>(
            [measures = _measures] {
                for (size_t index = 0; index < measures->texts.size(); ++index) {
                    measures->TryMeasure(index);
                }
                return true;
            },
            WorkerLane::Drawings));
    }
}

const FigureDrawing::Cutting& FigureDrawing::Cut(std::string_view id) {
    if (const auto known = _cuttings.find(id); known != _cuttings.end()) {
        return known->second;
    }
    const auto part = _parts.find(id);
    if (part == _parts.end()) {
        const std::vector<std::string> ids = Select(_parts, [](const auto& entry) { return entry.first; });
        throw FormatError(fmt::format("the drawing has no part \"{}\"{}", id, SuggestName(id, ids)));
    }
    const Rect area = _measures ? _measures->AreaOf(std::distance(_parts.begin(), part))
                                : Rect({}, {part->second.Width(), part->second.Height()});
    const SvgDocument trimmed = part->second.Cropped(area.position.x, area.position.y, area.Width(), area.Height());
    const Cutting cutting{New<VectorTexture>(trimmed, fmt::format("{}#{}", _fileName, id), true), area.position};
    return _cuttings.emplace(id, cutting).first->second;
}

} // namespace Quill::Engine
