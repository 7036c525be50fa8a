#include "Host/Drawing/Rasterizer.h"
#include "Host/Drawing/PixelLanes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Quill::Host {

using Engine::BlendMode;
using Engine::DeviceVertex;
using Engine::PixelBox;

namespace {

using namespace PixelLanes;

#if defined(__SSE2__)
/// Whether the processor has AVX2, asked once.
bool HasEightAtATime() {
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
    return has;
}
#endif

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

/// A slope along one row of pixels, worked out at each column from the column alone, never stepped from the first
/// column filled: a box of a frame drawn again then gives the pixels that the whole frame drawn again gives. Each
/// width of fill does the same sums, so that each gives what `Slope::At` gives.
struct AlongRow {
    float atOrigin = 0;
    float perColumn = 0;
    /// The row's share, the same for every column.
    float ofRow = 0;
    /// Where column 0 lies from the slope's origin.
    float origin = 0;

    AlongRow() = default;
    AlongRow(const Slope& slope, float slopeOrigin, float row)
        : atOrigin(slope.atOrigin), perColumn(slope.perColumn), ofRow(slope.perRow * row), origin(slopeOrigin) {}

    [[gnu::always_inline]] float At(int column) const {
        return atOrigin + perColumn * (static_cast<float>(column) - origin) + ofRow;
    }

#if defined(__SSE2__)
    /// The values at four columns from `column` on.
    [[gnu::always_inline]] __m128 AtFour(int column) const {
        const __m128 columns = _mm_sub_ps(
            _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(column), _mm_setr_epi32(0, 1, 2, 3))), _mm_set1_ps(origin));
        return _mm_add_ps(_mm_add_ps(_mm_set1_ps(atOrigin), _mm_mul_ps(_mm_set1_ps(perColumn), columns)),
                          _mm_set1_ps(ofRow));
    }

    /// The values at eight columns from `column` on.
    [[gnu::always_inline, gnu::target("avx2")]] __m256 AtEight(int column) const {
        const __m256 columns = _mm256_sub_ps(
            _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(column), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))),
            _mm256_set1_ps(origin));
        return _mm256_add_ps(_mm256_add_ps(_mm256_set1_ps(atOrigin), _mm256_mul_ps(_mm256_set1_ps(perColumn), columns)),
                             _mm256_set1_ps(ofRow));
    }
#endif
};

/// Fills one triangle, row by row.
class TriangleFiller final {
public:
    TriangleFiller(const std::array<DeviceVertex, 3>& corners, const PixelSurface* texture, BlendMode blend,
                   RowFill fill)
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
        // The wide fill reads texels in pairs, and cuts texture positions to 32-bit integers, which hold those of any
        // picture narrower than 2^23.
        const bool isWide =
            fill != RowFill::Portable && (texture == nullptr || (texture->width >= 2 && texture->width < 1 << 23));
        // Eight at a time only for pictures drawn over what lies below and neither shaded nor turned, which are most
        // of what a start fills; others go four at a time.
        const bool isWider = isWide && fill == RowFill::Wider && FastestRowFill() == RowFill::Wider &&
                             texture != nullptr && !_isShaded && blend == BlendMode::Alpha;
        if (isWider) {
            _fillRow = &TriangleFiller::FillRow<false, true, BlendMode::Alpha, RowFill::Wider>;
        } else {
            _fillRow = isWide ? ChooseRowFiller<RowFill::Wide>(_isShaded, texture != nullptr, blend)
                              : ChooseRowFiller<RowFill::Portable>(_isShaded, texture != nullptr, blend);
        }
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
            // A row is filled only within the clip, which may write back the pixels just past its end, unchanged:
            // another thread may be filling a box beside this one, on the same rows.
            (this->*_fillRow)(target.pixels.data() + static_cast<ptrdiff_t>(row) * target.width, clip.right, y - top.y,
                              FirstCentreFrom(std::min(longEdge, shortEdge), clip.left, clip.right),
                              FirstCentreFrom(std::max(longEdge, shortEdge), clip.left, clip.right));
        }
    }

