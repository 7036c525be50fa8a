#pragma once

#include "Engine/Graphics/ImageCodec.h"

namespace Quill::Host {

/// Reads PNG, JPEG and SVG and writes PNG and JPEG, with SDL_image.
class SdlImageCodec final : public Engine::IImageCodec {
public:
    SdlImageCodec();
    ~SdlImageCodec() override;

    Engine::Bitmap Decode(Engine::ByteView bytes) override;
    Engine::Bytes EncodePng(const Engine::Bitmap& picture) override;
    Engine::Bytes EncodeJpeg(const Engine::Bitmap& picture, int quality) override;
};

} // namespace Quill::Host
