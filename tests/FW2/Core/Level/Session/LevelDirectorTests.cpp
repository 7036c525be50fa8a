/*
 * Tests how the level director builds, starts, pauses, stops and replaces a level session, and how
 * its timers follow. Tests set up a level by its path, advance time with Run, then compare the
 * timers with the session and with counts of the events raised. A level must be initialized before
 * it can start, and a failed initialization must leave the session that is already there
 * untouched. A derived fixture swaps in a level file with a variant that lacks a timeline.
 */
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Level/LevelFixture.h"

namespace Quill::FW2 {

namespace {

using Testing::LevelFixture;

// Helpers for reading the director's timers together and for counting its events.
class LevelDirectorTest : public LevelFixture {
protected:
    std::vector<float> ElapsedTimes() const {
        std::vector<float> times;
        for (const Ref<ITimer>& timer : director->AllTimers()) {
            times.push_back(timer->ElapsedTime());
        }
        return times;
    }

    // Returns an index into _counters, not a count: pass it to Raised to read the number so far.
    // Events raised before this call are not counted, so where it stands in a test matters.
    int Count(const Observable<Handle<ILevelSession>>& event) {
        auto counter = std::make_shared<int>(0);
        // The lambda holds its own share of the counter, so the number stays valid when the vector
        // grows and moves its elements.
        event.Subscribe(this, [counter] { ++*counter; });
        _counters.push_back(counter);
        return static_cast<int>(_counters.size() - 1);
    }

    int Raised(int counter) const { return *_counters[counter]; }

private:
    std::vector<std::shared_ptr<int>> _counters;
};

TEST_F(LevelDirectorTest, BuildsASessionOnlyForALevelThatResolves) {
    const int initialized = Count(director->OnSessionInitializedAsObservable());
    // The level l02 exists but has no variant "v9", so the path does not resolve, no session is
    // built and no event is raised.
    director->InitLevel(PathTo("l02", "v9"));
    EXPECT_FALSE(director->IsRunning());
    EXPECT_EQ(Raised(initialized), 0);

    director->InitLevel(PathTo("l02", "v1"));
    const Handle<LevelSession> session = director->RootSession();
    ASSERT_TRUE(session);
    EXPECT_EQ(Raised(initialized), 1);
    EXPECT_EQ(session->Level()->Key(), "l02");
    EXPECT_EQ(session->LevelVariant()->Key(), "v1");
    EXPECT_EQ(session->Limit()->LimitType(), Constants::LimitType::Time);
    EXPECT_EQ(session->Limit()->LimitValue(), 60.0f);
    EXPECT_EQ(session->TimelineTimer(), director->TimelineTimer()) << "The session shares the director's clocks.";
    EXPECT_TRUE(session->IsStopped()) << "Built, but not started.";

    director->InitLevel(PathTo("l02", "v9"));
    EXPECT_EQ(director->RootSession(), session) << "A path that leads nowhere leaves the level as it was.";
}

/// The sample's second level, with a variant that names no timeline.
class LevelDirectorWithoutScriptTest : public LevelDirectorTest {
protected:
    // The file is written before the base SetUp runs, so that whatever the base loads already
    // finds both variants. "v1" keeps its timeline and serves as the working level to compare
    // with.
    void SetUp() override {
        AddFile("config/chapters/c01/l02.json", R"({"$type": "LevelConfigAsset", "key": "l02", "variants": [
            {"key": "v1", "goal": {"type": "Items", "value": 4}, "limit": {"type": "Time", "value": 60},
             "timeline": "@config/chapters/c01/l02_timeline"},
            {"key": "v2", "goal": {"type": "Items", "value": 4}, "limit": {"type": "Time", "value": 60}}]})");
        LevelDirectorTest::SetUp();
    }
};

TEST_F(LevelDirectorWithoutScriptTest, AVariantWithoutATimelineBuildsNoSessionAndSaysSo) {
    const int initialized = Count(director->OnSessionInitializedAsObservable());
    director->InitLevel(PathTo("l02", "v2"));
    EXPECT_TRUE(TookError("The variant v2 of the level l02 has no timeline."));
    EXPECT_FALSE(director->IsRunning());
    EXPECT_EQ(Raised(initialized), 0);

    director->InitLevel(PathTo("l02", "v1"));
    const Handle<LevelSession> session = director->RootSession();
    ASSERT_TRUE(session);
    // Now a good session is present, and the failing call must neither replace nor drop it.
    director->InitLevel(PathTo("l02", "v2"));
    EXPECT_TRUE(TookError("has no timeline"));
    EXPECT_EQ(director->RootSession(), session) << "The level that was set up stays as it was.";
}