private:
    /// Kept within the limits before rounding up, which gives the same and needs no call where the machine has no
    /// instruction for rounding.
    static int FirstCentreFrom(float position, int low, int high) {
        const float within = std::fmin(std::fmax(position - 0.5f, static_cast<float>(low)), static_cast<float>(high));
        const int cut = static_cast<int>(within);
        return static_cast<float>(cut) < within ? cut + 1 : cut;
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

    /// The rows of texels that a texture position between them samples, and the weight of the lower.
    struct TexelRows {
        const PackedPixel* upper = nullptr;
        const PackedPixel* lower = nullptr;
        uint32_t down = 0;
    };

    using RowFiller = void (TriangleFiller::*)(PackedPixel* pixels, int reach, float y, int first, int end) const;

    /// A row filler made for the kind of triangle, since choosing within the row took most of its time.
    template <RowFill Fill>
    static RowFiller ChooseRowFiller(bool isShaded, bool isTextured, BlendMode blend) {
        if (isShaded) {
            return isTextured ? RowFillerFor<true, true, Fill>(blend) : RowFillerFor<true, false, Fill>(blend);
        }
        return isTextured ? RowFillerFor<false, true, Fill>(blend) : RowFillerFor<false, false, Fill>(blend);
    }

    template <bool IsShaded, bool IsTextured, RowFill Fill>
    static RowFiller RowFillerFor(BlendMode blend) {
        switch (blend) {
        case BlendMode::Alpha:
            return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::Alpha, Fill>;
        case BlendMode::Additive:
            return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::Additive, Fill>;
        case BlendMode::Multiply:
            return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::Multiply, Fill>;
        case BlendMode::KeepCovered:
            return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::KeepCovered, Fill>;
        case BlendMode::Erase:
            return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::Erase, Fill>;
        }
        return &TriangleFiller::FillRow<IsShaded, IsTextured, BlendMode::Alpha, Fill>;
    }

    template <bool IsShaded, bool IsTextured, BlendMode Blend, RowFill Fill>
    void FillRow(PackedPixel* pixels, [[maybe_unused]] int reach, float y, int first, int end) const {
        // An opaque flat colour covers what lies below, as a backdrop does.
        if constexpr (!IsShaded && !IsTextured && Blend == BlendMode::Alpha) {
            if (_color >> 24 == 255) {
                std::fill(pixels + first, pixels + std::max(first, end), _color);
                return;
            }
        }
        const float origin = _corners[0].x - 0.5f;
        const AlongRow u = IsTextured ? AlongRow(_u, origin, y) : AlongRow();
        const AlongRow v = IsTextured ? AlongRow(_v, origin, y) : AlongRow();
        // A picture that is not turned keeps to the same two rows of texels all along the row, as most do.
        const bool isTurned = IsTextured && _v.perColumn != 0;
        const TexelRows rows = IsTextured && !isTurned ? RowsAt(v.At(first)) : TexelRows{};
        int column = first;
#if defined(__SSE2__)
        if constexpr (Fill != RowFill::Portable) {
            if constexpr (IsTextured) {
                if (!isTurned) {
                    AskForRowBelow(v.At(first), u.At(first), u.At(end));
                }
            }
            if constexpr (Fill == RowFill::Wider && IsTextured && !IsShaded && Blend == BlendMode::Alpha) {
                if (!isTurned) {
                    column = FillEights(pixels, reach, column, end, u, rows);
                }
            }
            column = isTurned
                         ? FillFours<IsShaded, IsTextured, Blend, true>(pixels, reach, y, column, end, u, v, rows)
                         : FillFours<IsShaded, IsTextured, Blend, false>(pixels, reach, y, column, end, u, v, rows);
        }
#endif
        // All the pixels, one at a time, unless the wide fill took them.
        const auto fill = [&](auto texelAt) __attribute__((always_inline)) {
            for (; column < end; ++column) {
                PackedPixel source = _color;
                if constexpr (IsShaded) {
                    source = ShadeAt(static_cast<float>(column) - origin, y);
                }
                if constexpr (IsTextured) {
                    const PackedPixel texel = texelAt(u.At(column), v.At(column));
                    source = source == 0xFFFFFFFF || texel == 0 ? texel : Modulate(texel, source);
                }
                if (source != 0 || Blend == BlendMode::KeepCovered) {
                    pixels[column] = BlendPixel(Blend, source, pixels[column]);
                }
            }
        };
        if (isTurned) {
            fill([this](float uPosition, float vPosition) { return TexelAt(uPosition, RowsAt(vPosition)); });
        } else {
            fill([this, &rows](float uPosition, float) { return TexelAt(uPosition, rows); });
        }
    }

#if defined(__SSE2__)
    /// Fills four pixels at a time from `column` to `end` of a row, and answers `end`. The pixels past `end` but short
    /// of `reach` may be read and written back as they were; those from `reach` on are not touched. `rows` are those of
    /// the whole row unless each pixel has its own.
    template <bool IsShaded, bool IsTextured, BlendMode Blend, bool IsTurned>
    int FillFours(PackedPixel* pixels, int reach, float y, int column, int end, const AlongRow& u, const AlongRow& v,
                  const TexelRows& rows) const {
        const __m128i colour = _mm_set1_epi32(static_cast<int>(_color));
        const LanePair flat = FirstPair(colour);
        const LanePair down = EveryLane(static_cast<int>(rows.down));
        const TextureSteps steps{u, v, _lastU, static_cast<int>(_textureWidth) - 2};
        // A white tint leaves texels as they are, as `Modulate` would.
        const bool isTinted = IsShaded || _color != 0xFFFFFFFF;
        // `kept` marks the pixels of the four that are past the end, and so left as they are.
        const auto fillFour = [&](PackedPixel* four, int firstColumn, auto isPart, __m128i kept)
                                  __attribute__((always_inline)) {
                                      LanePair first = flat;
                                      LanePair last = flat;
                                      if constexpr (IsTextured) {
                                          if (!SampleFour<IsTurned>(steps, firstColumn, rows, down, first, last) &&
                                              Blend != BlendMode::KeepCovered) {
                                              return;
                                          }
                                      }
                                      if constexpr (IsShaded) {
                                          const auto [firstShade, lastShade] = ShadeFour(firstColumn, y);
                                          first = IsTextured ? ModulatePair(first, firstShade) : firstShade;
                                          last = IsTextured ? ModulatePair(last, lastShade) : lastShade;
                                      } else if (IsTextured && isTinted) {
                                          first = ModulatePair(first, flat);
                                          last = ModulatePair(last, flat);
                                      }
                                      BlendFour<Blend, decltype(isPart)::value>(four, first, last, kept);
                                  };
        for (; column + 4 <= end; column += 4) {
            fillFour(pixels + column, column, std::false_type(), _mm_setzero_si128());
        }
        if (column == end) {
            return end;
        }
        // The one to three left, with neighbours past them that are kept as they are. Their texture positions are
        // kept within the texture like any other.
        const __m128i kept = _mm_cmpgt_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(end - column - 1));
        if (column + 4 <= reach) {
            fillFour(pixels + column, column, std::true_type(), kept);
            return end;
        }
        // At the end of the reach, through a copy.
        alignas(16) std::array<PackedPixel, 4> four{};
        for (int pixel = 0; pixel < end - column; ++pixel) {
            four[static_cast<size_t>(pixel)] = pixels[column + pixel];
        }
        fillFour(four.data(), column, std::true_type(), kept);
        for (int pixel = 0; pixel < end - column; ++pixel) {
            pixels[column + pixel] = four[static_cast<size_t>(pixel)];
        }
        return end;
    }

    /// Asks for the texels of the row below those that the texture position `vPosition` down samples, between two
    /// positions across, which the next row of pixels reads as a rule, so that they come from memory while this row is
    /// filled.
    void AskForRowBelow(float vPosition, float fromU, float toU) const {
        const size_t row = (TruncateWithin(vPosition, _lastV) >> 8) + 2;
        if (row * 256 > static_cast<size_t>(_lastV)) {
            return;
        }
        const auto texelAt = [this](float position) { return TruncateWithin(position, _lastU) >> 8; };
        const size_t first = std::min(texelAt(fromU), texelAt(toU));
        const size_t last = std::max(texelAt(fromU), texelAt(toU));
        const PackedPixel* below = _texels + row * _textureWidth;
        // One request for each line of memory that the texels span, which holds 16 of them.
        for (size_t texel = first; texel < last + 16 && texel < _textureWidth; texel += 16) {
            _mm_prefetch(reinterpret_cast<const char*>(below + texel), _MM_HINT_T0);
        }
    }

    /// Blends four sources over the pixels at `pixels`, but for those that `kept` marks, a part of four. A clear
    /// source leaves its pixel as it is, as one at a time.
    template <BlendMode Blend, bool IsPart>
    [[gnu::always_inline]] static void BlendFour(PackedPixel* pixels, LanePair first, LanePair last, __m128i kept) {
        // Four opaque pixels cover what lies below, as most of a picture's do.
        if constexpr (Blend == BlendMode::Alpha && !IsPart) {
            const __m128i source = PackPairs(first, last);
            if ((_mm_movemask_epi8(_mm_cmpeq_epi8(source, _mm_set1_epi8(-1))) & 0x8888) == 0x8888) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), source);
                return;
            }
        }
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        __m128i blended = PackPairs(BlendPair<Blend>(first, FirstPair(below)), BlendPair<Blend>(last, LastPair(below)));
        if constexpr (Blend != BlendMode::KeepCovered) {
            kept = _mm_or_si128(kept, _mm_cmpeq_epi32(PackPairs(first, last), _mm_setzero_si128()));
        }
        if constexpr (IsPart || Blend != BlendMode::KeepCovered) {
            blended = _mm_or_si128(_mm_and_si128(kept, below), _mm_andnot_si128(kept, blended));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), blended);
    }

    /// The shades of four pixels from `column` on, as `ShadeAt` gives each.
    [[gnu::always_inline]] std::pair<LanePair, LanePair> ShadeFour(int column, float y) const {
        const float origin = _corners[0].x - 0.5f;
        const auto channel = [column, origin, y](const Slope& slope) __attribute__((always_inline)) {
            return TruncateFourWithin(AlongRow(slope, origin, y).AtFour(column), 255);
        };
        const __m128i redGreen = _mm_packs_epi32(channel(_red), channel(_green));
        const __m128i blueAlpha = _mm_packs_epi32(channel(_blue), channel(_alpha));
        const __m128i redBlue = _mm_unpacklo_epi16(redGreen, blueAlpha);
        const __m128i greenAlpha = _mm_unpackhi_epi16(redGreen, blueAlpha);
        return {_mm_unpacklo_epi16(redBlue, greenAlpha), _mm_unpackhi_epi16(redBlue, greenAlpha)};
    }

    /// What sampling reads at every step, copied out of the members, which the stores of pixels might otherwise
    /// change as far as the compiler knows.
    struct TextureSteps {
        AlongRow u;
        AlongRow v;
        float lastU = 0;
        /// The first texel of the last pair in a row.
        int lastPair = 0;
    };

    /// Samples the four pixels from `column` on. False where all the texels that they read are clear, and so are the
    /// four. `down` is the weight of `rows.lower` unless each pixel has rows of its own.
    template <bool IsTurned>
    [[gnu::always_inline]] bool SampleFour(const TextureSteps& steps, int column, const TexelRows& rows, LanePair down,
                                           LanePair& first, LanePair& last) const {
        std::array<TexelRows, 4> rowsOf{rows, rows, rows, rows};
        if constexpr (IsTurned) {
            alignas(16) std::array<float, 4> downward{};
            _mm_store_ps(downward.data(), steps.v.AtFour(column));
            for (size_t pixel = 0; pixel < 4; ++pixel) {
                rowsOf[pixel] = RowsAt(downward[pixel]);
            }
        }
        const __m128i position = TruncateFourWithin(steps.u.AtFour(column), steps.lastU);
        __m128i texel = _mm_srli_epi32(position, 8);
        __m128i across = _mm_and_si128(position, _mm_set1_epi32(0xFF));
        // Texels are read in pairs. The last column, which is never blended with a right neighbour, is read as the
        // right of the pair before it, with all the weight.
        const __m128i isLast = _mm_cmpgt_epi32(texel, _mm_set1_epi32(steps.lastPair));
        texel = _mm_add_epi32(texel, isLast);
        across = _mm_add_epi32(across, _mm_and_si128(isLast, _mm_set1_epi32(256)));
        alignas(16) std::array<uint32_t, 4> texels{};
        _mm_store_si128(reinterpret_cast<__m128i*>(texels.data()), texel);
        const auto pairsAt = [&texels, &rowsOf](size_t pixel, auto row) __attribute__((always_inline)) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rowsOf[pixel].*row + texels[pixel]));
        };
        // Each holds the left and right texels of two pixels: left, left, right, right.
        const auto upperOf = [&pairsAt](size_t pixel) __attribute__((always_inline)) {
            return _mm_unpacklo_epi32(pairsAt(pixel, &TexelRows::upper), pairsAt(pixel + 1, &TexelRows::upper));
        };
        const auto lowerOf = [&pairsAt](size_t pixel) __attribute__((always_inline)) {
            return _mm_unpacklo_epi32(pairsAt(pixel, &TexelRows::lower), pairsAt(pixel + 1, &TexelRows::lower));
        };
        const __m128i firstUpper = upperOf(0);
        const __m128i lastUpper = upperOf(2);
        const __m128i firstLower = lowerOf(0);
        const __m128i lastLower = lowerOf(2);
        // Texels that are all alike filter to that texel whatever the weights. A picture's flat areas and the clear
        // texels around it are each some third of the fours that a start fills.
        const __m128i alike = _mm_shuffle_epi32(firstUpper, 0);
        const __m128i differences =
            _mm_or_si128(_mm_or_si128(_mm_xor_si128(firstUpper, alike), _mm_xor_si128(lastUpper, alike)),
                         _mm_or_si128(_mm_xor_si128(firstLower, alike), _mm_xor_si128(lastLower, alike)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(differences, _mm_setzero_si128())) == 0xFFFF) {
            first = FirstPair(alike);
            last = first;
            return _mm_cvtsi128_si32(alike) != 0;
        }
        const auto [firstAcross, lastAcross] = WeightPairs(across);
        LanePair firstDown = down;
        LanePair lastDown = down;
        if constexpr (IsTurned) {
            const auto downOf = [&rowsOf](size_t pixel) { return static_cast<int>(rowsOf[pixel].down); };
            std::tie(firstDown, lastDown) = WeightPairs(_mm_setr_epi32(downOf(0), downOf(1), downOf(2), downOf(3)));
        }
        const auto mix = [](__m128i upper, __m128i lower, LanePair acrossPair, LanePair downPair)
                             __attribute__((always_inline)) {
                                 const LanePair restAcross = _mm_sub_epi16(EveryLane(256), acrossPair);
                                 return MixPair(MixPair(FirstPair(upper), LastPair(upper), acrossPair, restAcross),
                                                MixPair(FirstPair(lower), LastPair(lower), acrossPair, restAcross),
                                                downPair, _mm_sub_epi16(EveryLane(256), downPair));
                             };
        first = mix(firstUpper, firstLower, firstAcross, firstDown);
        last = mix(lastUpper, lastLower, lastAcross, lastDown);
        return true;
    }

    /// Fills eight pixels at a time of a picture blended by alpha, neither shaded nor turned, from `column` on,
    /// as `FillFours` fills four and with its `reach`, and answers the column where it stopped: `end`, or fewer than
    /// eight short of it near `reach`.
    [[gnu::target("avx2")]] int FillEights(PackedPixel* pixels, int reach, int column, int end, const AlongRow& u,
                                           const TexelRows& rows) const {
        const EightSteps steps{{u, {}, _lastU, static_cast<int>(_textureWidth) - 2},
                               FirstQuad(_mm256_set1_epi32(static_cast<int>(_color))),
                               EveryLaneOfQuad(static_cast<int>(rows.down)),
                               _color != 0xFFFFFFFF};
        for (; column + 8 <= end; column += 8) {
            FillEight<false>(pixels + column, steps, column, rows, _mm256_setzero_si256());
        }
        // The one to seven left, with neighbours past them that are kept as they are, unless they are past the reach,
        // where four at a time takes them.
        if (column < end && column + 8 <= reach) {
            FillEight<true>(
                pixels + column, steps, column, rows,
                _mm256_cmpgt_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(end - column - 1)));
            return end;
        }
        return column;
    }

    /// What filling eight pixels reads at every step.
    struct EightSteps {
        TextureSteps texture;
        LaneQuad flat;
        LaneQuad down;
        bool isTinted = false;
    };

    /// Fills the eight pixels at `eight`, those of `column` on, but for those that `kept` marks, a part of eight.
    template <bool IsPart>
    [[gnu::always_inline, gnu::target("avx2")]] static void FillEight(PackedPixel* eight, const EightSteps& steps,
                                                                      int column, const TexelRows& rows, __m256i kept) {
        LaneQuad first;
        LaneQuad last;
        if (!SampleEight(steps.texture, column, rows, steps.down, first, last)) {
            return;
        }
        if (steps.isTinted) {
            first = ModulateQuad(first, steps.flat);
            last = ModulateQuad(last, steps.flat);
        }
        BlendEight<IsPart>(eight, first, last, kept);
    }

    /// As `SampleFour` for eight pixels of an unturned picture. False where all the texels that they read are clear.
    [[gnu::always_inline, gnu::target("avx2")]] static bool SampleEight(const TextureSteps& steps, int column,
                                                                        const TexelRows& rows, LaneQuad down,
                                                                        LaneQuad& first, LaneQuad& last) {
        const __m256i position = _mm256_cvttps_epi32(
            _mm256_min_ps(_mm256_max_ps(steps.u.AtEight(column), _mm256_setzero_ps()), _mm256_set1_ps(steps.lastU)));
        __m256i texel = _mm256_srli_epi32(position, 8);
        __m256i across = _mm256_and_si256(position, _mm256_set1_epi32(0xFF));
        const __m256i isLast = _mm256_cmpgt_epi32(texel, _mm256_set1_epi32(steps.lastPair));
        texel = _mm256_add_epi32(texel, isLast);
        across = _mm256_add_epi32(across, _mm256_and_si256(isLast, _mm256_set1_epi32(256)));
        alignas(32) std::array<uint32_t, 8> texels{};
        _mm256_store_si256(reinterpret_cast<__m256i*>(texels.data()), texel);
        // As in `SampleFour`, each half holds the left and right texels of two pixels, the first half those of the
        // first four pixels.
        const auto pairsOf = [&texels](const PackedPixel* row, size_t pixel) __attribute__((always_inline)) {
            return _mm_unpacklo_epi32(TexelPairAt(row + texels[pixel]), TexelPairAt(row + texels[pixel + 1]));
        };
        const __m256i firstUpper = _mm256_setr_m128i(pairsOf(rows.upper, 0), pairsOf(rows.upper, 4));
        const __m256i lastUpper = _mm256_setr_m128i(pairsOf(rows.upper, 2), pairsOf(rows.upper, 6));
        const __m256i firstLower = _mm256_setr_m128i(pairsOf(rows.lower, 0), pairsOf(rows.lower, 4));
        const __m256i lastLower = _mm256_setr_m128i(pairsOf(rows.lower, 2), pairsOf(rows.lower, 6));
        // Each four whose texels are all alike, as `SampleFour` finds them; where only one of the two is, the other is
        // filtered with it, and a mix of texels alike is that texel at any weight.
        const __m256i alike = _mm256_shuffle_epi32(firstUpper, 0);
        const __m256i differences =
            _mm256_or_si256(_mm256_or_si256(_mm256_xor_si256(firstUpper, alike), _mm256_xor_si256(lastUpper, alike)),
                            _mm256_or_si256(_mm256_xor_si256(firstLower, alike), _mm256_xor_si256(lastLower, alike)));
        if (_mm256_testz_si256(differences, differences) != 0) {
            first = FirstQuad(alike);
            last = first;
            return _mm256_testz_si256(alike, alike) == 0;
        }
        const auto [firstAcross, lastAcross] = WeightQuads(across);
        first = MixQuad(MixQuad(FirstQuad(firstUpper), LastQuad(firstUpper), firstAcross),
                        MixQuad(FirstQuad(firstLower), LastQuad(firstLower), firstAcross), down);
        last = MixQuad(MixQuad(FirstQuad(lastUpper), LastQuad(lastUpper), lastAcross),
                       MixQuad(FirstQuad(lastLower), LastQuad(lastLower), lastAcross), down);
        return true;
    }

    /// Blends eight sources by alpha over the pixels at `pixels`, but for those that `kept` marks, as `BlendFour`
    /// blends four.
    template <bool IsPart>
    [[gnu::always_inline, gnu::target("avx2")]] static void BlendEight(PackedPixel* pixels, LaneQuad first,
                                                                       LaneQuad last, __m256i kept) {
        const __m256i source = PackQuads(first, last);
        if constexpr (!IsPart) {
            if ((static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(source, _mm256_set1_epi8(-1)))) &
                 0x88888888) == 0x88888888) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), source);
                return;
            }
        }
        const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
        const __m256i blended =
            PackQuads(BlendQuadByAlpha(first, FirstQuad(below)), BlendQuadByAlpha(last, LastQuad(below)));
        kept = _mm256_or_si256(kept, _mm256_cmpeq_epi32(source, _mm256_setzero_si256()));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), _mm256_blendv_epi8(blended, below, kept));
    }
