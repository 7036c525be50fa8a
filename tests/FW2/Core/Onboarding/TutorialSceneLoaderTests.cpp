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

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

/// The hub's tutorial loaders beside a probe that notes what they open.
class TutorialSceneLoaderTest : public Testing::GameTest {
protected:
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
                "onGameplayConditionsMet": "/Probe:Note('due')"}}
        })json");
        _probe = Find<ResponderProbe>("Probe");
        _linear = Find<LinearTutorialSceneLoader>("Linear");
        _contextual = Find<ContextualTutorialSceneLoader>("Contextual");
        Step(1);
        _probe->TakeNotes();
    }

    /// A played level whose variant has a hub tutorial, as the gameplay scene's loader tells of it.
    static LinearTutorialSceneLoader::VenueGameplaySceneEventData Level() {
        const auto variant = ReadJson<Ref<LevelVariant>>(
            Json::Parse(R"({"key": "v1", "venueHubTutorial": {"config": "@config/tutorials/hub_welcome"}})"));
        return {nullptr, nullptr, New<VenueGameplayOptions>(nullptr, nullptr, nullptr, variant)};
    }

    static OnLevelCompletedEventData Won() { return {}; }

    Handle<ResponderProbe> _probe;
    Handle<LinearTutorialSceneLoader> _linear;
    Handle<ContextualTutorialSceneLoader> _contextual;
};

TEST_F(TutorialSceneLoaderTest, AWonLevelOffersItsHubTutorialButALostOneAfterItDoesNot) {
    _linear->OnSceneLoaded(Level());
    GameSessionEventBroadcaster::Publish(Won());
    _linear->OnSceneUnloaded(Level());
    ASSERT_TRUE(_linear->Options()) << "The won level's hub tutorial is prepared.";
    // The next level is lost: nothing completes it.
    _linear->OnSceneLoaded(Level());
    EXPECT_FALSE(_linear->GameplayLevelWon()) << "A level that loads has not been won yet.";
    _linear->OnSceneUnloaded(Level());
    EXPECT_FALSE(_linear->Options()) << "A lost level starts no hub tutorial.";
}

TEST_F(TutorialSceneLoaderTest, AnAskToOpenDuringTheLevelIsHonouredOnceItsHubTutorialIsKnown) {
    _linear->OnSceneLoaded(Level());
    GameSessionEventBroadcaster::Publish(Won());
    _linear->LoadTutorialScene();
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    _linear->OnSceneUnloaded(Level());
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("hub_welcome"));
}

TEST_F(TutorialSceneLoaderTest, AContextualTutorialWaitsForAFirstCompletedTutorialAndForNoneToRun) {
    _contextual->UpdateKeyAndLoad("first_pest");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "A player who has completed no tutorial gets none.";
    Save()->Onboarding()->TryCompleteTutorial("first_shift");
    TutorialActiveState::Toggle(true, "hub_welcome");
    _contextual->UpdateKeyAndLoad("first_pest");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "Never while another tutorial runs.";
    TutorialActiveState::Toggle(false, "");
    _contextual->UpdateKeyAndLoad("first_pest");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("contextual"));
    std::string key;
    EXPECT_TRUE(TutorialActiveState::Instance()->TryGetActiveTutorialState(key));
    EXPECT_EQ(key, "first_pest");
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
    trigger->SetConditionTrue("hub_a");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("due"));
    trigger->SetConditionFalse("hub_a");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "hub_a is now false, as last reported.";
    trigger->SetConditionTrue("hub_b");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
}

} // namespace

} // namespace Quill::FW2
