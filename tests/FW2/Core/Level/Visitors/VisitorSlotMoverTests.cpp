/*
 * Tests how a pest is walked into a slot, around it and out again, and which events tell of it.
 * One scene holds a plain walker, a roamer without pauses and a wanderer with pauses of one
 * second, and the fixture ties each to the slot and the level session before it listens. Events of
 * the three go into one shared list, so a test moves just one of them. Time is set by hand on the
 * session's movement clock, and a frame must follow before a walk notices it.
 */
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotMover.h"
#include "FW2/Core/Level/Visitors/VisitorSlotMoverEvents.h"
#include "FW2/Core/Level/Visitors/WaypointBehaviour.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A slot with its entry and exit, and a pest that walks, each walk taking a second of the level's movement clock,
/// which the test sets by hand. The roaming pest's points lie left, just left and right of it.
class VisitorSlotMoverTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The delimiter json is needed because the callbacks in the text contain a closing
        // parenthesis followed by a quote, which would end a plain raw string early.
        LoadGameScene(GameScene::VenueGameplay, R"json({
          "/Level": {"LevelDirector": {}},
          "/Entry": {"position": [-10, 0, 0], "WaypointBehaviour": {}},
          "/Exit": {"position": [10, 0, 0], "WaypointBehaviour": {}},
          "/Slot": {"position": [0, 5, 0], "VisitorSlotBehaviour": {"preferredEntryPoint": "/Entry",
                                                                   "preferredExitPoint": "/Exit"}},
          "/Walker": {"FakePest": {"movementSpeed": 1},
                      "WaypointMover": {"movement": {"$type": "WaypointDurationMovement"}},
                      "VisitorSlotMover": {"waypointMover": "."}, "VisitorSlotMoverDelegate": {},
                      "VisitorSlotMoverEvents": {"visitorSlotMover": "."}},
          "/Roamer": {"position": [-1, 0, 0], "FakePest": {"movementSpeed": 1},
                      "WaypointMover": {"movement": {"$type": "WaypointDurationMovement"}},
                      "VisitorSlotRoamer": {"waypointMover": ".", "roamPoints": ["A", "B", "C"]},
                      "VisitorSlotRoamerInterval": {"roamer": ".", "minInterval": 0, "maxInterval": 0},
                      "VisitorSlotRoamerEvents": {},
                      "/A": {"position": [-3, 0, 0], "WaypointBehaviour": {}},
                      "/B": {"position": [-1, 0, 0], "WaypointBehaviour": {}},
                      "/C": {"position": [2, 0, 0], "WaypointBehaviour": {}}},
          "/Wanderer": {"position": [-1, 0, 0], "FakePest": {"movementSpeed": 1},
                        "WaypointMover": {"movement": {"$type": "WaypointDurationMovement"}},
                        "VisitorSlotRoamer": {"waypointMover": ".", "roamPoints": ["P", "Q"]},
                        "VisitorSlotRoamerInterval": {"roamer": ".", "minInterval": 1, "maxInterval": 1},
                        "VisitorSlotRoamerEvents": {},
                        "/P": {"position": [1, 1, 0], "WaypointBehaviour": {}},
                        "/Q": {"position": [2, 1, 0], "WaypointBehaviour": {}}},
          "/Late": {"VisitorSlotMoverEvents": {"onExitBegan": "/LateFlag:SetActive(true)"},
                    "VisitorSlotMoverEventToggle": {}},
          "/Eager": {"VisitorSlotMoverEvents": {"onExitBegan": "/EagerFlag:SetActive(true)"}},
          "/LateFlag": {"active": false}, "/EagerFlag": {"active": false}})json");
        const Handle<LevelDirector> director = Find<LevelDirector>("Level");
        director->InitLevel(LevelFixture::PathTo("l02", "v1"));
        _session = director->RootSession();
        // The slot is assigned before the mover is attached, and the session is handed over before
        // any walk, since it carries the clock the walks run on.
        for (const std::string name : {"Walker", "Roamer", "Wanderer"}) {
            const Handle<FakePest> pest = Find<FakePest>(name);
            pest->OnAssignedToSlot(Find<VisitorSlotBehaviour>("Slot"));
            const Handle<VisitorSlotMover> mover = Find<VisitorSlotMover>(name);
            mover->SetSession(_session);
            mover->AttachTo(pest);
        }
        // Listening starts only after the pests are attached, so whatever is told during the setup
        // stays out of the list.
        for (const std::string name : {"Walker", "Roamer", "Wanderer"}) {
            Listen(Find<VisitorSlotMover>(name));
        }
    }

    void Listen(const Handle<VisitorSlotMover>& mover) {
        mover->OnMovementBeganAsObservable().Subscribe(this, [this] { _calls.push_back("began"); });
        mover->OnMovementCompletedAsObservable().Subscribe(this, [this] { _calls.push_back("arrived"); });
        mover->OnExitBeganAsObservable().Subscribe(this, [this] { _calls.push_back("exit began"); });
        mover->OnExitCompletedAsObservable().Subscribe(this, [this] { _calls.push_back("exited"); });
        // Roamers are movers too and are found above as such. For the plain walker the cast gives
        // null, and the roaming events are skipped.
        if (const Handle<VisitorSlotRoamer> roamer = mover.As<VisitorSlotRoamer>()) {
            roamer->OnRoamBeganAsObservable().Subscribe(
                this, [this, roamer] { _calls.push_back("roam from " + Name(roamer->Mover())); });
            roamer->OnRoamCompletedAsObservable().Subscribe(this, [this] { _calls.push_back("roamed"); });
        }
    }

    /// Where the mover's walker stands, by the nearest named point.
    std::string Name(const Handle<WaypointMover>& mover) const {
        const Vec3 position = mover->GetTransform()->Position();
        // Returns the first point within 0.01 in this order. Between points the answer is
        // "somewhere", so a leg reported from the wrong place shows up in the expected list.
        for (const std::string point : {"A", "B", "C", "P", "Q", "Slot", "Entry", "Exit"}) {
            if (glm::distance(Find(point)->GetTransform()->Position(), position) < 0.01f) {
                return point;
            }
        }
        return "somewhere";
    }

    /// One frame at this time of the movement clock.
    void At(float time) {
        // The clock is set before the frame, so the step sees the new time. A walk reaches its
        // target in one frame and reports its arrival in the next, which is why tests often call
        // this twice with the same time.
        _session->MovementTimer()->SetElapsedTime(time);
        Step();
    }

    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }
    Vec3 PositionOf(std::string_view name) const { return Find(name)->GetTransform()->Position(); }

    Handle<LevelSession> _session;
    std::vector<std::string> _calls;
};

