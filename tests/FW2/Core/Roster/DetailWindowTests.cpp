/*
 * Checks how a worker is fitted into an area and how card clicks open and close detail windows.
 * The fit is tested as a plain static calculation, without a scene. The window tests publish
 * clicks on the event channel, and the root in the loaded scene answers by taking a lock and
 * bringing up a window over some frames. They therefore step the game before looking at the
 * instance.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Roster/DetailWindow.h"
#include "FW2/Core/Roster/DetailWindowRoot.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

TEST(DetailWindowFitTest, AWorkerFitsByTheTighterAxisAndAFitOutOfReachGivesTheUsualOne) {
    struct Case {
        Vec2 area;
        float scale;
        Vec2 content;
        float fit;
    };
    // The fits in reach follow area / (scale * content) on the tighter axis: 300 / (0.01 * 200) =
    // 150, while the 100 wide side would allow 300. The rows that yield 319.2 have a result out of
    // reach or nothing to divide by.
    const Case cases[] = {
        {{300, 300}, 0.01f, {100, 200}, 150.0f}, // height 150 against width 300
        {{300, 300}, 0.01f, {200, 100}, 150.0f}, // width 150 against height 300
        {{300, 300}, 0.01f, {0, 200}, 150.0f},   // no width to measure: the height alone
        {{300, 300}, 0.01f, {100, 750}, 319.2f}, // 40 is too small
        {{300, 300}, 0.001f, {50, 50}, 319.2f},  // 6000 is too large
        {{300, 300}, 0.0f, {100, 200}, 319.2f},  // no scale: nothing to go by
        {{0, 0}, 0.01f, {100, 200}, 319.2f},     // no area
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(DetailWindow::WorkerFit(c.area, c.scale, c.content), c.fit)
            << c.content.x << " x " << c.content.y << " at " << c.scale;
    }
}

/// A root that opens the sample's patron window under the key "patron", listed twice.
class DetailWindowRootTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // Both entries share one key but name different templates, so the opened object's name
        // tells which entry was chosen.
        LoadGameScene(GameScene::Market,
                      R"({"/Screen": {"Canvas": {}, "/Root": {"DetailWindowRoot": {"detailWindowRefs": [
          {"key": "patron", "assetReference": "@templates/roster/PatronDetailWindow"},
          {"key": "patron", "assetReference": "@templates/roster/WorkerDetailWindow"}]}}}})");
        root = Find<DetailWindowRoot>("Root");
    }

    static void Click(const std::string& key) {
        OnCardClickedEventData click;
        click.characterKey = "maple";
        click.detailWindowKey = key;
        PatronWorkerUIEventBroadcaster::Publish(click);
    }

    Handle<DetailWindowRoot> root;
};

TEST_F(DetailWindowRootTest, AKeyWithNoWindowOpensNothingAndLeavesTheRootReady) {
    Click("");
    EXPECT_FALSE(root->CardClickLock());
    EXPECT_FALSE(root->DetailWindowInstance());
}

TEST_F(DetailWindowRootTest, OneWindowAtATimeIsOpenedByTheFirstReferenceAndClosingReleasesTheRoot) {
    Click("patron");
    // No frame passes between the two clicks, so the second arrives before the first window is up.
    Click("patron");
    ASSERT_TRUE(StepUntil(
        [&] { return root->DetailWindowInstance() && root->DetailWindowInstance()->GetObject()->IsActiveSelf(); }));
    // The extra frames give a wrongly opened second window time to appear before the children are
    // counted.
    Step(3);
    EXPECT_EQ(root->GetObject()->ChildCount(), 1) << "the second click came while the first window opened";
    EXPECT_EQ(root->DetailWindowInstance()->GetObject()->Name(), "PatronDetailWindow(Clone)");
    EXPECT_TRUE(root->CardClickLock());
    root->DetailWindowInstance()->CloseWindow();
    // Instance and lock are read one frame after the close.
    Step();
    EXPECT_FALSE(root->DetailWindowInstance());
    EXPECT_FALSE(root->CardClickLock());
}

} // namespace

} // namespace Quill::Testing
