#include "Engine/Graphics/Shapes/Tessellation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Quill::Engine::Tessellation {

namespace {

constexpr float FullTurn = 2.0f * std::numbers::pi_v<float>;

/// One line of a grid that crosses a band: where it lies, and how much of its colour shows there.
struct BandStop {
    float position = 0.0f;
    float share = 0.0f;
    float coverage = 1.0f;
};

/// The stops across a band from `from` to `to`, with a fringe on both sides. A band thinner than a pixel is fainter.
std::vector<BandStop> FringedBand(float from, float to, float pixel, int steps = 1) {
    const float middle = (from + to) / 2.0f;
    const float first = std::min(from + pixel / 2.0f, middle);
    const float last = std::max(to - pixel / 2.0f, middle);
    std::vector<BandStop> stops{{first - pixel, 0.0f, 0.0f}};
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        stops.push_back({glm::mix(first, last, share), share, std::min((to - from) / pixel, 1.0f)});
    }
    stops.push_back({last + pixel, 1.0f, 0.0f});
    return stops;
}

/// Joins the vertices from `start` on, which were added row by row, into a sheet.
void JoinRows(Mesh& mesh, int start, int rowLength) {
    for (int row = start; row + rowLength < mesh.VertexCount(); row += rowLength) {
        for (int corner = row; corner + 1 < row + rowLength; ++corner) {
            mesh.AddTriangle(corner, corner + 1, corner + rowLength);
            mesh.AddTriangle(corner + 1, corner + rowLength + 1, corner + rowLength);
        }
    }
}

void AddShapeVertex(Mesh& mesh, Vec2 position, Color color, float coverage) {
    mesh.AddVertex({{position, 0.0f}, {}, Color32::From(color.WithAlpha(color.a * coverage))});
}

/// Enough segments to stay within a fraction of a pixel of the true curve.
int SegmentsFor(float radius, float sweep, float pixel) {
    const float segments = std::ceil(sweep * std::sqrt(radius / pixel));
    return static_cast<int>(std::fmin(std::fmax(segments, 1.0f), 256.0f));
}

Vec2 DirectionAt(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// The closed outline of a box after moving its sides inward. Any inset gives the same number of points.
std::vector<Vec2> InsetOutline(const RoundedBox& box, float inset, float pixel) {
    const Vec2 half = glm::max(box.size / 2.0f - inset, 0.0f);
    const bool isRounded = box.cornerRadius > 0.0f;
    const float radius = isRounded ? std::clamp(box.cornerRadius - inset, 0.0f, std::min(half.x, half.y)) : 0.0f;
    const int cornerSegments = isRounded ? SegmentsFor(box.cornerRadius, FullTurn / 4.0f, pixel) : 0;
    const Vec2 corners[] = {{1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};
    const auto pointAt = [&](int corner, float share) {
        const float angle = (static_cast<float>(corner) + share) * FullTurn / 4.0f;
        return corners[corner % 4] * (half - radius) + DirectionAt(angle) * radius;
    };

    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step < cornerSegments; ++step) {
            points.push_back(pointAt(corner, static_cast<float>(step) / static_cast<float>(cornerSegments)));
        }
        for (int step = 0; step < box.divisions; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(box.divisions);
            points.push_back(glm::mix(pointAt(corner, 1.0f), pointAt(corner + 1, 0.0f), share));
        }
    }
    points.push_back(points.front());
    return points;
}

} // namespace

void AddArc(Mesh& mesh, const Arc& arc, float pixel, const Function<Color(float, float)>& colorAt) {
    const float sweep = std::min(std::abs(arc.endAngle - arc.startAngle), FullTurn);
    if (!(sweep > 0.0f) || arc.outerRadius <= arc.innerRadius) {
        return;
    }
    const bool isClosed = sweep > FullTurn - 0.001f;
    const float direction = arc.endAngle < arc.startAngle ? -1.0f : 1.0f;
    const int segments = SegmentsFor(arc.outerRadius, sweep, pixel);

    std::vector<BandStop> rings = FringedBand(arc.innerRadius, arc.outerRadius, pixel);
    if (arc.innerRadius <= 0.0f) {
        // A small hub keeps the fringes along a slice's straight sides a whole pixel wide, nearly to the centre.
        const float hub = std::min(2.0f * pixel, rings[2].position);
        rings[0] = {0.0f, 0.0f, rings[1].coverage};
        rings[1] = {hub, hub / arc.outerRadius, rings[1].coverage};
    }
    const int start = mesh.VertexCount();
    for (const BandStop& ring : rings) {
        const float pixelAngle = pixel / std::max(ring.position, 2.0f * pixel);
        for (const BandStop& spoke : FringedBand(0.0f, sweep, pixelAngle, segments)) {
            // A closed arc has no ends to smooth: its fringes collapse onto the seam.
            const float angle = arc.startAngle + direction * (isClosed ? spoke.share * FullTurn : spoke.position);
            AddShapeVertex(mesh, DirectionAt(angle) * std::max(ring.position, 0.0f), colorAt(spoke.share, ring.share),
                           ring.coverage * (isClosed ? 1.0f : spoke.coverage));
        }
    }
    JoinRows(mesh, start, (mesh.VertexCount() - start) / static_cast<int>(rings.size()));
}

void AddRoundedBox(Mesh& mesh, const RoundedBox& box, float pixel, const Function<Color(Vec2)>& colorAt) {
    const float thickness = std::min(box.size.x, box.size.y);
    if (!(thickness > 0.0f)) {
        return;
    }
    const int start = mesh.VertexCount();
    std::vector<Vec2> outline;
    const auto addRing = [&](float scale, float coverage) {
        for (const Vec2 point : outline) {
            AddShapeVertex(mesh, point * scale, colorAt(point * scale), coverage);
        }
    };

    const bool isFrame = box.border > 0.0f && box.border < thickness / 2.0f;
    const std::vector<BandStop> insets = FringedBand(0.0f, isFrame ? box.border : thickness, pixel);
    for (const BandStop& inset : std::span(insets).first(isFrame ? insets.size() : 2)) {
        outline = InsetOutline(box, inset.position, pixel);
        addRing(1.0f, inset.coverage);
    }
    for (int step = box.divisions - 1; step >= 0 && !isFrame; --step) {
        addRing(static_cast<float>(step) / static_cast<float>(box.divisions), insets[1].coverage);
    }
    JoinRows(mesh, start, static_cast<int>(outline.size()));
}

} // namespace Quill::Engine::Tessellation
