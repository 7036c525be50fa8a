#pragma once

#include "Engine/Graphics/Bitmap.h"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace Quill::Host {

/// A premultiplied colour in one word, red in the lowest byte: the form in which both render devices keep pixels.
using PackedPixel = uint32_t;

static_assert(std::endian::native == std::endian::little, "A packed pixel is laid out like the bytes of a Color32.");

std::vector<PackedPixel> Premultiply(const Engine::Bitmap& picture);
/// Premultiplies the pixels of `source` into as many at `destination`, as a picture's row is pasted into a device's.
void PremultiplyInto(std::span<const Engine::Color32> source, PackedPixel* destination);
/// Premultiplies the picture's own pixels, which then hold packed pixels: for a picture that is given up to a device.
void PremultiplyInPlace(Engine::Bitmap& picture);
Engine::Bitmap Unpremultiply(std::span<const PackedPixel> pixels, int width, int height);
/// Turns a picture that holds packed pixels back into one with straight alpha.
void UnpremultiplyInPlace(Engine::Bitmap& picture);

/// Copies `height` rows of `width` pixels, each row `sourceStride` and `destinationStride` pixels after the last, into
/// words that hold blue in the lowest byte and red in the third, as most windows' surfaces do. The top byte keeps the
/// alpha when `keepsAlpha`, and otherwise what it held, as SDL's conversion leaves a surface's padding.
void CopyWithRedAndBlueExchanged(const PackedPixel* source, ptrdiff_t sourceStride, uint32_t* destination,
                                 ptrdiff_t destinationStride, int width, int height, bool keepsAlpha);

} // namespace Quill::Host
