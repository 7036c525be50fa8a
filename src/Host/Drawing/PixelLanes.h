#pragma once

#include "Engine/Graphics/RenderDevice.h"
#include "Host/Drawing/PackedPixel.h"

#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

/// The arithmetic of the rasteriser on the channels of packed pixels: one pixel at a time, two with SSE2 and four with
/// AVX2, each giving the same bytes as the others.
namespace Quill::Host::PixelLanes {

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

[[gnu::always_inline]] inline PackedPixel BlendPixel(Engine::BlendMode mode, PackedPixel source,
                                                     PackedPixel destination) {
    constexpr PackedPixel alphaBits = 0xFF000000;
    const uint32_t alpha = source >> 24;
    switch (mode) {
    case Engine::BlendMode::Alpha:
        return alpha == 255 ? source : FromLanes(ToLanes(source) + ScaleLanes(ToLanes(destination), 255 - alpha));
    case Engine::BlendMode::Additive:
        return FromLanes(ToLanes(source & ~alphaBits) + ToLanes(destination));
    case Engine::BlendMode::Multiply:
        return Modulate(FromLanes(ToLanes(source) + LaneOnes * (255 - alpha)), destination);
    case Engine::BlendMode::KeepCovered:
        return FromLanes(ScaleLanes(ToLanes(destination), alpha));
    case Engine::BlendMode::Erase:
        return FromLanes(ScaleLanes(ToLanes(destination), 255 - alpha));
    }
    return destination;
}

#if defined(__SSE2__)
/// Two pixels with each channel in a 16-bit lane, red first: the lanes above, two at a time, with the same arithmetic.
using LanePair = __m128i;

[[gnu::always_inline]] inline LanePair EveryLane(int value) {
    return _mm_set1_epi16(static_cast<short>(value));
}

/// The first two and the last two of four packed pixels.
[[gnu::always_inline]] inline LanePair FirstPair(__m128i pixels) {
    return _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
}

[[gnu::always_inline]] inline LanePair LastPair(__m128i pixels) {
    return _mm_unpackhi_epi8(pixels, _mm_setzero_si128());
}

/// Four packed pixels, each channel held to 255 as `FromLanes` holds it.
[[gnu::always_inline]] inline __m128i PackPairs(LanePair first, LanePair last) {
    return _mm_packus_epi16(first, last);
}

/// Each pixel's alpha in all four of its lanes.
[[gnu::always_inline]] inline LanePair AlphaOf(LanePair pair) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pair, 0xFF), 0xFF);
}

/// As `ScaleLanes`, by a factor for each lane.
[[gnu::always_inline]] inline LanePair ScalePair(LanePair pair, LanePair factor) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(pair, factor), EveryLane(0x80));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

/// As `MixLanes`, with `rest` = 256 - `weight`.
[[gnu::always_inline]] inline LanePair MixPair(LanePair from, LanePair to, LanePair weight, LanePair rest) {
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(from, rest), _mm_mullo_epi16(to, weight));
    return _mm_srli_epi16(_mm_add_epi16(sum, EveryLane(0x80)), 8);
}

/// As `Modulate`: (x + 1 + x / 256) / 256 is x / 255 for every product of two channels with 127 added.
[[gnu::always_inline]] inline LanePair ModulatePair(LanePair first, LanePair second) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(first, second), EveryLane(127));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_add_epi16(_mm_srli_epi16(product, 8), EveryLane(1))), 8);
}

/// As `BlendPixel`, unsaturated: channels up to 510 are held to 255 when packed.
template <Engine::BlendMode Blend>
[[gnu::always_inline]] inline LanePair BlendPair(LanePair source, LanePair destination) {
    const LanePair rest = _mm_sub_epi16(EveryLane(255), AlphaOf(source));
    if constexpr (Blend == Engine::BlendMode::Alpha) {
        return _mm_add_epi16(source, ScalePair(destination, rest));
    } else if constexpr (Blend == Engine::BlendMode::Additive) {
        const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        return _mm_add_epi16(_mm_and_si128(source, colour), destination);
    } else if constexpr (Blend == Engine::BlendMode::Multiply) {
        return ModulatePair(_mm_min_epi16(_mm_add_epi16(source, rest), EveryLane(255)), destination);
    } else if constexpr (Blend == Engine::BlendMode::KeepCovered) {
        return ScalePair(destination, AlphaOf(source));
    } else {
        return ScalePair(destination, rest);
    }
}

