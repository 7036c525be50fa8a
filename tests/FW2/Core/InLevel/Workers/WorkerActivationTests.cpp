/*
 * Checks what happens around a worker's ability when it goes off: the responders that listen for
 * it, the effect it shows, and the bridge that passes its status on. A broadcaster announces its
 * own ability, the responder lets through only the ability it is set to, and then notes the
 * trigger in the probe and tells the spawner to show the effect. The spawner loads its effect once
 * and afterwards only switches it on and off. One scene serves both tests, with a foreign ability
 * and a spawner without an effect as counterexamples.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/InLevel/Tools/ToolProbe.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Core/InLevel/Workers/WorkerActivation.h"
#include "FW2/Support/GameTest.h"
#include "Vellum/Core/Items/ItemBehaviour.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ToolProbe;

/// An item that belongs to no catalog.
class LooseItem final : public ItemBehaviour {
public:
    Ref<IItemDefinition> Definition() const override { return nullptr; }
    // The argument is ignored, so the definition stays null whatever is set.
    void SetDefinition(const Ref<IItemDefinition>& /*definition*/) override {}
};
// Registered under its name so that the scene text below can create one on the Potion object.
QUILL_REGISTER(LooseItem, ItemBehaviour);

/// Two abilities that go off, and the components that show them.
class WorkerActivationTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The template must exist before the scene that refers to it is loaded. Its Puff child
        // starts inactive, so finding it active later proves that the onActivate action ran.
        AddFile("templates/BellowsPuff.json", R"json({"WorkerActivationVFX": {"onActivate": "Puff:SetActive(true)",
            "onDeactivate": "Puff:SetActive(false)"}, "/Puff": {"active": false}})json");
        BootGame();
        // The responder runs its two actions in order, the note and then the spawner, so one
        // matching broadcast leaves one note and starts one load. Bare has a skin with an icon but
        // no GameplayVFX, and Other differs from Bellows in its ability's key.
        LoadGameScene(GameScene::VenueGameplay, R"json({
          "/Probe": {"ToolProbe": {}},
          "/Bellows": {"WorkerAbilityBehaviour": {"identifier": {"config": "@config/abilities/busy_bellows"}},
                       "WorkerAbilityBroadcaster": {"behaviour": "."}},
          "/Other": {"WorkerAbilityBehaviour": {"identifier": {"config": {"key": "other"}}},
                     "WorkerAbilityBroadcaster": {"behaviour": "."}},
          "/Responder": {"OnWorkerAbilityResponder": {"abilityConfig": "@config/abilities/busy_bellows",
                                                      "onTrigger": ["/Probe:Note('triggered')",
                                                                    "/Spawner:TriggerVFX"]}},
          "/Spawner": {"WorkerActivationVFXSpawner": {"abilityConfig": {"key": "busy_bellows",
              "skins": [{"key": "default", "isDefault": true, "assets": {"GameplayVFX": "@templates/BellowsPuff"}}]}}},
          "/Bare": {"WorkerActivationVFXSpawner": {"abilityConfig": {"key": "bare", "skins": [{"key": "default",
              "isDefault": true, "assets": {"Icon": "@templates/BellowsPuff"}}]}}},
          "/Bridge": {"WorkerActivationVisitorSlotBridge": {"ability": "/Bellows"}},
          "/Potion": {"LooseItem": {}}})json");
        Step();
        probe = Find<ToolProbe>("Probe");
    }

    Handle<ToolProbe> probe;
};

// Takes the spawner through its whole life: switched off before anything is loaded, loading,
// shown, hidden and shown again.
TEST_F(WorkerActivationTest, OnlyItsOwnAbilityShowsAndTheEffectLoadsOnce) {
    const Handle<WorkerActivationVFXSpawner> spawner = Find<WorkerActivationVFXSpawner>("Spawner");
    spawner->DeactivateVFX();
    Find<WorkerAbilityBroadcaster>("Other")->BroadcastAbilityTrigger();
    EXPECT_THAT(probe->TakeNotes(), IsEmpty()) << "Another ability, and nothing loaded to switch off.";

    Find<WorkerAbilityBroadcaster>("Bellows")->BroadcastAbilityTrigger();
    EXPECT_TRUE(spawner->IsSpawning());
    // This call goes past the responder and so leaves no note. That it added no second effect
    // shows in the child count below.
    spawner->TriggerVFX(Find<WorkerAbilityBehaviour>("Bellows"));
    ASSERT_TRUE(StepUntil([&] { return !spawner->IsSpawning(); }));
    EXPECT_THAT(probe->TakeNotes(), ElementsAre("triggered")) << "A trigger during the load is dropped.";
    EXPECT_EQ(Find<SceneObject>("Spawner")->ChildCount(), 1);
    const Handle<SceneObject> puff = Find<SceneObject>("Puff");
    EXPECT_TRUE(puff->IsActiveSelf());

    spawner->DeactivateVFX();
    EXPECT_FALSE(puff->IsActiveSelf());
    // The effect is already loaded now, so this only switches it on again and the spawner keeps
    // its single child.
    spawner->TriggerVFX();
    Step();
    EXPECT_TRUE(puff->IsActiveSelf());
    EXPECT_EQ(Find<SceneObject>("Spawner")->ChildCount(), 1) << "Shown again without a second load.";

    const Handle<WorkerActivationVFXSpawner> bare = Find<WorkerActivationVFXSpawner>("Bare");
    bare->TriggerVFX();
    // Checked right after the trigger, without a step, so a load that had been started would still
    // be seen.
    EXPECT_FALSE(bare->IsSpawning()) << "Its ability has no effect to show.";
}

// The bridge must accept an item with no visitor behind it, and null at each of its three entry
// points. Nothing is returned to check, so the sign of success is that no error was logged, even
// after a step.
TEST_F(WorkerActivationTest, AnItemThatWasNeverServedLeadsToNoCounter) {
    const Handle<WorkerActivationVisitorSlotBridge> bridge = Find<WorkerActivationVisitorSlotBridge>("Bridge");
    bridge->ApplyStatusFromItem(Find<LooseItem>("Potion"));
    bridge->ApplyStatusFromItem(nullptr);
    bridge->ApplyStatusFromPatron(nullptr);
    bridge->ApplyStatusFromVisitorSlot(nullptr);
    Step();
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace

} // namespace Quill::FW2
