#pragma once

#include "Engine/Graphics/ImageCodec.h"

struct SDL_PixelFormat;

namespace Quill::Host {

/// Reads PNG, JPEG and SVG and writes PNG and JPEG, with SDL_image, on any thread.
class SdlImageCodec final : public Engine::IImageCodec {
public:
    SdlImageCodec();
    ~SdlImageCodec() override;

    Engine::Bitmap Decode(Engine::ByteView bytes) override;
    Engine::Bytes EncodePng(const Engine::Bitmap& picture) override;
    Engine::Bytes EncodeJpeg(const Engine::Bitmap& picture, int quality) override;

private:
    /// The description of the pixels that every drawing's raster and every bitmap has, which SDL shares between the
    /// surfaces of all threads: made here, on the thread that makes the codec, before any other thread decodes, and
    /// kept until the codec goes, so that no decode on one thread makes it while another reads it.
    SDL_PixelFormat* _bitmapFormat;
};

} // namespace Quill::Host
