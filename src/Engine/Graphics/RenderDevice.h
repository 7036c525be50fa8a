#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/BlendMode.h"

#include <algorithm>
#include <span>

namespace Quill::Engine {

/// Whole pixels of a target, counted from its top left corner. `right` and `bottom` lie just outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }

    PixelBox Intersection(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    bool operator==(const PixelBox&) const = default;
};

/// A vertex as a device takes it: position and texture coordinates from the top left, colour premultiplied.
struct DeviceVertex {
    float x = 0;
    float y = 0;
    Color32 color;
    float u = 0;
    float v = 0;
};

/// Pixels that a device holds. Only the device that made it can use it.
class DeviceTexture : public Object {};

/// A list of triangles and everything that decides how they are drawn.
struct DrawCall {
    /// None stands for the screen.
    DeviceTexture* target = nullptr;
    /// None draws the vertex colours alone.
    DeviceTexture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    PixelBox clip;
    std::span<const DeviceVertex> vertices;
    std::span<const int> indices;
};

/// The port through which everything is drawn. Game code uses `DrawContext`, which speaks to it.
///
/// A device blends with premultiplied alpha, so that what was drawn into a transparent target can be drawn again
/// without dark edges. Bitmaps enter and leave it with straight alpha.
class IRenderDevice : public virtual Object {
public:
    virtual Ref<DeviceTexture> CreateTexture(const Bitmap& pixels) = 0;
    /// The same for a picture that the caller gives up, whose memory the device may take over rather than copy.
    virtual Ref<DeviceTexture> CreateTextureFrom(Bitmap&& pixels) { return CreateTexture(pixels); }

    /// Replaces the pixels of a texture that `CreateTexture` made with those of `pixels`, whose top left pixel lands on
    /// the given one. What does not fit is cut off.
    virtual void Update(DeviceTexture& texture, const Bitmap& pixels, int column, int row) = 0;

    /// A transparent texture that can also be drawn into and read back.
    virtual Ref<DeviceTexture> CreateTarget(int width, int height) = 0;

    /// Replaces the pixels of `area` by a premultiplied colour. No target stands for the screen.
    virtual void Clear(DeviceTexture* target, const PixelBox& area, Color32 color) = 0;

    virtual void Draw(const DrawCall& call) = 0;

    virtual Bitmap Read(DeviceTexture& target) = 0;
    /// The same for a target that is drawn into and read no more, whose memory the device may hand over rather than
    /// copy: a screenshot is as large as the screen.
    virtual Bitmap TakePixels(DeviceTexture& target) { return Read(target); }
};

} // namespace Quill::Engine
