/*
 * Plays timelines written as JSON on a "Stage" object and checks what reaches the scene. Signals
 * are collected by a listener on that same object, while a noting track exposes its mixer's
 * callbacks, weights and local times. Time moves in quarter seconds, which floats hold exactly, so
 * many results can be compared without a tolerance.
 */
#include "Engine/Animation/Timeline/TimelinePlayer.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Transform.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

class CutsceneListener final : public Component, public ITimelineNotificationReceiver {
public:
    void OnNotify(const Handle<TimelinePlayer>&, const Handle<ITimelineNotification>& notification) override {
        heard.push_back(notification->NotificationId());
    }

    std::vector<std::string> heard;
};
// Registration lets the scene JSON name the listener as a component, just as the noting track
// below is named by its "$type".
QUILL_REGISTER(CutsceneListener, Component);

class NotingMixer final : public TrackMixer {
public:
    void OnPlay() override { notes.emplace_back("play"); }
    void OnPause() override { notes.emplace_back("pause"); }
    void OnGraphStop() override { notes.emplace_back("stop"); }
    void ProcessFrame(const Handle<SceneObject>& object) override { target = object; }

    std::vector<std::string> notes;
    Handle<SceneObject> target;
};

class NotingTrack final : public TimelineTrack {
public:
    // The track keeps a reference to the mixer it hands out, which is how a test gets at the
    // instance the player drives. A second call would replace it.
    Ref<TrackMixer> CreateTrackMixer(TimelinePlayer&) override { return mixer = New<NotingMixer>(); }

    Ref<NotingMixer> mixer;
};
QUILL_REGISTER(NotingTrack, TimelineTrack);

class TimelinePlayerTest : public EngineTest {
public:
    // The text in `more` lands inside the player's JSON object right after the timeline, so it
    // must start with a comma. Because of playOnEnable, playback begins with the load and a test
    // need not call Play on the player.
    void Play(const std::string& timeline, const std::string& more = "") {
        LoadScene(
            R"({"/Stage": {"CutsceneListener": {}, "/Logo": {}, "TimelinePlayer": {"playOnEnable": true, "timeline": )" +
            timeline + more + "}}}");
        player = Find<TimelinePlayer>("Stage");
    }

    static std::string Signal(double time, const std::string& name) {
        return Format(R"({{"$type": "SignalMarker", "time": {0}, "signal": "{1}"}})", time, name);
    }

    // The cast cuts off fractions, so pass multiples of 0.25: 0.75 gives three steps, but 0.9
    // would give three as well.
    void Pass(float seconds) { Step(static_cast<int>(seconds * 4.0f), 0.25f); }
    const std::vector<std::string>& Heard() const { return Find<CutsceneListener>("Stage")->heard; }

    Handle<TimelinePlayer> player;
};

TEST_F(TimelinePlayerTest, AnnouncesEachMarkerOnceInTimeOrderUpToTheVeryEnd) {
    // The markers are listed out of order and "hide" sits on a track nested in a group, so the
    // player has to gather and sort them by time.
    Play(R"({"markers": [)" + Signal(2, "end") + "," + Signal(0, "start") +
             R"(], "tracks": [{"$type": "GroupTrack", "tracks": [{"markers": [)" + Signal(1, "hide") + "]}]}]}",
         R"json(, "signals": {"hide": "Logo:SetActive(false)"})json");
    int finishes = 0;
    player->OnFinished().Subscribe(this, [&] { ++finishes; });
    Pass(0.75f);
    player->Pause();
    Pass(5.0f);
    // Playback stands at 0.75 s, before "hide" at 1, and the five seconds spent paused do not move
    // it.
    EXPECT_THAT(Heard(), ElementsAre("start"));

    player->Play();
    Pass(5.0f);
    // With no duration given, the last marker at 2 s is also the end, and it must still be
    // announced before playback finishes.
    EXPECT_THAT(Heard(), ElementsAre("start", "hide", "end"));
    EXPECT_FALSE(Find("Logo")->IsActiveSelf());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(finishes, 1);
}

TEST_F(TimelinePlayerTest, AJumpPassesMarkersSilentlyButNotOneAtItsTarget) {
    Play(R"({"markers": [)" + Signal(1, "passed") + "," + Signal(5, "end") + "]}");
    Step();
    // The jump leaps over the marker at 1 and lands exactly on the one at 5.
    player->SetTime(5.0);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("end"));
}

