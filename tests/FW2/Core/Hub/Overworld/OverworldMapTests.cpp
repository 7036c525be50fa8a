/*
 * Tests the overworld's scrolling map: the window that the camera gives it, focusing on a venue,
 * the automatic pan and the layout of the picture's slices. Most tests report a resolution, open
 * the map and step time, then compare the map's content offset with the ends of its range. The
 * offset is the state that viewport, focus and pan all work on. Focus and pan take control of the
 * scrolling while they move it and must give it back afterwards.
 */
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "FW2/Core/AppServices/ScreenManager.h"
#include "FW2/Core/Hub/Overworld/OverworldCaptureAssistant.h"
#include "FW2/Core/Hub/Overworld/OverworldFocusTarget.h"
#include "FW2/Core/Hub/Overworld/OverworldMapSliceLayouter.h"
#include "FW2/Core/Hub/Overworld/OverworldViewport.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// A map 30 units wide behind a window that the camera sizes; its offset runs sideways only.
constexpr const char* MapJson = R"({
    "/Camera": {"Camera": {"orthographic": true, "size": 5}},
    "/Map": {
        "OverworldViewport": {"camera": "/Camera"},
        "OverworldCaptureAssistant": {"content": "Content", "panTime": 1},
        "OverworldFocusTarget": {"content": "Content"},
        "/Content": {"UIScrollable": {"viewport": "..", "useViewportAsBounds": true, "contentSize": [30, 10],
                                      "scrollAxis": "Horizontal"}}
    },
    "/Venue": {"position": [12, 3, 0]},
    "/FarVenue": {"position": [400, 0, 0]}})";

class OverworldMapTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        Screen::SetSize(1080, 1920);
    }

    // The map handle is filled only if the scene has a Map object. The slice test loads a scene
    // without one and leaves the handle empty.
    void OpenMap(const std::string& json = MapJson) {
        LoadGameScene(GameScene::Overworld, json);
        if (json == MapJson || json.find("\"/Map\"") != std::string::npos) {
            _map = Find<UIScrollable>("Map/Content");
        }
    }

    /// As the screen manager tells it, which the viewport also asks.
    static void ReportResolution(Vec2 resolution) { ScreenManager::Instance()->SimulateResolution(resolution); }

    Handle<UIScrollable> _map;
};

TEST_F(OverworldMapTest, TheWindowIsWhatTheCameraSeesAndTheMapStartsAtItsFirstEnd) {
    ReportResolution({1080, 1920});
    OpenMap();
    Step();
    // The camera's size is half its height, so size 5 shows 10 units. At 1080 by 1920 the width is
    // 10 * 1080 / 1920 = 5.625.
    EXPECT_EQ(Find<OverworldViewport>("Map")->ViewportSize(), Vec2(5.625f, 10.0f));
    // The map must be wider than its window, or both ends would be the same point and the checks
    // of start and end would prove nothing.
    ASSERT_LT(_map->ContentOffsetMin().x, _map->ContentOffsetMax().x);
    EXPECT_EQ(_map->ContentOffset(), _map->ContentOffsetMin());

    // A new resolution resizes the window but leaves the map where it is.
    _map->SetContentOffset(_map->ContentOffsetMax(), true);
    ReportResolution({1920, 1080});
    // On its side the screen shows the same 10 units of height and 10 * 1920 / 1080, about 17.78,
    // of width.
    EXPECT_FLOAT_EQ(Find<OverworldViewport>("Map")->ViewportSize().x, 10.0f / 1080.0f * 1920.0f);
    EXPECT_EQ(_map->ContentOffset(), _map->ContentOffsetMax());

    // Coming back to the map starts it at its first end again.
    Find<SceneObject>("Map")->SetActive(false);
    Find<SceneObject>("Map")->SetActive(true);
    EXPECT_EQ(_map->ContentOffset(), _map->ContentOffsetMin());

    // Once disabled, it no longer follows the screen.
    Find<OverworldViewport>("Map")->SetEnabled(false);
    ReportResolution({1080, 1920});
    // The screen is upright again, but the disabled viewport keeps the wide size of about 17.78
    // instead of going back to 5.625.
    EXPECT_FLOAT_EQ(Find<OverworldViewport>("Map")->ViewportSize().x, 10.0f / 1080.0f * 1920.0f);
}

TEST_F(OverworldMapTest, FocusMovesOnlySidewaysAndStaysWithinTheMap) {
    ReportResolution({1080, 1920});
    OpenMap();
    Step();
    const Handle<OverworldFocusTarget> focus = Find<OverworldFocusTarget>("Map");
    const UIBounds bounds = _map->ContentOffsetBounds();
    focus->FocusTarget(Find<Transform>("Venue"));
    // The venue stands at (12, 3). Its x becomes the offset, while its y of 3 is dropped because
    // the map scrolls sideways only.
    EXPECT_EQ(_map->ContentOffset(), Vec2(12.0f, bounds.min.y));
    focus->FocusTarget(Find<Transform>("FarVenue"));
    // A target at x 400 lies far beyond the map, so the offset stops at the end of its range.
    EXPECT_EQ(_map->ContentOffset().x, bounds.max.x);
    // It hands control back at once.
    EXPECT_FALSE(_map->IsControlled());
}

