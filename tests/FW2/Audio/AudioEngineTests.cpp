/*
 * Drives the music and stinger port first by itself and then underneath the audio service, and
 * compares what each request causes with an expected log. For the port, one log takes both the
 * events that reach the sound engine and the ids the port reports, so the expected lists also fix
 * their order: the event first, the report after it. For the service, the log holds only the
 * port's reports, and the service's state is checked beside them. The service's steps run in order
 * on one booted game, so each starts from the state that the step before it left.
 */
#include "Engine/Audio/SoundEngine.h"
#include "FW2/Audio/WwiseAudioEngine.h"
#include "FW2/Core/AppServices/AudioService.h"
#include "FW2/Support/GameTest.h"

#include <functional>

namespace Quill::Testing {

namespace {

using Log = std::vector<std::string>;

/// Notes each event that reaches the sound engine, with its emitter, and each id that the port reports.
class AudioPortTest : public EngineTest {
protected:
    // `stingers` goes into the scene as raw JSON, so a test can hand in a list that Initialize
    // must reject. Load leaves Initialize to the test, which lets requests be made before it.
    // `port` is empty until Load has run.
    void Load(const std::string& stingers = R"([{"stingerId": "won", "playEvent": "Fanfare"}])") {
        // "hub" has no pause event, and that is why pausing it is expected to log "paused hub"
        // with no event before it.
        LoadScene(R"({"/Music": {"WwiseAudioEngine": {
            "bgmEvents": [
                {"trackId": "shop", "playEvent": "PlayShop", "pauseEvent": "PauseShop", "resumeEvent": "ResumeShop",
                 "stopEvent": "StopShop"},
                {"trackId": "hub", "playEvent": "PlayHub", "stopEvent": "StopHub"}
            ],
            "stingerEvents": )" +
                  stingers + R"(}}, "/Other": {}})");
        port = Find<WwiseAudioEngine>("Music");
        // The emitter is checked before its name is read, so an event posted without one is logged
        // as "on nothing" rather than read through an empty handle.
        Global<SoundEngine>().Posted().Subscribe(this, [this](const std::string& name, const Handle<SceneObject>& on) {
            log.push_back(name + " on " + (on ? on->Name() : "nothing"));
        });
        // The inner lambda keeps `what` as a bare pointer and lives on after `note` has gone. That
        // holds because each caller passes a string literal, which lasts as long as the program.
        const auto note = [this](const char* what) {
            return [this, what](const std::string& id) { log.push_back(what + id); };
        };
        port->OnBackgroundMusicPlayedAsObservable().Subscribe(this, note("played "));
        port->OnBackgroundMusicPausedAsObservable().Subscribe(this, note("paused "));
        port->OnBackgroundMusicResumedAsObservable().Subscribe(this, note("resumed "));
        port->OnBackgroundMusicStoppedAsObservable().Subscribe(this, note("stopped "));
        port->OnStingerPlayedAsObservable().Subscribe(this, note("stinger "));
    }

    // Empties the log as it hands it over, so each check sees only what came after the one before.
    Log TakeLog() { return std::exchange(log, {}); }

