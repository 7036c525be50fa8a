/*
 * Tests a controller that plays the fox's animations in layers, mostly by a string of the names
 * that have completed. Start loads the figure with the given layers, listens to its tracks and
 * initializes the controller; the tests then step time and compare what has finished so far.
 */
#include "SpineExtensions/Controllers/SpineLayeredAnimationController.h"
#include "SpineExtensions/Support/FigureTest.h"

namespace Quill::Testing {
namespace {

class LayeredAnimationTest : public FigureTest {
protected:
    Handle<SpineLayeredAnimationController> Start(const std::string& layers) {
        LoadFox(R"("SpineLayeredAnimationController": {"skeletonAnimation": ".", )" + layers + "}");
        // Listening comes before Initialize, so that nothing the controller starts can finish
        // unheard. Empty entries add no name.
        Fox()->Tracks()->Events().completed.Subscribe(this, [this](const Ref<TrackEntry>& entry) {
            _completed += entry->IsEmpty() ? "" : entry->AnimationName() + " ";
        });
        const auto controller = Find<SpineLayeredAnimationController>("Fox");
        controller->Initialize();
        return controller;
    }

    std::string _completed;
};

TEST_F(LayeredAnimationTest, AmbientLayersRepeatAfterTheirPauseUnlessActivated) {
    Start(R"("layerAnimationsAmbient": [{"animation": "cheer", "onStart": true, "minWaitTime": 1, "maxWaitTime": 1},
                                        {"animation": "idle", "index": 1}],
             "layerAnimationsRandom": [{"animation": "walk", "index": 2, "onStart": true, "activated": true}])");
    // Three rounds of a one-second pause and a cheer of about one second end near 2, 4 and 6
    // seconds, so the third falls between the two checks. The activated walk finishes once without
    // repeating, and idle, which lacks onStart, isn't heard.
    StepSeconds(5.9f);
    EXPECT_EQ(_completed, "walk cheer cheer ");
    StepSeconds(0.2f);
    EXPECT_EQ(_completed, "walk cheer cheer cheer ");
}

TEST_F(LayeredAnimationTest, ExclusiveLayersTakeTurns) {
    Start(R"("layerAnimationsExclusive": [{"animation": "walk"}, {"animation": "cheer", "index": 1}])");
    StepSeconds(3.4f);
    // Either layer may open, but after that they must alternate.
    EXPECT_THAT(_completed, testing::AnyOf("walk cheer walk cheer ", "cheer walk cheer walk "));
}

TEST_F(LayeredAnimationTest, ALoneExclusiveLayerFollowsItself) {
    Start(R"("layerAnimationsExclusive": [{"animation": "cheer", "minWaitTime": 0.5, "maxWaitTime": 0.5}])");
    StepSeconds(3.2f);
    EXPECT_EQ(_completed, "cheer cheer ");
}

TEST_F(LayeredAnimationTest, ExclusiveLayersOfOneNameEndAfterTheFirst) {
    Start(R"("layerAnimationsExclusive": [{"animation": "walk"}, {"animation": "walk"}])");
    StepSeconds(3);
    EXPECT_EQ(_completed, "walk ");
}

TEST_F(LayeredAnimationTest, ALayerIsPlayedOnlyOnAFreeTrack) {
    // Neither layer gives an index, so both want the same track and wave can't play until idle is
    // removed. The calls that play nothing leave no message either.
    const auto controller =
        Start(R"("layerAnimationsAmbient": [{"animation": "idle", "loop": true}, {"animation": "wave"}])");
    controller->PlayAnimation("unknown");
    controller->PlayAnimation("idle");
    controller->PlayAnimation("wave");
    EXPECT_EQ(Playing(), "idle");
    controller->RemoveAnimationLayer("idle");
    controller->PlayAnimation("wave");
    EXPECT_EQ(Playing(), "wave");
    EXPECT_THAT(Infos(), testing::ElementsAre("Fox Play animation idle", "Fox Remove animation idle",
                                              "Fox Play animation wave"));
}

} // namespace
} // namespace Quill::Testing
