#include "Host/Drawing/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <memory>

namespace Quill::Host {

using Engine::Bitmap;

namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using OwnedSdlStream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

/// A surface over the bitmap's own pixels. SDL has no read-only kind; only `Decode` writes through it.
OwnedSurface ViewAsSurface(const Bitmap& picture) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Engine::Color32*>(picture.Data()), picture.Width(),
                                               picture.Height(), 32, picture.Width() * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// Only the three formats that the game uses are tried, so that a stray file reaches no other decoder.
SDL_Surface* LoadKnownFormat(SDL_RWops* stream) {
    if (IMG_isPNG(stream) != 0) {
        return IMG_LoadPNG_RW(stream);
    }
    if (IMG_isJPG(stream) != 0) {
        return IMG_LoadJPG_RW(stream);
    }
    return IMG_isSVG(stream) != 0 ? IMG_LoadSVG_RW(stream) : nullptr;
}

void FreeSdlPixels(void* pixels) {
    SDL_free(pixels);
}

void FreeAlignedSdlPixels(void* pixels) {
    SDL_SIMDFree(pixels);
}

/// The surface's pixels as a bitmap that owns them, when they are laid out as a bitmap's are; empty otherwise. The
/// surface is marked as not owning them, so that freeing it leaves them be: a drawing rasterised for a big screen is
/// tens of megabytes, and a copy would hold it twice.
Bitmap TakePixels(SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || surface.pitch != surface.w * 4 ||
        (surface.flags & SDL_PREALLOC) != 0 || SDL_MUSTLOCK(&surface) || surface.refcount != 1 ||
        surface.pixels == nullptr) {
        return {};
    }
    const Bitmap::Release release = (surface.flags & SDL_SIMD_ALIGNED) != 0 ? FreeAlignedSdlPixels : FreeSdlPixels;
    Bitmap picture(surface.w, surface.h, static_cast<Engine::Color32*>(surface.pixels), release);
    surface.flags |= SDL_PREALLOC;
    return picture;
}

Engine::Bytes& WrittenBytes(SDL_RWops* stream) {
    return *static_cast<Engine::Bytes*>(stream->hidden.unknown.data1);
}

/// Runs an encoder against a stream that grows in memory.
Engine::Bytes EncodeToMemory(const Bitmap& picture, auto save) {
    const OwnedSurface surface = ViewAsSurface(picture);
    const OwnedSdlStream stream(SDL_AllocRW(), SDL_FreeRW);
    if (picture.IsEmpty() || !surface || !stream) {
        return {};
    }
    Engine::Bytes bytes;
    stream->hidden.unknown.data1 = &bytes;
    stream->seek = [](SDL_RWops* self, Sint64, int) { return static_cast<Sint64>(WrittenBytes(self).size()); };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        const auto* first = static_cast<const uint8_t*>(data);
        WrittenBytes(self).insert(WrittenBytes(self).end(), first, first + size * count);
        return count;
    };
    if (save(surface.get(), stream.get()) != 0) {
        return {};
    }
    return bytes;
}

} // namespace

SdlImageCodec::SdlImageCodec() : _bitmapFormat(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlImageCodec::~SdlImageCodec() {
    IMG_Quit();
    SDL_FreeFormat(_bitmapFormat);
}

Bitmap SdlImageCodec::Decode(Engine::ByteView bytes) {
    const OwnedSdlStream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    const OwnedSurface loaded(stream ? LoadKnownFormat(stream.get()) : nullptr, SDL_FreeSurface);
    if (!loaded) {
        return {};
    }
    if (Bitmap taken = TakePixels(*loaded); !taken.IsEmpty()) {
        return taken;
    }
    Bitmap picture(loaded->w, loaded->h);
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, ViewAsSurface(picture).get(), nullptr) != 0) {
        return {};
    }
    return picture;
}

Engine::Bytes SdlImageCodec::EncodePng(const Bitmap& picture) {
    return EncodeToMemory(picture,
                          [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

Engine::Bytes SdlImageCodec::EncodeJpeg(const Bitmap& picture, int quality) {
    return EncodeToMemory(picture, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

} // namespace Quill::Host
