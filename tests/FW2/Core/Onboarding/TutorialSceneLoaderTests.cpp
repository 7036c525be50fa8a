/*
 * Checks when the hub's linear and contextual tutorial loaders open a tutorial, and when condition
 * triggers fire. The linear loader is fed level events by hand in the order loaded, perhaps won,
 * unloaded, and decides at the unload. The contextual loader is asked directly and consults both
 * the save and the shared active tutorial state. The triggers are fed condition reports, and one
 * kind answers at once while the other answers after a wait counted in ticks. Everything opened or
 * fired ends as a note on one probe.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Onboarding/Tutorial/ContextualTutorialSceneLoader.h"
#include "FW2/Core/Onboarding/Tutorial/ContextualTutorialTriggers.h"
#include "FW2/Core/Onboarding/Tutorial/LinearTutorialSceneLoader.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"
#include "Support/AllocationCount.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

/// The hub's tutorial loaders beside a probe that notes what they open.
class TutorialSceneLoaderTest : public Testing::GameTest {
protected:
    // The active tutorial is cleared before the scene loads, so that no loader starts up believing
    // that one runs. One tick then passes and its notes are thrown away, which leaves each test
    // with an empty probe.
    void SetUp() override {
        BootGame();
        TutorialActiveState::Toggle(false, "");
        LoadGameScene(GameScene::VenueHub, R"json({
            "/Probe": {"ResponderProbe": {}},
            "/Linear": {"LinearTutorialSceneLoader": {"testEvent": "/Probe:Note"}},
            "/Contextual": {"ContextualTutorialSceneLoader": {"tutorialKey": "first_pest", "autoPlay": false,
                                                               "testEvent": "/Probe:Note('contextual')"}},
            "/Cleared": {"ContextualTutorialClearedTutorialConditionTrigger": {
                "gameplayConditions": [{"key": "hub_a", "state": true}, {"key": "hub_b", "state": false}],
                "onGameplayConditionsMet": "/Probe:Note('due')"}},
            // As a row of hearts reports to a level's lesson, at every tick.
            "/Held": {"ContextualTutorialGameplayConditionTrigger": {
                "gameplayConditions": [{"key": "low_on_hearts", "state": true}],
                "onGameplayConditionsMet": "/Probe:Note('held')"}},
            "/Lesson": {"ContextualTutorialGameplayConditionTrigger": {
                "gameplayConditions": [{"key": "low_on_hearts", "state": true}],
                "onGameplayConditionsMet": "/Contextual:TestTutorialScene"}}
        })json");
        _probe = Find<ResponderProbe>("Probe");
        _linear = Find<LinearTutorialSceneLoader>("Linear");
        _contextual = Find<ContextualTutorialSceneLoader>("Contextual");
        Step(1);
        _probe->TakeNotes();
    }

    /// A played level whose variant has a hub tutorial, as the gameplay scene's loader tells of it.
    static LinearTutorialSceneLoader::VenueGameplaySceneEventData Level() {
        // Only the variant matters to these tests, so the other parts of the event and of the
        // options are null. The variant is read from JSON, so its tutorial reference is resolved
        // as it would be from a config file.
        const auto variant = ReadJson<Ref<LevelVariant>>(
            Json::Parse(R"({"key": "v1", "venueHubTutorial": {"config": "@config/tutorials/hub_welcome"}})"));
        return {nullptr, nullptr, New<VenueGameplayOptions>(nullptr, nullptr, nullptr, variant)};
    }

    // The tests need only the fact of the win, so the event carries default values.
    static OnLevelCompletedEventData Won() { return {}; }

    Handle<ResponderProbe> _probe;
    Handle<LinearTutorialSceneLoader> _linear;
    Handle<ContextualTutorialSceneLoader> _contextual;
};

TEST_F(TutorialSceneLoaderTest, AWonLevelOffersItsHubTutorialButALostOneAfterItDoesNot) {
    // The win must be published between the load and the unload: loading clears it, and unloading
    // reads it to decide whether to prepare options.
    _linear->OnSceneLoaded(Level());
    GameSessionEventBroadcaster::Publish(Won());
    _linear->OnSceneUnloaded(Level());
    ASSERT_TRUE(_linear->Options()) << "The won level's hub tutorial is prepared.";
    // The next level is lost: nothing completes it.
    _linear->OnSceneLoaded(Level());
    EXPECT_FALSE(_linear->GameplayLevelWon()) << "A level that loads has not been won yet.";
    // The options of the first level are still there when the second unloads, so the unload has to
    // drop them and not merely skip preparing new ones.
    _linear->OnSceneUnloaded(Level());
    EXPECT_FALSE(_linear->Options()) << "A lost level starts no hub tutorial.";
}

TEST_F(TutorialSceneLoaderTest, AnAskToOpenDuringTheLevelIsHonouredOnceItsHubTutorialIsKnown) {
    _linear->OnSceneLoaded(Level());
    GameSessionEventBroadcaster::Publish(Won());
    // The options are prepared only at the unload, so this request finds nothing to open. The
    // loader has to remember it, and the unload below then opens the tutorial without a second
    // request.
    _linear->LoadTutorialScene();
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    _linear->OnSceneUnloaded(Level());
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("hub_welcome"));
}

TEST_F(TutorialSceneLoaderTest, AContextualTutorialWaitsForAFirstCompletedTutorialAndForNoneToRun) {
    // Four requests with the same key follow. The first fails on the save, the second on the
    // running tutorial, the third opens, and the fourth fails because the tutorial is complete.
    // The third notes "contextual" just once, so refused requests are dropped and not saved up,
    // unlike the linear loader's early one.
    _contextual->UpdateKeyAndLoad("first_pest");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "A player who has completed no tutorial gets none.";
    Save()->Onboarding()->TryCompleteTutorial("first_shift");
    TutorialActiveState::Toggle(true, "hub_welcome");
    _contextual->UpdateKeyAndLoad("first_pest");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "Never while another tutorial runs.";
    TutorialActiveState::Toggle(false, "");
    _contextual->UpdateKeyAndLoad("first_pest");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("contextual"));
    // Opening also marks the tutorial as the active one under its own key.
    std::string key;
    EXPECT_TRUE(TutorialActiveState::Instance()->TryGetActiveTutorialState(key));
    EXPECT_EQ(key, "first_pest");
    // The active state is cleared again so that only the completion in the save can explain the
    // last refusal.
    TutorialActiveState::Toggle(false, "");
    Save()->Onboarding()->TryCompleteTutorial("first_pest");
    _contextual->UpdateKeyAndLoad("first_pest");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "It starts once.";
}

TEST_F(TutorialSceneLoaderTest, AConditionKeyHoldsOneStateWhateverIsReportedTwice) {
    const auto trigger = Find<ContextualTutorialClearedTutorialConditionTrigger>("Cleared");
    // hub_a: true twice, then false. Were a second record appended for the repeat, the check would read the first.
    trigger->SetConditionTrue("hub_a");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("due"));
    // A repeated report that still meets the conditions fires again; repeats are not filtered out.
    trigger->SetConditionTrue("hub_a");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("due"));
    trigger->SetConditionFalse("hub_a");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "hub_a is now false, as last reported.";
    // Now hub_a is false and hub_b true, the opposite of what the conditions ask on both counts.
    trigger->SetConditionTrue("hub_b");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
}

TEST_F(TutorialSceneLoaderTest, AGameplayConditionReportedAtEveryTickFiresHalfASecondAfterEachReportThatStillHolds) {
    const auto trigger = Find<ContextualTutorialGameplayConditionTrigger>("Held");
    // 40 ticks of low hearts, then a biscuit. The reports of the first 11 ticks end their waits, 30 ticks later, while
    // the hearts are still low; those of the 29 after, once they are not.
    std::vector<size_t> notesByTick;
    // The report comes before the step, so that step is the first of its 30. The report of tick 0
    // fires in the step of tick 29, and that of tick 10 in the step of tick 39, the last one here.
    // A new report neither restarts nor replaces the waits already running.
    for (int tick = 0; tick < 40; ++tick) {
        trigger->SetConditionTrue("low_on_hearts");
        Step(1);
        notesByTick.push_back(_probe->TakeNotes().size());
    }
    trigger->SetConditionFalse("low_on_hearts");
    // The youngest wait began at tick 39 and has 29 ticks left, so 60 ticks see all of them out.
    Step(60);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "a wait that ends once the hearts are no longer low fires nothing";
    // The first 29 entries are 0 and the last 11 are 1, which makes 40 in all.
    const std::vector<size_t> expected = [] {
        std::vector<size_t> notes(40, 0);
        std::fill(notes.begin() + 29, notes.end(), 1);
        return notes;
    }();
    EXPECT_EQ(notesByTick, expected) << "half a second after each report, one each";
}

TEST_F(TutorialSceneLoaderTest, AGameplayConditionReportedAtEveryTickTakesNoMemoryOnceItsWaitsRun) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer owns the allocator";
#endif
#endif
    // The lesson is not due, so that each firing finds the loader without options, waiting for them.
    const auto trigger = Find<ContextualTutorialGameplayConditionTrigger>("Lesson");
    // Twice the length of a wait passes uncounted. Waits start ending at tick 29, so by the end of
    // this loop one begins and one ends at each tick, and any storage that grows on the way there
    // has done so.
    for (int tick = 0; tick < 60; ++tick) {
        trigger->SetConditionTrue("low_on_hearts");
        Step(1);
    }
    std::vector<size_t> allocationsByTick;
    for (int tick = 0; tick < 60; ++tick) {
        // Each difference is taken before push_back stores it, and the next starting count is read
        // after that, so the growth of the vector itself is not counted.
        const size_t before = Testing::AllocationCount();
        trigger->SetConditionTrue("low_on_hearts");
        Step(1);
        allocationsByTick.push_back(Testing::AllocationCount() - before);
    }
    // The counts are compared tick by tick and not as a sum, so a failure shows at which ticks
    // memory was taken.
    EXPECT_EQ(allocationsByTick, std::vector<size_t>(60, 0))
        << "a wait begins and one ends at every tick, and the loader is asked to open the lesson at every tick";
}

} // namespace

} // namespace Quill::FW2
