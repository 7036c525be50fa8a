#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/RenderDevice.h"

namespace Quill::Engine {

/// Anything that triangles can be textured with. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture : public virtual Object {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

    /// The device's copy to draw with when one texel covers `scale` pixels; none if there is nothing to draw.
    virtual DeviceTexture* Prepare(IRenderDevice& device, float scale, bool grayed) = 0;
};

/// A texture of fixed pixels: a decoded PNG or JPEG, a glyph page, a generated picture.
class BitmapTexture final : public Texture {
public:
    explicit BitmapTexture(Bitmap pixels);

    /// A loud chequerboard, shown in place of a picture that is missing or damaged.
    static Ref<Texture> Placeholder();

    int Width() const override { return _pixels.Width(); }
    int Height() const override { return _pixels.Height(); }

    const Bitmap& Pixels() const { return _pixels; }

    /// Copies `source` so that its top left pixel lands on the given one, as `Bitmap::Paste` does. The device's copies
    /// are brought up to date in that area alone, since a glyph page gains glyphs one at a time while it is drawn.
    void Paste(const Bitmap& source, int column, int row);

    DeviceTexture* Prepare(IRenderDevice& device, float scale, bool grayed) override;

private:
    Bitmap _pixels;
    /// The device that made the copies.
    Handle<IRenderDevice> _device;
    Ref<DeviceTexture> _colored;
    Ref<DeviceTexture> _grayed;
};

} // namespace Quill::Engine
