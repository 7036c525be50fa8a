#include "Engine/Animation/Skeleton/FigureDrawing.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/Graphics/Vector/VectorTexture.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace Quill::Engine {

namespace {

// A part is measured on a coarse raster, which is quick and near enough.
constexpr float MeasuringRasterSide = 192.0f;

/// The whole pixels around what a drawing paints, with y downward. All of it, where nothing can rasterise.
Rect PaintedAreaOf(const SvgDocument& drawing) {
    const Vec2 size(drawing.Width(), drawing.Height());
    const Handle<IImageCodec> codec = FindPort<IImageCodec>();
    if (!codec) {
        return {{}, size};
    }
    const Vec2 rasterSize = glm::ceil(size * std::min(MeasuringRasterSide / std::max(size.x, size.y), 1.0f));
    const std::string text = drawing.TextAtSize(TruncateToInt(rasterSize.x), TruncateToInt(rasterSize.y));
    const Bitmap raster = codec->Decode({reinterpret_cast<const uint8_t*>(text.data()), text.size()});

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

FigureDrawing::FigureDrawing(std::string fileName) : _fileName(std::move(fileName)) {
    const AssetStore& assets = Global<AssetStore>();
    assets.RequireExists(_fileName);
    const std::optional<SvgDocument> document = SvgDocument::Parse(assets.ReadFile(_fileName).value_or(""));
    if (!document) {
        throw FormatError(fmt::format("\"{}\" is no complete SVG drawing", _fileName));
    }
    _size = {document->Width(), document->Height()};
    _parts = document->Parts();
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
    const Rect area = PaintedAreaOf(part->second);
    const SvgDocument trimmed = part->second.Cropped(area.position.x, area.position.y, area.Width(), area.Height());
    const Cutting cutting{New<VectorTexture>(trimmed, fmt::format("{}#{}", _fileName, id)), area.position};
    return _cuttings.emplace(id, cutting).first->second;
}

} // namespace Quill::Engine
