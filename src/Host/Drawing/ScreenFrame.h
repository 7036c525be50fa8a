#pragma once

#include "Engine/Graphics/RenderDevice.h"
#include "Host/Drawing/FillThreads.h"
#include "Host/Drawing/Rasterizer.h"

#include <span>
#include <vector>

namespace Quill::Host {

/// What one frame draws to the screen, held back so that it can be compared with what the last frame drew: where the
/// two draw alike, the pixels that the last frame left are already right.
class ScreenFrame final {
public:
    ScreenFrame();
    ScreenFrame(const ScreenFrame&) = delete;
    ScreenFrame& operator=(ScreenFrame&&) noexcept;
    ~ScreenFrame();

    void AddClear(const Engine::PixelBox& area, Engine::Color32 color);
    /// Keeps the texture alive, so that a texture made later cannot take its place and pass for it.
    void AddDraw(const Engine::DrawCall& call);

    /// Whether the frame begins by clearing all of `screen`, so that nothing of the pixels beneath shows through.
    bool BeginsWithClearOf(const Engine::PixelBox& screen) const;

    /// Boxes that do not overlap, outside which this frame draws the same as `shown` did, within `screen`. Changes far
    /// apart, as a picture and a caption below it, keep boxes of their own, so that the pixels between them are
    /// neither drawn nor sent to the window. Operations that one frame has and the other lacks, as when a scene loads
    /// beneath a loading screen, change only what they cover; and a change that an opaque picture drawn alike in both
    /// frames hides changes nothing.
    std::vector<Engine::PixelBox> ChangedSince(const ScreenFrame& shown, const Engine::PixelBox& screen) const;

    /// Draws the frame, each operation cut to `area`, over what `screen` holds. What the last operation that replaces
    /// all of `area` hides is not drawn.
    void DrawInto(PixelSurface& screen, const Engine::PixelBox& area) const;
    /// The same for each of `areas`, a large one cut into bands of whole rows that `threads` draw side by side. A row
    /// is drawn as it would be in the whole area, so the pixels are the same.
    void DrawInto(PixelSurface& screen, std::span<const Engine::PixelBox> areas, FillThreads& threads) const;

private:
    struct Operation {
        bool isClear = false;
        Engine::Color32 color;
        Engine::Ref<Engine::DeviceTexture> texture;
        /// What the texture's pixels were then, since they may be replaced in place.
        uint32_t textureVersion = 0;
        Engine::BlendMode blend = Engine::BlendMode::Alpha;
        /// The clip of a draw, or the area of a clear.
        Engine::PixelBox clip;
        std::vector<Engine::DeviceVertex> vertices;
        std::vector<int> indices;
        /// The pixels that it may change.
        Engine::PixelBox covered;
        /// The pixels that it sets whatever they held, as a clear or an opaque backdrop does, if its texture is opaque;
        /// none if it blends.
        Engine::PixelBox replacedIfOpaque;

        /// The pixels that it sets whatever they held, with its texture as it is now.
        Engine::PixelBox Replaced() const;
        /// Whether it reads any texel of `areas`.
        bool Samples(std::span<const Engine::PixelBox> areas) const;
        bool operator==(const Operation& other) const;
    };

    std::vector<Operation> _operations;
};

} // namespace Quill::Host