#endif

    [[gnu::always_inline]] PackedPixel ShadeAt(float x, float y) const {
        return TruncateWithin(_red.At(x, y), 255) | TruncateWithin(_green.At(x, y), 255) << 8 |
               TruncateWithin(_blue.At(x, y), 255) << 16 | TruncateWithin(_alpha.At(x, y), 255) << 24;
    }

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

PixelSurface::PixelSurface(int width, int height) : PixelSurface(Engine::Bitmap(width, height)) {}

PixelSurface::PixelSurface(int width, int height, std::span<const PackedPixel> pixels) : PixelSurface(width, height) {
    std::copy_n(pixels.begin(), std::min(pixels.size(), this->pixels.size()), this->pixels.begin());
}

// A transparent pixel is the same whether premultiplied or not, so a blank picture serves as it is.
PixelSurface::PixelSurface(Engine::Bitmap premultiplied)
    : width(premultiplied.Width()),
      height(premultiplied.Height()),
      pixels(reinterpret_cast<PackedPixel*>(premultiplied.Data()),
             static_cast<size_t>(premultiplied.IsEmpty() ? 0 : width) * static_cast<size_t>(height)),
      _held(std::move(premultiplied)) {}

Engine::Bitmap PixelSurface::TakeUnpremultiplied() {
    UnpremultiplyInPlace(_held);
    NoteChange(Area());
    width = 0;
    height = 0;
    pixels = {};
    return std::move(_held);
}

