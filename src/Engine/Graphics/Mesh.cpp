/*
 * Builds a mesh as one list of vertices, one of indices, and parts that each cover a consecutive
 * run of the indices. New triangles extend the last part, so the texture is chosen before they are
 * added; without a choice, a part with no texture is started. Each part also tracks the lowest and
 * highest vertex it uses. The quad filler keeps the same bookkeeping but writes into room made
 * beforehand, and cutting feeds clipped triangles back through the ordinary methods.
 */
#include "Engine/Graphics/Mesh.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <iterator>

namespace Quill::Engine {

namespace {

// A share of 0 gives `from` and 1 gives `to`. Colours are mixed as bytes and scaled back to 0 to 1
// for `ToByte`: halfway from 0 to 255 is 127.5, passed on as 0.5.
Vertex VertexBetween(const Vertex& from, const Vertex& to, float share) {
    const auto channel = [share](uint8_t start, uint8_t end) {
        return Color32::ToByte(glm::mix<float>(start, end, share) / 255.0f);
    };
    return {glm::mix(from.position, to.position, share),
            glm::mix(from.uv, to.uv, share),
            {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g), channel(from.color.b, to.color.b),
             channel(from.color.a, to.color.a)}};
}

} // namespace

void Mesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _parts.clear();
}

void Mesh::UseTexture(const Ref<Texture>& texture, BlendMode blend) {
    // A part without triangles is dropped, so parts that were chosen but never used do not pile
    // up. It also lets the part before it go on: after triangles with A, choosing B and then A
    // again continues the first part.
    if (!_parts.empty() && _parts.back().indexCount == 0) {
        _parts.pop_back();
    }
    if (_parts.empty() || _parts.back().texture != texture || _parts.back().blend != blend) {
        _parts.push_back({.texture = texture, .blend = blend, .firstIndex = _indices.size()});
    }
}

int Mesh::AddVertex(const Vertex& vertex) {
    _vertices.push_back(vertex);
    return VertexCount() - 1;
}

void Mesh::AddTriangle(int first, int second, int third) {
    // Checked before anything changes, so a throw leaves the mesh as it was.
    const auto [lowest, highest] = std::minmax({first, second, third});
    if (lowest < 0 || highest >= VertexCount()) {
        throw OutOfRangeError("A triangle names a vertex that the mesh does not have.");
    }
    if (_parts.empty()) {
        UseTexture(nullptr);
    }
    MeshPart& part = _parts.back();
    // The first triangle sets the lower end outright, since the initial 0 would otherwise win
    // every comparison.
    part.firstVertex = part.indexCount == 0 ? lowest : std::min(part.firstVertex, lowest);
    part.lastVertex = std::max(part.lastVertex, highest);
    part.indexCount += 3;
    _indices.insert(_indices.end(), {first, second, third});
}

void Mesh::AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth) {
    // Figures add a quad for each of their pictures on every frame, so this skips the checks that the two triangles
    // of vertices added here cannot fail.
    if (_parts.empty()) {
        UseTexture(nullptr);
    }
    const int start = VertexCount();
    _vertices.push_back(first);
    _vertices.push_back(second);
    _vertices.push_back(third);
    _vertices.push_back(fourth);
    MeshPart& part = _parts.back();
    // No minimum is needed later: the new vertices come after all those the part already uses.
    if (part.indexCount == 0) {
        part.firstVertex = start;
    }
    part.lastVertex = std::max(part.lastVertex, start + 3);
    part.indexCount += 6;
    // Two triangles that share the diagonal from the first corner to the third.
    const int corners[] = {start, start + 1, start + 2, start + 2, start + 3, start};
    _indices.insert(_indices.end(), std::begin(corners), std::end(corners));
}

void Mesh::AddRect(const Rect& area, const Rect& uv, Color32 color) {
    const Vec2 min = area.Min();
    const Vec2 max = area.Max();
    const Vec2 uvMin = uv.Min();
    const Vec2 uvMax = uv.Max();
    AddQuad({{min, 0.0f}, uvMin, color}, {{min.x, max.y, 0.0f}, {uvMin.x, uvMax.y}, color}, {{max, 0.0f}, uvMax, color},
            {{max.x, min.y, 0.0f}, {uvMax.x, uvMin.y}, color});
}

