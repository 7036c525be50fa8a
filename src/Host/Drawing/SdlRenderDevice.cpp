/*
 * Draws clears and triangles through an SDL renderer, onto the window or onto textures made here
 * as targets. Pixels are premultiplied by their alpha on the way in and divided out again when
 * read back, and the blend factors rely on that form. Before a clear, a draw or a read, `Aim`
 * points the renderer at the target and sets its clip, skipping whatever is already in place. The
 * clip it remembers in `_clip` holds for the current target alone, so a change of target must drop
 * it.
 */
#include "Host/Drawing/SdlRenderDevice.h"

#include "Host/Drawing/PackedPixel.h"
#include "Host/SdlError.h"

#include <SDL.h>
#include <utility>

namespace Quill::Host {

using namespace Engine;

namespace {

/// An SDL texture that keeps its renderer alive.
class SdlTexture final : public DeviceTexture {
public:
    // Members are initialised in the order of their declaration, so `native` is created from
    // `renderer` before `_renderer` takes it over; declaring `_renderer` first would leave a null
    // pointer here.
    SdlTexture(std::shared_ptr<SDL_Renderer> renderer, SDL_TextureAccess access, int width, int height)
        : area{0, 0, width, height},
          native(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height)),
          _renderer(std::move(renderer)) {
        if (native == nullptr) {
            throw SdlError("Cannot create a texture");
        }
        SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    }

    // The body runs before the members go, so `_renderer` still holds the renderer while the
    // texture is destroyed.
    ~SdlTexture() override { SDL_DestroyTexture(native); }

    /// Setting a mode costs a search, so it is done only when the mode changes.
    void UseBlend(SDL_BlendMode blend) {
        if (std::exchange(_blend, blend) != blend) {
            SDL_SetTextureBlendMode(native, blend);
        }
    }

    const PixelBox area;
    SDL_Texture* const native;

private:
    std::shared_ptr<SDL_Renderer> _renderer;
    SDL_BlendMode _blend = SDL_BLENDMODE_NONE;
};

// With `keepsAlpha`, the alpha factors are zero for the source and one for the destination, so
// only the colours change.
SDL_BlendMode ComposeBlend(SDL_BlendFactor source, SDL_BlendFactor destination, bool keepsAlpha = false) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD,
                                      keepsAlpha ? SDL_BLENDFACTOR_ZERO : source,
                                      keepsAlpha ? SDL_BLENDFACTOR_ONE : destination, SDL_BLENDOPERATION_ADD);
}

// Sources are premultiplied, so `Alpha` adds them unscaled: a channel of 128 at alpha 128 over 100
// gives 128 + 100 * 127 / 255, about 178. `Multiply` yields source * destination + destination *
// (1 - alpha), so a clear source leaves the destination alone. `KeepCovered` and `Erase` take only
// the source's alpha and ignore its colour.
SDL_BlendMode ToSdlBlend(BlendMode mode) {
    switch (mode) {
    case BlendMode::Alpha:
        return ComposeBlend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Additive:
        return ComposeBlend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, true);
    case BlendMode::Multiply:
        return ComposeBlend(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, true);
    case BlendMode::KeepCovered:
        return ComposeBlend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
    case BlendMode::Erase:
        return ComposeBlend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    }
    return SDL_BLENDMODE_INVALID;
}

SDL_Rect ToSdlRect(const PixelBox& box) {
    return {box.left, box.top, box.Width(), box.Height()};
}

} // namespace

// A renderer that lacks custom blend modes refuses `KeepCovered`, which makes the call fail.
bool SdlRenderDevice::Supports(SDL_Renderer& renderer) {
    return SDL_RenderTargetSupported(&renderer) == SDL_TRUE &&
           SDL_SetRenderDrawBlendMode(&renderer, ToSdlBlend(BlendMode::KeepCovered)) == 0;
}

SdlRenderDevice::SdlRenderDevice(std::shared_ptr<SDL_Renderer> renderer) : _renderer(std::move(renderer)) {}

void SdlRenderDevice::Present() {
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    SDL_RenderPresent(_renderer.get());
    // The target was changed without `Aim`, so the remembered clip may belong to another one.
    _clip.reset();
}