void PixelSurface::NoteChange(const PixelBox& area) {
    // Enough for the glyphs that a few labels add in a frame.
    constexpr size_t mostChangesKept = 16;
    ++_version;
    if (_changes.size() == mostChangesKept) {
        _changes.erase(_changes.begin());
    }
    _changes.push_back({_version, area});
}

bool PixelSurface::TryGetChangesBetween(uint32_t fromVersion, uint32_t toVersion, std::vector<PixelBox>& areas) const {
    const uint32_t first = std::min(fromVersion, toVersion) + 1;
    const uint32_t last = std::max(fromVersion, toVersion);
    areas.clear();
    if (first > last) {
        return true;
    }
    if (_changes.empty() || _changes.front().version > first) {
        return false;
    }
    for (const Change& change : _changes) {
        if (change.version >= first && change.version <= last) {
            areas.push_back(change.area);
        }
    }
    return true;
}

bool PixelSurface::IsOpaque() const {
    if (_opaqueVersion != _version) {
        _isOpaque = !isTarget && !pixels.empty() &&
                    std::ranges::all_of(pixels, [](PackedPixel pixel) { return pixel >> 24 == 0xFF; });
        _opaqueVersion = _version;
    }
    return _isOpaque;
}

void Fill(PixelSurface& target, const PixelBox& area, PackedPixel pixel) {
    const PixelBox box = area.Intersection(target.Area());
    for (ptrdiff_t row = box.top; row < box.bottom && !box.IsEmpty(); ++row) {
        std::fill_n(target.pixels.data() + row * target.width + box.left, box.Width(), pixel);
    }
}

RowFill FastestRowFill() {
#if defined(__SSE2__)
    return HasEightAtATime() ? RowFill::Wider : RowFill::Wide;
#else
    return RowFill::Portable;
#endif
}

void Rasterize(const Engine::DrawCall& call, PixelSurface& target, const PixelSurface* texture, RowFill fill) {
    const PixelBox clip = call.clip.Intersection(target.Area());
    if (clip.IsEmpty()) {
        return;
    }
    const auto corner = [&call](size_t position) { return call.vertices[static_cast<size_t>(call.indices[position])]; };
    for (size_t first = 0; first + 2 < call.indices.size(); first += 3) {
        TriangleFiller({corner(first), corner(first + 1), corner(first + 2)}, texture, call.blend, fill)
            .Fill(target, clip);
    }
}

} // namespace Quill::Host
