/*
 * Checks the collision shapes and the ColliderWorld that answers queries about them. Shapes are
 * measured directly against worked distances. The other tests load a small scene and ask which
 * colliders lie at a point or along a ray, or step frames to hear of trigger contacts. Queries see
 * a moved or destroyed object without a step, whereas the contact test steps after each move.
 */
#include "Engine/Input/ColliderWorld.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ColliderTest : public EngineTest {
protected:
    static std::vector<std::string> NamesAt(Vec2 point, const OverlapFilter& filter = {}, std::size_t room = 8) {
        std::vector<Handle<Collider2D>> hits(room);
        // Overlap fills the buffer up to its size and returns how many it found; the resize then
        // cuts off the empty handles. With room for 2 and three colliders at the point, two names
        // come back. They keep the order of the query, which the tests rely on.
        hits.resize(Global<ColliderWorld>().Overlap(ConvexShape::Point(point), filter, hits));
        std::vector<std::string> names;
        for (const Handle<Collider2D>& hit : hits) {
            names.push_back(hit->GetObject()->Name());
        }
        return names;
    }
};

TEST(ConvexShapeTest, MeasuresGapsAndPenetration) {
    const ConvexShape box = ConvexShape::Box({0, 0}, {2, 2});
    // Two wide and six high, so the radius is 1 and the straight middle runs from y -2 to 2, with
    // the tips at -3 and 3.
    const ConvexShape capsule = ConvexShape::Capsule({0, 0}, {2, 6}, CapsuleDirection::Vertical);
    const struct {
        const char* name;
        ConvexShape first;
        ConvexShape second;
        // The gap between the shapes or, when negative, the shortest push that parts them. The
        // point (4, 5) is 3 and 4 away from the corner (1, 1), so 5. The boxes overlap by 0.5
        // across and 1.8 upwards, and the smaller counts. The turned box reaches √2 towards the
        // first, to 2 - √2, which is √2 - 1 inside the face at 1. The crossed capsules need 2 for
        // the half length of a middle and 1 for each radius, so -4.
        float separation;
    } cases[] = {
        {"point inside", box, ConvexShape::Point({0.75f, 0}), -0.25f},
        {"point off a corner", box, ConvexShape::Point({4, 5}), 5},
        {"circle that misses the corner", box, ConvexShape::Circle({2, 2}, 1.2f), std::sqrt(2.0f) - 1.2f},
        {"boxes", box, ConvexShape::Box({1.5f, 0.2f}, {2, 2}), -0.5f},
        {"boxes side by side", box, ConvexShape::Box({2, 0.5f}, {2, 2}), 0},
        {"boxes far apart", box, ConvexShape::Box({-9, 4}, {2, 2}), std::sqrt(7.0f * 7.0f + 2.0f * 2.0f)},
        {"turned box", box, ConvexShape::Box({2, 0}, {2, 2}, 45), 1 - std::sqrt(2.0f)},
        {"same center", ConvexShape::Circle({1, 1}, 1), ConvexShape::Circle({1, 1}, 2), -3},
        {"capsule tip", capsule, ConvexShape::Point({0, 4}), 1},
        {"capsule side", capsule, ConvexShape::Circle({1.5f, 1}, 1), -0.5f},
        {"crossed capsules", capsule, ConvexShape::Capsule({0, 0}, {2, 6}, CapsuleDirection::Vertical, 90), -4},
    };
    for (const auto& [name, first, second, separation] : cases) {
        EXPECT_NEAR(first.SeparationFrom(second), separation, 1e-5f) << name;
        // Measured both ways, since each pair may take another path through the code but must give
        // one answer.
        EXPECT_NEAR(second.SeparationFrom(first), separation, 1e-5f) << name;
        // Touching counts, and a circle whose box reaches over the other's corner does not.
        EXPECT_EQ(first.Overlaps(second), separation <= 0.0f) << name;
        EXPECT_EQ(second.Overlaps(first), separation <= 0.0f) << name;
    }
}

