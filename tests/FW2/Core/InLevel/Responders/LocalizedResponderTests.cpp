#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/InLevel/Responders/InvokeOnTimerEvents.h"
#include "FW2/Core/InLevel/Responders/OnGameplayControllerResponder.h"
#include "FW2/Core/Mechanics/Timers/Timer.h"
#include "FW2/Support/ResponderProbe.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"
#include "Trellis/Support/KernelTest.h"
#include "Vellum/Core/Touch/TriggerSwitch.h"

namespace Quill::FW2 {

namespace {

/// Counts how often it is asked to load.
class CountingLoader final : public RuntimeAssetLoader {
public:
    void LoadAsset() override { ++loads; }
    void UnloadAsset() override {}
    bool IsAssetLoaded() override { return loads > 0; }

    int loads = 0;
};

QUILL_REGISTER(CountingLoader, RuntimeAssetLoader);

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

/// Watchers of a lever, which is a component, and of timers, which are not.
constexpr const char* Workshop = R"json({
    "/Probe": {"ResponderProbe": {}},
    "/Lever": {"TriggerSwitch": {"identifier": "lever"}},
    "/Watcher": {
        "InvokeOnTriggerSwitchOn": {"invokeOnObserve": true, "onSwitchedOn": "/Probe:Note('on')"},
        "InvokeOnTriggerSwitchOff": {"onSwitchedOff": "/Probe:Note('off')"},
        "InvokeOnTimerPaused": {"onPaused": "/Probe:Note('paused')"},
        "InvokeOnTimerStarted": {"invokeOnObserve": true, "onStarted": "/Probe:Note('started')"}
    },
    "/Deaf": {"InvokeOnTriggerSwitchOff": {}},
    "/Art": {"CountingLoader": {}, "LoadOnAssetResolutionChanged": {"assetLoader": "."}},
    "/Failures": {"InvokeOnFailFlagEventTriggered": {"listenToBroadcast": true, "onLevelFailed": "/Probe:Note('failed')"}}
})json";

class LocalizedResponderTest : public Testing::WithKernel<Testing::EngineTest> {
protected:
    void SetUp() override {
        LoadGameScene(GameScene::VenueHub, Workshop);
        Step();
        _probe = Find<ResponderProbe>("Probe");
        _lever = Find<TriggerSwitch>("Lever");
        _timer = New<Timer>(Handle<Component>(_probe));
    }

    void SetWatcherEnabled(bool enabled) {
        for (const Ref<Component>& component : Find("Watcher")->Components()) {
            component->SetEnabled(enabled);
        }
    }

    void PauseAndResume() {
        _timer->PauseAutoTick();
        _timer->ResumeAutoTick();
    }

    Handle<ResponderProbe> _probe;
    Handle<TriggerSwitch> _lever;
    Ref<Timer> _timer;
};

TEST_F(LocalizedResponderTest, EachObservedTargetRaisesOncePerMomentAndOnlyWhenContentListens) {
    const Handle<InvokeOnTriggerSwitchOn> on = Find<InvokeOnTriggerSwitchOn>("Watcher");
    on->Observe(_lever);
    on->Observe(_lever);
    Find<InvokeOnTriggerSwitchOff>("Watcher")->Observe(_lever);
    Find<InvokeOnTriggerSwitchOff>("Deaf")->Observe(_lever);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "The lever is off, so observing it raises nothing.";
    _lever->Toggle(true);
    _lever->Toggle(false);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("on", "off"));
    _lever->Toggle(true);
    on->Observe(_lever);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("on", "on")) << "Observed when it is on already.";
}

TEST_F(LocalizedResponderTest, AComponentTargetIsObservedAgainOnEnableAndAPlainOneIsDroppedForGood) {
    const Handle<InvokeOnTimerPaused> paused = Find<InvokeOnTimerPaused>("Watcher");
    _timer->StartAutoTick(nullptr);
    paused->Observe(Handle<IModdableTimer>(_timer));
    Find<InvokeOnTriggerSwitchOn>("Watcher")->Observe(_lever);
    PauseAndResume();
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("paused"));

    SetWatcherEnabled(false);
    PauseAndResume();
    _lever->Toggle(true);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "A disabled responder hears nothing.";
    SetWatcherEnabled(true);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("on")) << "The lever is observed again, and it is on.";
    PauseAndResume();
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "The timer left with the disable.";
    EXPECT_EQ(paused->ObservedTargets().size(), 0u);

    // A lever that was unobserved is still known, and comes back with the next enable.
    Find<InvokeOnTriggerSwitchOn>("Watcher")->Unobserve(_lever);
    _lever->Toggle(false);
    _lever->Toggle(true);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    SetWatcherEnabled(false);
    SetWatcherEnabled(true);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("on"));
}

TEST_F(LocalizedResponderTest, ADestroyedResponderHearsNothingFromItsTargets) {
    _timer->StartAutoTick(nullptr);
    Find<InvokeOnTimerPaused>("Watcher")->Observe(Handle<IModdableTimer>(_timer));
    Find<InvokeOnTriggerSwitchOn>("Watcher")->Observe(_lever);
    Destroy(Find("Watcher"));
    Step();
    PauseAndResume();
    _lever->Toggle(true);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
}

TEST_F(LocalizedResponderTest, ATimersStartIsToldAFrameLater) {
    Find<InvokeOnTimerStarted>("Watcher")->Observe(Handle<IModdableTimer>(_timer));
    _timer->StartAutoTick(nullptr);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    Step();
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("started"));
    Find<InvokeOnTimerStarted>("Watcher")->Observe(Handle<IModdableTimer>(_timer));
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("started")) << "It is ticking when observed.";
}

TEST_F(LocalizedResponderTest, OnlyTheFirstFailFlagAfterEachEnableIsTold) {
    const auto fail = [] {
        GameSessionEventBroadcaster::Publish(TriggerFailFlagEventData{.failFlag = Constants::FailFlags::AngryPatron});
    };
    fail();
    fail();
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("failed"));
    Find<InvokeOnFailFlagEventTriggered>("Failures")->SetEnabled(false);
    Find<InvokeOnFailFlagEventTriggered>("Failures")->SetEnabled(true);
    fail();
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("failed"));
}

TEST_F(LocalizedResponderTest, ANewAssetResolutionReloadsAnEnabledLoaderOnly) {
    const Handle<CountingLoader> loader = Find<CountingLoader>("Art");
    AssetEventBroadcaster::Publish(OnAssetResolutionChangedEvent{.resolution = 2});
    EXPECT_EQ(loader->loads, 1);
    loader->SetEnabled(false);
    AssetEventBroadcaster::Publish(OnAssetResolutionChangedEvent{.resolution = 1});
    EXPECT_EQ(loader->loads, 1);
}

} // namespace

} // namespace Quill::FW2