// Both lists are longer than their used portion while the filler lives, and the two counts mark
// where that portion ends. With 4 vertices and 6 indices present and room for 10 quads, they grow
// to 44 and 66; after 3 quads the destructor trims them to 16 and 24.
Mesh::QuadFiller::QuadFiller(Mesh& mesh, size_t most)
    : _mesh(mesh), _vertexCount(mesh._vertices.size()), _indexCount(mesh._indices.size()) {
    _mesh._vertices.resize(_vertexCount + 4 * most);
    _mesh._indices.resize(_indexCount + 6 * most);
}

Mesh::QuadFiller::~QuadFiller() {
    _mesh._vertices.resize(_vertexCount);
    _mesh._indices.resize(_indexCount);
}

void Mesh::QuadFiller::Add(const Ref<Texture>& texture, BlendMode blend, const std::array<Vec3, 4>& corners,
                           Color32 color) {
    // Checking the vertices is enough, as the indices were given room for the same number of quads
    // and advance in step.
    if (_vertexCount + 4 > _mesh._vertices.size()) {
        throw OutOfRangeError("A mesh's quad filler has no room left for another quad.");
    }
    // `UseTexture` would not do here: it takes the size of the index list as the start of a part,
    // and that now includes the unused room.
    std::vector<MeshPart>& parts = _mesh._parts;
    if (!parts.empty() && parts.back().indexCount == 0) {
        parts.pop_back();
    }
    if (parts.empty() || parts.back().texture != texture || parts.back().blend != blend) {
        parts.push_back({.texture = texture, .blend = blend, .firstIndex = _indexCount});
    }
    const int start = static_cast<int>(_vertexCount);
    MeshPart& part = parts.back();
    if (part.indexCount == 0) {
        part.firstVertex = start;
    }
    part.lastVertex = std::max(part.lastVertex, start + 3);
    part.indexCount += 6;

    Vertex* const vertices = _mesh._vertices.data() + _vertexCount;
    vertices[0] = {corners[0], {0.0f, 0.0f}, color};
    vertices[1] = {corners[1], {1.0f, 0.0f}, color};
    vertices[2] = {corners[2], {1.0f, 1.0f}, color};
    vertices[3] = {corners[3], {0.0f, 1.0f}, color};
    int* const indices = _mesh._indices.data() + _indexCount;
    indices[0] = start;
    indices[1] = start + 1;
    indices[2] = start + 2;
    indices[3] = start + 2;
    indices[4] = start + 3;
    indices[5] = start;
    _vertexCount += 4;
    _indexCount += 6;
}

// Clips each triangle by walking its edges, keeping corners in front of the line and adding a
// point where an edge crosses it. The source must be another mesh, because adding vertices can
// move the storage that the references and the span point into. The normal may have any length,
// since only signs and ratios of distances count.
void Mesh::AddCut(const Mesh& source, const MeshPart& part, Vec2 pointOnLine, Vec2 normal) {
    UseTexture(part.texture, part.blend);
    const auto distanceOf = [&](const Vertex& vertex) { return glm::dot(Vec2(vertex.position) - pointOnLine, normal); };
    const std::span<const int> indices = source.IndicesOf(part);
    for (size_t triangle = 0; triangle < indices.size(); triangle += 3) {
        const int start = VertexCount();
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = source._vertices[indices[triangle + corner]];
            const Vertex& to = source._vertices[indices[triangle + (corner + 1) % 3]];
            const float fromDistance = distanceOf(from);
            const float toDistance = distanceOf(to);
            if (fromDistance > 0.0f) {
                AddVertex(from);
            }
            // Exactly one end is in front, so the divisor cannot be 0. With distances 3 and -1 the
            // crossing lies at 3 / 4 of the way.
            if ((fromDistance > 0.0f) != (toDistance > 0.0f)) {
                AddVertex(VertexBetween(from, to, fromDistance / (fromDistance - toDistance)));
            }
        }
        // What is left has no corners, three or four. A fan from the first makes one triangle of
        // three and two of four.
        for (int last = start + 2; last < VertexCount(); ++last) {
            AddTriangle(start, last - 1, last);
        }
    }
}

std::span<const int> Mesh::IndicesOf(const MeshPart& part) const {
    return std::span(_indices).subspan(part.firstIndex, part.indexCount);
}

// Counts vertices that no triangle uses, too.
Rect Mesh::Bounds() const {
    if (_vertices.empty()) {
        return {};
    }
    Vec2 min = _vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : _vertices) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    return Rect::FromCorners(min, max);
}

} // namespace Quill::Engine