/// Four positions cut as `TruncateWithin` cuts each, for limits below 2^31.
[[gnu::always_inline]] inline __m128i TruncateFourWithin(__m128 values, float limit) {
    return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(values, _mm_setzero_ps()), _mm_set1_ps(limit)));
}

/// Four weights as the lanes of two pairs.
[[gnu::always_inline]] inline std::pair<LanePair, LanePair> WeightPairs(__m128i weights) {
    const __m128i narrow = _mm_packs_epi32(weights, weights);
    const __m128i doubled = _mm_unpacklo_epi16(narrow, narrow);
    return {_mm_unpacklo_epi32(doubled, doubled), _mm_unpackhi_epi32(doubled, doubled)};
}

/// The texels at `texel` and the one right of it, as the low half.
[[gnu::always_inline]] inline __m128i TexelPairAt(const PackedPixel* texel) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texel));
}

// Eight pixels at a time where the processor has AVX2, chosen as the program runs, since the build is for any x86-64
// machine. A register of eight packed pixels holds four in each half, and the instructions that widen and narrow work
// on each half apart: so `FirstQuad` holds the first two pixels of each half and `LastQuad` the last two, and each is
// worked as a pair is, twice over.

/// Four pixels with each channel in a 16-bit lane: two pairs, one in each half.
using LaneQuad = __m256i;

[[gnu::always_inline, gnu::target("avx2")]] inline LaneQuad EveryLaneOfQuad(int value) {
    return _mm256_set1_epi16(static_cast<short>(value));
}

[[gnu::always_inline, gnu::target("avx2")]] inline LaneQuad FirstQuad(__m256i pixels) {
    return _mm256_unpacklo_epi8(pixels, _mm256_setzero_si256());
}

[[gnu::always_inline, gnu::target("avx2")]] inline LaneQuad LastQuad(__m256i pixels) {
    return _mm256_unpackhi_epi8(pixels, _mm256_setzero_si256());
}

/// Eight packed pixels, in order, as `PackPairs` packs four.
[[gnu::always_inline, gnu::target("avx2")]] inline __m256i PackQuads(LaneQuad first, LaneQuad last) {
    return _mm256_packus_epi16(first, last);
}

[[gnu::always_inline, gnu::target("avx2")]] inline LaneQuad ScaleQuad(LaneQuad quad, LaneQuad factor) {
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(quad, factor), EveryLaneOfQuad(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8);
}

[[gnu::always_inline, gnu::target("avx2")]] inline LaneQuad MixQuad(LaneQuad from, LaneQuad to, LaneQuad weight) {
    const __m256i rest = _mm256_sub_epi16(EveryLaneOfQuad(256), weight);
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(from, rest), _mm256_mullo_epi16(to, weight));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, EveryLaneOfQuad(0x80)), 8);
}

[[gnu::always_inline, gnu::target("avx2")]] inline LaneQuad ModulateQuad(LaneQuad first, LaneQuad second) {
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(first, second), EveryLaneOfQuad(127));
    return _mm256_srli_epi16(
        _mm256_add_epi16(product, _mm256_add_epi16(_mm256_srli_epi16(product, 8), EveryLaneOfQuad(1))), 8);
}

/// As `BlendPair` by alpha.
[[gnu::always_inline, gnu::target("avx2")]] inline LaneQuad BlendQuadByAlpha(LaneQuad source, LaneQuad destination) {
    const LaneQuad alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(source, 0xFF), 0xFF);
    return _mm256_add_epi16(source, ScaleQuad(destination, _mm256_sub_epi16(EveryLaneOfQuad(255), alpha)));
}

/// Eight weights as the lanes of two quads, as `WeightPairs` gives four.
[[gnu::always_inline, gnu::target("avx2")]] inline std::pair<LaneQuad, LaneQuad> WeightQuads(__m256i weights) {
    const __m256i narrow = _mm256_packs_epi32(weights, weights);
    const __m256i doubled = _mm256_unpacklo_epi16(narrow, narrow);
    return {_mm256_unpacklo_epi32(doubled, doubled), _mm256_unpackhi_epi32(doubled, doubled)};
}
#endif

} // namespace Quill::Host::PixelLanes
