/*
 * A tool's running time is measured on the level's clock and broadcast as a record, and these
 * tests listen for that record. A template with publishers and a responder is placed under the
 * running level; when the level starts, the responder passes the clock to the publisher beside it.
 * Switching that publisher on and off, or letting a tool's ring fill up, then yields one duration
 * in whole seconds.
 */
#include "Engine/Assets/AssetReference.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/InLevel/Publishers/ToolTimeEventPublishers.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"

#include <cmath>

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using Testing::ResponderProbe;

/// Watches the level's controller, and times a tool on the level's tool clock once the level has started.
constexpr const char* Timing = R"json({
    "ResponderProbe": {},
    "OnGameplayControllerResponder": {
        "onInitialized": ".:Note('initialized')",
        "onStarted": [".:Note('started')", ".:GetToolTimerFromGameplayController"],
        "onPaused": ".:Note('paused')"
    },
    "ActiveToolTimeEventPublisher": {"tool": "@config/tools/cauldron"},
    "/Idle": {"ActiveToolTimeEventPublisher": {"tool": "@config/tools/cauldron"}},
    "/Untied": {"ToolTimerEventPublisher": {}}
})json";

class LevelPublisherTest : public Testing::GameTest {
protected:
    void SetUp() override {
        AddFile("templates/Timing.json", Timing);
        BootGame();
        // The level has to be initialised before the template joins it, since the first test
        // expects the responder to tell of the initialisation at once.
        ASSERT_TRUE(OpenSampleLevel("l01", "v2")->IsInitialized());
        const AssetOperationOf<SceneObject> timing =
            AssetReference("templates/Timing").InstantiateAsync({.parent = Find("Gameplay")});
        ASSERT_TRUE(StepUntil([&] { return timing.IsDone(); }));
        _timing = timing.Result();
        _probe = _timing->GetComponent<ResponderProbe>();
        // The records are copied into a list, so a test can look at them after the broadcast is
        // over.
        GameSessionEventBroadcaster::Subscribe<IOnToolActivatedDurationEnded>(
            this, [this](const IOnToolActivatedDurationEnded& record) { _heard.push_back(record); });
    }

    Handle<SceneObject> _timing;
    Handle<ResponderProbe> _probe;
    std::vector<OnToolActivatedDurationEnded> _heard;
};

TEST_F(LevelPublisherTest, AToolsTimeOnTheLevelsClockReachesTheQuestsInWholeSeconds) {
    const Handle<ActiveToolTimeEventPublisher> timing = _timing->GetComponent<ActiveToolTimeEventPublisher>();
    // The "Idle" child has a publisher but no responder that would fetch the clock for it, so
    // switching it off publishes nothing.
    _timing->FindChild("Idle")->GetComponent<ActiveToolTimeEventPublisher>()->OnTriggerSwitchOff();
    EXPECT_TRUE(_heard.empty()) << "Without the level's clock there is nothing to measure.";

    ASSERT_TRUE(
        StepUntil([&] { return Find<VenueGameplayController>("Gameplay")->State() == GameplayState::Started; }));
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("initialized", "started"))
        << "Initialised at once, since the scene had been already.";
    timing->OnTriggerSwitchOn();
    StepSeconds(3.7f);
    timing->OnTriggerSwitchOff();
    ASSERT_EQ(_heard.size(), 1u);
    // The fraction is dropped, not rounded: 3.7 s gives 3, where rounding would give 4.
    EXPECT_EQ(_heard[0].durationInSeconds, 3);
    EXPECT_EQ(_heard[0].toolConfig->Key(), "cauldron");
    EXPECT_FALSE(_heard[0].definition) << "It names no definition.";
}

TEST_F(LevelPublisherTest, TheCauldronsBrewIsReportedWhenItsRingIsFull) {
    ASSERT_TRUE(
        StepUntil([&] { return Find<VenueGameplayController>("Gameplay")->State() == GameplayState::Started; }));
    const Handle<ToolTimer> ring = Find<ToolTimer>("Cauldron/Ring");
    ring->Show();
    // The limit of 1200 steps makes a ring that never fills fail the test instead of hanging it.
    ASSERT_TRUE(StepUntil([&] { return !_heard.empty(); }, 1200));
    // The expected value is cut in the same way as the published one, so the check holds for
    // whatever duration the sample data gives the ring.
    EXPECT_EQ(_heard[0].durationInSeconds, static_cast<std::int64_t>(std::trunc(ring->Duration())));
    EXPECT_EQ(_heard[0].toolConfig->Key(), "cauldron");

    // "Untied" has no timer set in the template, so publishing must end in one error that names
    // the field.
    _timing->FindChild("Untied")->GetComponent<ToolTimerEventPublisher>()->PublishToolTimerEndedEvent();
    EXPECT_TRUE(TookError("_toolTimer is null"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Only the first missing link is told.";
}

} // namespace

} // namespace Quill::FW2