TEST_F(ColliderTest, QueriesFilterAndStopWhenFull) {
    LoadScene(R"({
        "/Box": {"BoxCollider2D": {}},
        "/Far": {"position": [0, 0, 5], "CircleCollider2D": {}},
        "/Panel": {"layer": "UI", "CapsuleCollider2D": {}},
        "/Off": {"active": false, "BoxCollider2D": {}}
    })");
    // Without a depth range "Far" counts although it lies at z 5, while the inactive object is
    // left out.
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Box", "Far", "Panel"));
    EXPECT_THAT(NamesAt({0, 0}, {}, 2), ElementsAre("Box", "Far"));
    EXPECT_THAT(NamesAt({0, 0}, {.minDepth = 0, .maxDepth = 0}), ElementsAre("Box", "Panel"));
    EXPECT_THAT(NamesAt({0, 0}, {.layers = LayerMask::Of(Find("Panel")->Layer())}), ElementsAre("Panel"));

    DestroyImmediately(Find("Far"));
    // Two reasons leave "Panel" alone: "Box" is excluded, and "Far" must be gone as soon as it is
    // destroyed.
    EXPECT_THAT(NamesAt({0, 0}, {.excluded = Find<Collider2D>("Box")}), ElementsAre("Panel"));
}

TEST_F(ColliderTest, AShapeFollowsItsObjectAtOnce) {
    LoadScene(R"({"/Arm": {"scale": [2, 2, 1], "/Hand": {"BoxCollider2D": {"offset": [1, 0], "size": [1, 0.2]}}}})");
    // The arm doubles offset and size, so the hand covers x 1 to 3 and y -0.2 to 0.2. A quarter
    // turn of the parent carries it to y 1 to 3, with no step in between.
    EXPECT_THAT(NamesAt({2.9f, 0}), ElementsAre("Hand"));
    Find<Transform>("Arm")->SetLocalRotation({0, 0, 90});
    EXPECT_THAT(NamesAt({2.9f, 0}), IsEmpty());
    EXPECT_THAT(NamesAt({0, 2.9f}), ElementsAre("Hand"));
}

TEST_F(ColliderTest, AConcavePolygonIsRefusedAtLoad) {
    LoadScene(R"({"/Arrow": {"PolygonCollider2D": {"points": [[0, 0], [2, 1], [0, 2], [1, 1]]}}})");
    EXPECT_TRUE(TookError("convex"));
    // The point lies inside the arrow, between its notch at (1, 1) and its tip at (2, 1), so an
    // empty answer shows that the whole shape was refused.
    EXPECT_THAT(NamesAt({1.5f, 1}), IsEmpty());
}

TEST_F(ColliderTest, ARayMeasuresToTheNearFace) {
    LoadScene(R"({
        "/Ahead": {"position": [0, 0, 5], "scale": [1, 1, 4], "Collider3D": {}},
        "/Around": {"Collider3D": {}},
        "/Behind": {"position": [0, 0, -5], "Collider3D": {}},
        "/Beside": {"position": [2, 0, 5], "Collider3D": {}},
        "/Beyond": {"position": [0, 0, 50], "Collider3D": {}}
    })");
    std::vector<RayHit> hits(8);
    // "Ahead" is 4 deep around z 5, so its near face is at 3; "Around" holds the origin, so its
    // distance is 0. The others lie behind, beside and past the length of 10. The hits are not
    // sorted by distance: the nearer one comes second here.
    ASSERT_EQ(Global<ColliderWorld>().CastRay({0, 0, 0}, {0, 0, 1}, 10, {}, hits), 2);
    EXPECT_FLOAT_EQ(hits[0].distance, 3);
    EXPECT_FLOAT_EQ(hits[1].distance, 0);
}

TEST_F(ColliderTest, ATriggerContactIsReportedOncePerEntry) {
    LoadScene(R"({
        "/Foot": {"CircleCollider2D": {}},
        "/Rug": {"position": [3, 0], "BoxCollider2D": {"isTrigger": true}},
        "/Wall": {"BoxCollider2D": {}}
    })");
    std::vector<std::string> entered;
    Find<Collider2D>("Foot")->TriggerEntered().Subscribe(
        this, [&](const Handle<Collider2D>& other) { entered.push_back(other->GetObject()->Name()); });
    // The foot enters the rug at 3, stays on it at 3.1, leaves at 0 and enters again: two reports.
    // It also stands in the wall at 0, which is no trigger and so is not reported.
    for (const float x : {0.0f, 3.0f, 3.1f, 0.0f, 3.0f}) {
        Find<Transform>("Foot")->SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_THAT(entered, ElementsAre("Rug", "Rug"));
}

} // namespace

} // namespace Quill::Testing
