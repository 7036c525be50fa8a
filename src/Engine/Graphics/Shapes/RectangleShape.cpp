/*
 * Turns the rectangle's fields into triangles through Tessellation::AddRoundedBox, which calls
 * back into ColorAt for each vertex it adds. Shape decides when: it calls Tessellate if its mesh
 * is empty or the pixel size has drifted, and setters that go through Change empty that mesh.
 */
#include "Engine/Graphics/Shapes/RectangleShape.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Graphics/Shapes/Tessellation.h"

namespace Quill::Engine {

QUILL_REGISTER(RectangleShape, Shape);

void RectangleShape::Describe(TypeBuilder<RectangleShape>& type) {
    type.Field<&RectangleShape::_size>("size")
        .Field<&RectangleShape::_cornerRadius>("cornerRadius")
        .Field<&RectangleShape::_thickness>("thickness")
        .Field<&RectangleShape::_fill>("fill")
        .Field<&RectangleShape::_fillStart>("fillStart")
        .Field<&RectangleShape::_fillEnd>("fillEnd")
        .Field<&RectangleShape::_fillRadius>("fillRadius")
        .Field<&RectangleShape::_startColor>("startColor")
        .Field<&RectangleShape::_endColor>("endColor")
        .Method<&RectangleShape::SetWidth>("SetWidth")
        .Method<&RectangleShape::SetHeight>("SetHeight");
}

void RectangleShape::Tessellate(Mesh& mesh, float pixel) const {
    // Colours are only worked out at vertices, so a gradient needs inner ones to follow it.
    constexpr int gradientDivisions = 16;
    Tessellation::AddRoundedBox(mesh, {_size, _cornerRadius, _thickness, HasGradient() ? gradientDivisions : 1}, pixel,
                                [this](Vec2 point) { return ColorAt(point); });
}

Color RectangleShape::ColorAt(Vec2 point) const {
    const Vec2 offset = point - Vec2(_fillStart);
    const Vec2 run = _fillEnd - _fillStart;
    switch (_fill) {
    case RectangleFill::Single:
        break;
    case RectangleFill::Linear:
        // The offset projected on the run, over the run's squared length: run (0, 2) and offset
        // (1, 0.5) give 1 of 4, a quarter of the way.
        return Lerp(_startColor, _endColor, InverseLerp(0.0f, glm::dot(run, run), glm::dot(offset, run)));
    case RectangleFill::Radial:
        return Lerp(_startColor, _endColor, InverseLerp(0.0f, _fillRadius, glm::length(offset)));
    }
    // Shape passes its own colour when it draws, so SetColor needs no new triangles.
    return Engine::Color::White();
}

} // namespace Quill::Engine
