/*
 * Tests components that tie other objects to a loaded fox figure: position providers read a bone
 * or a point off it, copiers hand a figure's mesh to other renderers, and a setter changes how far
 * its springs inherit motion. Each test loads a scene given as text and reads results through
 * handles found by object name. The providers find their parts when the figure is built and then
 * follow the pose.
 */
#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "SpineExtensions/Controllers/SkeletonPhysicsConstraintSetter.h"
#include "SpineExtensions/Following/SkeletonAnimationMeshCopier.h"
#include "SpineExtensions/Following/SkeletonRendererPositionProvider.h"
#include "SpineExtensions/Support/FigureTest.h"

namespace Quill::Testing {
namespace {

using FollowingTest = FigureTest;

// Compares x and y only, within a hundredth of a unit; a z in the argument is dropped.
MATCHER_P2(IsAbout, x, y, "") {
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

TEST_F(FollowingTest, ProvidersFindTheirPartsOnceTheFigureIsBuiltAndFollowThem) {
    LoadFoxWithoutData(R"("position": [10, 0], "scale": [-2, 2, 1],
        "SkeletonRendererBonePositionProvider": {"skeletonRenderer": ".", "boneName": "hips"},
        "SkeletonRendererPointPositionProvider": {"skeletonRenderer": ".", "slotName": "cork", "pointAttachmentName": "cork"})");
    const auto bone = Find<SkeletonRendererBonePositionProvider>("Fox");
    const auto point = Find<SkeletonRendererPointPositionProvider>("Fox");
    EXPECT_THROW(bone->GetPosition(), NullReferenceError);
    RebuildFox();
    // Undoing the shift of 10 and the scale of (-2, 2) gives the local places: the hips at (0,
    // 0.37), the cork at ((8.1 - 10) / -2, 3.28 / 2) = (0.95, 1.64).
    EXPECT_THAT(bone->GetPosition(), IsAbout(10, 0.74f));
    EXPECT_THAT(point->GetPosition(), IsAbout(8.1f, 3.28f));

    Fox()->SetAnimationName("cheer");
    StepSeconds(0.45f);
    EXPECT_THAT(bone->GetPosition(), IsAbout(10, 2.14f));

    // The setters accept unknown names without complaint; the failure comes when a position is
    // asked for.
    bone->SetBoneName("wing");
    point->SetPointAttachmentName("hat");
    point->SetSlotName("hat");
    EXPECT_THROW(bone->GetPosition(), NullReferenceError);
    EXPECT_THROW(point->GetPosition(), NullReferenceError);
}

TEST_F(FollowingTest, AMissingBoneIsReportedAtTheStartAndAtEveryRebuild) {
    LoadFox(R"("SkeletonRendererBonePositionProvider": {"skeletonRenderer": ".", "boneName": "wing"})");
    EXPECT_TRUE(TookError("Bone with name: wing could not be found on Fox"));
    // At load the missing bone is reported as an error message, while a rebuild throws to its
    // caller.
    EXPECT_THROW(RebuildFox(), NullReferenceError);
}

TEST_F(FollowingTest, CopiersShareTheMeshOfTheirSource) {
    LoadFox(R"("MeshRenderer": {}, "/Mirror": {"MeshRenderer": {}}, "/Pond": {"MeshRenderer": {}},
        "SkeletonAnimationMeshCopier": {"sourceMeshFilter": ".", "sourceSkeletonAnimation": ".", "targetMeshFilter": "Mirror"})");
    LoadScene(R"({"/Canvas": {"Canvas": {}, "/Guide": {"CanvasSkeleton": {"data": "@skeletons/fox.skeleton"}},
        "/Echo": {"MeshGraphic": {},
                  "SkeletonGraphicCanvasCopier": {"sourceSkeletonGraphic": "../Guide", "targetCanvasRenderer": "."}}}})");
    Step();
    EXPECT_EQ(Find<MeshRenderer>("Mirror")->Mesh(), Fox()->GetMesh());
    EXPECT_EQ(Find<MeshGraphic>("Echo")->GetMesh(), Find<CanvasSkeleton>("Guide")->GetMesh());
    // A new target shares the mesh at once, with no step in between.
    Find<SkeletonAnimationMeshCopier>("Fox")->SetTarget(Find<MeshRenderer>("Pond"));
    EXPECT_EQ(Find<MeshRenderer>("Pond")->Mesh(), Fox()->GetMesh());
}

TEST_F(FollowingTest, EnablingTheSpringsGivesFullInheritanceAndApplyingGivesTheStoredOne) {
    LoadFox(R"("SkeletonPhysicsConstraintSetter":
        {"skeletonAnimation": ".", "positionInheritFactor": [0.5, 0.25], "rotationInheritFactor": 2})");
    const auto setter = Find<SkeletonPhysicsConstraintSetter>("Fox");
    const auto factors = [this] { return Vec3(Fox()->PositionInheritance(), Fox()->RotationInheritance()); };
    setter->DisableFactors();
    EXPECT_EQ(factors(), Vec3(0, 0, 0));
    // Enabling writes 1 to each factor and ignores the stored 0.5, 0.25 and 2, which wait for
    // ApplyFactors.
    setter->EnableFactors();
    EXPECT_EQ(factors(), Vec3(1, 1, 1));
    setter->ApplyFactors();
    EXPECT_EQ(factors(), Vec3(0.5f, 0.25f, 2));
}

} // namespace
} // namespace Quill::Testing
