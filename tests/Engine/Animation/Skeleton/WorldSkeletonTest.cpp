/*
 * Loads small scenes from JSON, steps frames and reads back the mesh, bones and animation tracks
 * of a skeleton figure. Figures are measured by how many pictures their renderers hold, springs by
 * how far one bone moves sideways. Several checks run with no step before them, so they also hold
 * the component to rebuilding and handing over pictures at once.
 */
#include "Engine/Animation/Skeleton/WorldSkeleton.h"

#include "Engine/Animation/Skeleton/RenderSeparator.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {
namespace {

class WorldSkeletonTest : public EngineTest {
protected:
    // Four vertices make one picture, so a mesh of 64 vertices counts as 16.
    int PicturesOf(std::string_view path) const { return Find<MeshRenderer>(path)->Mesh()->VertexCount() / 4; }
};

TEST_F(WorldSkeletonTest, IsAbsentUntilItHasDataAndIsMadeAnewByEveryRebuild) {
    LoadScene(R"({"/Fox": {"WorldSkeleton": {"animation": "idle", "skin": "pink"}}})");
    const Handle<WorldSkeleton> fox = Find<WorldSkeleton>("Fox");
    std::string heard;
    fox->AnimationRebuilt().Subscribe(this, [&] { heard += "tracks "; });
    fox->Rebuilt().Subscribe(this, [&] { heard += "figure "; });
    Step();
    EXPECT_FALSE(fox->GetSkeleton());
    EXPECT_FALSE(fox->Tracks());

    fox->SetData(Global<AssetStore>().Load<SkeletonData>("skeletons/fox.skeleton"));
    const Ref<AnimationTracks> first = fox->Tracks();
    // No step lies between SetData and this check, so the build is immediate. The exact text also
    // shows that the dataless step announced nothing.
    EXPECT_EQ(heard, "figure tracks ");
    first->SetAnimation(0, "walk", true);

    fox->Rebuild();
    // Holding the old tracks in a Ref keeps their address from being used again, so the comparison
    // is sound. The "walk" set on them goes with them, while the component's own "idle" and "pink"
    // carry over.
    EXPECT_NE(fox->Tracks(), first);
    EXPECT_EQ(fox->AnimationName(), "idle");
    EXPECT_EQ(fox->GetSkeleton()->Skin()->Name(), "pink");
    EXPECT_EQ(PicturesOf("Fox"), 16);
}

TEST_F(WorldSkeletonTest, PlaysAtItsTimeScaleAndStandsStillWhileDisabled) {
    LoadScene(
        R"({"/Fox": {"WorldSkeleton": {"data": "@skeletons/fox.skeleton", "animation": "idle", "timeScale": 2}}})");
    const Handle<WorldSkeleton> fox = Find<WorldSkeleton>("Fox");
    Step(30);
    fox->SetEnabled(false);
    Step(30);
    // Thirty steps of a sixtieth of a second are 0.5 s, doubled by the time scale to 1.0. The
    // thirty steps while disabled add nothing.
    EXPECT_NEAR(fox->Tracks()->Current(0)->TrackTime(), 1.0f, 0.001f);

    const Handle<WorldSkeleton> copy = Instantiate(fox);
    EXPECT_NE(copy->GetMesh(), fox->GetMesh());
    EXPECT_EQ(copy->GetRenderer()->Mesh(), copy->GetMesh());
}

TEST_F(WorldSkeletonTest, AMistypedAnimationIsLoggedAndTheFigureIsStillBuilt) {
    LoadScene(R"({"/Fox": {"WorldSkeleton": {"data": "@skeletons/fox.skeleton", "animation": "idel"}}})");
    EXPECT_TRUE(TookError("did you mean \"idle\""));
    EXPECT_GT(PicturesOf("Fox"), 0);
}

TEST_F(WorldSkeletonTest, SpringsTrailBehindAsMuchMovementAsTheyInheritAndSettle) {
    AddFile("reed.skeleton.json",
            R"({"bones": {"reed": {"spring": [0, -100]}, "top": {"parent": "reed", "at": [0, -100]}}})");
    LoadScene(R"({"/Reed": {"WorldSkeleton": {"data": "@reed.skeleton"}}})");
    const Handle<WorldSkeleton> reed = Find<WorldSkeleton>("Reed");
    const auto lean = [&] { return reed->GetSkeleton()->BonePosition(2).x; };

    Step();
    reed->GetTransform()->SetPosition({1000, 0, 0});
    Step();
    // The figure jumps right, so the tip trails to the left, but by less than the reed's length of
    // 100.
    EXPECT_THAT(lean(), testing::AllOf(testing::Lt(-10), testing::Gt(-60)));
    // Three frames of a hundred seconds each must not throw the spring into a swing that it cannot
    // settle from.
    Step(3, 100.0f);
    StepSeconds(3);
    EXPECT_NEAR(lean(), 0, 0.01f);

    reed->GetTransform()->SetRotation({0, 0, 20});
    Step();
    EXPECT_GT(lean(), 10);
    StepSeconds(3);

    reed->SetPositionInheritance({0, 0});
    reed->SetRotationInheritance(0);
    // This undoes both the shift of 1000 and the turn of 20 degrees in one go. With nothing
    // inherited, the tip stays within 0.01 of rest after a single step.
    reed->GetTransform()->SetWorldPose({});
    Step();
    EXPECT_NEAR(lean(), 0, 0.01f);
}

TEST_F(WorldSkeletonTest, TheSeparatorSharesTheSlotsOutWhileItIsEnabled) {
    LoadScene(R"({"/Fox": {
        "WorldSkeleton": {"data": "@skeletons/fox.skeleton", "skin": "green"},
        "RenderSeparator": {"splitAt": ["potion"], "parts": ["Back", "Front"]},
        "/Back": {"SkeletonPart": {}}, "/Front": {"SkeletonPart": {}}}})");
    Find<WorldSkeleton>("Fox")->SetMaskInteraction(MaskInteraction::VisibleInside);
    Step();
    // The two parts together hold the figure's 16 pictures, 14 and 2, and its own renderer keeps
    // none that would be drawn twice.
    EXPECT_THAT((std::array{PicturesOf("Fox"), PicturesOf("Back"), PicturesOf("Front")}),
                testing::ElementsAre(0, 14, 2));
    EXPECT_EQ(Find<MeshRenderer>("Front")->MaskInteraction(), MaskInteraction::VisibleInside);

    // The pictures return to the figure without waiting for a step.
    Find<RenderSeparator>("Fox")->SetEnabled(false);
    EXPECT_THAT((std::array{PicturesOf("Fox"), PicturesOf("Back"), PicturesOf("Front")}),
                testing::ElementsAre(16, 0, 0));
    EXPECT_TRUE(Find<MeshRenderer>("Fox")->IsEnabled());
}

} // namespace
} // namespace Quill::Testing
