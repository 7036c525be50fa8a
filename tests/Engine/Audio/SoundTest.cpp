/*
 * Posts events of a small sound bank on two emitters and follows the voices they start. A voice's
 * handle turns empty when it ends, so the tests check the handle to learn whether a sound still
 * plays, and its audible volume to see buses, parameters, switches and fades at work. The later
 * tests cover clips and sources that need no bank.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SoundEngine.h"
#include "Support/EngineTest.h"
#include "Support/WaveFile.h"

namespace Quill::Testing {

namespace {

class SoundTest : public EngineTest {
protected:
    // The clip is added before the bank that refers to it, and the load is awaited so that events
    // can be posted straight away. This load counts as the bank's first user.
    void SetUp() override {
        AddFile("ding.wav", MakeWaveFile(0.5f));
        AddFile("Bank.json", R"({
            "$type": "SoundBank",
            "parameters": {"MusicVolume": 50},
            "states": ["Music/On", "Floor/Wood"],
            "buses": {"Music": {"volume": 0.8, "parameter": "MusicVolume", "mutedWhen": "Music/Off"}},
            "events": {
                "Ding": "@ding.wav",
                "Hum": {"play": "@ding.wav", "loop": true},
                "StopHum": {"stop": "Hum"},
                "Tune": {"stop": "Music", "play": "@ding.wav", "bus": "Music", "loop": true},
                "FadeTune": {"stop": "Music", "fade": 1},
                "PauseDing": {"pause": "Ding"},
                "ResumeDing": {"resume": "Ding"},
                "Step": [
                    {"when": "Floor/Wood", "play": "@ding.wav", "volume": 0.1},
                    {"when": "Floor/Stone", "play": "@ding.wav", "volume": 0.2}
                ]
            }
        })");
        LoadScene(R"({"/A": {}, "/B": {}})");
        _bank = Global<AssetStore>().Load<SoundBank>("Bank");
        Await(Sound().LoadBankAsync(_bank));
    }

    static SoundEngine& Sound() { return Global<SoundEngine>(); }

    // Returns the newest voice of the event on whichever emitter, or null if it has none, as for
    // events that merely stop or pause. After posting the same event on A and then B, the result
    // is the voice of B.
    Handle<Voice> Post(const std::string& event, std::string_view emitter = "A") {
        Sound().Post({event}, Find(emitter));
        const std::vector<Handle<Voice>> voices = Sound().VoicesOf({event});
        return voices.empty() ? nullptr : voices.back();
    }

    Handle<SoundBank> _bank;
};

TEST_F(SoundTest, ASoundLastsAsLongAsItsClipApartFromPausesAndSuspension) {
    const Handle<Voice> ding = Post("Ding");
    StepSeconds(0.3f);
    Post("PauseDing");
    StepSeconds(1);
    Post("ResumeDing");
    Sound().Suspend();
    StepSeconds(1);
    Sound().WakeUp();
    StepSeconds(0.1f);
    // Only 0.3 + 0.1 = 0.4 s of the half-second clip has been played, as the paused and the
    // suspended second do not count. Another 0.2 s takes it past the end.
    EXPECT_TRUE(ding);
    StepSeconds(0.2f);
    EXPECT_FALSE(ding);
}

TEST_F(SoundTest, AnEventIsStoppedOnItsEmitterAndABusEverywhere) {
    const Handle<Voice> humOfA = Post("Hum", "A");
    const Handle<Voice> humOfB = Post("Hum", "B");
    Post("StopHum", "A");
    EXPECT_FALSE(humOfA);
    EXPECT_TRUE(humOfB);

    const Handle<Voice> firstTune = Post("Tune", "A");
    const Handle<Voice> secondTune = Post("Tune", "B");
    // Tune stops the whole Music bus before it plays, so posting it on B ends the one on A.
    EXPECT_FALSE(firstTune);
    Post("FadeTune");
    StepSeconds(0.5f);
    // Halfway through the fade of one second, the volume of 0.4 is down to 0.2. At 1.1 s the fade
    // is over and the voice has ended.
    EXPECT_NEAR(secondTune->AudibleVolume(), 0.2f, 0.02f);
    StepSeconds(0.6f);
    EXPECT_FALSE(secondTune);
}

TEST_F(SoundTest, ABusFollowsItsParameterAndState) {
    const Handle<Voice> tune = Post("Tune");
    // The bus volume of 0.8 is scaled by the parameter as a percentage: 0.8 * 50 / 100 = 0.4, and
    // at 100 the full 0.8.
    EXPECT_FLOAT_EQ(tune->AudibleVolume(), 0.4f);
    Sound().SetParameter({"MusicVolume"}, 100);
    EXPECT_FLOAT_EQ(tune->AudibleVolume(), 0.8f);
    Sound().SetState({"Music", "Off"});
    EXPECT_EQ(tune->AudibleVolume(), 0);
    // Reading a parameter that no one has defined gives 0 rather than an error.
    EXPECT_EQ(Sound().GetParameter({"Unknown"}), 0);
}

TEST_F(SoundTest, ASwitchBelongsToItsEmitter) {
    Sound().SetSwitch({"Floor", "Stone"}, Find("B"));
    // A has no switch of its own and falls back on the bank's state Floor/Wood, hence 0.1. B's
    // switch overrides that state for B alone.
    EXPECT_FLOAT_EQ(Post("Step", "A")->AudibleVolume(), 0.1f);
    EXPECT_FLOAT_EQ(Post("Step", "B")->AudibleVolume(), 0.2f);
    EXPECT_EQ(Sound().VoicesOf({"Step"}).size(), 2u);
}

TEST_F(SoundTest, ADestroyedEmitterTakesOnlyItsLoopsWithIt) {
    const Handle<Voice> hum = Post("Hum");
    const Handle<Voice> ding = Post("Ding");
    Destroy(Find("A"));
    // Two steps are far shorter than the clip, so the ding is still sounding because it was left
    // to play out, while the loop, which would never end, is cut.
    Step(2);
    EXPECT_FALSE(hum);
    EXPECT_TRUE(ding);
}

TEST_F(SoundTest, ABankStaysUntilItsLastUserUnloadsItAndNeverUndoesSettings) {
    const Handle<Voice> hum = Post("Hum");
    // A second load of a loaded bank succeeds at once and adds a user, so it takes two unloads
    // before the hum stops.
    EXPECT_TRUE(Sound().LoadBankAsync(_bank).IsSucceeded());
    Sound().UnloadBank(_bank);
    EXPECT_TRUE(hum);
    Sound().UnloadBank(_bank);
    EXPECT_FALSE(hum);
    EXPECT_FALSE(Post("Ding"));
    // Posting an event whose bank is gone starts no voice and warns once.
    EXPECT_EQ(Warnings().size(), 1u);

    const Task<> abandoned = Sound().LoadBankAsync(_bank);
    EXPECT_TRUE(Sound().IsBankLoading(_bank));
    Sound().UnloadBank(_bank);
    // The abandoned load must still complete, or whoever awaits it would hang, but it must not
    // leave the bank loaded.
    Await(abandoned);
    EXPECT_FALSE(Sound().IsBankLoaded(_bank));

    // Set while the bank is out, the value 10 has to survive the load, although the bank itself
    // lists 50.
    Sound().SetParameter({"MusicVolume"}, 10);
    Await(Sound().LoadBankAsync(_bank));
    EXPECT_EQ(Sound().GetParameter({"MusicVolume"}), 10);
}

TEST_F(SoundTest, ADamagedOrMissingClipIsNamedAndSilent) {
    const std::string whole = MakeWaveFile(0.01f);
    // The lengths run from an empty file upwards, and each cut has to be refused with a
    // FormatError.
    for (const std::size_t length : {0, 11, 20, 40, 60}) {
        EXPECT_THROW(New<AudioClip>(whole.substr(0, length)), FormatError) << length;
    }
    AddFile("cut.wav", whole.substr(0, 60));
    LoadScene(R"({
        "/Cut": {"AudioSource": {"clip": "@cut.wav", "playOnEnable": true}},
        "/Gone": {"AudioSource": {"clip": "@gone.wav", "playOnEnable": true}}
    })");
    EXPECT_TRUE(TookError("cut.wav"));
    EXPECT_TRUE(TookError("gone.wav"));
    // The source was told to play on enable, but without a usable clip it stays silent instead of
    // failing the scene.
    EXPECT_FALSE(Find<AudioSource>("Cut")->IsPlaying());
}

TEST_F(SoundTest, ASourcePlaysThroughItsMixerGroupUntilDisabled) {
    AddFile("Mixer.json", R"({"$type": "AudioMixer", "groups": {"Master": 0.5, "Master/Voices": 0.4}})");
    LoadScene(R"({"/Radio": {"AudioSource": {"clip": "@ding.wav", "loop": true, "playOnEnable": true}}})");
    const Handle<AudioMixer> mixer = Global<AssetStore>().Load<AudioMixer>("Mixer");
    EXPECT_TRUE(mixer->FindGroups("Drums").empty());
    // The group is found by the last part of its path, and its volume includes its parent's: 0.5 *
    // 0.4 = 0.2.
    EXPECT_FLOAT_EQ(mixer->FindGroups("Voices").at(0).Volume(), 0.2f);

    const Handle<AudioSource> radio = Find<AudioSource>("Radio");
    StepSeconds(1);
    // A second is twice the clip's length, so only the loop keeps the source playing. Disabling it
    // takes effect without a step.
    EXPECT_TRUE(radio->IsPlaying());
    radio->SetEnabled(false);
    EXPECT_FALSE(radio->IsPlaying());
}

} // namespace

} // namespace Quill::Testing