TEST_F(OverworldMapTest, TheMapOpensOnTheVenueOfTheLastVisitedChapterWhenItHasOne) {
    ReportResolution({1080, 1920});
    // Swaps the plain focus component for the one that picks a venue by chapter. The searched text
    // must match MapJson to the letter, or nothing is replaced.
    const std::string json =
        Replace(MapJson, R"("OverworldFocusTarget": {"content": "Content"})",
                R"("OverworldFocusVenue": {"content": "Content", "chapterVenueTargets": ["/Venue"]})");
    // The last visit is set before the map opens, because the map picks its venue as it starts.
    // The list of targets goes by chapter, so its single entry belongs to c01.
    Save()->Session()->SetLastVisitedSeason("s01");
    Save()->Session()->SetLastVisitedChapter("c01");
    OpenMap(json);
    StepSeconds(0.1f);
    EXPECT_EQ(_map->ContentOffset().x, 12.0f);

    // Chapter 2 has no target here: the map stays at its first end.
    Restart();
    BootGame();
    ReportResolution({1080, 1920});
    Save()->Session()->SetLastVisitedSeason("s01");
    Save()->Session()->SetLastVisitedChapter("c02");
    OpenMap(json);
    StepSeconds(0.1f);
    EXPECT_EQ(_map->ContentOffset(), _map->ContentOffsetMin());
}

TEST_F(OverworldMapTest, APanRunsFromEndToEndInItsTimeAndCanBeStopped) {
    ReportResolution({1080, 1920});
    OpenMap();
    Step();
    const Handle<OverworldCaptureAssistant> assistant = Find<OverworldCaptureAssistant>("Map");
    const Vec2 minimum = _map->ContentOffsetMin();
    const Vec2 maximum = _map->ContentOffsetMax();
    assistant->StartPanning();
    EXPECT_TRUE(_map->IsControlled());
    StepSeconds(0.5f);
    // The pan takes 1 second, so after half of it the map is near the middle. The tolerance leaves
    // room for the length of a frame.
    EXPECT_NEAR(_map->ContentOffset().x, (minimum.x + maximum.x) / 2.0f, 0.5f);
    // Brings the total to 1.1 seconds, past the pan's end, so the offset must now be exactly the
    // last one.
    StepSeconds(0.6f);
    EXPECT_EQ(_map->ContentOffset(), maximum);
    EXPECT_FALSE(assistant->IsPanning());
    EXPECT_FALSE(_map->IsControlled());

    assistant->StartPanning();
    StepSeconds(0.3f);
    assistant->StopPanning();
    const Vec2 stoppedAt = _map->ContentOffset();
    // Waits longer than the rest of the pan would have taken, so a pan that went on running would
    // have moved the map.
    StepSeconds(1.0f);
    EXPECT_EQ(_map->ContentOffset(), stoppedAt);
    EXPECT_FALSE(_map->IsControlled());
}

TEST_F(OverworldMapTest, SlicesOverlapSoThatTogetherTheySpanTheWholePicture) {
    OpenMap(R"({"/Layout": {"OverworldMapSliceLayouter": {
        "slices": ["/A", "/B", "/C", "/D"], "ppu": 100, "widthPerSliceInPixels": 2048, "totalWidthInPixels": 7424}},
        "/A": {"SpriteRenderer": {}}, "/B": {"SpriteRenderer": {}}, "/C": {"SpriteRenderer": {}},
        "/D": {"SpriteRenderer": {}}})");
    Find<OverworldMapSliceLayouter>("Layout")->ApplyLayout();
    // With 4 slices of 2048 pixels over 7424, each starts (7424 - 2048) / 3 = 1792 pixels after
    // the one before, so neighbours overlap by 256. At 100 pixels per unit the first centre is
    // 10.24, and the others follow at steps of 17.92.
    const std::pair<const char*, float> centres[] = {{"A", 10.24f}, {"B", 28.16f}, {"C", 46.08f}, {"D", 64.0f}};
    for (const auto& [slice, x] : centres) {
        EXPECT_NEAR(Find<Transform>(slice)->Position().x, x, 1e-4f) << slice;
    }
    // The last right edge is the whole width.
    EXPECT_NEAR(Find<Transform>("D")->Position().x + 10.24f, 74.24f, 1e-4f);
}

} // namespace

} // namespace Quill::Testing
