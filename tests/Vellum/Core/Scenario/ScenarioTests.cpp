/*
 * Drives scenario timelines with a hand-moved clock and records which markers are cued. The
 * director creates a session for the root sequence and for each playable track beneath it, and
 * players change those sessions by adding and removing states. The test types share one global
 * record: the director reads its clock, guests add their names, and sessions count their
 * disposals. A timeline must be initialised, then played, before processing cues anything.
 */
#include "Engine/Core/Collections/Collections.h"
#include "Support/EngineTest.h"
#include "Vellum/Core/Scenario/ScenarioContext.h"
#include "Vellum/Core/Scenario/ScenarioDirector.h"
#include "Vellum/Core/Scenario/ScenarioPlayerBase.h"
#include "Vellum/Core/Scenario/ScenarioSessionBase.h"
#include "Vellum/Core/Scenario/ScenarioStates.h"
#include "Vellum/Core/Scenario/ScenarioTimeline.h"

namespace Quill::Testing {

namespace {

using namespace Vellum;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct ScriptRecord {
    // Starts at 100, not 0, so a session that mistook the clock for its own elapsed time would
    // fail.
    float clock = 100.0f;
    std::vector<std::string> cued;
    float lastLateness = 0.0f;
    int disposals = 0;
};

class ScriptSession final : public ScenarioSessionBase {
public:
    using ScenarioSessionBase::ScenarioSessionBase;

    void Dispose() override { ++Global<ScriptRecord>().disposals; }
};

class ScriptPlayer final : public ScenarioPlayerBase {
    Ref<IPlayableSession> CreateSession(const Handle<IPlayableSequence>& sequence,
                                        const Ref<IPlayableContext>& context) override {
        return New<ScriptSession>(sequence, context);
    }
};

template <class Base>
class Scripted final : public Base {
public:
    // Gives a new player on each call, so a test that listens must keep the player it subscribed
    // to and act through that one.
    Ref<IPlayablePlayer> Player() const override { return New<ScriptPlayer>(); }
};
using ScriptTimeline = Scripted<ScenarioTimelineBase>;
using ScriptTrack = Scripted<VisitorQueueTrackBase>;
QUILL_REGISTER(ScriptTimeline, ScenarioTimelineBase);
QUILL_REGISTER(ScriptTrack, VisitorQueueTrackBase);

class Guest final : public VisitorMarker {
public:
    static void Describe(TypeBuilder<Guest>& type) { type.Field<&Guest::_name>("name"); }

    void OnCue(const Ref<IPlayableCue>& cue) override {
        Global<ScriptRecord>().cued.push_back(_name);
        // Overwritten by each cue, so with several in one tick the last one's value remains.
        Global<ScriptRecord>().lastLateness = cue->DeltaCueTime();
    }

private:
    std::string _name;
};
QUILL_REGISTER(Guest, VisitorMarker);

class ScriptDirector final : public ScenarioDirector {
public:
    Ref<IPlayableContext> GetCurrentContext() override {
        const Ref<ScenarioContext> context = New<ScenarioContext>(0);
        context->SetElapsedTime(Global<ScriptRecord>().clock);
        return context;
    }
};
QUILL_REGISTER(ScriptDirector, ScenarioDirector);

class ScenarioTest : public EngineTest {
public:
    void SetUp() override {
        // Guests sit on the timeline itself, on a track, on a nested track, on a plain track and
        // inside a group. On the first track they are listed out of time order, and b and c share
        // time 1.
        AddFile("Shift.json", R"({"$type": "ScriptTimeline",
            "markers": [{"$type": "Guest", "name": "closing", "time": 4}],
            "tracks": [
                {"$type": "ScriptTrack", "markers": [
                    {"$type": "Guest", "name": "b", "time": 1}, {"$type": "SignalMarker", "time": 0.5},
                    {"$type": "Guest", "name": "c", "time": 1}, {"$type": "Guest", "name": "a", "time": 0}],
                 "tracks": [{"$type": "ScriptTrack", "markers": [{"$type": "Guest", "name": "nested", "time": 2}]}]},
                {"markers": [{"$type": "Guest", "name": "on a plain track", "time": 1}]},
                {"$type": "GroupTrack", "tracks": [{"$type": "ScriptTrack", "markers": [{"$type": "Guest", "name": "grouped", "time": 3}]}]}]})");
        LoadScene(R"({"/Level": {"ScriptDirector": {}}})");
        director = Find<ScriptDirector>("Level");
        timeline = Global<AssetStore>().Load<IPlayableSequence>("Shift");
        director->InitRootSequence(timeline);
    }

    /// Moves the clock on, processes, and gives what was cued.
    std::vector<std::string> Tick(float seconds) {
        Global<ScriptRecord>().clock += seconds;
        director->ProcessRootSequence();
        // Empties the list as it is returned, so a tick does not repeat the cues of the one
        // before.
        return std::exchange(Global<ScriptRecord>().cued, {});
    }

