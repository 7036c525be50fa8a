#include "Host/Drawing/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Quill::Host {

using Engine::BlendMode;
using Engine::DeviceVertex;
using Engine::PixelBox;

namespace {

/// A pixel with each channel in a 16-bit lane, so that one multiplication scales all four.
using Lanes = uint64_t;

constexpr Lanes LaneMask = 0x00FF00FF00FF00FF;
constexpr Lanes LaneOnes = 0x0001000100010001;

// The functions that run for every pixel are inlined even in a debug build, where screenshots would take seconds.
[[gnu::always_inline]] inline Lanes ToLanes(PackedPixel pixel) {
    return (pixel | Lanes{pixel} << 24) & LaneMask;
}

[[gnu::always_inline]] inline PackedPixel FromLanes(Lanes lanes) {
    const Lanes overflow = (lanes >> 8 & LaneOnes) * 0xFF;
    const Lanes saturated = (lanes | overflow) & LaneMask;
    return static_cast<PackedPixel>(saturated | saturated >> 24);
}

/// Multiplies by `factor` / 255, rounding.
[[gnu::always_inline]] inline Lanes ScaleLanes(Lanes lanes, uint32_t factor) {
    const Lanes product = lanes * factor + LaneOnes * 0x80;
    return (product + (product >> 8 & LaneMask)) >> 8 & LaneMask;
}

/// Blends towards `to` by `weight` / 256.
[[gnu::always_inline]] inline Lanes MixLanes(Lanes from, Lanes to, uint32_t weight) {
    return (from * (256 - weight) + to * weight + LaneOnes * 0x80) >> 8 & LaneMask;
}

[[gnu::always_inline]] inline PackedPixel Modulate(PackedPixel first, PackedPixel second) {
    PackedPixel result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        result |= ((first >> shift & 0xFF) * (second >> shift & 0xFF) + 127) / 255 << shift;
    }
    return result;
}

[[gnu::always_inline]] inline PackedPixel BlendPixel(BlendMode mode, PackedPixel source, PackedPixel destination) {
    constexpr PackedPixel alphaBits = 0xFF000000;
    const uint32_t alpha = source >> 24;
    switch (mode) {
    case BlendMode::Alpha:
        return alpha == 255 ? source : FromLanes(ToLanes(source) + ScaleLanes(ToLanes(destination), 255 - alpha));
    case BlendMode::Additive:
        return FromLanes(ToLanes(source & ~alphaBits) + ToLanes(destination));
    case BlendMode::Multiply:
        return Modulate(FromLanes(ToLanes(source) + LaneOnes * (255 - alpha)), destination);
    case BlendMode::KeepCovered:
        return FromLanes(ScaleLanes(ToLanes(destination), alpha));
    case BlendMode::Erase:
        return FromLanes(ScaleLanes(ToLanes(destination), 255 - alpha));
    }
    return destination;
}

/// Cuts the fraction off a number that is kept within 0 and `limit`.
[[gnu::always_inline]] inline uint32_t TruncateWithin(float value, float limit) {
    return static_cast<uint32_t>(value > 0 ? (value < limit ? value : limit) : 0);
}

/// A quantity that varies linearly over a triangle.
struct Slope {
    float atOrigin = 0;
    float perColumn = 0;
    float perRow = 0;

    [[gnu::always_inline]] float At(float column, float row) const {
        return atOrigin + perColumn * column + perRow * row;
    }
};

/// Fills one triangle, row by row.
class TriangleFiller final {
public:
    TriangleFiller(const std::array<DeviceVertex, 3>& corners, const PixelSurface* texture, BlendMode blend)
        : _corners(corners) {
        std::ranges::sort(_corners, {}, &DeviceVertex::y);
        const auto& [top, middle, bottom] = _corners;
        _doubleArea = (middle.x - top.x) * (bottom.y - top.y) - (bottom.x - top.x) * (middle.y - top.y);
        _color = std::bit_cast<PackedPixel>(top.color);
        _isShaded = top.color != middle.color || top.color != bottom.color;
        if (_isShaded) {
            _red = SlopeOf([](const DeviceVertex& vertex) { return vertex.color.r + 0.5f; });
            _green = SlopeOf([](const DeviceVertex& vertex) { return vertex.color.g + 0.5f; });
            _blue = SlopeOf([](const DeviceVertex& vertex) { return vertex.color.b + 0.5f; });
            _alpha = SlopeOf([](const DeviceVertex& vertex) { return vertex.color.a + 0.5f; });
        }
        if (texture != nullptr) {
            UseTexture(*texture);
        }
        _fillRow = ChooseRowFiller(_isShaded, texture != nullptr, blend);
    }