TEST_F(TimelinePlayerTest, ALoopAnnouncesAgainUntilASignalStopsIt) {
    Play(R"({"duration": 1, "markers": [)" + Signal(0, "beat") + "]}", R"(, "loop": true)");
    Pass(2.5f);
    // In 2.5 s a loop of one second starts at 0, 1 and 2, hence three beats.
    EXPECT_THAT(Heard(), ElementsAre("beat", "beat", "beat"));

    Restart();
    Play(R"({"markers": [)" + Signal(1, "halt") + "," + Signal(1, "late") + "]}",
         R"(, "loop": true, "signals": {"halt": ".:Stop"})");
    Pass(3.0f);
    // Both markers stand at 1 s. Stopping from within the first must hold back the second as well
    // as the next round.
    EXPECT_THAT(Heard(), ElementsAre("halt"));
}

TEST_F(TimelinePlayerTest, AMixerSeesWeightsLocalTimesAndThePlayersState) {
    Play(R"({"tracks": [{"$type": "NotingTrack", "target": "Logo", "clips": [
        {"start": 1, "duration": 3, "speed": 2, "clipIn": 0.5}, {"duration": 2, "easeIn": 0.5}]}]})");
    const Ref<NotingMixer> mixer = player->GetTimeline()->Tracks()[0].Cast<NotingTrack>()->mixer;
    Pass(0.25f);
    EXPECT_EQ(mixer->target, Find("Logo"));
    // Inputs are ordered by start, not as listed: input 0 is the clip from 0 to 2. A quarter
    // second into its ease of 0.5 s, its weight is 0.5.
    EXPECT_EQ(mixer->Inputs()[0].weight, 0.5f);
    EXPECT_EQ(mixer->Inputs()[1].weight, 0.0f);
    Pass(1.0f);
    // The clips overlap from 1 to 2 s, and that second becomes the blend. At 1.25 s a quarter of
    // it is done, giving 0.75 and 0.25.
    EXPECT_EQ(mixer->Inputs()[0].weight, 0.75f);
    EXPECT_EQ(mixer->Inputs()[1].weight, 0.25f);
    // Local time is (1.25 - 1) * 2 + 0.5 = 1.0, from the start, speed and clipIn.
    EXPECT_EQ(mixer->Inputs()[1].localTime, 1.0);
    EXPECT_EQ(mixer->Inputs()[1].clip->BlendInDuration(), 1.0);

    player->Pause();
    player->Play();
    Find("Stage")->SetActive(false);
    // Deactivating the stage reports a stop alone, with no pause ahead of it.
    EXPECT_THAT(mixer->notes, ElementsAre("play", "pause", "play", "stop"));
}

TEST_F(TimelinePlayerTest, ShowsAndMovesItsTargetsAndOutlivesABrokenTrack) {
    Play(R"({"tracks": [
        {"$type": "ActivationTrack", "target": "Lgoo", "clips": [{"duration": 1}]},
        {"$type": "ActivationTrack", "target": "Logo", "clips": [{"start": 1, "duration": 2}]},
        {"$type": "AnimationTrack", "target": "Logo", "clips": [
            {"$type": "MotionClip", "start": 1, "motion": {"curves": {"scale": [[0, 0], [1, 2]]}}}]}]})");
    EXPECT_TRUE(TookError("did you mean \"Logo\""));
    EXPECT_FALSE(Find("Logo")->IsActiveSelf());
    // The first key already holds before the clip starts at 1 s, so the logo is at scale 0 from
    // the load on.
    EXPECT_EQ(Find<Transform>("Logo")->LocalScale().x, 0.0f);
    Pass(1.25f);
    // A quarter of the way along the curve from 0 to 2 the scale is 0.5. After the clip it stays
    // at the last key, 2.
    EXPECT_EQ(Find<Transform>("Logo")->LocalScale().x, 0.5f);
    Pass(5.0f);
    EXPECT_TRUE(Find("Logo")->IsActiveSelf()) << "A clip that reaches the end leaves its target on.";
    EXPECT_EQ(Find<Transform>("Logo")->LocalScale().x, 2.0f);
}

} // namespace

} // namespace Quill::Testing
