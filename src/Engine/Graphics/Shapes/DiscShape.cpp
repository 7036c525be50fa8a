/*
 * Turns a radius, a thickness and two angles into the mesh of an arc, coloured from four corner
 * colours. `Tessellate` describes the arc to `AddArc` and passes `ColorAt` along as the callback
 * that colours its points. In JSON the corners are read from two or four colours.
 */
#include "Engine/Graphics/Shapes/DiscShape.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Graphics/Shapes/Tessellation.h"
#include "Engine/Reflection/Serialization.h"

namespace Quill::Engine {

/// Two colours are the inner start and the outer end, which is all that a radial or an angular gradient reads.
DiscShape::Corners DiscShape::Corners::FromJson(const Json& json) {
    const auto colors = ReadJson<std::vector<Engine::Color>>(json);
    if (colors.size() == 2) {
        return {colors[0], colors[0], colors[1], colors[1]};
    }
    if (colors.size() != 4) {
        throw FormatError("expected two colours, or four: inner start, inner end, outer start and outer end");
    }
    return {colors[0], colors[1], colors[2], colors[3]};
}

Json DiscShape::Corners::ToJson() const {
    // Writes four colours even where two were read, in the order in which `FromJson` takes them.
    return WriteJson(std::vector{innerStart, innerEnd, outerStart, outerEnd});
}

QUILL_REGISTER(DiscShape, Shape);

void DiscShape::Describe(TypeBuilder<DiscShape>& type) {
    type.Field<&DiscShape::_radius>("radius")
        .Field<&DiscShape::_thickness>("thickness")
        .Field<&DiscShape::_startAngle>("startAngle")
        .Field<&DiscShape::_endAngle>("endAngle")
        .Field<&DiscShape::_colorMode>("colorMode")
        .Field<&DiscShape::_colors>("colors")
        .Method<&DiscShape::SetRadius>("SetRadius")
        .Method<&DiscShape::SetThickness>("SetThickness")
        .Method<&DiscShape::SetEndAngle>("SetEndAngle");
}

Rect DiscShape::LocalBounds() const {
    // Covers the whole circle however short the arc is: a radius of 1 and a thickness of 0.5 reach
    // 1.25 each way.
    const Vec2 reach(_radius + _thickness / 2.0f);
    return Rect::FromCorners(-reach, reach);
}

void DiscShape::Tessellate(Mesh& mesh, float pixel) const {
    // A ring lies half inside and half outside its radius: radius 1 and thickness 0.5 run from
    // 0.75 to 1.25. Without thickness the inner radius is 0, which fills the disc to its centre.
    const Tessellation::Arc arc{.innerRadius = _thickness > 0.0f ? _radius - _thickness / 2.0f : 0.0f,
                                .outerRadius = _radius + _thickness / 2.0f,
                                .startAngle = _startAngle,
                                .endAngle = _endAngle};
    Tessellation::AddArc(mesh, arc, pixel, [this](float along, float outward) { return ColorAt(along, outward); });
}

// `along` is the share of the way from the arc's start to its end, `outward` from its inner to its
// outer edge.
Color DiscShape::ColorAt(float along, float outward) const {
    switch (_colorMode) {
    case DiscColorMode::Single:
        break;
    case DiscColorMode::Radial:
        return Lerp(_colors.innerStart, _colors.outerEnd, outward);
    case DiscColorMode::Angular:
        return Lerp(_colors.innerStart, _colors.outerEnd, along);
    case DiscColorMode::Bilinear:
        // Blends along each edge first, then between the edges: at `along` 0.5 and `outward` 0
        // this is halfway between the two inner colours.
        return Lerp(Lerp(_colors.innerStart, _colors.innerEnd, along),
                    Lerp(_colors.outerStart, _colors.outerEnd, along), outward);
    }
    // Reached in `Single` mode, where the corner colours play no part.
    return Engine::Color::White();
}

} // namespace Quill::Engine