    void Fill(PixelSurface& target, const PixelBox& clip) const {
        if (_doubleArea == 0 || !std::isfinite(_doubleArea)) {
            return;
        }
        const auto& [top, middle, bottom] = _corners;
        const int endRow = FirstCentreFrom(bottom.y, clip.top, clip.bottom);
        for (int row = FirstCentreFrom(top.y, clip.top, clip.bottom); row < endRow; ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            const float longEdge = EdgeAt(top, bottom, y);
            const float shortEdge = y < middle.y ? EdgeAt(top, middle, y) : EdgeAt(middle, bottom, y);
            (this->*_fillRow)(target.pixels.data() + static_cast<ptrdiff_t>(row) * target.width, y - top.y,
                              FirstCentreFrom(std::min(longEdge, shortEdge), clip.left, clip.right),
                              FirstCentreFrom(std::max(longEdge, shortEdge), clip.left, clip.right));
        }
    }

private:
    static int FirstCentreFrom(float position, int low, int high) {
        return static_cast<int>(
            std::fmin(std::fmax(std::ceil(position - 0.5f), static_cast<float>(low)), static_cast<float>(high)));
    }

    static float EdgeAt(const DeviceVertex& upper, const DeviceVertex& lower, float y) {
        return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
    }

    /// The origin of a slope is the top corner.
    Slope SlopeOf(auto valueOf) const {
        const auto& [top, middle, bottom] = _corners;
        const float toMiddle = (valueOf(middle) - valueOf(top)) / _doubleArea;
        const float toBottom = (valueOf(bottom) - valueOf(top)) / _doubleArea;
        return {valueOf(top), toMiddle * (bottom.y - top.y) - toBottom * (middle.y - top.y),
                toBottom * (middle.x - top.x) - toMiddle * (bottom.x - top.x)};
    }

    /// Texture positions are in 256ths of a texel, counted from the centre of the first texel.
    void UseTexture(const PixelSurface& texture) {
        _texels = texture.pixels.data();
        _textureWidth = static_cast<size_t>(texture.width);
        const float width = 256.0f * static_cast<float>(texture.width);
        const float height = 256.0f * static_cast<float>(texture.height);
        _u = SlopeOf([width](const DeviceVertex& vertex) { return vertex.u * width - 127.5f; });
        _v = SlopeOf([height](const DeviceVertex& vertex) { return vertex.v * height - 127.5f; });
        _lastU = width - 256;
        _lastV = height - 256;
    }

    using RowFiller = void (TriangleFiller::*)(PackedPixel* pixels, float y, int first, int end) const;

    /// A row filler made for the kind of triangle, since choosing within the row took most of its time.
    static RowFiller ChooseRowFiller(bool isShaded, bool isTextured, BlendMode blend) {
        if (isShaded) {
            return isTextured ? RowFillerFor<true, true>(blend) : RowFillerFor<true, false>(blend);
        }
        return isTextured ? RowFillerFor<false, true>(blend) : RowFillerFor<false, false>(blend);
    }

    template <bool IsShaded, bool IsTextured>
    static RowFiller RowFillerFor(BlendMode blend) {
        switch (blend) {
        case BlendMode::Alpha:
            return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::Alpha>;
        case BlendMode::Additive:
            return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::Additive>;
        case BlendMode::Multiply:
            return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::Multiply>;
        case BlendMode::KeepCovered:
            return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::KeepCovered>;
        case BlendMode::Erase:
            return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::Erase>;
        }
        return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::Alpha>;
    }