    // Looked up afresh on each call, because InitRootSequence replaces the sessions.
    Ref<IPlayableSession> Root() const { return director->Sessions().At(timeline); }

    Handle<ScriptDirector> director;
    Handle<IPlayableSequence> timeline;
};

TEST_F(ScenarioTest, TheTreeHoldsOnlyPlayableTracksAndMarkers) {
    const std::vector<Handle<IPlayableSequence>> tracks = timeline->Children();
    // The plain track is left out, and the group gives way to the track inside it, so three listed
    // tracks yield two children.
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0]->Parent(), timeline);
    // The signal marker is left out; a, b and c remain.
    EXPECT_EQ(tracks[0]->Events().size(), 3u);
    EXPECT_FALSE(tracks[1]->HasParent());
    // Root, first track, nested track and grouped track.
    EXPECT_EQ(director->Sessions().Count(), 4);
    EXPECT_THROW(director->InitSequence(tracks[1], nullptr), ArgumentError);
}

TEST_F(ScenarioTest, CuesInTimeOrderOnTheBoundaryAndTellsHowLate) {
    // Time that passes before playing has no effect: the session still starts at 0 afterwards.
    EXPECT_THAT(Tick(5.0f), ElementsAre());
    director->PlayRootSequence();
    EXPECT_THAT(Tick(0.0f), ElementsAre("a"));
    EXPECT_THAT(Tick(1.0f), ElementsAre("b", "c"));
    EXPECT_THAT(Tick(0.0f), ElementsAre());
    // Elapsed time goes from 1 to 2.25, passing the marker at 2 by 0.25. These fractions are exact
    // in binary, so plain equality works.
    EXPECT_THAT(Tick(1.25f), ElementsAre("nested"));
    EXPECT_EQ(Global<ScriptRecord>().lastLateness, 0.25f);
}

TEST_F(ScenarioTest, CuesEachMarkerExactlyOnceAcrossPausesAndUnevenFrames) {
    // The first four add up to 1.0 but for rounding, so the pass that starts at index 0 lands
    // right by the markers at 1.
    const float frames[] = {0.016f, 0.7f, 0.0f, 0.284f, 0.033f, 0.1f, 1.3f};
    for (int pauseEvery = 1; pauseEvery <= 9; ++pauseEvery) {
        director->InitRootSequence(timeline);
        director->PlayRootSequence();
        std::vector<std::string> cued;
        float played = 0.0f;
        for (int frame = 0; played < 5.0f; ++frame) {
            const float seconds = frames[(frame + pauseEvery) % std::size(frames)];
            played += seconds;
            AddRange(cued, Tick(seconds));
            // Frame 0 pauses in every pass. The 7.3 seconds move the clock but must not count as
            // played time, or the elapsed time checked below would be off.
            if (frame % pauseEvery == 0) {
                director->PauseRootSequence();
                EXPECT_THAT(Tick(7.3f), ElementsAre());
                director->PlayRootSequence();
            }
        }
        // Order is left open, but a marker that was lost or cued twice fails the match.
        EXPECT_THAT(cued, UnorderedElementsAre("a", "b", "c", "nested", "grouped", "closing")) << pauseEvery;
        // Steps added to a large float clock round differently from the plain sum, hence the
        // tolerance.
        EXPECT_NEAR(Root()->ElapsedTime(), played, 0.01f);
    }
}

TEST_F(ScenarioTest, StopAndResetStartOverButSkippingCuesNothingTwiceOrLate) {
    director->PlayRootSequence();
    Tick(1.5f);
    director->StopRootSequence();
    // The stop state keeps the time reached, while playing again starts from 0 and cues the first
    // three markers anew.
    EXPECT_EQ(Root()->GetState<IPlayableStopState>()->TotalElapsedTime(), 1.5f);
    director->PlayRootSequence();
    EXPECT_THAT(Tick(1.0f), ElementsAre("a", "b", "c"));

    director->ResetRootSequence();
    EXPECT_THAT(Tick(1.0f), ElementsAre("a", "b", "c"));

    // A skip takes a position, not a distance. Going back to 0 does not cue a, b and c again.
    // Jumping to 2.75 passes the marker at 2 without a late cue, and half a second on, at 3.25,
    // the one at 3 is cued.
    director->SkipRootSequence(0.0f);
    EXPECT_THAT(Tick(1.5f), ElementsAre());
    director->SkipRootSequence(2.75f);
    EXPECT_THAT(Tick(0.5f), ElementsAre("grouped"));
    // One state is left, so neither the reset nor the skips leave theirs behind.
    EXPECT_EQ(Root()->States().size(), 1u);
}

