/*
 * Binds skeleton data and materials to figures in the world and on a canvas, and checks what
 * binding does to their tracks, enabled state and rectangle. The first test takes a figure from
 * its template through idling, cheering and removal. The others call BindAsset directly and
 * compare the state before and after, since the binders differ in whether they enable their
 * target.
 */
#include "Engine/Scene/RectTransform.h"
#include "SpineExtensions/AssetManagement/SkeletonAssetBinders.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "SpineExtensions/Support/FigureTest.h"

namespace Quill::Testing {
namespace {

using SkeletonBinderTest = FigureTest;

TEST_F(SkeletonBinderTest, ALoadedFigureIdlesCheersAndFadesAway) {
    Screen::SetSize(540, 540);
    LoadScene(R"({"/Camera": {"Camera": {"main": true, "size": 2.7, "background": "#f3e6d0"}},
                  "/Shelf": {"RectangleShape": {"size": [6, 0.6], "color": "#3f8f6b", "order": -1}},
                  "/Fox": {"template": "@templates/Fox", "position": [0, -2.3]}})");
    const Handle<SpineSkeletonAnimator> animator = Find<SpineSkeletonAnimator>("Fox");
    // Asked for before the skeleton is built, so the request has to be held and replayed.
    animator->PerformAnimation("start_idle");
    ASSERT_FALSE(Fox()->IsBuilt());
    StepSeconds(1);
    EXPECT_EQ(Playing(0), "idle");
    EXPECT_EQ(Playing(1), "wave");

    Fox()->SetSkinName("pink");
    animator->PerformAnimation("exit_happy");
    StepSeconds(1.4f);
    EXPECT_EQ(Playing(0), "walk");
    EXPECT_EQ(Playing(1), "nothing");
    Frame::Draw().Save("fox-fading");
    StepSeconds(0.7f);
    // The handle turns false once the fade is over and the figure is gone, 2.1 seconds after the
    // exit began.
    EXPECT_FALSE(animator);
}

TEST_F(SkeletonBinderTest, BindingAgainEndsWhatPlayedAndStartsTheLayersOnTheNewTracks) {
    LoadFox(R"("SkeletonAnimationSkeletonDataAssetBinder": {"skeletonAnimation": ".", "onBindAsset": ".:OnBindAsset"},
        "SpineLayeredAnimationController":
            {"skeletonAnimation": ".", "layerAnimationsAmbient": [{"animation": "wave", "index": 1, "onStart": true}]})");
    bool hasEnded = false;
    Fox()->Tracks()->SetAnimation(0, "walk", true)->Events().ended.Subscribe(this, [&] { hasEnded = true; });
    Fox()->SetEnabled(false);
    // Binding the data the figure already has still ends "walk" and empties track 0, while the
    // ambient layer starts anew on track 1.
    Find<SkeletonAnimationSkeletonDataAssetBinder>("Fox")->BindAsset(Fox()->Data());
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(Playing(0), "nothing");
    EXPECT_EQ(Playing(1), "wave");
    // Unlike the canvas binders, this one leaves a disabled figure disabled.
    EXPECT_FALSE(Fox()->IsEnabled());
}

TEST_F(SkeletonBinderTest, AFigureOnACanvasIsEnabledByItsBindersAndCanFitItsRectangle) {
    LoadScene(R"({"/Canvas": {"Canvas": {}, "/Guide": {"CanvasSkeleton": {"enabled": false},
        "SkeletonGraphicSkeletonDataAssetBinder": {"skeletonGraphic": "."},
        "SkeletonGraphicMaterialBinder": {"skeletonGraphic": "."}}}})");
    const Handle<CanvasSkeleton> guide = Find<CanvasSkeleton>("Guide");
    // A copy differs from the default material, so the comparison below can only hold if the
    // binder assigned it.
    const Ref<Material> material = Material::Default()->Copy();
    Find<SkeletonGraphicMaterialBinder>("Guide")->BindAsset(material);
    EXPECT_TRUE(guide->IsEnabled());
    EXPECT_EQ(guide->Material(), material);
    EXPECT_FALSE(guide->MatchRectToBounds());

    // Disabled again so that the data binder has to enable it by itself. Only this binder also
    // turns on fitting the rectangle to the mesh.
    guide->SetEnabled(false);
    Find<SkeletonGraphicSkeletonDataAssetBinder>("Guide")->BindAsset(
        Global<AssetStore>().Load<SkeletonData>("skeletons/fox.skeleton"));
    EXPECT_TRUE(guide->IsEnabled());
    EXPECT_TRUE(guide->MatchRectToBounds());
    EXPECT_LT(glm::distance(guide->LocalRect().Min(), guide->GetMesh()->Bounds().Min()), 0.01f);
    EXPECT_LT(glm::distance(guide->LocalRect().Max(), guide->GetMesh()->Bounds().Max()), 0.01f);
}

} // namespace
} // namespace Quill::Testing