    Handle<WwiseAudioEngine> port;
    Log log;
};

TEST_F(AudioPortTest, EachRequestPostsItsEventOnThePortAndReportsTheId) {
    Load();
    port->Initialize();
    // The requests are stored as functions and run only in the loop below, so each one's log is
    // taken before the next is made.
    const struct {
        std::function<void()> request;
        Log expected;
    } cases[] = {
        {[&] { port->PlayBackgroundMusic("shop"); }, {"PlayShop on Music", "played shop"}},
        {[&] { port->PauseBackgroundMusic("shop"); }, {"PauseShop on Music", "paused shop"}},
        {[&] { port->ResumeBackgroundMusic("shop"); }, {"ResumeShop on Music", "resumed shop"}},
        {[&] { port->StopBackgroundMusic("shop"); }, {"StopShop on Music", "stopped shop"}},
        {[&] { port->PlayStinger("won"); }, {"Fanfare on Music", "stinger won"}},
        // The port keeps no state of its own: what is asked is done, whatever plays.
        {[&] { port->StopBackgroundMusic("hub"); }, {"StopHub on Music", "stopped hub"}},
        // A track whose event for the request is not set still reports it.
        {[&] { port->PauseBackgroundMusic("hub"); }, {"paused hub"}},
    };
    for (const auto& each : cases) {
        each.request();
        EXPECT_EQ(TakeLog(), each.expected);
    }
}

TEST_F(AudioPortTest, UnknownIdsAndRequestsBeforeInitializingAreIgnored) {
    Load();
    port->PlayBackgroundMusic("shop");
    port->PlayStinger("won");
    EXPECT_TRUE(TakeLog().empty());
    port->Initialize();
    port->PauseBackgroundMusic("nowhere");
    // "shop" is a known track but not a stinger. Nothing is logged, so an id is looked up only
    // among those of its own kind.
    port->PlayStinger("shop");
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(port->IsInitialized());
}

TEST_F(AudioPortTest, ARepeatedOrMissingIdStopsInitializingWhereItIs) {
    Load(R"([{"stingerId": "won", "playEvent": "Fanfare"}, {"stingerId": "won", "playEvent": "Other"}])");
    EXPECT_THROW(port->Initialize(), ArgumentError);
    EXPECT_FALSE(port->IsInitialized());
    // The tracks were already taken in when the second "won" threw, so "shop" plays although
    // IsInitialized is false. Playing depends on the id being known, not on that flag.
    port->PlayBackgroundMusic("shop");
    EXPECT_EQ(TakeLog(), (Log{"PlayShop on Music", "played shop"}));
}

TEST_F(AudioPortTest, AStingerWithoutAnIdIsAnError) {
    Load(R"([{"playEvent": "Fanfare"}])");
    EXPECT_THROW(port->Initialize(), ArgumentError);
}

TEST_F(AudioPortTest, LosingFocusSuspendsTheSoundsWhateverPlays) {
    Load();
    // Neither Initialize nor a request to play comes first, so the suspension depends on neither.
    App().SetFocused(false);
    EXPECT_TRUE(Global<SoundEngine>().IsSuspended());
    App().SetFocused(true);
    EXPECT_FALSE(Global<SoundEngine>().IsSuspended());
}

class AudioServiceTest : public GameTest {};

TEST_F(AudioServiceTest, TheServiceAsksTheEngineOnlyForWhatChangesTheMusic) {
    BootGame();
    const Ref<AudioController> audio = AudioController::GetInstance();
    Log log;
    const Handle<IAudioEngine> engine = audio->AudioEngine();
    engine->OnBackgroundMusicPlayedAsObservable().Subscribe(
        this, [&](const std::string& id) { log.push_back("play " + id); });
    engine->OnBackgroundMusicPausedAsObservable().Subscribe(
        this, [&](const std::string& id) { log.push_back("pause " + id); });
    engine->OnBackgroundMusicResumedAsObservable().Subscribe(
        this, [&](const std::string& id) { log.push_back("resume " + id); });
    engine->OnBackgroundMusicStoppedAsObservable().Subscribe(
        this, [&](const std::string& id) { log.push_back("stop " + id); });
    engine->OnStingerPlayedAsObservable().Subscribe(this,
                                                    [&](const std::string& id) { log.push_back("stinger " + id); });
    // Requests go through the controller, while the state is read from this component of the
    // booted game.
    const Handle<AudioService> service = Find<AudioService>("Audio");

    // An empty `expected` means that the service kept the request to itself. For example, the
    // second "play shop" comes while "shop" is playing and reaches nobody, but the same request
    // after a pause logs "play shop" again. A stinger leaves the state at Playing.
    const struct {
        std::function<void()> request;
        Log expected;
        AudioServiceState state;
    } steps[] = {
        {[&] { audio->PauseBackgroundMusic(); }, {}, AudioServiceState::Stopped},
        {[&] { audio->StopBackgroundMusic(); }, {}, AudioServiceState::Stopped},
        {[&] { audio->PlayBackgroundMusic("shop"); }, {"play shop"}, AudioServiceState::Playing},
        {[&] { audio->PlayBackgroundMusic("shop"); }, {}, AudioServiceState::Playing},
        {[&] { audio->ResumeBackgroundMusic(); }, {}, AudioServiceState::Playing},
        {[&] { audio->PauseBackgroundMusic(); }, {"pause shop"}, AudioServiceState::Paused},
        // Asked again after a pause, the track starts over rather than going on.
        {[&] { audio->PlayBackgroundMusic("shop"); }, {"play shop"}, AudioServiceState::Playing},
        {[&] { audio->PlayStinger("level_won"); }, {"stinger level_won"}, AudioServiceState::Playing},
        {[&] { audio->PauseBackgroundMusic(); }, {"pause shop"}, AudioServiceState::Paused},
        {[&] { audio->ResumeBackgroundMusic(); }, {"resume shop"}, AudioServiceState::Playing},
        {[&] { audio->StopBackgroundMusic(); }, {"stop shop"}, AudioServiceState::Stopped},
        {[&] { audio->StopBackgroundMusic(); }, {}, AudioServiceState::Stopped},
    };
    for (const auto& step : steps) {
        step.request();
        EXPECT_EQ(std::exchange(log, {}), step.expected);
        EXPECT_EQ(service->State(), step.state);
    }
    // The id outlives the stop: the state is Stopped by now and the id is still "shop". So the id
    // alone does not tell whether music plays.
    EXPECT_EQ(service->ActivateTrackId(), "shop");
}

} // namespace

} // namespace Quill::Testing
