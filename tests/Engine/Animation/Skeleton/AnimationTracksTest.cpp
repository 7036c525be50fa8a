/*
 * Plays short clips on numbered tracks and checks the pose they leave on a skeleton and the order
 * of the events they raise. The fixture's clips are plain enough to blend by hand, and the one mix
 * time that isn't zero is the half second from left to right. Play advances the tracks and then
 * applies them to the skeleton, frame by frame. Listeners write what happens into a shared list,
 * which Heard returns and empties, so each comparison covers what came since the last one.
 */
#include "Engine/Animation/Skeleton/AnimationTracks.h"

#include "Engine/Animation/Skeleton/Skeleton.h"
#include "Engine/Animation/Skeleton/SkeletonReader.h"
#include "Support/EngineTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Quill::Testing {
namespace {

class AnimationTracksTest : public EngineTest {
protected:
    AnimationTracksTest() {
        TrackEvents& events = _tracks->Events();
        Record(events.started, "start");
        Record(events.interrupted, "interrupt");
        Record(events.ended, "end");
        Record(events.disposed, "dispose");
        Record(events.completed, "complete");
        events.keyed.Subscribe(
            this, [this](const Ref<TrackEntry>&, const SkeletonEvent& event) { _heard.push_back(event.name); });
    }

    // The label is copied into the listener, which outlives this call.
    void Record(const TrackEvents::EntryEvent& event, const std::string& what) {
        event.Subscribe(this, [this, what](const Ref<TrackEntry>& entry) {
            _heard.push_back(what + ":" + entry->AnimationName());
        });
    }

    /// What has been raised since it was last asked.
    std::string Heard() { return fmt::format("{}", fmt::join(std::exchange(_heard, {}), " ")); }

    // Time is rounded to whole frames, so a time in these tests may be off by up to half a frame.
    void Play(float seconds) {
        for (long frame = 0; frame < std::lround(seconds / FrameSeconds); ++frame) {
            _tracks->Advance(FrameSeconds);
            _tracks->Apply(*_skeleton);
        }
    }

    // The JSON names a single bone, yet arm has index 1, as a bone of the data's own comes before
    // it.
    const BonePose& Arm() const { return _skeleton->Pose().bones[1]; }
    int Held() const { return _skeleton->Pose().slots[0].attachment; }