TEST_F(ScenarioTest, OnlyThePlayerReachesAPausedSession) {
    director->PlayRootSequence();
    Tick(1.5f);
    director->PauseRootSequence();
    // During a pause the director's stop, reset and skip change nothing, so the elapsed time stays
    // at 1.5.
    director->StopRootSequence();
    director->ResetRootSequence();
    director->SkipRootSequence(3.0f);
    EXPECT_EQ(Root()->ElapsedTime(), 1.5f);

    const Ref<IPlayablePlayer> player = timeline->Player();
    bool sawResetState = false;
    player->OnResetAsObservable().Subscribe(this, [&](const ScenarioPlayerEventData& event) {
        sawResetState = event.session->HasState<IPlayableResetState>();
    });
    // Called directly, the player does reset the session. The reset state is present while
    // listeners run, and the pause outlasts it.
    player->Reset(Root(), director->GetCurrentContext());
    EXPECT_TRUE(sawResetState);
    EXPECT_TRUE(Root()->IsPaused());
    EXPECT_EQ(Root()->ElapsedTime(), 0.0f);
}

TEST_F(ScenarioTest, APlayerTellsItsListenersOfWhatItDidToASession) {
    const Ref<IPlayablePlayer> player = timeline->Player();
    const Ref<IPlayableContext> context = director->GetCurrentContext();
    std::string heard;
    const auto note = [&](char letter) {
        // The letter is copied because it ends with the call to note, while the locals captured by
        // reference live until the test is over.
        return [&heard, &player, &context, letter, this](const ScenarioPlayerEventData& event) {
            const bool isWhole = event.player == player && event.session == Root() && event.context == context;
            heard += isWhole ? letter : '?';
        };
    };
    player->OnPlayAsObservable().Subscribe(this, note('p'));
    player->OnProcessAsObservable().Subscribe(this, note('r'));
    player->OnPauseAsObservable().Subscribe(this, note('a'));
    player->OnStopAsObservable().Subscribe(this, note('s'));
    player->OnResetAsObservable().Subscribe(this, note('z'));
    player->OnSkipAsObservable().Subscribe(this, note('k'));

    player->Play(Root(), context);
    player->Process(Root(), context);
    player->Process(Root(), context);
    player->Pause(Root(), context);
    // Adds no letter, since the session is paused: eight calls give seven letters.
    player->Process(Root(), context);
    player->Stop(Root(), context);
    player->Reset(Root(), context);
    player->Skip(Root(), context, 2.0f);
    EXPECT_EQ(heard, "prraszk") << "a session that does not play is not processed, and nobody hears of it";
}

TEST_F(ScenarioTest, AStateIsFoundByAnyOfItsTypesUntilItIsRemoved) {
    director->PlayRootSequence();
    // Playing has already added a state of this kind, and a second one is refused.
    EXPECT_THROW(Root()->AddState(New<ScenarioPlayState>(director->GetCurrentContext())), ArgumentError);
    director->PauseRootSequence();
    EXPECT_TRUE(Root()->HasState<IPlayableHaltState>());
    director->PlayRootSequence();
    EXPECT_FALSE(Root()->HasState<IPlayableHaltState>());
    // A session without any state counts as stopped.
    Root()->ClearState();
    EXPECT_TRUE(Root()->IsStopped());
}

TEST_F(ScenarioTest, ALookUpIsAnsweredAfreshOnceTheStatesChange) {
    const Ref<IPlayableSession> session = Root();
    // Asking before the addition matters, since it gives the session an absence that it could
    // wrongly remember. A missing state gives an empty reference here, not an exception as with
    // items.
    ASSERT_FALSE(session->GetState<IPlayablePlayState>());
    const Ref<ScenarioPlayState> play = New<ScenarioPlayState>(director->GetCurrentContext());
    session->AddState(play);
    EXPECT_EQ(session->GetState<IPlayablePlayState>(), play) << "An absence is not remembered past an addition";
    EXPECT_EQ(session->GetState<ScenarioPlayState>(), play);
    EXPECT_TRUE(session->HasState<IPlayablePlayState>());

    // Starts true, so the test also fails if the listener is never called.
    bool foundAsItWent = true;
    session->OnStateRemovedAsObservable().Subscribe(this, [&](const Ref<IPlayableState>&) {
        foundAsItWent = static_cast<bool>(session->GetState<ScenarioPlayState>());
    });
    session->RemoveState<IPlayablePlayState>();
    EXPECT_FALSE(foundAsItWent) << "The listeners of a removal no longer find what was removed";
    EXPECT_FALSE(session->GetState<IPlayablePlayState>());
    EXPECT_FALSE(session->HasState<ScenarioPlayState>());

    session->AddState(play);
    ASSERT_TRUE(session->HasState<IPlayablePlayState>());
    session->ClearState();
    EXPECT_FALSE(session->GetState<IPlayablePlayState>()) << "Nor is a state remembered past a clearing";
    EXPECT_TRUE(session->States().empty());
}

TEST_F(ScenarioTest, SessionsAreDisposedOfWhenReplacedAndWithTheDirector) {
    director->InitRootSequence(timeline);
    // Initialising again disposes of the four sessions from the setup. Destroying the director
    // then disposes of their four replacements.
    EXPECT_EQ(Global<ScriptRecord>().disposals, 4);
    DestroyImmediately(director);
    EXPECT_EQ(Global<ScriptRecord>().disposals, 8);
}

} // namespace

} // namespace Quill::Testing
