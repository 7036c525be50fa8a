#pragma once

#include "Engine/Graphics/Texture.h"

namespace Quill::Engine {

/// A texture that a `DrawContext` or a camera draws into. It takes no memory until something is drawn.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);

    /// A texture from the pool, or a new one. It may still hold what its last borrower drew.
    static Ref<RenderTexture> Borrow(int width, int height);

    /// Hands a borrowed texture back. The pool keeps only the few most recent.
    static void Return(const Ref<RenderTexture>& texture);

    int Width() const override { return _width; }
    int Height() const override { return _height; }

    /// All transparent if nothing has been drawn.
    Bitmap ReadPixels();
    /// The same, where the texture is done with: the device may hand over its memory rather than copy it, and the
    /// texture takes new memory if it is drawn into again.
    Bitmap TakePixels();

    DeviceTexture* Prepare(IRenderDevice& device, float scale, bool grayed) override;

private:
    int _width;
    int _height;
    Ref<DeviceTexture> _target;
};

} // namespace Quill::Engine
