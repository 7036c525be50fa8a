/*
 * Runs timelines against the fox and checks which track entries they start, in what order and with
 * what speed, mix and loop. Each test builds its scene from JSON text through `Play`, steps it in
 * quarter-second frames with `Pass`, then compares the recorded starts or the current entry with
 * what the clips ask for. Starts are recorded by a listener on the fox's tracks, so a test sees
 * entries that a later one has already replaced.
 */
#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Animation/Timeline/TimelinePlayer.h"
#include "Engine/Core/Strings/Format.h"
#include "SpineExtensions/Support/FigureTest.h"
#include "SpineExtensions/Timeline/SpineSkeletonAnimationStateTrack.h"

namespace Quill::Testing {
namespace {

/// A timeline whose skeleton track plays on the fox, a quarter of a second a frame.
class SkeletonTimelineTest : public FigureTest {
protected:
    // `clips` is a whole JSON array, brackets included. `track` is pasted straight after it inside
    // the track's object, so it must be empty or begin with a comma.
    void Play(const std::string& clips, const std::string& track = "", float speed = 1.0f) {
        LoadScene(R"({"/Fox": {"WorldSkeleton": {"data": "@skeletons/fox.skeleton"},
                               "SpineSkeletonAnimationPlayableHandle": {}},
                      "/Stage": {"TimelinePlayer": {"speed": )" +
                  std::to_string(speed) + R"(, "timeline": {"tracks": [
                          {"$type": "SpineSkeletonAnimationStateTrack", "target": "../Fox", "clips": )" +
                  clips + track + "}]}}}}");
        // Subscribed after the scene is loaded, since the fox must exist, and before the player
        // starts, so that the first clip's start is recorded too.
        Fox()->Tracks()->Events().started.Subscribe(this, [this](const Ref<TrackEntry>& entry) {
            started.push_back(entry->IsEmpty() ? "empty" : entry->AnimationName());
            startedEntries.push_back(entry);
        });
        Player()->Play();
    }

    static std::string Clip(double start, double duration, const std::string& fields) {
        // Doubled braces come out as single ones, so `{{{2}}}` puts `fields` between the braces of
        // the template object. Empty `fields` give an empty template.
        return Format(
            R"({{"$type": "SpineSkeletonAnimationStateClip", "start": {0}, "duration": {1}, "template": {{{2}}}}})",
            start, duration, fields);
    }

    Handle<TimelinePlayer> Player() const { return Find<TimelinePlayer>("Stage"); }
    // The frame count is cut to a whole number, so `seconds` should be a multiple of 0.25: 1.5
    // makes 6 frames, but 0.3 makes just 1.
    void Pass(float seconds) { Step(static_cast<int>(seconds * 4.0f), 0.25f); }

