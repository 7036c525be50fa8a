/*
 * Checks how a worker, its ability and its spirit work together, using parts wired up in a
 * hand-written scene. The ability finds its definition through its config and its level through
 * its worker, and tells its listeners when it is instantiated, activated and deactivated. Those
 * listeners write notes into a probe, whose notes are cleared as they are read, so each check sees
 * only what happened since the one before.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/InLevel/Tools/ToolProbe.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilityGetters.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ToolProbe;

/// The sample worker Ember, whom a new player does not have yet, with its one ability beside it.
class WorkerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        // Once the ability is instantiated, its two getters run in the order listed: the cooldown
        // is noted as a number and an attribute as the word 'value'. The state events also report
        // on being enabled, before anything is activated.
        LoadGameScene(GameScene::VenueGameplay, R"json({
          "/Probe": {"ToolProbe": {}},
          "/Bar": {"UIView": {}},
          "/Ember": {"WorkerBehaviour": {"identifier": "@config/workers/ember", "uiView": "/Bar"}},
          "/Spirit": {"UIView": {}, "WorkerSpiritView": {}},
          "/Bellows": {
            "WorkerAbilityBehaviour": {
              "identifier": {"config": "@config/abilities/busy_bellows", "worker": "@config/workers/ember"},
              "onInstantiate": [".:GetCooldownFromWorkAbilityOnAbilityInstantiated.OnAbilityInstantiate",
                                ".:GetAttributesFromWorkerAbility.GetAttributes"]
            },
            "GetCooldownFromWorkAbilityOnAbilityInstantiated": {"onGet": "/Probe:NoteFloat"},
            "GetAttributesFromWorkerAbility": {"attributeGetters": [
              {"$type": "CooldownTimeWorkerAbilityAttributeGetter", "onGetAttributeValue": "/Probe:Note('value')"}]},
            "WorkerAbilityStateEvents": {"workerAbilityBehaviour": ".", "invokeOnEnable": true,
                                         "onWorkerActivated": "/Probe:Note('at work')",
                                         "onWorkerDeactivated": "/Probe:Note('resting')"},
            "WorkerAbilityBroadcaster": {"behaviour": ".", "settings": {}},
            "/Ring": {"WorkerAbilityTimerView": {"discProgress": "Arc"}, "/Arc": {"DiscShape": {}}}
          }})json");
        ember = Find<WorkerBehaviour>("Ember");
        bellows = Find<WorkerAbilityBehaviour>("Bellows");
        probe = Find<ToolProbe>("Probe");
    }

    Handle<WorkerBehaviour> ember;
    Handle<WorkerAbilityBehaviour> bellows;
    Handle<ToolProbe> probe;
};

TEST_F(WorkerTest, AnAbilityIsFoundThroughItsWorkerAndReadsItsCooldownAtTheWorkersLevel) {
    ASSERT_TRUE(bellows->Definition());
    EXPECT_EQ(bellows->Definition()->Key(), "busy_bellows");
    EXPECT_FALSE(ember->Identifier().IsOwned());
    EXPECT_EQ(ember->WorkerLevel(), 1);
    EXPECT_THAT(probe->TakeNotes(), ElementsAre("resting")) << "Its state, as it is enabled.";

    // The cooldown getter falls back to level 1 and notes 30. The attribute getter also runs, and
    // the absence of 'value' shows that it handed nothing on.
    bellows->OnInstantiate(ember);
    // A worker the player lacks counts as level 1 for its cooldown, and hands on no value through the getters.
    EXPECT_THAT(probe->TakeNotes(), ElementsAre("30"));
    // Each change of state is noted once, in the order of the calls.
    bellows->Activate();
    bellows->Deactivate();
    EXPECT_THAT(probe->TakeNotes(), ElementsAre("at work", "resting"));
}

// The ability is handed over first and the spirit second, so the worker has to link the abilities
// it already holds when a spirit is assigned.
TEST_F(WorkerTest, AbilitiesThatArriveBeforeTheSpiritAreWatchedOnceItIsAssigned) {
    ember->OnAbilityInstantiated(bellows);
    EXPECT_THAT(ember->Abilities(), ElementsAre(bellows));
    const Handle<WorkerSpiritView> spirit = Find<WorkerSpiritView>("Spirit");
    ember->AssignSpirit(spirit);
    spirit->PopOut();
    spirit->Fly(Find<SceneObject>("Bar")->GetTransform(), nullptr);
    // Twelve steps of 0.05 seconds give the spirit 0.6 seconds for its flight before the ability
    // goes off.
    Step(12, 0.05f);
    bellows->Activate();
    EXPECT_EQ(spirit->State(), WorkerSpiritView::SpiritState::Idle);

    // Disposing of the ability is enough: the worker drops it from its list without being told by
    // the test.
    bellows->Dispose();
    EXPECT_THAT(ember->Abilities(), IsEmpty()) << "A disposed ability leaves its worker.";
}

TEST_F(WorkerTest, ATriggerTellsTheLevelWhichAbilityWentOffAndTheRingEmptiesWithItsCooldown) {
    // Gets one entry for each signal, so the check below also proves that a single trigger sends a
    // single event.
    std::vector<bool> withSettings;
    GameSessionEventBroadcaster::Subscribe<WorkerAbilityTriggerEventData>(
        this, [&](const WorkerAbilityTriggerEventData& signal) {
            EXPECT_EQ(signal.abilityBehaviour, bellows);
            withSettings.push_back(static_cast<bool>(signal.effectSettings));
        });
    // Broadcast directly, without activating the ability. The scene does give the broadcaster
    // settings, yet the event must arrive without them.
    Find<WorkerAbilityBroadcaster>("Bellows")->BroadcastAbilityTrigger();
    EXPECT_THAT(withSettings, ElementsAre(false)) << "Settings count only when it is told to send them.";

    const Handle<WorkerAbilityTimerView> ring = Find<WorkerAbilityTimerView>("Ring");
    // No progress means a full ring: the arc ends at 6.283185 radians, a whole turn. At a progress
    // of 1 the arc is switched off altogether.
    ring->SetProgress(0.0f);
    EXPECT_TRUE(Find<SceneObject>("Arc")->IsActiveSelf());
    EXPECT_NEAR(Find<DiscShape>("Arc")->EndAngle(), 6.283185f, 1e-5f);
    ring->SetProgress(1.0f);
    EXPECT_FALSE(Find<SceneObject>("Arc")->IsActiveSelf());
}

} // namespace

} // namespace Quill::FW2
