/*
 * Checks how the overworld's map reacts to a level opened over it, how it answers button clicks,
 * and how the season's continent is brought in. A probe in the scene notes the map's enter and
 * exit events, so their order and number can be compared. The tests call the map's handlers
 * directly and then step frames, since leaving play mode, resolving a click and loading the
 * continent all take effect later.
 */
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Hub/Overworld/OverworldController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::Testing {

namespace {

class OverworldControllerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        // The continent's asset loader is in manual mode, so nothing loads until the instantiator
        // asks. Its event names the object it sits on, which passes the loaded template to the
        // instantiator.
        LoadGameScene(GameScene::Overworld, R"json({
            "/Probe": {"ResponderProbe": {}},
            "/Map": {"OverworldController": {"onEnterPlayMode": "/Probe:Note('enter')",
                                             "onExitPlayMode": "/Probe:Note('exit')"}},
            "/Button": {"UIButton": {}},
            "/Continent": {"OverworldInstantiator": {},
                           "AssetReferenceGameObjectLoader": {"mode": "Manual", "onAssetLoadedEvent": ".:OnTemplateLoaded"}}})json");
        _map = Find<OverworldController>("Map");
        _probe = Find<ResponderProbe>("Probe");
    }

    Handle<OverworldController> _map;
    Handle<ResponderProbe> _probe;
};

TEST_F(OverworldControllerTest, ALevelStartedFromTheMapHoldsItInPlayModeUntilItGoes) {
    const Handle<GameSceneInstance> level = OpenSampleLevel("l01");
    const Handle<VenueGameplaySceneController> scene =
        level->GetGameSceneController().Cast<VenueGameplaySceneController>();
    _map->OnSceneLoaded({level, scene, nullptr});
    // A second report while the map follows the level enters again, without following it twice.
    _map->OnSceneLoaded({level, scene, nullptr});
    // Taking the notes also empties the probe, so the check after the level has gone sees new
    // notes only.
    EXPECT_THAT(_probe->TakeNotes(), testing::ElementsAre("enter", "enter"));

    scene->OnHome();
    ASSERT_TRUE(StepUntil([&] { return !scene; }));
    // One exit for two enters: had the second report been followed as well, a second exit would be
    // noted here.
    EXPECT_THAT(_probe->TakeNotes(), testing::ElementsAre("exit"));
}

TEST_F(OverworldControllerTest, AClickIsResolvedAFrameLaterAndOnlyWhileItWaits) {
    const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(Find<UIButton>("Button"));
    click->SetResolvers({Handle<IUIResolver>(_map)});
    _map->OpenBetaFeedback(click);
    // Not resolved within the call itself; the frames stepped next do it.
    EXPECT_FALSE(click->IsResolved());
    Step(2);
    EXPECT_TRUE(click->IsResolved());

    const Ref<UIButtonClickEvent> unresolvable = New<UIButtonClickEvent>(Find<UIButton>("Button"));
    // This click was given no resolvers, so it stays unresolved even after the frames have passed.
    // A null click must be ignored.
    _map->ResolveClicks(unresolvable);
    _map->ResolveClicks(nullptr);
    Step(2);
    EXPECT_FALSE(unresolvable->IsResolved());
}

TEST_F(OverworldControllerTest, TheContinentNeedsASeasonFirst) {
    Find<OverworldInstantiator>("Continent")->LoadOverworldGameObject();
    // Reading the error also takes it away, so the same check further down speaks for the second
    // call alone.
    EXPECT_TRUE(TookError("Use PrepareSeason first."));

    // The sample season's default skin names its continent, which the instantiator then shows.
    Find<OverworldInstantiator>("Continent")->LoadOverworld(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    EXPECT_FALSE(TookError("Use PrepareSeason first."));
    EXPECT_TRUE(StepUntil([] {
        // Inactive objects are skipped, so finding the clone means it is shown and not merely
        // loaded.
        return static_cast<bool>(Global<SceneManager>().FindObject("Continent/s01_continent(Clone)", Inactive::Skip));
    }));
}

} // namespace

} // namespace Quill::Testing