    std::vector<std::string> started;
    // Parallel to `started`, index for index. Holding the entries lets a test read the mix of one
    // after others have started.
    std::vector<Ref<TrackEntry>> startedEntries;
};

TEST_F(SkeletonTimelineTest, AClipStartsOnceWhenItsWeightRisesAndAgainOnlyAfterItFell) {
    Play("[" + Clip(0.5, 1, R"("animationName": "wave")") + "," + Clip(2, 1, R"("animationName": "cheer")") + "]",
         R"(, "trackIndex": 1)");
    Pass(0.25f);
    EXPECT_TRUE(started.empty());
    // Now at 1.25 s, after several frames inside the first clip (0.5 to 1.5 s), yet with a single
    // start. The next pass crosses the gap and ends at 2.75 s, inside the second clip.
    Pass(1.0f);
    EXPECT_EQ(started, std::vector<std::string>{"wave"});
    EXPECT_EQ(Fox()->Tracks()->Current(1)->AnimationName(), "wave");
    Pass(1.5f);
    EXPECT_EQ(started, (std::vector<std::string>{"wave", "cheer"}));
}

TEST_F(SkeletonTimelineTest, TheEntryGoesAtTheTimelinesSpeedFromWhereTheClipIs) {
    Play("[" + Clip(0.25, 2, R"("animationName": "idle", "loop": true)") + "]", "", 2.0f);
    // At speed 2 one frame is worth 0.5 s of timeline, which is past the clip's start at 0.25 s.
    Pass(0.25f);
    const Ref<TrackEntry> entry = Fox()->Tracks()->Current(0);
    ASSERT_TRUE(entry);
    EXPECT_FLOAT_EQ(entry->TimeScale(), 2.0f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);
    EXPECT_TRUE(entry->Loop());
}

TEST_F(SkeletonTimelineTest, ThreeClipsAtOnceStartTheFirstTwoTheShorterFirst) {
    Play("[" + Clip(0, 3, R"("animationName": "idle")") + "," + Clip(0, 1, R"("animationName": "wave")") + "," +
         Clip(0, 2, R"("animationName": "walk")") + "]");
    Pass(0.25f);
    // The two are chosen by their place in the list, not by length: "walk" (2 s) is shorter than
    // "idle" (3 s) but comes third and is left out. The longer one starts last and so stays
    // current.
    EXPECT_EQ(started, (std::vector<std::string>{"wave", "idle"}));
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(SkeletonTimelineTest, AMixOfItsOwnOnAnEmptyTrackStartsFromTheSetupPose) {
    Play("[" + Clip(0, 2, R"("animationName": "wave", "overrideMixDuration": true, "useBlendDuration": false,
                             "mixDuration": 0.3)") +
         "]");
    Pass(0.25f);
    // Asserted rather than expected, because the lines below index both lists.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0], "empty");
    EXPECT_EQ(started[1], "wave");
    EXPECT_FLOAT_EQ(startedEntries[1]->MixDuration(), 0.3f);
}

TEST_F(SkeletonTimelineTest, WithoutAnAnimationTheTrackIsEmptiedWithTheFiguresMix) {
    // An animation that belongs to a different skeleton than the fox's, for the second clip to
    // refer to.
    AddFile("Wave.json", R"({"$type": "AnimationReferenceAsset", "skeletonDataAsset": "@tiles.skeleton",
                             "animationName": "vanish"})");
    AddFile("tiles.svg", R"(<svg width="10" height="10"><rect id="a" width="10" height="10"/></svg>)");
    AddFile("tiles.skeleton.json", R"({"drawing": "@tiles.svg", "slots": {"a": {}}, "animations": {"vanish": {}}})");
    Play("[" + Clip(0, 1, "") + "," + Clip(1, 1, R"("useAnimationReference": true, "animationReference": "@Wave")") +
         "]");
    Pass(0.25f);
    EXPECT_EQ(started, std::vector<std::string>{"empty"});
    EXPECT_FLOAT_EQ(startedEntries[0]->MixDuration(), Fox()->Data()->DefaultMix());
    // At 1.25 s the second clip is active. Its foreign animation empties the track just as the
    // missing one did, but with a warning.
    Pass(1.0f);
    EXPECT_EQ(started, (std::vector<std::string>{"empty", "empty"}));
    EXPECT_TRUE(Warnings().back().find("another figure") != std::string::npos) << Warnings().back();
}

TEST_F(SkeletonTimelineTest, PausingHoldsTheStartedEntryAndPlayingGivesItsSpeedBackIfItIsStillThere) {
    Play("[" + Clip(0, 4, R"("animationName": "idle", "loop": true)") + "]");
    Pass(0.25f);
    Player()->Pause();
    EXPECT_EQ(Fox()->Tracks()->Current(0)->TimeScale(), 0.0f);
    Player()->Play();
    EXPECT_EQ(Fox()->Tracks()->Current(0)->TimeScale(), 1.0f);

    Player()->Pause();
    // Replaces the entry that the pause was holding, so resuming must leave "wave" current and
    // running at speed 1.
    Fox()->Tracks()->SetAnimation(0, "wave", false);
    Player()->Play();
    EXPECT_EQ(Fox()->Tracks()->Current(0)->TimeScale(), 1.0f);
    EXPECT_EQ(Playing(), "wave");
}

TEST_F(SkeletonTimelineTest, AClipReportsLoopingOnlyForALoopAndTheLengthOfItsAnimationOnceBound) {
    Play("[" + Clip(0, 1, R"("animationName": "wave")") + "," + Clip(1, 1, R"("animationName": "wave", "loop": true)") +
         "]");
    Pass(0.25f);
    const auto& clips = Player()->GetTimeline()->Tracks()[0]->Clips();
    // Cast to the concrete clip type for the check of its content's length below.
    const auto once = clips[0].Cast<SpineSkeletonAnimationStateClip>();
    EXPECT_FALSE(HasFlag(once->Capabilities(), ClipCapabilities::Looping));
    EXPECT_TRUE(HasFlag(once->Capabilities(), ClipCapabilities::Blending));
    EXPECT_TRUE(HasFlag(clips[1]->Capabilities(), ClipCapabilities::Looping));
    // The template has no figure: only a play of the timeline binds one.
    EXPECT_EQ(once->ContentDuration(), 0.0);
}

} // namespace
} // namespace Quill::Testing
