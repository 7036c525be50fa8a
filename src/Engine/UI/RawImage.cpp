/*
 * Draws its texture as one rectangle filling its local bounds, with _uvRect choosing the part
 * shown and Color() the tint.
 */
#include "Engine/UI/RawImage.h"

namespace Quill::Engine {

QUILL_REGISTER(RawImage, Graphic);

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Field<&RawImage::_texture>("texture").Field<&RawImage::_uvRect>("uvRect").Method<&RawImage::SetTexture>(
        "SetTexture");
}

void RawImage::FillMesh(Mesh& mesh) {
    mesh.AddRect(LocalRect(), _uvRect, Color32::From(Color()));
}

} // namespace Quill::Engine