TEST_F(LevelDirectorTest, TheTimersRunInATreeUnderTheLevelTimer) {
    const Handle<LevelSession> session = Begin("l02", "v1");
    // Begin has already started the level, and the counter is attached after that, so it sees only
    // what the extra StartLevel would raise.
    const int started = Count(director->OnSessionStartedAsObservable());
    director->StartLevel();
    EXPECT_EQ(Raised(started), 0) << "A playing level does not start again.";

    Run(2.0f);
    for (const float elapsed : ElapsedTimes()) {
        EXPECT_FLOAT_EQ(elapsed, 2.0f);
    }
    EXPECT_FLOAT_EQ(session->ElapsedTime(), 2.0f) << "The timeline follows its timer.";

    // Pausing the simulation halts patience and movement at 2 seconds, while timeline and duration
    // go on to 3.
    director->PauseSimulation();
    Run(1.0f);
    EXPECT_FLOAT_EQ(director->TimelineTimer()->ElapsedTime(), 3.0f);
    EXPECT_FLOAT_EQ(director->DurationTimer()->ElapsedTime(), 3.0f);
    EXPECT_FLOAT_EQ(director->PatienceTimer()->ElapsedTime(), 2.0f) << "Below the simulation, all stand still.";
    EXPECT_FLOAT_EQ(director->MovementTimer()->ElapsedTime(), 2.0f);

    // Only the timeline is held now, so the session stays at 3 seconds. Patience goes on from 2
    // for about one more second, hence the loose bound of 2.5.
    director->ResumeSimulation();
    director->PauseTimeline();
    Run(1.0f);
    EXPECT_FLOAT_EQ(session->ElapsedTime(), 3.0f) << "No more cues, while patrons are still served.";
    EXPECT_GT(director->PatienceTimer()->ElapsedTime(), 2.5f);
}

TEST_F(LevelDirectorTest, PausingAndStoppingKeepTheSessionAsTheyShould) {
    director->InitLevel(PathTo("l02", "v1"));
    // The session is built but not started here, and pausing must not touch the level timer, or
    // the level would begin its play already paused.
    director->PauseLevel();
    EXPECT_FALSE(director->LevelTimer()->IsPaused()) << "A level that never started is not paused.";

    const Handle<LevelSession> session = Begin("l02", "v1");
    const int stopped = Count(director->OnSessionStoppedAsObservable());
    Run(1.0f);
    // One second runs before the pause and one after it, so a timer that ignored the pause would
    // show 2 instead of 1.
    director->PauseLevel();
    Run(1.0f);
    EXPECT_TRUE(session->IsPaused());
    for (const Ref<ITimer>& timer : director->AllTimers()) {
        EXPECT_TRUE(timer->IsPaused());
        EXPECT_FLOAT_EQ(timer->ElapsedTime(), 1.0f);
    }

    // Stopping sets each timer from 1 back to 0, but leaves the paused state of the session alone.
    director->StopLevel();
    EXPECT_EQ(Raised(stopped), 1);
    EXPECT_TRUE(session->IsPaused()) << "A paused session stays paused, though its clocks stop.";
    EXPECT_THAT(ElapsedTimes(), testing::Each(0.0f));

    // The way a restart from the pause window goes.
    director->PlayRootSequence();
    // Without a path, InitLevel builds the level that was set up last anew: the old session is
    // stopped and disposed, and a different one takes its place.
    director->InitLevel();
    EXPECT_EQ(Raised(stopped), 2) << "Played and stopped again, the same session reports it again.";
    EXPECT_NE(director->RootSession(), session);
    EXPECT_TRUE(session->IsDisposed());

    director->StartLevel();
    director->ResumeLevel();
    Run(1.0f);
    EXPECT_FLOAT_EQ(director->RootSession()->ElapsedTime(), 1.0f) << "The new attempt starts from 0.";
}

TEST_F(LevelDirectorTest, ResumingAPausedLevelResumesEveryTimer) {
    Begin("l02", "v1");
    // One timer is paused by itself before the whole level is. ResumeLevel does not remember that
    // and sets this timer going with the others.
    director->PauseDuration();
    director->PauseLevel();
    director->ResumeLevel();
    for (const Ref<ITimer>& timer : director->AllTimers()) {
        EXPECT_TRUE(timer->IsTicking()) << "Also those that were paused singly.";
    }
}

} // namespace

} // namespace Quill::FW2
