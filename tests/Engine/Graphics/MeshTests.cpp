/*
 * Checks that a quad filler adds no more than the room it was given, and that the mesh stays
 * consistent for what is added after it. Each filler lives in a scope of its own, so that it has
 * ended before the mesh is used again.
 */
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Mesh.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {
namespace {

using MeshTest = EngineTest;

TEST_F(MeshTest, AQuadFillerStopsAtItsRoomAndLeavesTheMeshWhole) {
    Mesh mesh;
    const Ref<Texture> texture = New<BitmapTexture>(Bitmap(2, 2));
    const std::array<Vec3, 4> corners{Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 0)};
    {
        Mesh::QuadFiller quads(mesh, 2);
        quads.Add(texture, BlendMode::Alpha, corners, {});
        quads.Add(texture, BlendMode::Alpha, corners, {});
        EXPECT_THROW(quads.Add(texture, BlendMode::Alpha, corners, {}), OutOfRangeError);
    }
    {
        // Room taken but not used must leave no vertices behind.
        Mesh::QuadFiller unused(mesh, 3);
    }
    // A change of texture opens a new part.
    mesh.UseTexture(nullptr);
    mesh.AddRect({{2, 2}, {1, 1}});

    // Three quads of four vertices. Each takes six indices, so the second part starts at index 12
    // and vertex 8.
    ASSERT_EQ(mesh.VertexCount(), 12);
    ASSERT_EQ(mesh.Parts().size(), 2u) << "the filler's two quads share their texture";
    EXPECT_EQ(mesh.Parts()[0].indexCount, 12u);
    EXPECT_EQ(mesh.Parts()[1].firstIndex, 12u);
    EXPECT_EQ(mesh.Parts()[1].firstVertex, 8);
    EXPECT_EQ(mesh.Vertices()[6].uv, Vec2(1, 1));
    EXPECT_EQ(mesh.Vertices()[8].position, Vec3(2, 2, 0));
}

} // namespace
} // namespace Quill::Testing
