#pragma once

#include "Engine/Graphics/RenderDevice.h"
#include "Host/Drawing/PackedPixel.h"

#include <optional>
#include <vector>

namespace Quill::Host {

/// Pixels in main memory, which the rasteriser samples or draws into.
class PixelSurface final : public Engine::DeviceTexture {
public:
    /// A transparent surface.
    PixelSurface(int width, int height);
    /// A copy of `width` times `height` packed pixels.
    PixelSurface(int width, int height, std::span<const PackedPixel> pixels);
    /// Takes over the memory of a picture whose pixels `PremultiplyInPlace` has made packed ones.
    explicit PixelSurface(Engine::Bitmap premultiplied);

    Engine::PixelBox Area() const { return {0, 0, width, height}; }

    /// Gives up the pixels, with straight alpha as `Unpremultiply` gives them, and is left without any, so that nothing
    /// is drawn on it again: a screenshot's target is read once, and a copy of it would take as much memory again.
    Engine::Bitmap TakeUnpremultiplied();

    /// How often its pixels have been replaced since it was made.
    uint32_t Version() const { return _version; }
    /// Notes that the pixels of `area` have been replaced.
    void NoteChange(const Engine::PixelBox& area);
    /// The areas that the versions after `fromVersion` up to `toVersion` replaced, into `areas`; false if they are no
    /// longer known. A glyph page gains glyphs as labels are drawn, and the labels drawn from it before need not be
    /// drawn again for that.
    bool TryGetChangesBetween(uint32_t fromVersion, uint32_t toVersion, std::vector<Engine::PixelBox>& areas) const;
    /// Whether every pixel is opaque, so that a picture of it drawn over anything hides it whole.
    bool IsOpaque() const;

    // Not const only so that `TakeUnpremultiplied` can leave the surface empty.
    int width;
    int height;
    /// The pixels of `_held`.
    std::span<PackedPixel> pixels;
    /// Drawn into, so that what it shows may change from one draw to the next.
    bool isTarget = false;

private:
    /// The area that one version replaced.
    struct Change {
        uint32_t version = 0;
        Engine::PixelBox area;
    };

    Engine::Bitmap _held;
    uint32_t _version = 0;
    /// The latest changes, oldest first; what changed before them is not known.
    std::vector<Change> _changes;
    /// The version that `_isOpaque` was worked out for, if it was.
    mutable std::optional<uint32_t> _opaqueVersion;
    mutable bool _isOpaque = false;
};

/// Sets every pixel of the area that lies on the target.
void Fill(PixelSurface& target, const Engine::PixelBox& area, PackedPixel pixel);

/// The ways to fill a triangle's rows, which draw the same bytes. The wide one works on four pixels at a time with
/// SSE2, which every x86-64 machine has; a build for a machine without it fills as the portable one does. The wider one
/// fills most pictures eight pixels at a time with AVX2, and the rest as the wide one; a processor without AVX2 fills
/// all as the wide one does.
enum class RowFill { Portable, Wide, Wider };

/// The widest fill that this processor has, found once.
RowFill FastestRowFill();

/// Draws a call's triangles as a graphics card would: sampled at pixel centres, shared edges once, filtered bilinearly.
void Rasterize(const Engine::DrawCall& call, PixelSurface& target, const PixelSurface* texture,
               RowFill fill = FastestRowFill());

} // namespace Quill::Host
