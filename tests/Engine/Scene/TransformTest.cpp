/*
 * Checks that placing a nested object at a world position still works after something above it in
 * the hierarchy has moved, turned, grown or been replaced. The fixture places the jar once, a
 * parameter then makes one change, and the test places the jar again at the same spot.
 */
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

namespace {

/// A jar two levels down, moved to one place in the world after each change to what holds it.
class TransformTest : public EngineTest {
protected:
    void SetUp() override {
        // The jar starts at (1, 3, 0), the sum of the shelf's and the box's positions, so reaching
        // Spot gives it a local position of (2, 0, 0).
        LoadScene(R"({"/Shelf": {"position": [1, 2, 0], "/Box": {"position": [0, 1, 0], "/Jar": {}}},
                      "/Cart": {"position": [-4, 0, 0], "rotation": [0, 0, 90]}})");
        // Read once, so that every case starts from a remembered inverse.
        Jar()->SetPosition(Spot);
    }

    Handle<Engine::Transform> Jar() const { return Find("Jar")->GetTransform(); }

    static constexpr Vec3 Spot{3.0f, 3.0f, 0.0f};
};

struct Change {
    const char* what;
    void (*make)(const Handle<SceneObject>& shelf, const Handle<SceneObject>& box, const Handle<SceneObject>& cart);
};

class TransformChangeTest : public TransformTest, public testing::WithParamInterface<Change> {};

TEST_P(TransformChangeTest, AMoveToAPlaceInTheWorldLandsThereWhateverChangedAboveIt) {
    GetParam().make(Find("Shelf"), Find("Box"), Find("Cart"));
    // An inverse left from before the change would give the old local position again. With the box
    // moved to (2, 5, 0), that would put the jar at (5, 7, 0) instead of (3, 3, 0).
    Jar()->SetPosition(Spot);
    EXPECT_NEAR(glm::distance(Jar()->Position(), Spot), 0.0f, 1e-5f) << GetParam().what;
    EXPECT_NEAR(glm::distance(Jar()->InverseTransformPoint(Spot), Vec3(0.0f)), 0.0f, 1e-5f) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TransformChangeTest,
    testing::Values(
        Change{"its parent moved",
               [](const auto&, const auto& box, const auto&) { box->GetTransform()->SetLocalPosition({2, 5, 0}); }},
        Change{"its grandparent turned", [](const auto& shelf, const auto&,
                                            const auto&) { shelf->GetTransform()->SetLocalRotation({0, 0, 45}); }},
        Change{"its grandparent grew",
               [](const auto& shelf, const auto&, const auto&) { shelf->GetTransform()->SetLocalScale({2, 3, 1}); }},
        Change{"its parent went onto another",
               [](const auto&, const auto& box, const auto& cart) { box->SetParent(cart, Keep::LocalPlacement); }}));

} // namespace

} // namespace Quill::Testing
