/*
 * Drives the responders that turn broadcast game events into calls wired in scene content, and the
 * player experience flow that opens the level-up screen. The fixture boots the game and loads a
 * hall whose wiring ends in a ResponderProbe; tests publish on the session or player data
 * broadcaster and compare the notes taken. The experience tests write to the save first and then
 * publish, because the event is what turns experience into levels. Taking the notes also empties
 * the probe, so each expectation covers only what happened since the last one.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/InLevel/Responders/OnGameplayControllerResponder.h"
#include "FW2/Core/InLevel/Responders/OnLevelEventResponder.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "FW2/Core/Roster/LevelUps/OnPlayerExpEventResponder.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Touch/TriggerSwitch.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

// Event targets read as object path, colon, method. NoteName records the name of the object that
// the event passes along, while Note records the quoted text. The bell listens to the lever by its
// key and, with invokeOnSubscribe, reports the lever's state as soon as it subscribes.
constexpr const char* Hall = R"json({
    "/Probe": {"ResponderProbe": {}},
    "/Potion": {"ItemBehaviour": {}},
    "/Items": {"OnItemEventResponder": {"onDestroyed": "/Probe:NoteName", "onDiscarded": "/Probe:Note('discarded')"}},
    "/Level": {"OnLevelEventResponder": {"onLevelCompleted": "/Probe:Note('completed')",
                                          "onLevelFailed": "/Probe:Note('failed')"}},
    "/Saves": {"OnPlayerDataEventResponder": {
        "onPlayerDataSaved": "/Probe:Note('saved')",
        "onPlayerDataSavingSuspended": "/Probe:Note('suspended')",
        "onPlayerDataSavingReenabled": "/Probe:Note('reenabled')"
    }},
    "/Lever": {"TriggerSwitch": {"identifier": "lever"}},
    "/Bell": {"OnTriggerSwitchResponder": {"key": "lever", "invokeOnSubscribe": true,
                                            "onSwitchOn": "/Probe:Note('on')", "onSwitchOff": "/Probe:Note('off')"}}
})json";

class ChannelResponderTest : public Testing::GameTest {
protected:
    // The probe is looked up last, since it exists only once the hall is loaded. By then the bell
    // has already subscribed and left an "off" in the notes.
    void SetUp() override {
        BootGame();
        AddGameScene(GameScene::CharacterSequence);
        LoadGameScene(GameScene::VenueHub, Hall);
        _probe = Find<ResponderProbe>("Probe");
    }

    // Touches only the inventory. The level stays as it was until OnPlayerExpEventData is
    // published.
    static void GainExperience(int amount) {
        Save()->Inventory()->SetResource(Config()->Progression()->PlayerXP(), amount);
    }

    /// The level-ups that the sequence scene was opened with, once it has loaded.
    std::vector<PlayerLevelUpSequence> ShownLevelUps() {
        Ref<LevelUpUISceneOptions> options;
        // The screen opens over several frames, so the scene instance may still be null and its
        // parameter missing at first. EXPECT is used because ASSERT cannot return from a function
        // with a result; after a timeout the list is simply empty.
        EXPECT_TRUE(StepUntil([&] {
            const Handle<GameSceneInstance> instance =
                GameSceneManager::Instance()->GetLoadedGameSceneInstance(GameScene::CharacterSequence);
            if (instance) {
                instance->TryGetParameter(LevelUpUISceneOptions::ParamKey, options);
            }
            return static_cast<bool>(options);
        })) << "The level-up screen did not open.";
        if (options) {
            // Stands in for the player closing the screen. The close callback leads to the
            // publisher's onEndCallback, so callers may count endings only after this helper has
            // returned.
            options->CloseSceneCallback().InvokeIfSet();
            return options->PlayerLevelUps();
        }
        return {};
    }

    Handle<ResponderProbe> _probe;
};

TEST_F(ChannelResponderTest, ChannelSignalsReachTheEventsThatContentWired) {
    const Handle<ItemBehaviour> potion = Find<ItemBehaviour>("Potion");
    GameSessionEventBroadcaster::Publish(OnItemDestroyedEventData(potion));
    // Leaves no note: a removed item is neither destroyed nor discarded, so "discarded" is missing
    // from the expected list.
    GameSessionEventBroadcaster::Publish(OnItemRemovedEventData(potion));
    GameSessionEventBroadcaster::Publish(OnLevelCompletedEventData());
    PlayerDataEventBroadcaster::Publish(OnPlayerDataSavedEvent());
    // One event type serves both wired events, and isSuspended picks between them.
    PlayerDataEventBroadcaster::Publish(OnPlayerDataSavingSuspendedEvent{.isSuspended = true});
    PlayerDataEventBroadcaster::Publish(OnPlayerDataSavingSuspendedEvent{.isSuspended = false});
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("off", "Potion", "completed", "saved", "suspended", "reenabled"))
        << "The lever was told first, as it was found off.";

    // Switching the objects off must silence their responders, though the same kinds of event were
    // noted a moment ago.
    for (const char* path : {"Items", "Level", "Saves"}) {
        Find(path)->SetActive(false);
    }
    GameSessionEventBroadcaster::Publish(OnItemDestroyedEventData(potion));
    GameSessionEventBroadcaster::Publish(OnLevelFailedEventData());
    PlayerDataEventBroadcaster::Publish(OnPlayerDataSavedEvent());
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
}

TEST_F(ChannelResponderTest, TheSwitchResponderSubscribesOnceUntilItUnsubscribes) {
    const Handle<TriggerSwitch> lever = Find<TriggerSwitch>("Lever");
    const Handle<OnTriggerSwitchResponder> bell = Find<OnTriggerSwitchResponder>("Bell");
    // Drops the "off" noted while the scene loaded.
    _probe->TakeNotes();
    // The bell is subscribed already. A second subscription would show up as another "off" now or
    // as a doubled "on" after the toggle.
    bell->Subscribe();
    lever->Toggle(true);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("on"));
    bell->Unsubscribe();
    // Missed while unsubscribed, but not lost: the next Subscribe finds the lever off and reports
    // that before the toggle adds "on".
    lever->Toggle(false);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    bell->Subscribe();
    lever->Toggle(true);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("off", "on")) << "Told of the state it found, then of the change.";
}

TEST_F(ChannelResponderTest, ExperienceRaisesThePlayerAndShowsTheLevelsThatBroughtRewards) {
    Save()->SetLevel(1);
    GainExperience(350);
    int ended = 0;
    PlayerDataEventBroadcaster::Publish(OnPlayerExpEventData{.onEndCallback = [&] { ++ended; }});
    const std::vector<PlayerLevelUpSequence> shown = ShownLevelUps();
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].level, 2);
    EXPECT_EQ(shown[0].rewards.size(), 1u);
    EXPECT_EQ(shown[1].level, 3);
    EXPECT_EQ(Save()->Level(), 3);
    EXPECT_EQ(ended, 1) << "The screen's close callback is the end callback.";

    // Nothing to gain: only the end callback, and only once the publisher lets it run.
    Action<> held;
    // The level-ups were claimed by the first event, so no screen opens. The step handed to
    // waitForAnimation is kept rather than run, which holds the count at 1 until held() raises it
    // to 2.
    PlayerDataEventBroadcaster::Publish(OnPlayerExpEventData{.onEndCallback = [&] { ++ended; },
                                                             .waitForAnimation = [&](Action<> step) { held = step; }});
    EXPECT_EQ(ended, 1);
    held();
    EXPECT_EQ(ended, 2);
}

/// The sample's table, but for its first step, which brings nothing: a level whose list of rewards is empty, as are
/// those of the levels that the table pads out.
class LevelUpWithoutRewardsTest : public ChannelResponderTest {
protected:
    // The table goes in ahead of the base SetUp, which boots the game. Level 2 has no rewards
    // entry at all, and level 4 lies beyond the three listed levels, so it is a padded one.
    void SetUp() override {
        AddFile("config/progression.json", R"({
            "$type": "GameProgressionConfigAsset", "key": "progression", "version": "1",
            "playerXP": {"config": "@config/resources/xp", "maxQuantity": 9999999},
            "playerLevels": {"levels": [
                {"requiredXP": 0},
                {"requiredXP": 100},
                {"requiredXP": 100, "rewards": [{"GemRewardConfig": "@config/resources/gem", "quantity": 5}]}
            ]},
            "patronLevels": {"levels": [{}, {"requiredTokens": 5, "coinCost": 50}]},
            "workerPP": {"config": "@config/resources/wpp", "maxQuantity": 99999},
            "workerLevels": {"levels": [{}, {"requiredPP": 20}]}
        })");
        ChannelResponderTest::SetUp();
    }
};

// Going from level 1 to 4 passes three levels, of which only level 3 has a gem reward. The screen
// gets that one entry, while the save takes all three levels.
TEST_F(LevelUpWithoutRewardsTest, OnlyTheLevelsThatBringRewardsAreShown) {
    Save()->SetLevel(1);
    GainExperience(300);
    int ended = 0;
    PlayerDataEventBroadcaster::Publish(OnPlayerExpEventData{.onEndCallback = [&] { ++ended; }});
    const std::vector<PlayerLevelUpSequence> shown = ShownLevelUps();
    ASSERT_EQ(shown.size(), 1u) << "levels 2 and 4 bring nothing";
    EXPECT_EQ(shown[0].level, 3);
    EXPECT_EQ(shown[0].rewards.size(), 1u);
    EXPECT_EQ(Save()->Level(), 4) << "levels without rewards are gained all the same";
    EXPECT_EQ(ended, 1);
}

TEST_F(ChannelResponderTest, WithoutALastVisitedChapterTheEndCallbackStillRuns) {
    // The key names no chapter of the sample season, so the flow has to end early. The callback
    // then runs within Publish itself, with no frame stepped, and a publisher waiting on it is not
    // left hanging.
    GameSessionUtility::SetLastVisitedSeasonChapter(Testing::SampleSeasonKey, "no_such_chapter");
    GainExperience(350);
    int ended = 0;
    PlayerDataEventBroadcaster::Publish(OnPlayerExpEventData{.onEndCallback = [&] { ++ended; }});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Save()->Level(), 1) << "Nothing is gained without a chapter to claim in.";
}

} // namespace

} // namespace Quill::FW2
