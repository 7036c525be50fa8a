#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/IO/Bytes.h"

namespace Quill::Engine {

/// The port that reads and writes image files.
class IImageCodec : public virtual Object {
public:
    /// Decodes PNG or JPEG, or rasterises SVG at the size its root names. Empty if the bytes are no picture.
    virtual Bitmap Decode(ByteView bytes) = 0;

    /// Empty if encoding fails.
    virtual Bytes EncodePng(const Bitmap& picture) = 0;
    virtual Bytes EncodeJpeg(const Bitmap& picture, int quality) = 0;
};

} // namespace Quill::Engine
