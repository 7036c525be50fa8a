/*
 * Opens the overworld from its real scene rather than from JSON, and checks what the player sees
 * on it. With a save for the first chapter alone, its three venues stand for the three states: c01
 * is open, c02 is locked behind it and c03 is sealed. The tests look at active objects, texts,
 * places on screen and the animation tracks of the figures. The last one taps the profile bar and
 * waits for another scene to open above the map.
 */
#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/Overworld/OverworldController.h"
#include "FW2/Core/Hub/Overworld/OverworldSceneController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Support/Placement.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The overworld as the game ships it.
class OverworldSceneTest : public GameTest {
protected:
    // The wait is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value. Callers therefore assert the handle and its initialization themselves before they go
    // on.
    Handle<GameSceneInstance> OpenMap() {
        BootGame();
        // Gives the first chapter a save record, the only one made here, so c01 is the one venue
        // the player has reached.
        ChapterSave("c01");
        const Handle<GameSceneInstance> map =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::Overworld, GameSceneLoadMode::Additive,
                                {{std::string(OverworldSceneOptions::ParamKey),
                                  AnyValue(New<OverworldSceneOptions>(
                                      Config()->Content()->Seasons()->GetSeason(SampleSeasonKey)))}})
                ->Owner();
        EXPECT_TRUE(StepUntil([&] { return map->IsInitialized(); })) << "The map did not load.";
        Step(2);
        return map;
    }
};

TEST_F(OverworldSceneTest, TheShippedMapShowsAnOpenALockedAndASealedVenueAndTheNextLevel) {
    const Handle<GameSceneInstance> map = OpenMap();
    ASSERT_TRUE(map && map->IsInitialized());
    EXPECT_EQ(Global<SceneManager>().FindComponent<OverworldSceneController>()->OverworldController(),
              Find<OverworldController>("Map"));
    // The season's land comes from its default look.
    EXPECT_TRUE(StepUntil([] {
        return static_cast<bool>(Global<SceneManager>().FindObject("Continent/s01_continent(Clone)", Inactive::Skip));
    }));

    EXPECT_FALSE(Find("Venues/c01/Lock")->IsActiveSelf());
    EXPECT_TRUE(Find("Venues/c01/Progress")->IsActiveSelf());
    EXPECT_TRUE(Find("Venues/c02/Lock")->IsActiveSelf());
    // The tooltip names the chapter that must be finished first, here c01 with its 4 levels, so
    // this text changes with the sample content.
    EXPECT_EQ(Find<Engine::Text>("Venues/c02/Tooltip")->GetText(), "Finish the 4 levels of The Tipsy Cauldron");
    EXPECT_TRUE(Find("Venues/c03/Lock")->IsActiveSelf());
    EXPECT_EQ(Find<Engine::Text>("Venues/c03/Tooltip")->GetText(), "Coming soon");
    for (const char* venue : {"c02", "c03"}) {
        SCOPED_TRACE(venue);
        // Compared in world space, since the tooltip, the figure and the card have different
        // parents or sizes and their local rectangles could not be set against each other.
        const Engine::Rect line = WorldRectOf(Find(std::string("Venues/") + venue + "/Tooltip"));
        EXPECT_FALSE(line.Overlaps(WorldRectOf(Find(std::string("Venues/") + venue + "/Figure"))))
            << "the line that says how to reach the venue is printed below its house, not across it";
        EXPECT_TRUE(Encloses(WorldRectOf(Find(std::string("Venues/") + venue)), line)) << "and within its card";
    }
    EXPECT_EQ(Find<Engine::Text>("Next/Level")->GetText(), "1");
    EXPECT_EQ(Find<Engine::Text>("Next/Label")->GetText(), "The Tipsy Cauldron");

    // The first venue is the newest the player has reached: it celebrates a moment later.
    StepSeconds(1.2f);
    EXPECT_TRUE(Find("Venues/c01/New")->IsActiveSelf());
    // Its tag is seen whole: the profile bar above the first venue does not cover it, nor does it cover the name.
    const Engine::Rect tag = WorldRectOf(Find("Venues/c01/New"));
    EXPECT_FALSE(tag.Overlaps(WorldRectOf(Find("Map/View/Profile"))));
    EXPECT_FALSE(tag.Overlaps(WorldRectOf(Find("Venues/c01/Name"))));

    // Each venue's figure plays its "locked" layer while the venue is locked, and its open venue's layers otherwise.
    const auto playing = [this](const std::string& venue, int track) {
        const Ref<TrackEntry> entry = Find<CanvasSkeleton>("Venues/" + venue + "/Figure")->Tracks()->Current(track);
        return entry ? entry->AnimationName() : std::string();
    };
    // Track 0 carries the locked layer and track 1 the glow of the windows. An open venue leaves
    // the first empty, a locked one the second.
    EXPECT_EQ(playing("c01", 0), "");
    EXPECT_EQ(playing("c01", 1), "glow");
    EXPECT_EQ(playing("c02", 0), "locked");
    EXPECT_EQ(playing("c02", 1), "") << "a locked venue's windows are dark";
    EXPECT_EQ(playing("c03", 0), "locked") << "and so are those of a sealed one";
}

TEST_F(OverworldSceneTest, TheProfileBarOpensTheProfileOverTheMap) {
    const Handle<GameSceneInstance> map = OpenMap();
    ASSERT_TRUE(map && map->IsInitialized());
    GameSceneManager& scenes = *GameSceneManager::Instance();
    // A tap at the place of the profile bar, not a call to its handler, so the test also fails if
    // something covers the bar.
    Hand(*this).Tap("Map/View/Profile");
    ASSERT_TRUE(StepUntil([&] {
        Handle<GameSceneInstance> profile;
        return scenes.TryGetLoadedGameSceneInstance(GameScene::Profile, profile) && profile->IsInitialized();
    })) << "The profile did not open.";
    // The handle would turn false if the profile had replaced the map instead of opening over it.
    EXPECT_TRUE(map) << "the map stays beneath";
}

} // namespace

} // namespace Quill::Testing
