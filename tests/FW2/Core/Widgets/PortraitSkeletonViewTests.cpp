/*
 * Loads a fox figure with a portrait component and checks how it is fitted to a window, which
 * animations it queues, and when the tasks that wait for the figure to be bound come to an end.
 * The fixture builds the components from JSON; the tests then either load the asset through the
 * portrait or report the bind by hand. The last two tests cover waits that no bind will end.
 */
#include "Engine/Animation/Skeleton/RenderSeparator.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "FW2/Core/Widgets/PortraitSkeletonView.h"
#include "SpineExtensions/Support/FigureTest.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

/// A fox's portrait, loaded as the patron's window loads it.
class PortraitTest : public FigureTest {
protected:
    // The queue and the asset are pasted into the JSON as they stand, so the queue has to be a
    // whole JSON array. Two rows name the same location on purpose: the tests expect the later
    // one, with scale 1.2 and a delay of 0.5. The loader is in manual mode, so a test calls Load
    // itself.
    void LoadPortrait(const std::string& queue, const std::string& asset = "@skeletons/fox.skeleton") {
        LoadFoxWithoutData(R"(
            "AssetReferenceSkeletonDataAssetVariantLoader": {
                "mode": "Manual",
                "assetToLoad": [{"asset": ")" +
                           asset + R"("}],
                "onAssetLoadedEvent": ".:SkeletonAnimationSkeletonDataAssetBinder.OnAssetLoaded"
            },
            "SkeletonAnimationSkeletonDataAssetBinder": {"skeletonAnimation": ".", "onBindAsset": ".:OnAssetBind"},
            "RenderSeparator": {},
            "PortraitSpine": {
                "graphicMain": ".",
                "loader": ".",
                "locations": [
                    {"location": "PATRON_DETAIL_WINDOW", "scale": 0.8},
                    {"location": "PATRON_DETAIL_WINDOW", "scale": 1.2, "actionDelay": 0.5}
                ],
                "animationQueue": )" +
                           queue + "}");
    }

    Handle<PortraitSpine> Portrait() const { return Find<PortraitSpine>("Fox"); }
    float Scale() const { return Fox()->GetTransform()->LocalScale().x; }

    /// What plays on track 0, and whether it repeats.
    std::string Now() const {
        // An empty track has no entry, which reads as "nothing".
        const Ref<TrackEntry> entry = Fox()->Tracks()->Current(0);
        return entry ? entry->AnimationName() + (entry->Loop() ? " (loop)" : "") : "nothing";
    }
};

TEST_F(PortraitTest, ALoadFitsTheFigureToTheWindowAndPlaysTheRowRepeatingTheLast) {
    LoadPortrait(R"(["cheer", "idle"])");
    Await(Portrait()->Load(PortraitLocation::PATRON_DETAIL_WINDOW));
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
    EXPECT_FLOAT_EQ(Portrait()->CurrentTransform().actionDelay, 0.5f);
    EXPECT_FALSE(Find<RenderSeparator>("Fox")->IsEnabled());
    EXPECT_EQ(Fox()->GetRenderer()->SortingOrder(), 2);
    EXPECT_EQ(Fox()->GetRenderer()->MaskInteraction(), MaskInteraction::VisibleInside);
    EXPECT_EQ(Now(), "cheer");
    // By 1.1 seconds "cheer" has run out and the last of the row has taken over, repeating.
    StepSeconds(1.1f);
    EXPECT_EQ(Now(), "idle (loop)");
    EXPECT_TRUE(std::ranges::count(Infos(), "portrait spine loaded") == 1);
    EXPECT_TRUE(std::ranges::count(Infos(), "asset binded") == 1);

    // Hiding puts the scale back to 1, and showing applies the window's 1.2 again.
    Portrait()->HidePortraitSpine();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Portrait()->ShowPortraitSpine();
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
}

TEST_F(PortraitTest, ARowOfOneRepeats) {
    LoadPortrait(R"(["wave"])");
    Await(Portrait()->Load(PortraitLocation::PATRON_DETAIL_WINDOW));
    EXPECT_EQ(Now(), "wave (loop)");
}

TEST_F(PortraitTest, AnEmptyRowChangesNothing) {
    LoadPortrait("[]");
    Await(Portrait()->Load(PortraitLocation::PATRON_DETAIL_WINDOW));
    EXPECT_EQ(Now(), "nothing");
}

TEST_F(PortraitTest, SettingUpBeforeTheBindWaitsForIt) {
    LoadPortrait(R"(["cheer"])");
    const Task<> setUp = Portrait()->Initialize(PortraitLocation::PATRON_DETAIL_WINDOW);
    // Nothing has called Load, so the wait is still open after half a second.
    StepSeconds(0.5f);
    EXPECT_FALSE(setUp.IsCompleted());
    // The bind is reported by hand here, in place of the loader and binder.
    Portrait()->OnAssetBind();
    RebuildFox();
    Await(setUp);
    EXPECT_EQ(Now(), "cheer (loop)");
    // Once bound, it is bound for good.
    EXPECT_TRUE(Portrait()->RefreshAfterBind().IsCompleted());
}

TEST_F(PortraitTest, TheWaitEndsWhenTheLoadFails) {
    // The file exists and parses, but it describes no skeleton, so the load fails on its content
    // and not on a missing file.
    AddFile("skeletons/missing.json", "{}");
    LoadPortrait(R"(["cheer"])", "@skeletons/missing");
    const Task<> waiting = Portrait()->Initialize(PortraitLocation::PATRON_DETAIL_WINDOW);
    Await(Portrait()->Load(PortraitLocation::PATRON_DETAIL_WINDOW));
    EXPECT_TRUE(TookError("is no SkeletonData"));
    EXPECT_TRUE(TookError("could not be loaded"));
    // The waiting task gets one more frame to notice that the load has failed.
    Step();
    EXPECT_TRUE(waiting.IsCompleted());
}

TEST_F(PortraitTest, TheWaitEndsWhenThePortraitGoes) {
    LoadPortrait(R"(["cheer"])");
    const Task<> orphaned = Portrait()->RefreshAfterBind();
    // The task outlives the portrait it waits on, and must complete and not hang.
    Destroy(Find<SceneObject>("Fox"));
    Step(2);
    EXPECT_TRUE(orphaned.IsCompleted());
}

} // namespace

} // namespace Quill::Testing