TEST_F(VisitorSlotMoverTest, AVisitorWalksInAndOutAndTellsOnceOfEach) {
    const Handle<VisitorSlotMover> mover = Find<VisitorSlotMover>("Walker");
    mover->MoveToVisitorSlot();
    At(0.5f);
    // Asked again in mid-walk, the mover tells of no second beginning: the list at the end holds a
    // single "began".
    mover->MoveToVisitorSlot();
    EXPECT_TRUE(mover->IsMoving());
    // The walk is over by now. The first frame puts the pest on the slot, the second reports the
    // arrival.
    At(2.0f);
    At(2.0f);
    EXPECT_EQ(PositionOf("Walker"), PositionOf("Slot"));
    EXPECT_FALSE(mover->IsMoving());

    mover->ExitFromVisitorSlot();
    // Entering and leaving are separate states, so a mover on its way out does not count as
    // moving.
    EXPECT_TRUE(mover->IsExiting() && !mover->IsMoving());
    At(3.0f);
    At(3.0f);
    EXPECT_EQ(PositionOf("Walker"), PositionOf("Exit"));
    EXPECT_THAT(TakeCalls(), ElementsAre("began", "arrived", "exit began", "exited"));
}

TEST_F(VisitorSlotMoverTest, ASpeedChangeRestartsTheWalkWithoutANewBeginning) {
    const Handle<FakePest> walker = Find<FakePest>("Walker");
    // Raises the speed from 1 to 2, so the walk started next lasts 2 seconds. The change itself
    // must not set a resting pest in motion.
    walker->AddMovementSpeedModifier(1.0f);
    EXPECT_FALSE(Find<WaypointMover>("Walker")->IsMoving()) << "Standing still, it does not walk.";

    Find<VisitorSlotMover>("Walker")->MoveToVisitorSlot();
    At(1.0f);
    // One of 2 seconds has passed, half of the way from 0 to 5.
    EXPECT_EQ(PositionOf("Walker"), Vec3(0.0f, 2.5f, 0.0f));
    // The speed is now 4, and the walk starts afresh from height 2.5 at time 1 with 4 seconds for
    // the remaining 2.5. At time 3 half of that is done, 2.5 + 1.25 = 3.75, and it ends at time 5.
    walker->AddMovementSpeedModifier(2.0f);
    At(3.0f);
    EXPECT_EQ(PositionOf("Walker"), Vec3(0.0f, 3.75f, 0.0f));
    At(5.0f);
    At(5.0f);
    EXPECT_THAT(TakeCalls(), ElementsAre("began", "arrived"));
}

