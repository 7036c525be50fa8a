/*
 * Builds a straight stroke as a box lying along the x axis around the origin, then turns and moves
 * it onto the line between its two points. Colours are chosen while the box still lies flat, where
 * x alone tells how far along the line a point is.
 */
#include "Engine/Graphics/Shapes/LineShape.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Graphics/Shapes/Tessellation.h"

namespace Quill::Engine {

QUILL_REGISTER(LineShape, Shape);

void LineShape::Describe(TypeBuilder<LineShape>& type) {
    type.Field<&LineShape::_start>("start")
        .Field<&LineShape::_end>("end")
        .Field<&LineShape::_thickness>("thickness")
        .Field<&LineShape::_hasRoundCaps>("roundCaps")
        .Field<&LineShape::_colorMode>("colorMode")
        .Field<&LineShape::_startColor>("startColor")
        .Field<&LineShape::_endColor>("endColor")
        .Method<&LineShape::SetStart>("SetStart")
        .Method<&LineShape::SetEnd>("SetEnd")
        .Method<&LineShape::SetThickness>("SetThickness");
}

Rect LineShape::LocalBounds() const {
    const Vec2 reach(_thickness / 2.0f);
    return Rect::FromCorners(Vec2(glm::min(_start, _end)) - reach, Vec2(glm::max(_start, _end)) + reach);
}

void LineShape::Tessellate(Mesh& mesh, float pixel) const {
    const float length = glm::length(Vec2(_end - _start));
    // Points that coincide draw nothing; the divisions by `length` below would fail on them.
    if (length <= 0.0f) {
        return;
    }
    const float cap = _hasRoundCaps ? _thickness / 2.0f : 0.0f;
    // A line of length 4 and thickness 1 with round caps becomes a box 5 long with corners of
    // radius 0.5. The gradient spans the line without its caps: x = -2 gives 0 and x = 2 gives 1.
    Tessellation::AddRoundedBox(mesh, {{length + 2.0f * cap, _thickness}, cap}, pixel, [&](Vec2 point) {
        return HasGradient() ? Lerp(_startColor, _endColor, point.x / length + 0.5f) : Engine::Color::White();
    });

    const Vec3 middle = (_start + _end) / 2.0f;
    const Vec3 along = (_end - _start) / length;
    const Vec3 across(-along.y, along.x, 0.0f);
    // Moves every vertex in the mesh, so the mesh must hold nothing but this box.
    for (Vertex& vertex : mesh.Vertices()) {
        vertex.position = middle + along * vertex.position.x + across * vertex.position.y;
    }
}

} // namespace Quill::Engine