    Ref<SkeletonData> _data = SkeletonReader::Read(Json::Parse(R"({
        "mix": 0, "mixes": {"left": {"right": 0.5}},
        "bones": {"arm": {}},
        "slots": {"hand": {"holds": ["open", "shut"], "point": [0, 0]}},
        "animations": {
            "left": {"arm.x": -100, "arm.y": 40, "arm.rotation": 350, "hand.show": "shut"},
            "right": {"arm.x": 100, "arm.rotation": 10},
            "rise": {"ease": "Linear", "arm.y": [0, 60]},
            "walk": {"events": [[0, "heel"], [0.5, "toe"]]}
        }})"));
    // The skeleton and the tracks are built from the data, so it must stay declared before them.
    Ref<Skeleton> _skeleton = New<Skeleton>(_data);
    Ref<AnimationTracks> _tracks = New<AnimationTracks>(_data);
    std::vector<std::string> _heard;
};

TEST_F(AnimationTracksTest, AOneShotCompletesOnceAndALoopEveryLap) {
    _tracks->SetAnimation(0, "walk", false);
    Play(3);
    EXPECT_EQ(Heard(), "start:walk heel toe complete:walk");
    EXPECT_TRUE(_tracks->Current(0)->IsComplete());

    _tracks->ClearTracks();
    // A finished one-shot stays current until it is cleared, so its end is raised here and not
    // with its completion.
    EXPECT_EQ(Heard(), "end:walk dispose:walk");
    _tracks->SetAnimation(0, "walk", true);
    Play(2.25f);
    std::erase(_heard, "start:walk");
    EXPECT_EQ(std::ranges::count(_heard, "complete:walk"), 2);
    std::erase(_heard, "complete:walk");
    EXPECT_EQ(Heard(), "heel toe heel toe heel");
}

TEST_F(AnimationTracksTest, AQueuedEntryStartsAsItsDelaySays) {
    struct Case {
        const char* next;
        bool firstLoops;
        float delay;
        float start;
    };
    // Clips last one second. A positive delay counts from the start of the earlier entry. Zero or
    // less counts from its end, less the mix: right after left starts at 1 - 0.5 = 0.5, and rise
    // with -0.25 at 1 - 0.25 = 0.75.
    const Case cases[] = {
        {"rise", false, 0, 1},     {"rise", false, 0.25f, 0.25f}, {"rise", false, 2, 2}, {"rise", false, -0.25f, 0.75f},
        {"right", false, 0, 0.5f}, {"right", true, 1.5f, 1.5f},   {"rise", true, 0, 1}};
    for (const Case& each : cases) {
        _tracks->ClearTracks();
        _tracks->SetAnimation(0, "left", each.firstLoops);
        const Ref<TrackEntry> next = _tracks->QueueAnimation(0, each.next, false, each.delay);
        Play(3);
        EXPECT_NEAR(next->TrackTime(), 3 - each.start, 0.001f) << each.next << " after " << each.delay;
    }
}

TEST_F(AnimationTracksTest, OnAnEmptyTrackItIsCurrentAtOnceAndWaits) {
    const Ref<TrackEntry> entry = _tracks->QueueAnimation(2, "left", false, 0.5f);
    EXPECT_EQ(_tracks->Current(2), entry);
    Play(0.25f);
    EXPECT_EQ(Arm().offset.x, 0);
    Play(0.5f);
    EXPECT_EQ(Arm().offset.x, -100);
    EXPECT_NEAR(entry->TrackTime(), 0.25f, 0.001f);
}

// The longest frame passes both clips in a single Advance, and still no completion may be lost.
// With its 0.5 s mix, right starts before left has ended at normal speed, so left completes while
// it is being mixed out.
TEST_F(AnimationTracksTest, AnEntryThatIsFollowedCompletesWhateverItsSpeedAndTheFrameRate) {
    for (const float speed : {0.5f, 1.0f, 3.0f}) {
        for (const float frame : {FrameSeconds, 0.37f, 10.0f}) {
            _tracks->ClearTracks();
            _tracks->SetAnimation(0, "left", false)->SetTimeScale(speed);
            _tracks->QueueAnimation(0, "right", false);
            Heard();
            for (float time = 0; time < 4; time += frame) {
                _tracks->Advance(frame);
            }
            EXPECT_EQ(std::ranges::count(_heard, "complete:left"), 1) << speed << " at " << frame;
            EXPECT_EQ(std::ranges::count(_heard, "complete:right"), 1) << speed << " at " << frame;
            EXPECT_LT(std::ranges::find(_heard, "complete:left"), std::ranges::find(_heard, "end:left"));
        }
    }
}

TEST_F(AnimationTracksTest, SettingDropsTheQueueAndWhatItCutsShortNeverCompletes) {
    _tracks->SetAnimation(0, "left", false);
    _tracks->QueueAnimation(0, "walk", false);
    Play(0.9f);
    _tracks->SetAnimation(0, "right", false);
    // The mix takes 0.5 s of this, in which left's time runs past its end at 1 s. It was cut
    // short, so it raises no completion. The queued walk never started and is just disposed of.
    Play(0.6f);
    EXPECT_EQ(Heard(), "start:left dispose:walk interrupt:left start:right end:left dispose:left");
}

TEST_F(AnimationTracksTest, AMixCrossFadesAndLeavesNoTraceOfTheEarlierClip) {
    _tracks->SetAnimation(0, "left", true);
    Play(0.1f);
    EXPECT_EQ(Held(), 1);
    _tracks->SetAnimation(0, "right", true);
    // Halfway through the mix, x is between -100 and 100, and y is on its way from 40 to the setup
    // value 0, as right has no key for it. Rotation goes the short way from 350 to 10, through 0.
    // The attachment falls back at once.
    Play(0.25f);
    EXPECT_NEAR(Arm().offset.x, 0, 0.01f);
    EXPECT_NEAR(Arm().offset.y, 20, 0.01f);
    EXPECT_NEAR(std::remainder(Arm().rotation, 360.0f), 0, 0.01f);
    EXPECT_EQ(Held(), 0);
    Play(0.3f);
    EXPECT_EQ(Arm().offset, Vec2(100, 0));
}

TEST_F(AnimationTracksTest, HoldPreviousAndTheAttachmentThresholdKeepTheEarlierClipInPlace) {
    _tracks->SetAnimation(0, "left", true)->SetAttachmentThreshold(0.6f);
    Play(0.1f);
    _tracks->SetAnimation(0, "right", true)->SetHoldPrevious(true);
    // The mix stands at 0.25 / 0.5 = 0.5, below the threshold of 0.6, so the attachment stays; 0.1
    // s later it is at 0.7 and lets go. Holding keeps y at a full 40 instead of 20.
    Play(0.25f);
    EXPECT_EQ(Arm().offset.y, 40);
    EXPECT_EQ(Held(), 1);
    Play(0.1f);
    EXPECT_EQ(Held(), 0);
}

TEST_F(AnimationTracksTest, AnEntryThatNeverPlayedIsNotMixedFrom) {
    _tracks->SetAnimation(0, "left", true);
    _tracks->SetAnimation(0, "right", true);
    Play(FrameSeconds);
    EXPECT_EQ(Arm().offset, Vec2(100, 0));
}

TEST_F(AnimationTracksTest, AHigherTrackOverridesWhatItKeysUntilItIsEmptied) {
    _tracks->SetAnimation(1, "right", true)->SetAlpha(0.75f);
    _tracks->SetAnimation(0, "left", true);
    Play(0.1f);
    // The track's number decides, not the order of the calls: -100 + 0.75 * 200 = 50. Right
    // doesn't key y, so 40 shows through.
    EXPECT_EQ(Arm().offset, Vec2(50, 40));

    EXPECT_TRUE(_tracks->SetEmpty(1, 0.2f)->IsComplete());
    Play(0.1f);
    // Half of the 0.2 s mix has gone, so the alpha of 0.75 counts for 0.375: -100 + 0.375 * 200 =
    // -25.
    EXPECT_NEAR(Arm().offset.x, -25, 0.01f);
    Play(0.2f);
    EXPECT_EQ(Arm().offset.x, -100);
    EXPECT_FALSE(_tracks->Current(1));

    _tracks->SetAllEmpty(0);
    Play(FrameSeconds);
    EXPECT_EQ(Arm().offset, Vec2(0, 0));
    EXPECT_TRUE(_tracks->Entries().empty());
}

TEST_F(AnimationTracksTest, AClearedTrackLeavesTheFigureAsItWas) {
    _tracks->SetAnimation(0, "rise", false);
    Play(0.5f);
    _tracks->ClearTrack(0);
    Play(0.5f);
    // Clearing doesn't go back to the setup pose as emptying does: the arm stays at half of 60.
    EXPECT_NEAR(Arm().offset.y, 30, 0.01f);
}

TEST_F(AnimationTracksTest, AJumpSkipsEventsButNotTheCompletion) {
    const Ref<TrackEntry> entry = _tracks->SetAnimation(0, "walk", false);
    entry->SetTrackTime(entry->AnimationEnd());
    Play(FrameSeconds);
    EXPECT_EQ(Heard(), "start:walk complete:walk");
}

// An entry's own listener runs before those of the tracks. What it causes waits its turn, so the
// completion of rise is still heard before its end.
TEST_F(AnimationTracksTest, AHandlerMayChangeTheTracksOrThrow) {
    _tracks->SetAnimation(0, "rise", false)->Events().completed.Subscribe(this, [this] {
        _tracks->ClearTracks();
        _tracks->SetAnimation(0, "left", false)->Events().completed.Subscribe(this, [] { throw Exception("Oops"); });
    });
    Play(1);
    EXPECT_EQ(Heard(), "start:rise complete:rise end:rise dispose:rise start:left");
    EXPECT_THROW(Play(1), Exception);
    _tracks->ClearTracks();
    // The throw kept the completion of left from the recording listener. It isn't raised again,
    // and the tracks can still be cleared.
    EXPECT_EQ(Heard(), "end:left dispose:left");
}

// Names and track numbers must be checked before anything changes, or a failed call would cost the
// track its current entry.
TEST_F(AnimationTracksTest, BadArgumentsThrowAndChangeNothing) {
    const Ref<TrackEntry> entry = _tracks->SetAnimation(0, "rise", true);
    EXPECT_THROW(_tracks->SetAnimation(0, "fly", true), ArgumentError);
    EXPECT_THROW(_tracks->QueueAnimation(0, "", true), ArgumentError);
    EXPECT_THROW(_tracks->SetEmpty(-1, 0), ArgumentError);
    EXPECT_EQ(_tracks->Current(0), entry);
}

} // namespace
} // namespace Quill::Testing
