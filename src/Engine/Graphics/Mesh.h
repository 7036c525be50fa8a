#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/BlendMode.h"
#include "Engine/Graphics/Texture.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Quill::Engine {

inline const Rect WholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};

/// A corner of a triangle, in the space of whatever draws it.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
};

/// A run of a mesh's triangles that share a texture.
struct MeshPart {
    /// None draws with the material's texture, or failing that with the vertex colours alone.
    Ref<Texture> texture;
    BlendMode blend = BlendMode::Alpha;
    size_t firstIndex = 0;
    size_t indexCount = 0;
    /// The range of vertices that the triangles use.
    int firstVertex = 0;
    int lastVertex = 0;
};

/// Coloured, textured triangles, drawn in the order they were added and seen from both sides.
///
/// A vector texture is rasterised for the size of the first triangle of its part, so that one must not be stretched.
class Mesh final : public Object {
public:
    /// What it is for, when one looks at it in a debugger or a log.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Empties the mesh and keeps its memory for the next filling.
    void Clear();

    /// Chooses what the triangles added from now on are drawn with. A new part starts only if this is a change.
    void UseTexture(const Ref<Texture>& texture, BlendMode blend = BlendMode::Alpha);

    /// Returns the index of the vertex.
    int AddVertex(const Vertex& vertex);

    /// Throws unless all three vertices have been added.
    void AddTriangle(int first, int second, int third);

    /// The corners go round the quad.
    void AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth);

    void AddRect(const Rect& area, const Rect& uv = WholeTexture, Color32 color = {});

    class QuadFiller;

    /// Adds what lies of another mesh's part on that side of a line to which `normal` points.
    void AddCut(const Mesh& source, const MeshPart& part, Vec2 pointOnLine, Vec2 normal);

    bool IsEmpty() const { return _indices.empty(); }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }

    // From data and size: a span made from the vector itself costs every file that includes this far more to compile.
    std::span<Vertex> Vertices() { return {_vertices.data(), _vertices.size()}; }
    std::span<const Vertex> Vertices() const { return {_vertices.data(), _vertices.size()}; }
    std::span<const MeshPart> Parts() const { return {_parts.data(), _parts.size()}; }
    std::span<const int> IndicesOf(const MeshPart& part) const;

    /// The smallest rectangle around the vertices.
    Rect Bounds() const;

private:
    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<MeshPart> _parts;
};

/// Adds a run of quads, each over the whole of its texture, as `UseTexture` and `AddQuad` would, but makes room for
/// all of them at once and writes them in place. Figures fill their meshes this way on every frame. The room that is
/// left unused goes when the filler does; meanwhile nothing else may add to the mesh.
class Mesh::QuadFiller {
public:
    /// Room for up to `most` quads.
    QuadFiller(Mesh& mesh, size_t most);
    QuadFiller(const QuadFiller&) = delete;
    QuadFiller& operator=(const QuadFiller&) = delete;
    ~QuadFiller();

    /// The corners go round the quad, from the texture's first corner. Throws once the room is used up.
    void Add(const Ref<Texture>& texture, BlendMode blend, const std::array<Vec3, 4>& corners, Color32 color);

private:
    Mesh& _mesh;
    size_t _vertexCount;
    size_t _indexCount;
};

} // namespace Quill::Engine
