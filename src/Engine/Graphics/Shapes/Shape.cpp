#include "Engine/Graphics/Shapes/Shape.h"

#include "Engine/Scene/Transform.h"

#include <cmath>

namespace Quill::Engine {

QUILL_REGISTER(Shape, Renderer);

void Shape::Describe(TypeBuilder<Shape>& type) {
    type.Field<&Shape::_color>("color").Method<&Shape::SetColor>("SetColor");
}

void Shape::DrawContent(DrawContext& context) {
    const float pixel = 1.0f / context.PixelsPerUnit(GetTransform()->LocalToWorld());
    if (!std::isfinite(pixel)) {
        return;
    }
    // Nobody can see that a fringe is a tenth too wide, so a figure that pulses gently keeps its triangles.
    if (_mesh.IsEmpty() || std::abs(pixel - _meshPixel) > 0.1f * pixel) {
        _mesh.Clear();
        _meshPixel = pixel;
        Tessellate(_mesh, pixel);
    }
    DrawMesh(context, _mesh, HasGradient() ? Engine::Color::White().WithAlpha(_color.a) : _color);
}

} // namespace Quill::Engine
