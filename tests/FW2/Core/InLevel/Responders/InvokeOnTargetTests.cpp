#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/InLevel/Responders/InvokeOnItemEvents.h"
#include "FW2/Core/InLevel/Responders/InvokeOnTimerEvents.h"
#include "FW2/Core/InLevel/Responders/InvokeOnTutorialEvents.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Mechanics/Timers/StandardTimerModifications.h"
#include "FW2/Core/Mechanics/Timers/Timer.h"
#include "FW2/Support/ResponderProbe.h"
#include "Trellis/Support/KernelTest.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/ItemSlot.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

constexpr const char* Bench = R"json({
    "/Probe": {"ResponderProbe": {}},
    "/Potion": {"ItemBehaviour": {}},
    "/Shelf": {"ItemSlot": {}},
    "/Watcher": {
        "InvokeOnSlotItemAdded": {"onItemAdded": "/Probe:Note('added')"},
        "InvokeOnSlotItemRemoved": {"onItemRemoved": "/Probe:Note('removed')"},
        "InvokeOnItemProcessed": {"onProcessed": "/Probe:Note('processed')"},
        "InvokeOnTimerTimeScaleModified": {
            "invokeOnObserve": true, "onValueChanged": true, "scaleValue": 1, "comparisonOperator": "Equal",
            "onModified": "/Probe:Note('modified')", "onSuccess": "/Probe:Note('at 1')",
            "onFailure": "/Probe:Note('not at 1')"
        },
        "InvokeOnTutorialStateChanged": {"onStarted": "/Probe:Note('started')", "onEnded": "/Probe:Note('ended')"}
    }
})json";

class InvokeOnTargetTest : public Testing::WithKernel<Testing::EngineTest> {
protected:
    void SetUp() override {
        LoadGameScene(GameScene::VenueHub, Bench);
        Step();
        _probe = Find<ResponderProbe>("Probe");
    }

    Handle<ResponderProbe> _probe;
};

TEST_F(InvokeOnTargetTest, ASlotTellsOfAnItemOnlyWhenItHoldsOneAfterwardsAndOfRemovalOnlyWhenEmpty) {
    const Handle<ItemSlot> shelf = Find<ItemSlot>("Shelf");
    Find<InvokeOnSlotItemAdded>("Watcher")->Observe(shelf);
    Find<InvokeOnSlotItemRemoved>("Watcher")->Observe(shelf);
    shelf->SetItem(Find<ItemBehaviour>("Potion"));
    shelf->SetItem(nullptr);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("added", "removed"));
}

TEST_F(InvokeOnTargetTest, AnItemIsProcessedWhenItsProcessingStateGoes) {
    const Handle<ItemBehaviour> potion = Find<ItemBehaviour>("Potion");
    const Handle<InvokeOnItemProcessed> processed = Find<InvokeOnItemProcessed>("Watcher");
    processed->Observe(potion);
    potion->AddState(New<ProcessingItemState>());
    processed->InvokeCurrentState(potion);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    potion->RemoveStateOfType(typeid(IProcessingItemState));
    processed->InvokeCurrentState(potion);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("processed", "processed"));
}

TEST_F(InvokeOnTargetTest, EveryModificationOfATimerComparesItsScale) {
    const Ref<Timer> timer = New<Timer>(Handle<Component>(_probe));
    Find<InvokeOnTimerTimeScaleModified>("Watcher")->Observe(Handle<IModdableTimer>(timer));
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("at 1", "modified"));
    const Ref<TimerTimeScaleModification> slower = New<TimerTimeScaleModification>();
    slower->SetModValue(-0.5f);
    timer->AddModification(slower);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("not at 1", "modified"));
    timer->RemoveModification(slower);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("at 1", "modified"));
}

TEST_F(InvokeOnTargetTest, ATutorialsStartAndEndAreToldWhileEnabled) {
    GameSessionEventBroadcaster::Publish<Ref<ITutorialStartedEventData>>(New<TutorialStartedEventData>("first_brew"));
    GameSessionEventBroadcaster::Publish<Ref<ITutorialEventData>>(New<TutorialEndedEventData>("first_brew"));
    Find<InvokeOnTutorialStateChanged>("Watcher")->SetEnabled(false);
    GameSessionEventBroadcaster::Publish<Ref<ITutorialEndedEventData>>(New<TutorialEndedEventData>("first_brew"));
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("started")) << "A record sent as any tutorial record is not heard.";
}

} // namespace

} // namespace Quill::FW2
