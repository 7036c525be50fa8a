#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Math.h"
#include "Engine/Graphics/Mesh.h"

/// Turns vector shapes into triangles. Edges are smoothed by a fringe, one pixel wide, that fades to nothing;
/// `pixel` is the size of a pixel in the shape's own units.
namespace Quill::Engine::Tessellation {

/// A disc, a ring, or a slice of either, around the origin. Angles are in radians, anticlockwise from the right.
struct Arc {
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
    float startAngle = 0.0f;
    float endAngle = 0.0f;
};

/// A rectangle around the origin: filled, or a frame if `border` is above zero.
struct RoundedBox {
    Vec2 size;
    float cornerRadius = 0.0f;
    float border = 0.0f;
    /// How finely the inside is divided: 1 for a colour that changes evenly, more for one that does not.
    int divisions = 1;
};

/// `colorAt` is given the share of the way along the arc, and the share of the way from the inside out.
void AddArc(Mesh& mesh, const Arc& arc, float pixel, const Function<Color(float, float)>& colorAt);

void AddRoundedBox(Mesh& mesh, const RoundedBox& box, float pixel, const Function<Color(Vec2)>& colorAt);

} // namespace Quill::Engine::Tessellation