    template <bool IsShaded, bool IsTextured, BlendMode Blend>
    void FillRow(PackedPixel* pixels, float y, int first, int end) const {
        // An opaque flat colour covers what lies below, as a backdrop does.
        if constexpr (!IsShaded && !IsTextured && Blend == BlendMode::Alpha) {
            if (_color >> 24 == 255) {
                std::fill(pixels + first, pixels + std::max(first, end), _color);
                return;
            }
        }
        const float origin = _corners[0].x - 0.5f;
        // The texture position steps along the row, rather than being worked out afresh for each pixel.
        const float startX = static_cast<float>(first) - origin;
        float u = IsTextured ? _u.At(startX, y) : 0.0f;
        float v = IsTextured ? _v.At(startX, y) : 0.0f;
        const auto fill = [&](auto texelAt) __attribute__((always_inline)) {
            for (int column = first; column < end; ++column) {
                PackedPixel source = _color;
                if constexpr (IsShaded) {
                    source = ShadeAt(static_cast<float>(column) - origin, y);
                }
                if constexpr (IsTextured) {
                    const PackedPixel texel = texelAt(u, v);
                    source = source == 0xFFFFFFFF || texel == 0 ? texel : Modulate(texel, source);
                    u += _u.perColumn;
                    v += _v.perColumn;
                }
                if (source != 0 || Blend == BlendMode::KeepCovered) {
                    pixels[column] = BlendPixel(Blend, source, pixels[column]);
                }
            }
        };
        // A picture that is not turned keeps to the same two rows of texels all along the row, as most do.
        if (IsTextured && _v.perColumn == 0) {
            const TexelRows rows = RowsAt(v);
            fill([this, &rows](float uPosition, float) { return TexelAt(uPosition, rows); });
        } else {
            fill([this](float uPosition, float vPosition) { return TexelAt(uPosition, RowsAt(vPosition)); });
        }
    }

    [[gnu::always_inline]] PackedPixel ShadeAt(float x, float y) const {
        return TruncateWithin(_red.At(x, y), 255) | TruncateWithin(_green.At(x, y), 255) << 8 |
               TruncateWithin(_blue.At(x, y), 255) << 16 | TruncateWithin(_alpha.At(x, y), 255) << 24;
    }

    /// The rows of texels that a texture position between them samples, and the weight of the lower.
    struct TexelRows {
        const PackedPixel* upper = nullptr;
        const PackedPixel* lower = nullptr;
        uint32_t down = 0;
    };

    /// The rows at a texture position down the texture, in 256ths of a texel.
    [[gnu::always_inline]] TexelRows RowsAt(float vPosition) const {
        const uint32_t v = TruncateWithin(vPosition, _lastV);
        const uint32_t down = v & 0xFF;
        const PackedPixel* upper = _texels + (v >> 8) * _textureWidth;
        // A neighbour without weight is not read, which also keeps the last row in bounds.
        return {upper, down != 0 ? upper + _textureWidth : upper, down};
    }

    /// The texel at a texture position across `rows`, in 256ths of a texel.
    [[gnu::always_inline]] PackedPixel TexelAt(float uPosition, const TexelRows& rows) const {
        const uint32_t u = TruncateWithin(uPosition, _lastU);
        const uint32_t across = u & 0xFF;
        // As with rows, which also keeps the last column in bounds.
        const size_t right = across != 0 ? 1 : 0;
        const PackedPixel* upper = rows.upper + (u >> 8);
        const PackedPixel* lower = rows.lower + (u >> 8);
        if (upper[0] == upper[right] && upper[0] == lower[0] && upper[0] == lower[right]) {
            return upper[0];
        }
        return FromLanes(MixLanes(MixLanes(ToLanes(upper[0]), ToLanes(upper[right]), across),
                                  MixLanes(ToLanes(lower[0]), ToLanes(lower[right]), across), rows.down));
    }

    std::array<DeviceVertex, 3> _corners;
    RowFiller _fillRow = nullptr;
    float _doubleArea = 0;

    PackedPixel _color = 0;
    bool _isShaded = false;
    Slope _red;
    Slope _green;
    Slope _blue;
    Slope _alpha;

    const PackedPixel* _texels = nullptr;
    size_t _textureWidth = 0;
    Slope _u;
    Slope _v;
    float _lastU = 0;
    float _lastV = 0;
};

} // namespace

PixelSurface::PixelSurface(int width, int height, std::vector<PackedPixel> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {}

void Fill(PixelSurface& target, const PixelBox& area, PackedPixel pixel) {
    const PixelBox box = area.Intersection(target.Area());
    for (ptrdiff_t row = box.top; row < box.bottom && !box.IsEmpty(); ++row) {
        std::fill_n(target.pixels.data() + row * target.width + box.left, box.Width(), pixel);
    }
}

void Rasterize(const Engine::DrawCall& call, PixelSurface& target, const PixelSurface* texture) {
    const PixelBox clip = call.clip.Intersection(target.Area());
    if (clip.IsEmpty()) {
        return;
    }
    const auto corner = [&call](size_t position) { return call.vertices[static_cast<size_t>(call.indices[position])]; };
    for (size_t first = 0; first + 2 < call.indices.size(); first += 3) {
        TriangleFiller({corner(first), corner(first + 1), corner(first + 2)}, texture, call.blend).Fill(target, clip);
    }
}

} // namespace Quill::Host
