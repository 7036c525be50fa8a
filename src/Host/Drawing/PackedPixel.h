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
Engine::Bitmap Unpremultiply(std::span<const PackedPixel> pixels, int width, int height);

} // namespace Quill::Host
