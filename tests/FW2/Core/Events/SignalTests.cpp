/*
 * Pins down two rules of the session signals: a published event is heard only under its own
 * contract, not under the broader ones it derives from, and a pause marker on a tutorial track
 * speaks up only while a tutorial is active. Both tests subscribe counting or recording callbacks
 * and then publish, directly or by cueing timeline markers.
 */
#include "Engine/Animation/Timeline/TimelineTrack.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/TimelineMarkers.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using SignalTest = Testing::EngineTest;

// The smallest track that carries the tutorial interface. It adds no behaviour, so the interface
// alone sets it apart from a plain TimelineTrack.
class LessonTrack final : public TimelineTrack, public ITutorialQueueTrack {};
// Registration lets the "$type" in the timeline's JSON name this class.
QUILL_REGISTER(LessonTrack, TimelineTrack);

TEST_F(SignalTest, ASignalDoesNotReachTheListenersOfItsBases) {
    std::string heard;
    GameSessionEventBroadcaster::Subscribe<ILevelEventData>(this, [&] { heard += "level"; });
    GameSessionEventBroadcaster::Subscribe<IOnLevelEndedEventData>(this, [&] { heard += "ended"; });
    GameSessionEventBroadcaster::Subscribe<IOnLevelFailedEventData>(this, [&] { heard += "failed"; });
    GameSessionEventBroadcaster::Subscribe<IOnLevelCompletedEventData>(this, [&] { heard += "completed"; });
    GameSessionEventBroadcaster::Subscribe<IEarningEventData>(this, [&] { heard += "earning"; });
    GameSessionEventBroadcaster::Subscribe<IWorkerEventData>(this, [&] { heard += "worker"; });
    GameSessionEventBroadcaster::Publish(OnLevelCompletedEventData{LevelEventData()});
    GameSessionEventBroadcaster::Publish(OnCoinsEarned{.coinsAmount = 3});
    GameSessionEventBroadcaster::Publish(OnWorkerSummonedEventData());
    EXPECT_EQ(heard, "completed");
    // An event built without a patron config must yield an empty one.
    EXPECT_FALSE(OnPatronServedEventData().Config());
}

TEST_F(SignalTest, APauseOnATutorialsTrackCountsOnlyDuringATutorial) {
    AddFile("Shift.json", R"({"$type": "Timeline", "tracks": [
        {"$type": "TimelineTrack", "markers": [{"$type": "TimelinePauseMarker"}]},
        {"$type": "LessonTrack", "markers": [{"$type": "TimelinePauseMarker"}]}]})");
    // Two state holders, of which only one is toggled below: a single active one is enough.
    LoadScene(R"({"/Tutorials": {"TutorialActiveState": {}}, "/Second": {"TutorialActiveState": {}}})");
    Step();
    int pauses = 0;
    GameSessionEventBroadcaster::Subscribe<ITimelinePauseEventData>(this, [&] { ++pauses; });
    const auto cueAll = [&] {
        // Starts from zero, so each call returns only its own pauses: 1 from the plain track, 2
        // once the tutorial runs.
        pauses = 0;
        for (const auto& track : Global<AssetStore>().Load<Timeline>("Shift")->Tracks()) {
            track->Markers().front().Cast<TimelinePauseMarker>()->OnCue(nullptr);
        }
        return pauses;
    };
    EXPECT_EQ(cueAll(), 1);
    Find<TutorialActiveState>("Tutorials")->ToggleTutorialState(true, "first_brew");
    EXPECT_EQ(cueAll(), 2);
}

} // namespace

} // namespace Quill::FW2
