/*
 * Tests the mover that carries a visitor to a waypoint: where it stands at a given clock time and
 * which events it sends in which order. The fixture supplies a clock that moves only by hand, a
 * walker with a speed of 2, a plain point and a slot, and collects the mover's events together
 * with those of a notifier that reports only walks to slots.
 */
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Level/Visitors/WaypointBehaviour.h"
#include "FW2/Core/Level/Visitors/WaypointMover.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A level clock that stands still until the test moves it.
class HandClock final : public IElapsedTimeProvider {
public:
    float ElapsedTime() const override { return time; }
    float time = 0.0f;
};

class WaypointMoverTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene(R"({
          "/Walker": {"FakeVisitor": {"movementSpeed": 2}, "WaypointMover": {"movement": {"$type": "WaypointDurationMovement"}},
                      "VisitorSlotMovementNotifier": {"mover": "."}},
          "/Point": {"position": [4, 2, 0], "WaypointBehaviour": {}},
          "/Slot": {"position": [6, 0, 5], "VisitorSlotBehaviour": {}}})");
        _mover = Find<WaypointMover>("Walker");
        _walker = Find<FakeVisitor>("Walker");
        Watch(_mover->OnWaypointMovementStartedAsObservable(), "started");
        Watch(_mover->OnWaypointMovementMovedAsObservable(), "moved");
        Watch(_mover->OnWaypointMovementCompletedAsObservable(), "completed");
        const Handle<VisitorSlotMovementNotifier> notifier = Find<VisitorSlotMovementNotifier>("Walker");
        notifier->OnSlotMovementStartedAsObservable().Subscribe(this, [this] { _calls.push_back("slot started"); });
        notifier->OnSlotMovementCompletedAsObservable().Subscribe(this, [this] { _calls.push_back("slot completed"); });
    }

    void Watch(const Observable<IWaypointMovementEvent>& event, std::string text) {
        // Each event must carry the clock and the walker that were passed to Move, so every test
        // checks this along with the order.
        event.Subscribe(this, [this, text](const IWaypointMovementEvent& e) {
            EXPECT_EQ(e.timeProvider, _clock);
            EXPECT_EQ(e.movable, _walker);
            _calls.push_back(text);
        });
    }

    void MoveTo(std::string_view name) { _mover->Move(_clock, _walker, Find(name)->GetComponent<IWaypoint>()); }
    /// One frame at this clock time.
    void At(float time) {
        // The time must change before the frame, as the mover reads the clock while stepping.
        _clock->time = time;
        Step();
    }

    Vec3 Position() const { return _walker->GetTransform()->Position(); }
    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

    Ref<HandClock> _clock = New<HandClock>();
    Handle<WaypointMover> _mover;
    Handle<FakeVisitor> _walker;
    std::vector<std::string> _calls;
};

TEST_F(WaypointMoverTest, ADurationWalkFollowsTheLevelClockAndArrivesAFrameAfterItsEnd) {
    // The walk counts from the clock's value at its start and not from zero. With 2 seconds, time
    // 11 is halfway and the end falls on 12.
    _clock->time = 10.0f;
    MoveTo("Point");
    EXPECT_THAT(TakeCalls(), ElementsAre("started"));
    At(11.0f);
    EXPECT_EQ(Position(), Vec3(2.0f, 1.0f, 0.0f));

    // A paused clock holds the walker, which still steps every frame.
    At(11.0f);
    EXPECT_EQ(Position(), Vec3(2.0f, 1.0f, 0.0f));
    // Half a second past the end the walker stands exactly on the target. This frame still counts
    // as a move, and completion waits for the next.
    At(12.5f);
    EXPECT_EQ(Position(), Vec3(4.0f, 2.0f, 0.0f));
    EXPECT_THAT(TakeCalls(), ElementsAre("moved", "moved", "moved"));
    At(13.0f);
    EXPECT_THAT(TakeCalls(), ElementsAre("completed"));
    At(14.0f);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(WaypointMoverTest, ASpeedWalkLastsItsDistanceOverItsSpeed) {
    _mover->SetMovement(New<WaypointSpeedMovement>());
    // Six units at a speed of 2 take 3 seconds, so time 1.5 gives 3 units.
    Find("Point")->GetTransform()->SetPosition({6.0f, 0.0f, 0.0f});
    MoveTo("Point");
    At(1.5f);
    EXPECT_EQ(Position(), Vec3(3.0f, 0.0f, 0.0f));
    At(3.0f);
    At(3.0f);
    EXPECT_THAT(TakeCalls(), ElementsAre("started", "moved", "moved", "completed"));

    // Standing on the target, it arrives on the next frame without a step.
    MoveTo("Point");
    At(3.0f);
    EXPECT_THAT(TakeCalls(), ElementsAre("started", "completed"));
}

TEST_F(WaypointMoverTest, NoTimeAtAllArrivesBeforeMoveReturnsAndKeepsTheTargetsDepth) {
    // Brings the speed to 0 and so the duration to 0. No frame is run here: the whole walk takes
    // place inside Move.
    _walker->AddMovementSpeedModifier(-2.0f);
    MoveTo("Slot");
    // The depth of 5 is taken over on arrival. During a walk it stays at the walker's own, as the
    // last test shows with a depth of 0 halfway to the same slot.
    EXPECT_EQ(Position(), Vec3(6.0f, 0.0f, 5.0f));
    EXPECT_THAT(TakeCalls(), ElementsAre("slot started", "started", "moved", "slot completed", "completed"));
}

TEST_F(WaypointMoverTest, ANewWalkOrAStopEndsTheOldOneWithoutCompletion) {
    MoveTo("Point");
    At(1.0f);
    _mover->Stop();
    At(1.5f);
    EXPECT_EQ(Position(), Vec3(2.0f, 1.0f, 0.0f));
    EXPECT_THAT(TakeCalls(), ElementsAre("started", "moved"));

    MoveTo("Point");
    // Replaces the walk to the point before its first frame. That walk has told of its start but
    // never completes.
    MoveTo("Slot");
    At(10.0f);
    At(10.0f);
    EXPECT_THAT(TakeCalls(), ElementsAre("started", "slot started", "started", "moved", "slot completed", "completed"));
}

TEST_F(WaypointMoverTest, ACurveBendsTheProgressButNeverCarriesTheWalkerPastTheEnds) {
    // The curve rises from 0 to 2, so at half the time it gives 1, and the walker is already on
    // the target.
    _walker->SetMovementCurve(Curve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    MoveTo("Point");
    At(1.0f);
    EXPECT_EQ(Position(), Vec3(4.0f, 2.0f, 0.0f));
    // A curve without keys leaves the progress as it is. Halfway in time from (4, 2, 0) to the
    // slot is (5, 1, 0).
    _walker->SetMovementCurve(Curve(std::vector<Keyframe>()));
    MoveTo("Slot");
    At(2.0f);
    EXPECT_EQ(Position(), Vec3(5.0f, 1.0f, 0.0f));
}

} // namespace

} // namespace Quill::Testing