TEST_F(VisitorSlotMoverTest, AHookedDelegateHoldsTheWalkUntilItProceeds) {
    const Handle<VisitorSlotMover> mover = Find<VisitorSlotMover>("Walker");
    const Handle<VisitorSlotMoverDelegate> delegate = Find<VisitorSlotMoverDelegate>("Walker");
    delegate->HookMovementDelegate(mover);
    mover->MoveToVisitorSlot();
    At(5.0f);
    EXPECT_EQ(PositionOf("Walker"), Vec3(0.0f));
    // A held walk already counts as moving, although the pest stands at the origin and nothing has
    // been told.
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // The walk starts from the clock's 5 and lasts until 6. The second call finds nothing held and
    // adds no further "began".
    delegate->ProceedMove();
    delegate->ProceedMove();
    At(7.0f);
    At(7.0f);
    EXPECT_THAT(TakeCalls(), ElementsAre("began", "arrived"));

    // Once the delegate is gone the mover walks by itself again.
    DestroyImmediately(delegate);
    mover->ExitFromVisitorSlot();
    EXPECT_THAT(TakeCalls(), ElementsAre("exit began"));
}

TEST_F(VisitorSlotMoverTest, ARelayAttachedMidWalkCatchesUpOnlyWhenAsked) {
    const Handle<VisitorSlotMover> mover = Find<VisitorSlotMover>("Walker");
    // The exit has to be under way before the relays attach, because the difference between them
    // is whether they report a phase that has already begun.
    mover->ExitFromVisitorSlot();
    Find<VisitorSlotMoverEvents>("Late")->AttachTo(mover);
    Find<VisitorSlotMoverEvents>("Eager")->AttachToAndInvokeCurrentPhase(mover);
    EXPECT_FALSE(Find("LateFlag")->IsActiveSelf());
    EXPECT_TRUE(Find("EagerFlag")->IsActiveSelf());

    // A switched-off relay lets a whole exit pass. Its flag is never set back to inactive, so this
    // has to be checked before the relay is switched on again.
    Find<VisitorSlotMoverEventToggle>("Late")->SetDisabled(Find<VisitorSlotMoverEvents>("Late"));
    mover->MoveToVisitorSlot();
    mover->ExitFromVisitorSlot();
    EXPECT_FALSE(Find("LateFlag")->IsActiveSelf());
    Find<VisitorSlotMoverEventToggle>("Late")->SetEnabled(Find<VisitorSlotMoverEvents>("Late"));
    // Turning back to the slot ends the exit, so that the next call can begin a new one for the
    // relay to hear.
    mover->MoveToVisitorSlot();
    mover->ExitFromVisitorSlot();
    EXPECT_TRUE(Find("LateFlag")->IsActiveSelf());
}