Ref<DeviceTexture> SdlRenderDevice::CreateTexture(const Bitmap& pixels) {
    auto texture = New<SdlTexture>(_renderer, SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height());
    SDL_UpdateTexture(texture->native, nullptr, Premultiply(pixels).data(), pixels.Width() * int{sizeof(PackedPixel)});
    return texture;
}

void SdlRenderDevice::Update(DeviceTexture& texture, const Bitmap& pixels, int column, int row) {
    const PixelBox& area = static_cast<SdlTexture&>(texture).area;
    const PixelBox box = PixelBox{column, row, column + pixels.Width(), row + pixels.Height()}.Intersection(area);
    if (box.IsEmpty()) {
        return;
    }
    const std::vector<PackedPixel> premultiplied = Premultiply(pixels);
    const SDL_Rect rectangle = ToSdlRect(box);
    // The source pointer skips the rows and columns cut off above and to the left: ten-pixel-wide
    // pixels placed at column -2, row -1 start at 1 * 10 + 2 = 12. The pitch stays that of the
    // uncut bitmap.
    SDL_UpdateTexture(static_cast<SdlTexture&>(texture).native, &rectangle,
                      premultiplied.data() + static_cast<ptrdiff_t>(box.top - row) * pixels.Width() +
                          (box.left - column),
                      pixels.Width() * int{sizeof(PackedPixel)});
}

Ref<DeviceTexture> SdlRenderDevice::CreateTarget(int width, int height) {
    auto target = New<SdlTexture>(_renderer, SDL_TEXTUREACCESS_TARGET, width, height);
    // A new target's contents are undefined until cleared.
    Clear(target.Get(), target->area, Color32::Clear());
    return target;
}

void SdlRenderDevice::Clear(DeviceTexture* target, const PixelBox& area, Color32 color) {
    Aim(target, area);
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
    PixelBox whole;
    SDL_GetRendererOutputSize(_renderer.get(), &whole.right, &whole.bottom);
    // `SDL_RenderClear` ignores the clip, so it serves only when the area is the whole current
    // target, whose size is known once `Aim` has run.
    if (area == whole) {
        SDL_RenderClear(_renderer.get());
        return;
    }
    const SDL_Rect rectangle = ToSdlRect(area);
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer.get(), &rectangle);
}

void SdlRenderDevice::Draw(const DrawCall& call) {
    Aim(call.target, call.clip);
    auto* texture = static_cast<SdlTexture*>(call.texture);
    // SDL takes the blend mode from the texture if there is one, otherwise from the renderer's
    // draw state.
    if (texture != nullptr) {
        texture->UseBlend(ToSdlBlend(call.blend));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer.get(), ToSdlBlend(call.blend));
    }
    // The vertices are interleaved, so SDL steps through positions, colours and texture
    // coordinates by the same stride. There must be at least one vertex.
    const DeviceVertex& first = call.vertices.front();
    constexpr int stride = sizeof(DeviceVertex);
    SDL_RenderGeometryRaw(_renderer.get(), texture != nullptr ? texture->native : nullptr, &first.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.u, stride,
                          static_cast<int>(call.vertices.size()), call.indices.data(),
                          static_cast<int>(call.indices.size()), sizeof(int));
}

Bitmap SdlRenderDevice::Read(DeviceTexture& target) {
    const PixelBox& area = static_cast<SdlTexture&>(target).area;
    Aim(&target, area);
    std::vector<PackedPixel> pixels(static_cast<size_t>(area.Width()) * static_cast<size_t>(area.Height()));
    const int pitch = area.Width() * int{sizeof(PackedPixel)};
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch) != 0) {
        throw SdlError("Cannot read a texture");
    }
    return Unpremultiply(pixels, area.Width(), area.Height());
}

// The target comes first, since SDL's clip goes with the target; an empty `_clip` forces the clip
// to be set again.
void SdlRenderDevice::Aim(DeviceTexture* target, const PixelBox& clip) {
    SDL_Texture* native = target != nullptr ? static_cast<SdlTexture*>(target)->native : nullptr;
    if (SDL_GetRenderTarget(_renderer.get()) != native) {
        SDL_SetRenderTarget(_renderer.get(), native);
        _clip.reset();
    }
    if (_clip != clip) {
        _clip = clip;
        const SDL_Rect rectangle = ToSdlRect(clip);
        SDL_RenderSetClipRect(_renderer.get(), &rectangle);
    }
}

} // namespace Quill::Host
