/*
 * Runs the ability of the Ember template by itself, without a level to drive it, and follows its
 * cooldown of 30 seconds. The tests ask the worker for its abilities, wait for them to arrive,
 * activate them directly or through the activator, and count the trigger events that the bellows
 * send. Stepping to either side of the 30 seconds shows when they come to rest and can go off
 * again.
 */
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

class WorkerContentTest : public Testing::GameTest {};

TEST_F(WorkerContentTest, EmbersBellowsGoOffOnceActivatedAndRestForTheirCooldown) {
    BootGame();
    LoadGameScene(GameScene::VenueGameplay, R"({"/Ember": {"template": "@templates/workers/ember"}})");
    const Handle<WorkerBehaviour> ember = Find<WorkerBehaviour>("Ember");
    // The test asks for the abilities itself and then waits, as they are not there when the call
    // returns.
    ember->InstantiateAbilities();
    ASSERT_TRUE(StepUntil([&] { return !ember->Abilities().empty(); }));
    ASSERT_EQ(Count(ember->Abilities()), 1) << "A worker without a loadout brings its default ability.";
    const Handle<WorkerAbilityBehaviour> bellows = ember->Abilities()[0];
    const Handle<WorkerAbilityTimer> cooldown = bellows->GetComponent<WorkerAbilityTimer>();
    EXPECT_FLOAT_EQ(cooldown->Duration(), 30.0f) << "Its cooldown at level 1.";

    int triggers = 0;
    // The comparison adds 1 for the bellows and 0 for any other ability, so only their own signals
    // are counted.
    GameSessionEventBroadcaster::Subscribe<WorkerAbilityTriggerEventData>(
        this, [&](const WorkerAbilityTriggerEventData& signal) { triggers += signal.abilityBehaviour == bellows; });
    bellows->Activate();
    EXPECT_EQ(triggers, 1);
    EXPECT_TRUE(cooldown->IsTicking());
    // The two waits bracket the cooldown: 29 seconds leave it running and 31 are past its 30.
    StepSeconds(29.0f);
    EXPECT_TRUE(bellows->IsActive());
    StepSeconds(2.0f);
    EXPECT_FALSE(bellows->IsActive()) << "The cooldown is over.";
    bellows->Activate();
    EXPECT_EQ(triggers, 2);

    // A second ability from the same instantiator joins the first rather than replacing it.
    ember->InstantiateAbility(bellows->Config());
    ASSERT_TRUE(StepUntil([&] { return Count(ember->Abilities()) == 2; }));
    // The handle would be false if the first ability had been destroyed to make room for the
    // second.
    EXPECT_TRUE(bellows) << "The first is still there.";
}

TEST_F(WorkerContentTest, TheActivatorSetsTheBellowsGoingOnlyWhenTheyAreAtRest) {
    BootGame();
    LoadGameScene(GameScene::VenueGameplay, R"({"/Ember": {"template": "@templates/workers/ember"},
                                                "/Activator": {"WorkerAbilityActivator": {}}})");
    const Handle<WorkerBehaviour> ember = Find<WorkerBehaviour>("Ember");
    ember->InstantiateAbilities();
    ASSERT_TRUE(StepUntil([&] { return !ember->Abilities().empty(); }));
    const Handle<WorkerAbilityBehaviour> bellows = ember->Abilities()[0];
    const Handle<WorkerAbilityActivator> activator = Find<WorkerAbilityActivator>("Activator");

    int triggers = 0;
    GameSessionEventBroadcaster::Subscribe<WorkerAbilityTriggerEventData>(
        this, [&](const WorkerAbilityTriggerEventData& signal) { triggers += signal.abilityBehaviour == bellows; });
    // Null is accepted and triggers nothing, as the count of 1 further down confirms.
    activator->Activate(nullptr);
    activator->Activate(bellows);
    EXPECT_TRUE(bellows->IsActive());
    // The Working child follows the ability: shown while the cooldown runs and hidden once it is
    // over.
    EXPECT_TRUE(bellows->GetObject()->FindChild("Working")->IsActiveSelf());
    StepSeconds(10.0f);
    activator->Activate(bellows);
    EXPECT_EQ(triggers, 1) << "A tap during the cooldown does nothing.";
    // Together with the 10 seconds before the second tap this makes 31, just past the cooldown.
    // Had that tap started the cooldown again, only 21 seconds would have run and Working would
    // still be showing.
    StepSeconds(21.0f);
    EXPECT_FALSE(bellows->GetObject()->FindChild("Working")->IsActiveSelf());
    activator->Activate(bellows);
    EXPECT_EQ(triggers, 2);
}

} // namespace

} // namespace Quill::FW2
