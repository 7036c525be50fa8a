#pragma once

#include "Engine/UI/Graphic.h"

namespace Quill::Engine {

/// Shows a texture that is no sprite, such as an off-screen target or a decoded screenshot.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    Ref<Texture> MainTexture() const override { return _texture; }
    void SetTexture(const Ref<Texture>& texture) { ChangeLook(_texture, texture); }

    const Rect& UVRect() const { return _uvRect; }
    void SetUVRect(const Rect& uvRect) { ChangeLook(_uvRect, uvRect); }

private:
    void FillMesh(Mesh& mesh) override;

    Ref<Texture> _texture;
    Rect _uvRect = WholeTexture;
};

} // namespace Quill::Engine