TEST_F(VisitorSlotMoverTest, ARoamerWalksToItsNearestPointAndThenRoundThemInOrder) {
    Find<VisitorSlotRoamer>("Roamer")->MoveToVisitorSlot();
    // The points now lie around the slot, as they lay around the pest.
    EXPECT_EQ(Find("A")->Parent(), Find("Slot"));
    // B keeps its offset of -1 and now hangs on the slot at (0, 5, 0). Seen from the pest at (-1,
    // 0, 0) it is 5 away, A about 5.4 and C about 5.8, so B comes first.
    EXPECT_EQ(PositionOf("B"), Vec3(-1.0f, 5.0f, 0.0f));
    // Each leg takes one second and the pause is zero, so the second frame of a pair ends one leg
    // and begins the next. Time 1 brings the arrival at B, times 2 to 4 the ends of the legs to C,
    // A and B.
    for (float time = 1.0f; time <= 4.0f; time += 1.0f) {
        At(time);
        At(time);
    }
    EXPECT_THAT(TakeCalls(), ElementsAre("began", "arrived", "roam from B", "roamed", "roam from C", "roamed",
                                         "roam from A", "roamed", "roam from B"));
}

TEST_F(VisitorSlotMoverTest, ALegHeldByThePauseIsDroppedWhenTheVisitorLeaves) {
    const Handle<VisitorSlotRoamer> wanderer = Find<VisitorSlotRoamer>("Wanderer");
    wanderer->MoveToVisitorSlot();
    At(1.0f);
    At(1.0f);
    EXPECT_EQ(PositionOf("Wanderer"), PositionOf("P"));
    // Roaming counts from the arrival, before a first leg has been told.
    EXPECT_TRUE(wanderer->IsRoaming()) << "Its next leg waits for the pause.";

    wanderer->ExitFromVisitorSlot();
    // Longer than the pause of one second, so a leg still held would start now and pull the pest
    // off its way out.
    StepSeconds(1.5f);
    At(2.0f);
    At(2.0f);
    EXPECT_EQ(PositionOf("Wanderer"), PositionOf("Exit"));
    EXPECT_THAT(TakeCalls(), ElementsAre("began", "arrived", "exit began", "exited"));
    // Once more past the pause, this time at the exit, to show that no late leg fetches the pest
    // back.
    StepSeconds(1.5f);
    EXPECT_EQ(PositionOf("Wanderer"), PositionOf("Exit"));
}

TEST_F(VisitorSlotMoverTest, ARoamerWithoutSpeedTakesALegAFrame) {
    const Handle<VisitorSlotRoamer> roamer = Find<VisitorSlotRoamer>("Roamer");
    // A speed of 1 less 1 leaves 0, and a walk of no duration arrives inside the call that starts
    // it.
    Find<FakePest>("Roamer")->AddMovementSpeedModifier(-1.0f);
    roamer->MoveToVisitorSlot();
    // Each leg arrives as it starts, so its end is told before its beginning.
    EXPECT_THAT(TakeCalls(), ElementsAre("arrived", "roamed", "roam from C", "began"));
    // From here each frame brings one leg. Legs that took no time and started each other within a
    // frame would never come to an end. The names give the point where a leg ended, since the pest
    // is already there when its beginning is told.
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("roamed", "roam from A", "roamed", "roam from B"));
    roamer->ExitFromVisitorSlot();
    Step(2);
    EXPECT_EQ(PositionOf("Roamer"), PositionOf("Exit"));
    EXPECT_THAT(TakeCalls(), ElementsAre("exited", "exit began"));
}

TEST_F(VisitorSlotMoverTest, ARoamersPointsGoWithIt) {
    Find<VisitorSlotRoamer>("Wanderer")->MoveToVisitorSlot();
    EXPECT_EQ(Find("P")->Parent(), Find("Slot"));
    // The points now belong to the slot's hierarchy and would outlive the pest unless the roamer
    // removed them. The removal shows after the next frame.
    Destroy(Find("Wanderer"));
    Step();
    EXPECT_FALSE(Find("Slot")->FindChild("P"));
    EXPECT_FALSE(Find("Slot")->FindChild("Q"));
}

} // namespace

} // namespace Quill::Testing
